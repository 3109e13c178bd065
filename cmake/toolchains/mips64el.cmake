# Cross build for Debian's mips64el: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips64el.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER mips64el-linux-gnuabi64-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE mips64el)
set(QUADRATIC_TARGET_LIBRARIES /usr/mips64el-linux-gnuabi64/lib /usr/mips64el-linux-gnuabi64/lib64)
