# Cross build for Debian's ppc64el: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/ppc64el.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE ppc64el)
set(QUADRATIC_TARGET_LIBRARIES /usr/powerpc64le-linux-gnu/lib)
