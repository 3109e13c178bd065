# The Debian packages: `cpack -G DEB` in a build directory configured with
# -DQUADRATIC_STATIC=OFF, since Debian's programs link the system's
# libraries dynamically and depend on them. One package an install
# component: quadratic, the program; with -DBUILD_SHARED_LIBS=ON also
# libquadratic1, the shared library, and libquadratic-dev, its headers,
# static library, CMake package and pkg-config file, both Multi-Arch:
# same; and python3-quadratic where the Python module is built.

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program)
if(BUILD_SHARED_LIBS)
  list(APPEND CPACK_COMPONENTS_ALL library development)
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quadratic)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "solve one quadratic equation over the reals
An interactive console program that asks, in Polish, for the coefficients
of a*x^2 + b*x + c = 0 and writes its two real roots, its double root, a
message that it has no real root, or a refusal when a is zero.
.
Every value is IEEE single precision, with extended-precision
intermediates, so a given input always gives the same output, byte for
byte, on every platform.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION math)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libquadratic${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "correctly rounded roots of quadratic equations
A C library whose functions give the roots of a*x^2 + b*x + c = 0 for
float and double coefficients, real or complex, each the exact root of
the equation rounded once to the nearest value of the format.
.
The caller's floating-point environment changes no result and is left
as it was; the functions keep no state and may be called from any
number of threads.")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libquadratic-dev)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "correctly rounded roots of quadratic equations (development files)
The headers of the C and C++ interfaces of libquadratic and its static
library, with its CMake package (find_package(quadratic)) and its
pkg-config file.
.
Every root is the exact root of the equation of the values given,
rounded once to the nearest float or double.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "libquadratic${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
# python3-quadratic, the Python module, where it is built (not in a cross
# build): for Debian's python3 of the version it was built with, and
# numpy of its binary interface.
if(TARGET quadratic_python)
  list(APPEND CPACK_COMPONENTS_ALL python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-quadratic)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "correctly rounded roots of quadratic equations for numpy arrays
The numpy ufuncs quadratic.roots and quadratic.complex_roots: the roots
of a*x^2 + b*x + c = 0 for whole arrays of float32 or float64
coefficients, each the exact root of the equation rounded once to the
nearest value of the format, real or complex.")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  math(EXPR python_next_minor "${Python3_VERSION_MINOR} + 1")
  set(python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${python_version}~), python3 (<< ${Python3_VERSION_MAJOR}.${python_next_minor}), python3-numpy-abi9, python3-numpy (>= 1:${Python3_NumPy_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUADRATIC_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library's package tells which package provides it and from which
# version each symbol (its symbols file and shlibs), and has ldconfig run
# by dpkg's trigger; both library packages are Multi-Arch: same
# (library_package_control.cmake).
set(CPACK_QUADRATIC_SYMBOLS_FILE ${PROJECT_SOURCE_DIR}/packaging/libquadratic${PROJECT_VERSION_MAJOR}.symbols)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/library_package_control.cmake)
if(QUADRATIC_DEBIAN_ARCHITECTURE) # a cross build (cmake/toolchains)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUADRATIC_DEBIAN_ARCHITECTURE})
  # dpkg-shlibdeps finds the target's libc where the cross compiler has it.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QUADRATIC_TARGET_LIBRARIES})
endif()
set(CPACK_STRIP_FILES ON)
# Checked by package_check.cmake when cpack runs.
set(CPACK_QUADRATIC_STATIC ${QUADRATIC_STATIC})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_check.cmake)
include(CPack)
