#!/usr/bin/env bash
# Builds quadratic for a Debian architecture, or for 64-bit Windows, with
# Debian's cross compiler, statically, into build-ARCH/, then runs the
# program's whole test suite, built natively in build/, against it: under
# qemu-user (i386 natively where the kernel runs it), or under wine for
# Windows. On i386 it also runs the test of
# the software extended type on its own 128-bit halves against the x87 unit,
# and the number reader's and writer's against its C library (under
# qemu a fifth of their generated cases, every kind), where float arithmetic is done in
# the x87 registers; on i386 and arm64, the library's tests. On every
# target, programs that link the installed library solve with it, its
# binary128 roots are GMP's exact roots rounded once, and
# the console pictures of generated equations are the native bytes.
# Exits 0 only when every test passed.
# Usage: tests/cross.sh arm64|armel|armhf|i386|mips64el|ppc64el|riscv64|s390x|win64
set -euo pipefail
cd "$(dirname "$0")/.."

. tests/emulators.sh
arch=${1:-}
emulator=$(emulator_for "$arch") || {
  echo "usage: $0 arm64|armel|armhf|i386|mips64el|ppc64el|riscv64|s390x|win64" >&2
  exit 2
}
package=qemu-user
[ "$arch" = win64 ] && package=wine
emulator_path=$(command -v "$emulator") ||
  { echo "$emulator not found (Debian: $package)" >&2; exit 1; }

build=build-$arch
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$arch.cmake" \
  -DBUILD_TESTING=OFF
cmake --build "$build"
program=$build/quadratic

if [ "$arch" = win64 ]; then
  program=$build/quadratic.exe
  # Only the DLLs that every Windows has.
  imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/.*DLL Name: //p' | sort -f | tr '\n' ' ')
  if [ "$imports" != "KERNEL32.dll msvcrt.dll " ]; then
    echo "$program imports: $imports" >&2
    exit 1
  fi
  # Wine's messages would mix with the program's standard error.
  export WINEDEBUG=-all QUADRATIC_TEST_LINE_ENDS=crlf QUADRATIC_TEST_WINE=1
  # The prefix is made first, and waited for: a server started before it
  # exists fails, and without a kept server each program starts one that
  # ends with it, so that the next program can meet a server going down
  # ("recvmsg: Connection reset by peer"). Then one server is kept for
  # all the suite's programs, and ended with the script.
  [ -f "${WINEPREFIX:-$HOME/.wine}/system.reg" ] || wineboot -i >/dev/null 2>&1
  wineserver -w
  wineserver -p
  trap 'status=$?; wineserver -k || true; exit $status' EXIT
  # Without address-space randomisation: Debian's wine64 has no preloader
  # to reserve the addresses Windows programs need, and now and then
  # something the kernel placed at random takes them ("failed to map the
  # shared user data").
  emulator_path="$(command -v setarch) $(uname -m) -R $emulator_path"
fi

# What runs the target's programs here: `runner` before the static
# program, `launcher` before a test linked with the target's libc. An
# x86-64 kernel runs i386 programs itself, on the processor's own x87
# unit: where it does, they run so, faster than under qemu-i386 and
# without its faults, with every generated case; elsewhere, under qemu
# with fewer of them (QUADRATIC_TEST_EMULATED).
runner=$emulator_path
emulated=(QUADRATIC_TEST_EMULATED=1)
if [ "$arch" = i386 ] && "$program" --version >/dev/null 2>&1; then
  runner=
  emulated=()
fi

# Tests of the engines themselves, built for the target.
if [ "$arch" = i386 ] || [ "$arch" = arm64 ]; then
  libraries=$(libraries_for "$arch")
  launcher="$emulator_path -L $libraries"
  [ -z "$runner" ] && launcher="$libraries/lib/ld-linux.so.2 --library-path $libraries/lib"
  cmake -S . -B "$build-tests" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$arch.cmake" \
    -DQUADRATIC_GOOGLETEST_SOURCE=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR="${launcher// /;}"
fi

if [ "$arch" = i386 ]; then
  cmake --build "$build-tests" --target soft_extended_no_int128_tests \
    number_text_no_int128_tests
  $launcher "$build-tests/tests/soft_extended_no_int128_tests"
  env "${emulated[@]}" $launcher "$build-tests/tests/number_text_no_int128_tests"
fi

# The library as a user installs it, linked statically into the consumer
# programs through pkg-config alone, with the target's compilers, and run
# there.
prefix=$(mktemp -d)
cmake --install "$build" --prefix "$prefix" --component development >/dev/null
cxx=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "cmake/toolchains/$arch.cmake")
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name quadratic.pc)")
# shellcheck disable=SC2046
"${cxx%g++}gcc" -static -o "$prefix/consumer_c" tests/library/consumer/consumer.c \
  $(pkg-config --cflags --libs --static quadratic)
# shellcheck disable=SC2046
"$cxx" -static -o "$prefix/consumer_cpp" tests/library/consumer/consumer.cpp \
  $(pkg-config --cflags --libs --static quadratic)
for consumer in consumer_c consumer_cpp; do
  [ -f "$prefix/$consumer.exe" ] && consumer=$consumer.exe
  $runner "$prefix/$consumer"
done
# The driver of the binary128 roots' test, run there by the native test
# below, which has GMP.
if [ "$arch" != win64 ]; then
  # shellcheck disable=SC2046
  "$cxx" -static -o "$prefix/wide_driver" tests/library/wide_driver.cpp \
    $(pkg-config --cflags --libs --static quadratic)
fi

# The library's tests on the target: on arm64 all of them, flush to zero
# in FPCR among the environments. Under qemu-i386 the edge cases and the
# arrays (its float lanes computed in the x87 registers) alone: Debian
# 12's qemu-i386 loses the x87 unit's precision for good after an fnstenv
# (glibc's own fegetenv and fesetenv included), and never starts a second
# thread or a child process; .ci/run tests the library's x87 side on the
# hardware. Natively all but the environments' test: the x87 unit raises
# the invalid exception as it loads a signalling NaN, so that with every
# exception trapped the test's own copies of its coefficients trap.
if [ "$arch" = i386 ] || [ "$arch" = arm64 ]; then
  cmake --build "$build-tests" --target library_tests quadratic
  only=()
  if [ "$arch" = i386 ]; then
    only=(--gtest_filter=-Library.EveryEnvironmentGivesTheSameRoots)
    [ -n "$runner" ] &&
      only=(--gtest_filter='LibraryIn/*.EdgeCases:Library.CppFace:Library.Arrays*')
  fi
  env "${emulated[@]}" QUADRATIC_TEST_LAUNCHER="$launcher" \
    $launcher "$build-tests/tests/library_tests" "${only[@]}"
fi

# The suite's harness is built natively; configured once, so that several
# of these runs can share it side by side.
[ -f build/CMakeCache.txt ] || cmake -S . -B build
cmake --build build --target quadratic quadratic_tests worked_solution_tests picture_tests \
  wide_roots_tests

# The target's binary128 roots, by both names where long double is
# binary128, against GMP's exact roots computed here (under qemu a tenth
# of the generated cases, every kind); skipped where the target has no
# binary128.
if [ "$arch" != win64 ]; then
  env "${emulated[@]}" QUADRATIC_TEST_WIDE_DRIVER="${runner:+$runner }$prefix/wide_driver" \
    build/tests/wide_roots_tests --gtest_filter='WideRoots.AnotherProcessors*'
fi
rm -rf "$prefix"
if [ -n "$runner" ]; then
  QUADRATIC_TEST_PROGRAM="$PWD/$program" QUADRATIC_TEST_LAUNCHER="$runner" \
    ctest --test-dir build -L program --output-on-failure -j2
else
  QUADRATIC_TEST_PROGRAM="$PWD/$program" ctest --test-dir build -L program --output-on-failure -j2
fi

# The console pictures of 150 generated equations over the whole range of
# each arithmetic, the same bytes here as natively (on Windows but for
# CR LF).
pictures=$(mktemp -d)
RANDOM=1217
for i in $(seq 150); do
  echo "$((RANDOM % 19 - 9)).$RANDOM""e$((RANDOM % 90 - 45)) -$RANDOM.$RANDOM""e$((RANDOM % 70 - 35)) $((RANDOM % 9))e$((RANDOM % 600 - 300))"
done >"$pictures/equations"
for options in "" "--double" "--double --accurate --complex" "--exact"; do
  # shellcheck disable=SC2086
  build/quadratic --batch --plot $options <"$pictures/equations" >"$pictures/native" 2>/dev/null || true
  # shellcheck disable=SC2086
  $runner "$program" --batch --plot $options <"$pictures/equations" 2>/dev/null |
    tr -d '\r' >"$pictures/target" || true
  if ! cmp "$pictures/native" "$pictures/target"; then
    echo "--batch --plot $options: the pictures differ from the native ones"
    exit 1
  fi
done
echo "the same pictures as natively: $(wc -l <"$pictures/native") lines a run"
rm -rf "$pictures"
