#!/usr/bin/env bash
# Builds quadratic for ARCH with Debian's cross compiler, statically, into
# build-ARCH/, then runs the program's whole test suite, built natively in
# build/, against it under qemu-ARCH. Exits 0 only when every test passed.
# Usage: tests/cross.sh aarch64|s390x
set -euo pipefail
cd "$(dirname "$0")/.."

arch=${1:-}
case $arch in
aarch64 | s390x) ;;
*) echo "usage: $0 aarch64|s390x" >&2; exit 2 ;;
esac
emulator=$(command -v "qemu-$arch") ||
  { echo "qemu-$arch not found (Debian: qemu-user)" >&2; exit 1; }

cmake -S . -B "build-$arch" -DCMAKE_TOOLCHAIN_FILE="cmake/$arch-linux-gnu.cmake" \
  -DBUILD_TESTING=OFF
cmake --build "build-$arch"
cmake -S . -B build
cmake --build build --target quadratic_tests
QUADRATIC_TEST_PROGRAM="$PWD/build-$arch/quadratic" QUADRATIC_TEST_LAUNCHER="$emulator" \
  ctest --test-dir build -L program --output-on-failure -j2
