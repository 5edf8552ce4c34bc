#!/usr/bin/env bash
# A build that has nothing to do says nothing, so that scripts/play shows the player only what the game says; a build
# with work to do shows it, and a failed one says why.
set -uo pipefail
bin=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A small project that looks at its source folder at every build, as the game's does.
mkdir -p "$work/project/src"
cat >"$work/project/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.20)
project(small NONE)
file(GLOB sources CONFIGURE_DEPENDS src/*.txt)
add_custom_command(OUTPUT joined.txt DEPENDS ${sources} COMMAND cat ${sources} > joined.txt)
add_custom_target(joined ALL DEPENDS joined.txt)
add_custom_target(broken COMMAND false)
END
echo one >"$work/project/src/one.txt"
cmake -S "$work/project" -B "$work/build" -G Ninja >/dev/null || exit 1

# build STATUS TEXT [TARGET]: the build ends with the status and says TEXT, a pattern, and nothing when it is empty.
build() {
    local status=0
    "$source/scripts/build-quietly" "$work/build" ${3:+--target "$3"} >"$work/out" 2>&1 || status=$?
    # Unquoted, the text is a pattern; an empty one matches no output alone.
    if ((status != $1)) || [[ $(<"$work/out") != $2 ]]; then
        echo "Expected the build to end with $1 and say '$2'. It ended with $status and said:" && cat "$work/out"
        failures=$((failures + 1))
    fi
}
build 0 '*Generating joined.txt*'
build 0 ''
echo two >"$work/project/src/two.txt"
build 0 '*Re-checking globbed directories*Generating joined.txt*'
build 1 '*FAILED*' broken

# The game's own: once its build has nothing to do, scripts/play --help says the game's usage alone. It runs in a tree
# of its own, whose build only puts the game in place: a build of the tree under test, while the other tests run,
# would rebuild their programs and the level file under them whenever the tree has changed since the suite's build,
# and say so.
tree=$work/tree
mkdir -p "$tree/scripts"
cp "$source"/scripts/{play,build-quietly,install-packages,packages.txt} "$tree/scripts/"
cp "$source/CMakePresets.json" "$tree/"
cat >"$tree/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(game NONE)
set(game \${CMAKE_BINARY_DIR}/bin/quillmoor)
add_custom_command(OUTPUT \${game} COMMAND \${CMAKE_COMMAND} -E make_directory bin
    COMMAND \${CMAKE_COMMAND} -E create_symlink "$(realpath "$bin/quillmoor")" \${game})
add_custom_target(quillmoor ALL DEPENDS \${game})
END
(cd "$tree" && cmake --preset release && cmake --build --preset release) >"$work/out" 2>&1 ||
    { echo "The game's stand-in build failed:" && cat "$work/out" && exit 1; }
status=0
"$tree/scripts/play" --help >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)) || [[ -s $work/err || $(<"$work/out") != *"Usage: $tree/scripts/play "*"--screen"* ]]; then
    echo "scripts/play --help ended with $status and said:" && cat "$work/err" "$work/out"
    failures=$((failures + 1))
fi

exit $((failures > 0))
