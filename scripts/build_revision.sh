# Sourced by the scripts that set a revision beside the working tree: build_revision REV TARGET...
# unpacks REV (any revision git knows) into build/before-src and builds the targets there, JOBS=N
# limiting the build to N parallel jobs; the binaries land in build/before-src/build.
build_revision() {
    local rev="$1"
    shift
    before_src=build/before-src
    rm -rf "$before_src"
    mkdir -p "$before_src"
    git archive "$rev" | tar -x -C "$before_src"
    cmake -S "$before_src" -B "$before_src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    ninja -C "$before_src/build" ${JOBS:+-j "$JOBS"} "$@"
}
