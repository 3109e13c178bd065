# The pupils' page in the program's packages: a page built beforehand by an
# emscripten build (its web/ folder, docs/page.md) is installed with the
# program, in share/quadratic/web/ (in the Windows zip, web/). A native
# build cannot make the page itself, so without one given it goes without.
set(QUADRATIC_WEB_PAGE "" CACHE PATH
    "A built page (build-web/web/) to install with the program")
if(QUADRATIC_WEB_PAGE AND NOT EMSCRIPTEN)
  foreach(file index.html page.js page.css solver.js)
    if(NOT EXISTS ${QUADRATIC_WEB_PAGE}/${file})
      message(FATAL_ERROR "QUADRATIC_WEB_PAGE has no ${file}: build the page first (docs/page.md)")
    endif()
    list(APPEND web_page_files ${QUADRATIC_WEB_PAGE}/${file})
  endforeach()
  if(WIN32)
    install(FILES ${web_page_files} DESTINATION web)
  else()
    install(FILES ${web_page_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/quadratic/web)
  endif()
endif()
