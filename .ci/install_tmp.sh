#!/usr/bin/env bash
# Installs what a fresh machine lacks, checks formatting and the man page,
# then runs every test: GCC's build, Clang's, the sanitizers', the builds
# on the program's own extended-format type (with and without the
# compiler's 128-bit integer), every Debian architecture under qemu-user,
# 64-bit Windows under wine with its zip, the hardened Debian package of
# every architecture, two builds that must be the same bytes, a build
# without GoogleTest, and a minute of each fuzz target. After GCC's
# build, the rest runs side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
. tests/emulators.sh

missing=()
need() { command -v "$1" >/dev/null || missing+=("$2"); }
need g++ g++
need clang++ clang
# libFuzzer, for the fuzz targets: only recommended by clang.
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
  missing+=(libclang-rt-14-dev)
need cmake cmake
need clang-format clang-format
need groff groff-base
for triplet in aarch64-linux-gnu arm-linux-gnueabi arm-linux-gnueabihf i686-linux-gnu \
  mips64el-linux-gnuabi64 powerpc64le-linux-gnu riscv64-linux-gnu s390x-linux-gnu; do
  need "$triplet-g++" "g++-$triplet"
done
need x86_64-w64-mingw32-g++ g++-mingw-w64-x86-64
need qemu-aarch64 qemu-user
need wine wine
[ -e /usr/lib/wine/wine64 ] || missing+=(wine64) # runs 64-bit programs for wine
need lintian lintian
need dpkg-shlibdeps dpkg-dev
need valgrind valgrind
need hardening-check devscripts
need git git
[ -e /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -e /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
[ -e /usr/include/gmpxx.h ] || missing+=(libgmp-dev)
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    $(printf '%s\n' "${missing[@]}" | sort -u)
fi
