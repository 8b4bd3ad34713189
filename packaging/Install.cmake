# What `make install` and the Debian package put where.

install(TARGETS varnholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS varnholt_sound varnholt_print varnholt_discovery LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/varnholt)
install(FILES packaging/${VARNHOLT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo's release is the version of project(VERSION).
configure_file(packaging/${VARNHOLT_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES resources/icons/${VARNHOLT_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES resources/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VARNHOLT_APP_ID}.png)
endforeach()

# Debian ships man pages compressed, without a time stamp in the header.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/varnholt.6)
execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/varnholt.6
  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/varnholt.6.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/varnholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog)
execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "The Varnholt developers")
set(CPACK_PACKAGE_CONTACT "The Varnholt developers <varnholt@varnholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "night-time artillery duel for one or two players")
# Lines of at most 79 columns, as they are shown with a space in front.
set(CPACK_PACKAGE_DESCRIPTION
  "Two guns stand on a generated battlefield under a starry night sky; turn by\nturn the players set muzzle speed and elevation and fire shells that fly under\ngravity and wind. The second seat can be taken by a computer opponent.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game runs on Wayland without X once Qt's Wayland platform is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
