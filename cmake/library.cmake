# The library: the correctly rounded roots behind the C interface of
# src/library/quadratic.h, static, or (with BUILD_SHARED_LIBS) shared,
# with only that interface exported, and static beside it from the same
# objects; installed with its headers, a CMake package
# (find_package(quadratic CONFIG): quadratic::quadratic, quadratic::shared,
# quadratic::static) and quadratic.pc for pkg-config.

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

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/quadratic)
# One kind of the library (SHARED or STATIC) from the objects: the target,
# quadratic::shared or quadratic::static in the build tree and in the
# installed package, whose kinds have a target file each, so that the
# two kinds, installed into one prefix by one build or by two, leave each
# other's in place.
function(quadratic_library target kind)
  string(TOLOWER ${kind} name)
  add_library(${target} ${kind} $<TARGET_OBJECTS:quadratic_objects>)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME quadratic
    EXPORT_NAME ${name}
    LINKER_LANGUAGE CXX)
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>
           $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src/library>
           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  if(NOT WIN32)
    target_link_libraries(${target} PRIVATE m)
  endif()
  add_library(quadratic::${name} ALIAS ${target})
  install(TARGETS ${target} EXPORT quadratic-${name}-targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
            NAMELINK_COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
  install(EXPORT quadratic-${name}-targets NAMESPACE quadratic::
          DESTINATION ${package_dir} COMPONENT development)
endfunction()

if(BUILD_SHARED_LIBS)
  quadratic_library(libquadratic SHARED)
  quadratic_library(libquadratic_static STATIC)
  set_target_properties(libquadratic PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  if(NOT WIN32)
    # libgcc's binary128 arithmetic linked in, so that nothing but the C
    # library is needed.
    target_link_options(libquadratic PRIVATE -Wl,--as-needed -static-libgcc)
  endif()
  set(static_library libquadratic_static)
else()
  quadratic_library(libquadratic STATIC)
  set(static_library libquadratic)
endif()
# The build tree's, as the installed package's (packaging/quadratic-config.cmake).
add_library(quadratic::quadratic ALIAS libquadratic)

# The compiler's name and version, which nothing reads, do not ship; nor
# the static library's debugging sections where the install strips.
if(CMAKE_OBJCOPY AND NOT WIN32)
  if(BUILD_SHARED_LIBS)
    install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:libquadratic>
                    COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT library)
  endif()
  install(CODE "set(strip_debug)
                if(CMAKE_INSTALL_DO_STRIP)
                  set(strip_debug --strip-debug)
                endif()
                execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment \${strip_debug}
                                        --enable-deterministic-archives
                  \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${static_library}>
                  COMMAND_ERROR_IS_FATAL ANY)"
          COMPONENT development)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/include/quadratic.h
              src/library/quadratic.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
write_basic_package_version_file(quadratic-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES packaging/quadratic-config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/quadratic-config-version.cmake
        DESTINATION ${package_dir} COMPONENT development)

# quadratic.pc names the system's prefix, /usr, as it is, so that
# pkg-config leaves out the system's own directories from the flags;
# under any other prefix it finds the prefix from where it lies, so that
# the tree can be installed anywhere.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(pkgconfig_prefix /usr)
else()
  file(RELATIVE_PATH pkgconfig_to_prefix
       /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  set(pkgconfig_prefix "\${pcfiledir}/${pkgconfig_to_prefix}")
endif()
if(NOT WIN32)
  set(QUADRATIC_PRIVATE_LIBRARIES -lm)
endif()
configure_file(packaging/quadratic.pc.in quadratic.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quadratic.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
