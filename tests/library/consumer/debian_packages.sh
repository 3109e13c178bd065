#!/usr/bin/env bash
# Checks the library's Debian packages as their users get them. Every
# architecture's libquadratic1 and libquadratic-dev in the directory are
# installed together by dpkg into a root of their own, which it refuses
# for a package that is not Multi-Arch: same or a file they share that
# differs. Then this machine's: quadratic.pc's flags name no system
# directory; the consumer programs, built against both packages unpacked
# through pkg-config and find_package, load the shared library, or carry
# the static one in a static program, and dpkg-shlibdeps gives a program
# that loads it the dependency libquadratic1 (>= VERSION), VERSION the
# newest of the symbols it calls from the symbols file, or the newest of
# all from shlibs without it; built against libquadratic-dev alone, they
# carry the static library.
# Usage: tests/library/consumer/debian_packages.sh [directory of the packages, dist]
set -euo pipefail
cd "$(dirname "$0")/../../.."
source=$PWD
dist=$(realpath "${1:-dist}")
work=$(mktemp -d)
. tests/library/consumer/linked.sh

root=$work/root
mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers}
touch "$root"/var/lib/dpkg/{status,available}
# Logging nothing to the machine's own dpkg log; also as a user.
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-not-root)
native=$(dpkg --print-architecture)
architectures=()
for deb in "$dist"/libquadratic1_*.deb; do
  architectures+=("$(dpkg-deb -f "$deb" Architecture)")
  [ "${architectures[-1]}" = "$native" ] || "${dpkg_root[@]}" --add-architecture "${architectures[-1]}"
done
if [ ${#architectures[@]} -lt 2 ]; then
  echo "the packages of two architectures at least are needed in $dist"
  exit 1
fi
# No libc in that root, so the dependencies are left unmet; dpkg wants
# ldconfig on PATH.
if ! PATH=$PATH:/usr/sbin:/sbin "${dpkg_root[@]}" --force-depends --install \
  "$dist"/libquadratic1_*.deb "$dist"/libquadratic-dev_*.deb >"$work/dpkg.log" 2>&1; then
  cat "$work/dpkg.log"
  exit 1
fi
installed=$(dpkg-query --root="$root" -W -f='${Status}\n' | grep -c 'install ok installed')
if [ "$installed" != $((2 * ${#architectures[@]})) ]; then
  dpkg-query --root="$root" -W -f='${Package}:${Architecture} ${Status}\n'
  exit 1
fi
echo "libquadratic1 and libquadratic-dev installed together for ${architectures[*]}"

multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
both=$work/both
dev=$work/dev
dpkg-deb -x "$dist"/libquadratic1_*_"$native".deb "$both"
dpkg-deb -x "$dist"/libquadratic-dev_*_"$native".deb "$both"
dpkg-deb -x "$dist"/libquadratic-dev_*_"$native".deb "$dev"

# As installed under /usr, pkg-config leaves out the system's include
# and library directories.
for static in "" --static; do
  expected=-lquadratic
  [ -n "$static" ] && expected="-lquadratic -lm"
  read -r -a flags <<<"$(PKG_CONFIG_PATH=$both/usr/lib/$multiarch/pkgconfig \
    pkg-config $static --cflags --libs quadratic)"
  if [ "${flags[*]}" != "$expected" ]; then
    echo "pkg-config $static --cflags --libs quadratic: ${flags[*]}"
    exit 1
  fi
done

# Through pkg-config, the prefix moved to where the packages lie: the
# tree, pkg-config's option, the compiler's, the library linked.
cases=(
  "both - - shared"
  "both --static -static static"
  "dev --static - static"
)
for i in "${!cases[@]}"; do
  read -r tree pkg_config_option compiler_option kind <<<"${cases[i]}"
  tree=$work/$tree
  pkg_config=(pkg-config --define-variable=prefix="$tree/usr" --cflags --libs)
  [ "$pkg_config_option" = - ] || pkg_config+=("$pkg_config_option")
  compiler=()
  [ "$compiler_option" = - ] || compiler=("$compiler_option")
  read -r -a flags <<<"$(PKG_CONFIG_PATH=$tree/usr/lib/$multiarch/pkgconfig "${pkg_config[@]}" quadratic)"
  cc "${compiler[@]}" -o "$work/pc-$i-c" tests/library/consumer/consumer.c "${flags[@]}"
  c++ "${compiler[@]}" -o "$work/pc-$i-cpp" tests/library/consumer/consumer.cpp "${flags[@]}"
  for program in "$work/pc-$i-c" "$work/pc-$i-cpp"; do
    check "$program" "$kind" "$tree/usr/lib/$multiarch"
  done
  echo "pkg-config: ${cases[i]}"
done

# Through find_package: the tree, the consumer's option, the library
# linked.
cases=(
  "both - shared"
  "dev -Dquadratic_USE_STATIC_LIBS=ON static"
)
for i in "${!cases[@]}"; do
  read -r tree option kind <<<"${cases[i]}"
  tree=$work/$tree
  options=(-DCMAKE_PREFIX_PATH="$tree/usr")
  [ "$option" = - ] || options+=("$option")
  cmake -S "$source/tests/library/consumer" -B "$work/consumer-$i" "${options[@]}" >/dev/null
  cmake --build "$work/consumer-$i" >/dev/null
  for program in consumer_c consumer_cpp; do
    check "$work/consumer-$i/$program" "$kind" "$tree/usr/lib/$multiarch"
  done
  echo "find_package: ${cases[i]}"
done

# dpkg-shlibdeps, as a package of the consumer would run it, with the
# library's package unpacked beside it.
shlibdeps=$work/shlibdeps
mkdir -p "$shlibdeps/debian/consumer/usr/bin" "$shlibdeps/debian/consumer/DEBIAN"
touch "$shlibdeps/debian/control"
cp "$work/pc-0-c" "$shlibdeps/debian/consumer/usr/bin/consumer"
dpkg-deb --raw-extract "$dist"/libquadratic1_*_"$native".deb "$shlibdeps/debian/libquadratic1"
symbols=$shlibdeps/debian/libquadratic1/DEBIAN/symbols
newest() { sort -V | tail -n 1; }
called=$(nm -D --undefined-only "$shlibdeps/debian/consumer/usr/bin/consumer" | awk '{print $2}')
from_symbols=$(awk 'NR == FNR { called[$1] = 1; next }
                    / / { sub(/@Base$/, "", $1); if ($1 in called) print $2 }' \
  <(echo "$called") <(sed -n 's/^ //p' "$symbols") | newest)
from_shlibs=$(sed -n 's/^ [^ ]* //p' "$symbols" | newest)
depends_on() { # the version the consumer must depend on
  local depends
  depends=$(cd "$shlibdeps" && dpkg-shlibdeps -O -Sdebian/libquadratic1 debian/consumer/usr/bin/consumer)
  if ! grep -Eq "(=|, )libquadratic1 \(>= ${1//./\\.}\)(,|$)" <<<"$depends"; then
    echo "dpkg-shlibdeps, expected libquadratic1 (>= $1): $depends"
    return 1
  fi
  echo "dpkg-shlibdeps: ${depends#shlibs:Depends=}"
}
depends_on "$from_symbols"
rm "$symbols"
depends_on "$from_shlibs"
rm -rf "$work"
