# The Python package `quadratic`: the library's roots as numpy ufuncs
# (src/python/), its module quadratic._ufuncs built against Debian's
# python3-dev and python3-numpy with the library linked in, beside the
# package's Python file and type stubs, and installed where Debian's
# python3 finds it. setup.py builds the same for pip. Python is optional: without them the rest builds and tests as
# before, and the test command says what it skipped. Not in a cross
# build (it would need the target's Python headers), nor with the
# sanitizers (Python does not load their runtime).
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  # Debian's own: a python3 earlier on PATH may lack numpy.
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
set(QUADRATIC_PYTHON_SKIPPED "")
if(CMAKE_CROSSCOMPILING OR QUADRATIC_SANITIZE OR QUADRATIC_FUZZ)
  set(QUADRATIC_PYTHON_SKIPPED "not in a cross, sanitizer or fuzzing build")
else()
  find_package(Python3 COMPONENTS Interpreter Development.Module NumPy)
  if(NOT Python3_NumPy_FOUND OR NOT Python3_Development.Module_FOUND)
    set(QUADRATIC_PYTHON_SKIPPED "python3-dev and python3-numpy are needed")
    message(STATUS "The Python module is not built: ${QUADRATIC_PYTHON_SKIPPED}")
  endif()
endif()
if(QUADRATIC_PYTHON_SKIPPED STREQUAL "")
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import pytest"
                  RESULT_VARIABLE pytest_missing OUTPUT_QUIET ERROR_QUIET)
  if(pytest_missing)
    set(QUADRATIC_PYTHON_TESTS_SKIPPED "python3-pytest is needed for its tests")
  endif()
  enable_language(C)
  # The library's objects themselves, so that the module needs no other
  # package's library.
  Python3_add_library(quadratic_python MODULE WITH_SOABI
                      src/python/ufuncs_module.c
                      src/python/root_loops.c
                      src/python/one_rounding.c
                      src/python/ufunc_type.c
                      $<TARGET_OBJECTS:quadratic_objects>)
  # Where the package is found in the build tree, for the tests.
  set(QUADRATIC_PYTHON_PATH ${CMAKE_CURRENT_BINARY_DIR}/python)
  set(python_package ${QUADRATIC_PYTHON_PATH}/quadratic)
  set_target_properties(quadratic_python PROPERTIES
    OUTPUT_NAME _ufuncs
    LIBRARY_OUTPUT_DIRECTORY ${python_package}
    C_VISIBILITY_PRESET hidden)
  target_include_directories(quadratic_python PRIVATE
                             ${CMAKE_CURRENT_BINARY_DIR}/include
                             ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quadratic_python PRIVATE Python3::NumPy)
  if(NOT WIN32)
    target_link_libraries(quadratic_python PRIVATE m)
  endif()
  # The package's Python side, beside the module in the build tree too,
  # so that the tests import the package as it is installed.
  set(python_files __init__.py __init__.pyi py.typed)
  foreach(file ${python_files})
    configure_file(src/python/${file} ${python_package}/${file} COPYONLY)
  endforeach()
  list(TRANSFORM python_files PREPEND ${python_package}/)
  set(python_dir lib/python3/dist-packages/quadratic)
  install(TARGETS quadratic_python
          LIBRARY DESTINATION ${python_dir} COMPONENT python)
  install(FILES ${python_files} DESTINATION ${python_dir} COMPONENT python)
  # The compiler's name and version, which nothing reads, do not ship.
  if(CMAKE_OBJCOPY)
    install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${python_dir}/$<TARGET_FILE_NAME:quadratic_python>
                    COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT python)
  endif()
endif()
