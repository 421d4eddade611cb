# cmake --install puts the programs, the bundled dictionary and the about page
# together in <prefix>/lib/vantrel/, where the settings file Dic.ini is also
# written (so the prefix must be writable by the user, e.g. ~/.local), plus a
# desktop entry and an icon under <prefix>/share/.
set(VANTREL_INSTALL_DIR lib/vantrel)

install(TARGETS Vantrel RUNTIME DESTINATION ${VANTREL_INSTALL_DIR})
if(TARGET vantrel-cli)
  install(TARGETS vantrel-cli RUNTIME DESTINATION ${VANTREL_INSTALL_DIR})
endif()
install(FILES ${CMAKE_BINARY_DIR}/bin/Full.Dic ${CMAKE_BINARY_DIR}/bin/about.html
        DESTINATION ${VANTREL_INSTALL_DIR})
install(FILES ${CMAKE_BINARY_DIR}/bin/answers.txt DESTINATION ${VANTREL_INSTALL_DIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/vantrel.svg
        DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the program by its full path, known only once the
# prefix of the install is.
install(CODE "
  set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
  file(MAKE_DIRECTORY \"\${dir}\")
  file(WRITE \"\${dir}/vantrel.desktop\" \"[Desktop Entry]
Type=Application
Name=Vantrel
Comment=Solve the 5 x 5 letter grid puzzle
Exec=\${CMAKE_INSTALL_PREFIX}/${VANTREL_INSTALL_DIR}/Vantrel
Icon=vantrel
Terminal=false
Categories=Game;LogicGame;
StartupWMClass=Vantrel
\")
  message(STATUS \"Installing: \${dir}/vantrel.desktop\")
")
