# The installed CMake package of the library: quadratic::shared and
# quadratic::static, each where its kind is installed, and
# quadratic::quadratic, the shared library where it is installed, unless
# quadratic_USE_STATIC_LIBS, set before find_package, asks for the static
# one (the shared one's targets are then not read, so that the static
# library alone is enough).
if(NOT quadratic_USE_STATIC_LIBS
   AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/quadratic-shared-targets.cmake")
  include("${CMAKE_CURRENT_LIST_DIR}/quadratic-shared-targets.cmake")
endif()
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/quadratic-static-targets.cmake")
  include("${CMAKE_CURRENT_LIST_DIR}/quadratic-static-targets.cmake")
endif()
if(NOT TARGET quadratic::quadratic)
  if(TARGET quadratic::shared)
    add_library(quadratic::quadratic ALIAS quadratic::shared)
  elseif(TARGET quadratic::static)
    add_library(quadratic::quadratic ALIAS quadratic::static)
  else()
    set(quadratic_FOUND FALSE)
    set(quadratic_NOT_FOUND_MESSAGE
        "quadratic_USE_STATIC_LIBS is set, but the static library is not installed")
  endif()
endif()
