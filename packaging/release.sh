#!/usr/bin/env bash
# Builds the release into dist/: the Debian packages (the program, the
# shared library and its development files) of every Debian architecture
# the program is tested on, and amd64's Python module, with Debian's
# hardening flags, and the Windows zip, each with the pupils' page where
# build-web/web/ holds one built (docs/page.md); then dist/SHA256SUMS
# over them. Two runs on the same commit give the same bytes: timestamps
# come from SOURCE_DATE_EPOCH (the last commit's time unless it is set),
# and no path of the build enters a program or an archive. It needs the
# cross compilers that tests/cross.sh names, dpkg-dev, and git.
# Usage: packaging/release.sh [architecture...]
#        (default: amd64 arm64 armel armhf i386 mips64el ppc64el riscv64 s390x win64)
set -euo pipefail
cd "$(dirname "$0")/.."

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
architectures=("$@")
[ ${#architectures[@]} -gt 0 ] ||
  architectures=(amd64 arm64 armel armhf i386 mips64el ppc64el riscv64 s390x win64)
rm -rf dist
mkdir -p dist

# The page is built by emscripten beforehand, the same for every
# architecture; without it the packages go without.
page=()
if [ -f build-web/web/index.html ]; then
  page=(-DQUADRATIC_WEB_PAGE="$PWD/build-web/web")
else
  echo "no page in build-web/web/: the packages go without it (docs/page.md)"
fi

# Debian's hardening for the architecture, as dpkg-buildflags gives it with
# every feature on (immediate binding among them), with fortification at
# level 3: GCC then checks the copies into the output buffer, whose room
# it can know only at run time; at level 2 it proves every call safe and
# leaves none checked. The checks cost a batch about 8 %.
flags() { # architecture, flag kind
  local value
  value=$(DEB_HOST_ARCH=$1 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$2")
  echo "${value/-D_FORTIFY_SOURCE=2/-D_FORTIFY_SOURCE=3}"
}

for arch in "${architectures[@]}"; do
  build=build-release/$arch
  rm -rf "$build"
  toolchain=()
  [ "$arch" = amd64 ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$arch.cmake")
  echo "== $arch"
  if [ "$arch" = win64 ]; then
    # Static, as the suite tests it under wine; the linker's time stamp in
    # the program's header is left out.
    cmake -S . -B "$build" "${toolchain[@]}" "${page[@]}" -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=." \
      -DCMAKE_EXE_LINKER_FLAGS="-Wl,--no-insert-timestamp" >/dev/null
    cmake --build "$build" --parallel 2 >/dev/null
    (cd "$build" && cpack -G ZIP >/dev/null)
    cp "$build"/quadratic-*-win64.zip dist/
    continue
  fi
  # GCC's own support routines are linked in (armel's would otherwise
  # need libgcc_s), so that the package depends on libc6 alone.
  # The library shared, in the architecture's own directory of /usr/lib.
  multiarch=$(dpkg-architecture --host-arch "$arch" --query DEB_HOST_MULTIARCH 2>/dev/null)
  cmake -S . -B "$build" "${toolchain[@]}" "${page[@]}" -DQUADRATIC_STATIC=OFF -DBUILD_TESTING=OFF \
    -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR="lib/$multiarch" \
    -DCMAKE_CXX_FLAGS="$(flags "$arch" CXXFLAGS) $(flags "$arch" CPPFLAGS)" \
    -DCMAKE_C_FLAGS="$(flags "$arch" CFLAGS) $(flags "$arch" CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags "$arch" LDFLAGS) -static-libgcc" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(flags "$arch" LDFLAGS) -static-libgcc" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(flags "$arch" LDFLAGS) -static-libgcc" >/dev/null
  cmake --build "$build" --parallel 2 >/dev/null
  (cd "$build" && cpack -G DEB >/dev/null)
  cp "$build"/*_"$arch".deb dist/
done
(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
