# Cross build for Debian's armel: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/armel.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE armel)
set(QUADRATIC_TARGET_LIBRARIES /usr/arm-linux-gnueabi/lib)
