# The Windows download: `cpack -G ZIP` in a build directory configured with
# cmake/toolchains/win64.cmake makes quadratic-VERSION-win64.zip.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
