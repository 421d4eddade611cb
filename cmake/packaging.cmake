# cpack makes the Debian package vantrel_VERSION_ARCH.deb of what cmake
# --install puts under the prefix; scripts/package.sh builds it for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "The Vantrel authors")
# The project has no mail address; the .invalid domain never resolves.
set(CPACK_PACKAGE_CONTACT "The Vantrel authors <authors@vantrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver for a 5 x 5 grid puzzle of five hidden words")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrel solves a word puzzle: a grid of 5 x 5 capitals, held as five rows.
A solution is five 5-letter words, each taking one letter from each row, top
row first, that together use all 25 cells once.

The window lists every word of the dictionary that the rows can spell and
every set of five of them that covers the grid. An English dictionary comes
with the program, and any word list or text file can serve instead.
vantrel-cli solves the puzzle without a display, makes new puzzles with
exactly one solution, and packs, looks up and describes dictionary files.
Puzzles print on paper, or go to PDF, SVG or PNG sheets, with their answer
keys; a collection of puzzles makes a puzzle book.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not games: lintian takes a game's programs in /usr/bin for an error, since
# Debian puts them in /usr/games, which root's PATH leaves out.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, which reads the programs and the
# sheet program that vantrel-cli runs (Qt's GUI, SVG and print-support
# libraries among them; Qt's offscreen platform, which the sheet uses, is
# part of its GUI library's package). It cannot see the plugins that Qt
# loads at run time: without the X11 platform plugin no window opens. The link
# label opens the about page through xdg-open, and the window asks for Arial
# and Courier New, which Liberation's fonts stand in for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")

include(CPack)
