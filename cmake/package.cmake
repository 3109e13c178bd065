# The Debian package: `cpack -G DEB` in a build directory configured with
# -DQUADRATIC_STATIC=OFF, since Debian's programs link the system's
# libraries dynamically and depend on them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve one quadratic equation over the reals")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that asks, in Polish, for the coefficients
of a*x^2 + b*x + c = 0 and writes its two real roots, its double root, a
message that it has no real root, or a refusal when a is zero.
.
Every value is IEEE single precision, with extended-precision
intermediates, so a given input always gives the same output, byte for
byte, on every platform.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUADRATIC_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUADRATIC_DEBIAN_ARCHITECTURE) # a cross build (cmake/toolchains)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUADRATIC_DEBIAN_ARCHITECTURE})
  # dpkg-shlibdeps finds the target's libc where the cross compiler has it.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QUADRATIC_TARGET_LIBRARIES})
endif()
set(CPACK_STRIP_FILES ON)
# The program's package holds the program alone.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};program;/")
# Checked by package_check.cmake when cpack runs.
set(CPACK_QUADRATIC_STATIC ${QUADRATIC_STATIC})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_check.cmake)
include(CPack)
