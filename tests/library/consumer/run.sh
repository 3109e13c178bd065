#!/usr/bin/env bash
# Builds the library static and shared and installs it: the static build
# alone into one prefix, and both builds into another, where the shared
# build's static library lies beside its shared one and the static
# build's install leaves the shared one's CMake targets in place. Checks
# what the shared library exports, against the Debian package's symbols
# file, and links; then builds the consumer project against each prefix
# through find_package, in each way of choosing the library, and the
# consumer programs through pkg-config alone; checks which library each
# program linked, and runs it.
# Usage: tests/library/consumer/run.sh [work directory] (it needs dpkg-dev)
set -euo pipefail
cd "$(dirname "$0")/../../.."
source=$PWD
work=${1:-$(mktemp -d)}
mkdir -p "$work"
. tests/library/consumer/linked.sh

install_build() { # kind (static or shared), prefix...
  local build=$work/library-$1 shared=OFF targets=(libquadratic) prefix
  [ "$1" = shared ] && shared=ON targets+=(libquadratic_static)
  cmake -S . -B "$build" -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=$shared >/dev/null
  cmake --build "$build" --target "${targets[@]}" >/dev/null
  for prefix in "${@:2}"; do
    cmake --install "$build" --prefix "$prefix" --component development >/dev/null
    cmake --install "$build" --prefix "$prefix" --component library >/dev/null
  done
}
install_build shared "$work/both"
install_build static "$work/static" "$work/both"
libdir() { dirname "$(dirname "$(find "$1" -name quadratic.pc)")"; }

library=$(libdir "$work/both")/libquadratic.so.1
# dpkg-gensymbols fails where the library exports a symbol that the file
# lacks; given a version later than any of the file's, also where it
# lacks one of the file's.
dpkg-gensymbols -plibquadratic1 -e"$library" -v999 -a"$(dpkg --print-architecture)" \
  -Ipackaging/libquadratic1.symbols -O"$work/symbols" -c4
soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
needed=$(readelf -d "$library" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
# Nothing of the C++ runtime; libm only where a call of it is left.
if [ "$soname" != libquadratic.so.1 ] ||
  { [ "$needed" != "libc.so.6 " ] && [ "$needed" != "libc.so.6 libm.so.6 " ]; }; then
  echo "libquadratic.so.1: SONAME $soname, needs $needed"
  exit 1
fi
echo "shared: exports the symbols file's functions alone, SONAME $soname, needs $needed"

# Through find_package: the prefix, the consumer's option, the library
# its programs must link.
cases=(
  "both - shared"
  "both -Dquadratic_USE_STATIC_LIBS=ON static"
  "both -DCONSUMER_LINKS=quadratic::static static"
  "both -DCONSUMER_LINKS=quadratic::shared shared"
  "static - static"
)
for i in "${!cases[@]}"; do
  read -r prefix option kind <<<"${cases[i]}"
  options=(-DCMAKE_PREFIX_PATH="$work/$prefix")
  [ "$option" = - ] || options+=("$option")
  cmake -S "$source/tests/library/consumer" -B "$work/consumer-$i" "${options[@]}" >/dev/null
  cmake --build "$work/consumer-$i" >/dev/null
  for program in consumer_c consumer_cpp; do
    check "$work/consumer-$i/$program" "$kind" "$(libdir "$work/$prefix")"
  done
  echo "find_package: ${cases[i]}"
done

# Through pkg-config, with nothing else on the command line: the prefix,
# pkg-config's option, the compiler's, and the library the programs must
# link.
cases=(
  "both - - shared"
  "static --static - static"
  "both --static -static static"
)
for i in "${!cases[@]}"; do
  read -r prefix pkg_config_option compiler_option kind <<<"${cases[i]}"
  pkg_config=(pkg-config --cflags --libs)
  [ "$pkg_config_option" = - ] || pkg_config+=("$pkg_config_option")
  compiler=()
  [ "$compiler_option" = - ] || compiler=("$compiler_option")
  flags=$(PKG_CONFIG_PATH=$(libdir "$work/$prefix")/pkgconfig "${pkg_config[@]}" quadratic)
  # shellcheck disable=SC2086
  cc "${compiler[@]}" -o "$work/pc-$i-c" tests/library/consumer/consumer.c $flags
  # shellcheck disable=SC2086
  c++ "${compiler[@]}" -o "$work/pc-$i-cpp" tests/library/consumer/consumer.cpp $flags
  for program in "$work/pc-$i-c" "$work/pc-$i-cpp"; do
    check "$program" "$kind" "$(libdir "$work/$prefix")"
  done
  echo "pkg-config: ${cases[i]}"
done
