# Cross build for 64-bit Windows with Debian's mingw-w64: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/win64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
# Debian's cross compiler, which finds its own libraries and headers.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
