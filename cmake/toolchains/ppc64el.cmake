# Cross build for Debian's ppc64el: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/ppc64el.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
