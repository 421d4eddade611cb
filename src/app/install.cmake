# cmake --install puts the programs, the bundled dictionary and the about page
# together in <prefix>/lib/vantrel/, where the programs look for them, with
# links to both programs in <prefix>/bin/; and under <prefix>/share/ the
# desktop entry, the icons, the AppStream metadata, the copyright notice and
# the changelog. The same rules make the Debian package (cmake/packaging.cmake).
include(GNUInstallDirs)

# Not CMAKE_INSTALL_LIBDIR, which is lib/<multiarch> for /usr on Debian: the
# programs' folder is the same under every prefix.
set(VANTREL_INSTALL_DIR lib/vantrel)
set(VANTREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vantrel)

install(TARGETS Vantrel vantrel-cli RUNTIME DESTINATION ${VANTREL_INSTALL_DIR})
install(FILES ${CMAKE_BINARY_DIR}/bin/Full.Dic ${CMAKE_BINARY_DIR}/bin/about.html
        DESTINATION ${VANTREL_INSTALL_DIR})

# Relative links, so that they hold under any prefix. A program started
# through one still finds its files: its folder comes from /proc/self/exe,
# which names the link's target.
file(RELATIVE_PATH bin_to_programs /${CMAKE_INSTALL_BINDIR} /${VANTREL_INSTALL_DIR})
set(links ${CMAKE_CURRENT_BINARY_DIR}/links)
file(MAKE_DIRECTORY ${links})
file(CREATE_LINK ${bin_to_programs}/Vantrel ${links}/vantrel SYMBOLIC)
file(CREATE_LINK ${bin_to_programs}/vantrel-cli ${links}/vantrel-cli SYMBOLIC)
install(FILES ${links}/vantrel ${links}/vantrel-cli DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry starts "vantrel" from the PATH.
install(FILES vantrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES org.vantrel.Vantrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, scalable and as the 256-pixel picture that menus without an SVG
# loader need.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_png ${CMAKE_CURRENT_BINARY_DIR}/vantrel.png)
add_custom_command(
  OUTPUT ${icon_png}
  COMMAND ${RSVG_CONVERT} --width=256 --height=256 --output=${icon_png}
          ${CMAKE_CURRENT_SOURCE_DIR}/vantrel.svg
  DEPENDS vantrel.svg
  COMMENT "Drawing the 256-pixel icon"
  VERBATIM)
add_custom_target(vantrel_icon ALL DEPENDS ${icon_png})
install(FILES vantrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The copyright notice in Debian's machine-readable format, with the texts of
# LICENSE and of the word list's terms, and the changelog, compressed without
# a time stamp so that every build gives the same bytes.
set(copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
add_custom_command(
  OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/copyright.in
          -DMIT=${PROJECT_SOURCE_DIR}/LICENSE -DSCOWL=${PROJECT_SOURCE_DIR}/data/COPYING.SCOWL
          -DOUTPUT=${copyright} -P ${PROJECT_SOURCE_DIR}/packaging/copyright.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_SOURCE_DIR}/packaging/copyright.cmake
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/data/COPYING.SCOWL
  COMMENT "Writing the copyright notice"
  VERBATIM)
find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog
          ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMAND ${GZIP} -9 --no-name --force ${CMAKE_CURRENT_BINARY_DIR}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(vantrel_doc ALL DEPENDS ${copyright} ${changelog})
install(FILES ${copyright} ${changelog} DESTINATION ${VANTREL_DOC_DIR})
