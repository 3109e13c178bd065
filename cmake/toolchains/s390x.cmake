# Cross build for Debian's s390x: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
