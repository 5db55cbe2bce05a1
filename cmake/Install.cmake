# What `cmake --install` puts where, and the Debian package CPack makes of it. The program finds
# its content in share/nokthar beside its bin/ folder, so an installed or moved game needs no
# path compiled in.
include(GNUInstallDirs)

set(NOKTHAR_APP_ID org.nokthar.Nokthar)
set(NOKTHAR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/nokthar)

install(TARGETS nokthar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${NOKTHAR_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nokthar)

install(FILES ${NOKTHAR_ROOT}/packaging/${NOKTHAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${NOKTHAR_ROOT}/packaging/${NOKTHAR_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${NOKTHAR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${NOKTHAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 128)
  install(FILES ${NOKTHAR_CONTENT_DIR}/icons/nokthar-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME nokthar.png)
endforeach()
install(FILES ${NOKTHAR_CONTENT_DIR}/icons/nokthar.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${NOKTHAR_CONTENT_DIR}/icons/nokthar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${NOKTHAR_ROOT}/LICENSE DESTINATION ${NOKTHAR_DOC_DIR} RENAME copyright)
install(FILES ${NOKTHAR_ROOT}/README.md DESTINATION ${NOKTHAR_DOC_DIR})

# The manual page is the program's own --help, so the two never disagree.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  set(manual ${CMAKE_BINARY_DIR}/packaging/nokthar.6)
  add_custom_command(
    OUTPUT ${manual}.gz
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=6
            "--name=first-person horror game: collect the money bags, escape the monster"
            --output=${manual} $<TARGET_FILE:nokthar>
    COMMAND ${GZIP} -9 -n -f ${manual}
    DEPENDS nokthar
    COMMENT "Manual page from nokthar --help")
  add_custom_target(nokthar_manual ALL DEPENDS ${manual}.gz)
  install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man or gzip not found: no manual page (scripts/setup installs help2man)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nokthar)
set(CPACK_PACKAGE_VENDOR "The Nokthar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "first-person horror game: collect the money bags, hide from the monster, escape")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A round puts you in a mansion, a hospital or a school with one monster that hunts by "
       "sight alone. Collect the money bags, keep furniture between you and the monster, and "
       "leave through the exit door once the last bag is yours.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY nokthar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Nokthar developers <nokthar@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library packages from the program's own links; the fonts are read from the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Names and texts beyond Latin, Greek and Cyrillic show with it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-droid-fallback")
include(CPack)
