# The Debian package, built by CPack from the install rules: the same four
# files under /usr, laid out as Debian wants a game (see
# packaging/debian_layout.cmake), with the dependencies that dpkg-shlibdeps
# finds in the binary itself, so they follow whatever libraries it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drawmate)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "menu-driven lottery assistant for a text terminal")
set(CPACK_PACKAGE_CONTACT "DrawMate maintainers <maintainers@users.noreply.c-seed-26b218aa.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "DrawMate keeps track of a state lottery in a full-screen 80x25 text
terminal. Describe the game once, enter each week's winning numbers, and
it counts how often every ball has been drawn. From those counts it shows
a chart, proposes analyzed picks and quick picks, checks tickets and
prints picks on the default printer.")

set(CPACK_DRAWMATE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_DRAWMATE_PACKAGING_DIR}/debian_layout.cmake)

include(CPack)
