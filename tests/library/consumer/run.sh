#!/usr/bin/env bash
# Builds and installs the library, static and shared, each into a prefix
# of its own; checks what the shared one exports and links; then builds
# the consumer project against each installed tree through find_package,
# and the consumer programs through pkg-config alone, and runs them.
# Usage: tests/library/consumer/run.sh [work directory]
set -euo pipefail
cd "$(dirname "$0")/../../.."
source=$PWD
work=${1:-$(mktemp -d)}
mkdir -p "$work"

for kind in static shared; do
  shared=OFF
  [ $kind = shared ] && shared=ON
  build=$work/library-$kind
  prefix=$work/prefix-$kind
  cmake -S . -B "$build" -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=$shared >/dev/null
  cmake --build "$build" --target libquadratic >/dev/null
  cmake --install "$build" --prefix "$prefix" --component development >/dev/null
  cmake --install "$build" --prefix "$prefix" --component library >/dev/null
  libdir=$(dirname "$(find "$prefix" -name quadratic.pc)")/..

  if [ $kind = shared ]; then
    library=$libdir/libquadratic.so.1
    exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort | tr '\n' ' ')
    expected="quadratic_complex_roots quadratic_complex_roots_array quadratic_complex_rootsf quadratic_complex_rootsf128 quadratic_complex_rootsf128_array quadratic_complex_rootsf_array quadratic_complex_rootsl quadratic_complex_rootsl_array quadratic_roots quadratic_roots_array quadratic_rootsf quadratic_rootsf128 quadratic_rootsf128_array quadratic_rootsf_array quadratic_rootsl quadratic_rootsl_array quadratic_version "
    if [ "$exported" != "$expected" ]; then
      echo "libquadratic.so.1 exports: $exported"
      exit 1
    fi
    soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
    needed=$(readelf -d "$library" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
    # Nothing of the C++ runtime; libm only where a call of it is left.
    if [ "$soname" != libquadratic.so.1 ] ||
      { [ "$needed" != "libc.so.6 " ] && [ "$needed" != "libc.so.6 libm.so.6 " ]; }; then
      echo "libquadratic.so.1: SONAME $soname, needs $needed"
      exit 1
    fi
    echo "shared: exports the interface alone, SONAME $soname, needs $needed"
  fi

  # Through find_package.
  cmake -S "$source/tests/library/consumer" -B "$work/consumer-$kind" \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/consumer-$kind" >/dev/null
  "$work/consumer-$kind/consumer_c"
  "$work/consumer-$kind/consumer_cpp"

  # Through pkg-config, with nothing else on the command line.
  export PKG_CONFIG_PATH=$libdir/pkgconfig
  static=()
  [ $kind = static ] && static=(--static)
  # shellcheck disable=SC2046
  cc -o "$work/pc-$kind-c" tests/library/consumer/consumer.c \
    $(pkg-config --cflags --libs "${static[@]}" quadratic)
  # shellcheck disable=SC2046
  c++ -o "$work/pc-$kind-cpp" tests/library/consumer/consumer.cpp \
    $(pkg-config --cflags --libs "${static[@]}" quadratic)
  LD_LIBRARY_PATH=$libdir "$work/pc-$kind-c"
  LD_LIBRARY_PATH=$libdir "$work/pc-$kind-cpp"
  echo "$kind: found through find_package and pkg-config, and solves"
done
