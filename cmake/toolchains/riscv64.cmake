# Cross build for Debian's riscv64: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/riscv64.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
# For its Debian package: the architecture, and where the cross libc is.
set(QUADRATIC_DEBIAN_ARCHITECTURE riscv64)
set(QUADRATIC_TARGET_LIBRARIES /usr/riscv64-linux-gnu/lib)
