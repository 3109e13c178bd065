# Cross build for Debian's i386: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i386.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE i386)
set(QUADRATIC_TARGET_LIBRARIES /usr/i686-linux-gnu/lib)
