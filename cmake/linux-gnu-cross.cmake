# Shared by the per-architecture toolchain files: Debian's cross compiler
# for CMAKE_SYSTEM_PROCESSOR, which finds its own libraries and headers.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu-g++)
