# The library: the correctly rounded roots behind the C interface of
# src/library/quadratic.h, static or (with BUILD_SHARED_LIBS) shared, with
# only that interface exported; installed with its headers, a CMake
# package (find_package(quadratic CONFIG), target quadratic::quadratic)
# and quadratic.pc for pkg-config.

configure_file(src/library/quadratic.h.in include/quadratic.h @ONLY)
# Its objects, compiled once for the library, static or shared, and for
# the Python module, which carries them (cmake/python.cmake).
add_library(quadratic_objects OBJECT src/library/quadratic.cpp)
set_target_properties(quadratic_objects PROPERTIES
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON
  # A static library may end up in a caller's shared one.
  POSITION_INDEPENDENT_CODE ON)
target_include_directories(quadratic_objects
  PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/include
  PRIVATE ${PROJECT_SOURCE_DIR}/src)
# Nothing of the C++ runtime, so that C programs link it as they link
# any C library.
target_compile_options(quadratic_objects PRIVATE -fno-exceptions -fno-rtti)
# The arrays' proposals become vector code only where the compiler may
# take a square root without setting errno, and compute an operation that
# one lane does not need: neither changes a value, and the caller's
# exception flags are restored after every call.
target_compile_options(quadratic_objects PRIVATE -fno-math-errno -fno-trapping-math)
add_library(libquadratic $<TARGET_OBJECTS:quadratic_objects>)
set_target_properties(libquadratic PROPERTIES
  OUTPUT_NAME quadratic
  EXPORT_NAME quadratic
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  LINKER_LANGUAGE CXX)
target_include_directories(libquadratic
  PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>
         $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src/library>
         $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
if(NOT WIN32)
  target_link_libraries(libquadratic PRIVATE m)
  if(BUILD_SHARED_LIBS)
    # libgcc's binary128 arithmetic linked in, so that nothing but the C
    # library is needed.
    target_link_options(libquadratic PRIVATE -Wl,--as-needed -static-libgcc)
  endif()
endif()
# On x86-64 the library leaves the x87 unit alone: its exception flags,
# raised by the extended format's operations, cost about 60 ns a call to
# clear again for the caller. SSE's doubles and double-doubles propose
# the roots there, and the program's own extended type serves the rare
# coefficients beyond double-double's range. A test build may compute on
# the x87 unit there as 32-bit x86 does, so that the environment's x87
# side is tested on the hardware.
option(QUADRATIC_LIBRARY_ON_X87
       "Build the library on the x87 unit's extended format on x86-64 too (for its tests)" OFF)
if(QUADRATIC_SOFT_EXTENDED OR QUADRATIC_NO_INT128
   OR (NOT QUADRATIC_LIBRARY_ON_X87 AND CMAKE_SIZEOF_VOID_P EQUAL 8
       AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$"))
  target_compile_definitions(quadratic_objects PRIVATE QUADRATIC_SOFT_EXTENDED=1
    $<$<BOOL:${QUADRATIC_NO_INT128}>:QUADRATIC_NO_INT128=1>)
endif()
add_library(quadratic::quadratic ALIAS libquadratic)

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quadratic)
install(TARGETS libquadratic EXPORT quadratic-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
          NAMELINK_COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
# The compiler's name and version, which nothing reads, do not ship.
if(BUILD_SHARED_LIBS AND CMAKE_OBJCOPY AND NOT WIN32)
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                  \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:libquadratic>
                  COMMAND_ERROR_IS_FATAL ANY)"
          COMPONENT library)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/include/quadratic.h
              src/library/quadratic.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT quadratic-targets NAMESPACE quadratic::
        DESTINATION ${package_dir} COMPONENT development)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/quadratic-config.cmake
     "include(\${CMAKE_CURRENT_LIST_DIR}/quadratic-targets.cmake)\n")
write_basic_package_version_file(quadratic-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quadratic-config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/quadratic-config-version.cmake
        DESTINATION ${package_dir} COMPONENT development)

# quadratic.pc finds the prefix from where it lies, so that the tree can
# be installed anywhere.
file(RELATIVE_PATH pkgconfig_to_prefix
     /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
if(NOT WIN32)
  set(QUADRATIC_PRIVATE_LIBRARIES -lm)
endif()
configure_file(packaging/quadratic.pc.in quadratic.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quadratic.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
