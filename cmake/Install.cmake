# Where an install puts the game: the programs in bin/, the assets in share/velmo/ (the game finds
# them from its own path, so the whole prefix can be moved), the desktop entry, the icons in the
# hicolor theme and the AppStream metadata. CPack turns the same install into a .deb.
include(GNUInstallDirs)

install(TARGETS velmo velmo-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmo)
# The application's identifier, as the store knows it, names its desktop entry and metadata.
set(VELMO_APP_ID app.velmo.puzzle)
# Date of the release PROJECT_VERSION names, for the metadata's release list.
set(VELMO_RELEASE_DATE 2026-12-25)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VELMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${VELMO_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${VELMO_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VELMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${VELMO_ICON_DIR}/velmo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${VELMO_ICON_DIR}/velmo-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME velmo.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Path-drawing puzzle: draw one path through every cell")
set(CPACK_PACKAGE_CONTACT "velmo developers <velmo@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the binaries link (dpkg-shlibdeps); the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# As Debian's own packages ship them: the symbol tables stay in the build folder.
set(CPACK_STRIP_FILES ON)
include(CPack)
