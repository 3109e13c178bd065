# Cross build for Debian's mips64el: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips64el.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER mips64el-linux-gnuabi64-g++)
