# Read by cpack: a statically linked program breaks Debian's policy.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_QUADRATIC_STATIC)
  message(FATAL_ERROR "The Debian package needs a dynamic build: configure with -DQUADRATIC_STATIC=OFF")
endif()
