# Where an install puts the game: the programs in games/ (where Debian keeps games), the assets in
# share/velmo/ (the programs find them from their own path, so the whole prefix can be moved), the
# manual pages, the desktop entry, the icons in the hicolor theme, the AppStream metadata, and the
# licence and changelog in share/doc/velmo/. CPack turns the same install into a .deb.
include(GNUInstallDirs)

# The manual pages come from the programs' own option tables (their hidden --man-page), so they
# list what --help lists; the plain page stays in the build folder for the test that compares them.
set(VELMO_MAN_PAGES)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(program velmo velmo-levels)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.6)
  add_custom_command(OUTPUT ${page} ${page}.gz
                     COMMAND sh -c "\"$0\" --man-page > \"$1\" && gzip -9nkf \"$1\"" $<TARGET_FILE:${program}> ${page}
                     DEPENDS ${program} VERBATIM)
  list(APPEND VELMO_MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(velmo_manpages ALL DEPENDS ${VELMO_MAN_PAGES})

install(TARGETS velmo velmo-levels RUNTIME DESTINATION games)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmo)
install(FILES ${VELMO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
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

# The changelog names the version it describes first: a release whose changelog lags is refused
# here rather than shipped with the wrong history.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog VELMO_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VELMO_CHANGELOG_TOP MATCHES "^velmo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${VELMO_CHANGELOG_TOP}', not version ${PROJECT_VERSION}")
endif()
set(VELMO_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
# -n: no name or time stamp in the header, so the same changelog packs to the same bytes.
add_custom_command(OUTPUT ${VELMO_CHANGELOG_GZ}
                   COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/changelog ${VELMO_CHANGELOG_GZ}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(velmo_changelog ALL DEPENDS ${VELMO_CHANGELOG_GZ})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${VELMO_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Path-drawing puzzle: draw one path through every cell")
# The lines under the summary (CPACK_PACKAGE_DESCRIPTION_SUMMARY), which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Each board is a grid of cells with holes; one drag from the start cell
must pass through every playable cell exactly once. Boards are generated
from seeds, so a board can be shared as a short code.
.
Hints cost credits, earned by finishing levels, from a daily bonus and
from videos of a simulated ad network; a daily puzzle, colour themes that
change as the player progresses, reminders, and six languages. The
package also holds velmo-levels, the tool that authors and checks the
level lists.")
set(CPACK_PACKAGE_CONTACT "Velmo maintainers <maintainers@velmo.app>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velmo.app)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the binaries link (dpkg-shlibdeps); the font is read at run time,
# and libcurl is opened on the first request, so neither shows in the links. 7.85 is the first
# that knows the protocol list the client sets.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4 (>= 7.85.0)")
# As Debian's own packages ship them: the symbol tables stay in the build folder.
set(CPACK_STRIP_FILES ON)
include(CPack)
