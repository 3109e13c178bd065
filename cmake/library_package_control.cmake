# Run by cpack after the Debian packages are built: the control of the
# library's two packages, which cpack does not write. Both become
# Multi-Arch: same, so that the library and its development files of
# several architectures install side by side. The library's gets its
# symbols file, made by dpkg-gensymbols from packaging/libquadratic1.symbols
# for the package's architecture, which fails where the library's exports
# and the file differ; its shlibs, for the newest of those symbols'
# versions; and ldconfig run through dpkg's trigger, as Debian's policy
# asks, instead of the maintainer scripts that cpack writes for it. Each
# package is unpacked and packed again with every time stamp at
# SOURCE_DATE_EPOCH where that is set, so that it stays reproducible.

# The symbols file and shlibs of the library's package unpacked in tree.
function(library_symbols tree)
  file(STRINGS "${tree}/DEBIAN/control" package REGEX "^Package: ")
  file(STRINGS "${tree}/DEBIAN/control" architecture REGEX "^Architecture: ")
  string(REGEX REPLACE "^Package: " "" package "${package}")
  string(REGEX REPLACE "^Architecture: " "" architecture "${architecture}")
  # DEB_HOST_ARCH has dpkg-gensymbols read the library with the
  # architecture's objdump. It counts a listed symbol that the library
  # lacks as missing only where the symbol's version is older than the
  # one it is given: given one just after the package's, it fails on one
  # of this version too. The version it gives new symbols does not
  # matter, since it fails on any (-c4).
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${architecture}
            dpkg-gensymbols -p${package} -P${tree} -v${CPACK_PACKAGE_VERSION}+1
            -a${architecture} -I${CPACK_QUADRATIC_SYMBOLS_FILE}
            -O${tree}/DEBIAN/symbols -c4
    RESULT_VARIABLE failed OUTPUT_VARIABLE difference ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "The library's exports on ${architecture} are not those of "
                        "${CPACK_QUADRATIC_SYMBOLS_FILE}:\n${difference}${errors}")
  endif()
  file(CHMOD "${tree}/DEBIAN/symbols" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  # A program that dpkg-shlibdeps finds no symbols file for depends on
  # the version that has every symbol; one newer than the package could
  # not be installed.
  file(STRINGS "${tree}/DEBIAN/symbols" symbols)
  list(GET symbols 0 header)
  set(newest 0)
  foreach(line IN LISTS symbols)
    if(line MATCHES "^ [^ ]+ ([^ ]+)" AND CMAKE_MATCH_1 VERSION_GREATER newest)
      set(newest ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(newest VERSION_GREATER CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "${CPACK_QUADRATIC_SYMBOLS_FILE} has a symbol of ${newest}, "
                        "later than the package's version ${CPACK_PACKAGE_VERSION}")
  endif()
  # The soname's name and version, as shlibs gives them.
  string(REGEX MATCH "^([^ ]+)\\.so\\.([^ ]+) " soname "${header}")
  file(WRITE "${tree}/DEBIAN/shlibs"
       "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${package} (>= ${newest})\n")
  file(CHMOD "${tree}/DEBIAN/shlibs" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  if(NOT name MATCHES "^libquadratic([0-9]+|-dev)_")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "(\nArchitecture: [^\n]+\n)" "\\1Multi-Arch: same\n" control "\n${control}")
  string(SUBSTRING "${control}" 1 -1 control)
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  if(NOT name MATCHES "-dev_")
    library_symbols("${tree}")
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
    file(WRITE "${tree}/DEBIAN/triggers" "activate-noawait ldconfig\n")
    file(CHMOD "${tree}/DEBIAN/triggers" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${tree}" -exec touch --no-dereference
                            --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
