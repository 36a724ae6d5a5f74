# Sourced by the scripts that build: sets $jobs from JOBS=N (default: every core), so that a
# shared machine can keep the build and the tests to N jobs at once.
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS takes a whole number of jobs from 1, not \"$jobs\"" >&2
  exit 2
fi
