# The installed layout, and the Debian package made from it.
#
#   bin/brennolix                    the program, stripped when built as Release
#                                    (games/brennolix in the Debian package)
#   lib/brennolix/brennolix_sound.so its sound module, found relative to the program
#   share/brennolix/                 its data: the wave files, collections/, help/
#   share/applications, icons, metainfo, man/man6, doc/brennolix
#
# The program finds its data as the nearest share/brennolix in its own folder or
# above it, never through a path of the build machine. The build folder holds the
# same layout beside build/brennolix, linked to the source tree's assets.

set(BRENNOLIX_DATA_DIR share/brennolix) # the program looks for exactly this
set(BRENNOLIX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brennolix)
set(BRENNOLIX_APP_ID io.github.brennolix.Brennolix
    CACHE STRING "AppStream component id: the metainfo file's id and name")
set(BRENNOLIX_SCREENSHOT_URL "" CACHE STRING "Public address of docs/screenshot.png (https://...), for the metainfo")
set(BRENNOLIX_MAINTAINER "Brennolix developers <brennolix@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

# The build folder's mirror of share/brennolix.
set(mirror ${CMAKE_BINARY_DIR}/${BRENNOLIX_DATA_DIR})
file(MAKE_DIRECTORY ${mirror})
file(GLOB sounds ${CMAKE_SOURCE_DIR}/assets/sounds/*.wav)
foreach(item ${sounds} ${CMAKE_SOURCE_DIR}/assets/collections ${CMAKE_SOURCE_DIR}/assets/help)
    get_filename_component(name ${item} NAME)
    file(CREATE_LINK ${item} ${mirror}/${name} SYMBOLIC)
endforeach()

# Compressed once at build time, as man and Debian expect them (-n: no time stamp inside).
set(gzipped ${CMAKE_BINARY_DIR}/gz)
add_custom_command(OUTPUT ${gzipped}/brennolix.6.gz ${gzipped}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gzipped}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${CMAKE_SOURCE_DIR}/assets/man/brennolix.6 ${gzipped}/brennolix.6.gz
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${CMAKE_SOURCE_DIR}/assets/debian/changelog ${gzipped}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/man/brennolix.6 ${CMAKE_SOURCE_DIR}/assets/debian/changelog
    VERBATIM)
add_custom_target(brennolix_docs ALL DEPENDS ${gzipped}/brennolix.6.gz ${gzipped}/changelog.gz)

include(${CMAKE_CURRENT_LIST_DIR}/MetaInfo.cmake)
brennolix_metainfo(${CMAKE_BINARY_DIR}/${BRENNOLIX_APP_ID}.metainfo.xml "${BRENNOLIX_APP_ID}"
                   "${BRENNOLIX_HOMEPAGE}" "${BRENNOLIX_SCREENSHOT_URL}")

# A Release install is stripped like any packaged program; `cmake --install --strip`
# does the same for other builds.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS brennolix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS brennolix_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/brennolix)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/collections/ DESTINATION ${BRENNOLIX_DATA_DIR}/collections
        FILES_MATCHING PATTERN "*.txt" PATTERN "CREDITS*")
install(FILES ${sounds} DESTINATION ${BRENNOLIX_DATA_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/help/ DESTINATION ${BRENNOLIX_DATA_DIR}/help)
install(FILES ${CMAKE_SOURCE_DIR}/assets/brennolix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/${BRENNOLIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${gzipped}/brennolix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/assets/debian/copyright
              ${gzipped}/changelog.gz
        DESTINATION ${BRENNOLIX_DOC_DIR})

# cpack -G DEB in a Release build folder configured with -DCMAKE_INSTALL_BINDIR=games
# (Debian keeps games in /usr/games): brennolix_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brennolix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess trainer drilling collections of chess puzzles")
# cpack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brennolix drills you on collections of chess puzzles: mates, endings,
combinations, tactics and opening lines. You press the square of the piece
that should move, or the square it goes to; the program judges the press,
answers in a talk panel and with sound cues, glides the pieces, and keeps the
status of every puzzle in the collection file at once, so your progress
survives any restart.
.
It ships 22 collections, works offline, and stores everything in your home
folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRENNOLIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs are laid out for DejaVu Sans. The training history is kept through
# Qt's SQLite driver, and Qt's SVG image plugin draws the board at scales above 1:
# both are plugins loaded at run time, so no library of ours names their packages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6sql6-sqlite, libqt6svg6")
# Qt's own texts (the buttons of its dialogs) in German, French and Spanish; without them
# those few stay English beside our translated ones.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(BRENNOLIX_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRENNOLIX_HOMEPAGE}")
endif()
# Every folder the package makes is 0755, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
