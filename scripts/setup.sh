#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the package and the game need, and those
# named as arguments (the web build's), when any is missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libsqlite3-dev rapidjson-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
      libfast-float-dev libfmt-dev
      fonts-wqy-microhei
      help2man desktop-file-utils appstream strace file dpkg-dev sqlite3 "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "installing: ${missing[*]}"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
