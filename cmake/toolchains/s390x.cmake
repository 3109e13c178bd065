# Cross build for Debian's s390x: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE s390x)
set(QUADRATIC_TARGET_LIBRARIES /usr/s390x-linux-gnu/lib)
