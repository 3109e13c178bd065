# Cross build for Debian's arm64: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm64.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE arm64)
set(QUADRATIC_TARGET_LIBRARIES /usr/aarch64-linux-gnu/lib)
