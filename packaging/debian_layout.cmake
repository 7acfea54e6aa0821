# Runs inside CPack once the install rules have filled the staging tree and
# before the package is made from it: it turns the install layout into the
# one Debian asks of a game. The program moves to /usr/games (its help file
# stays at ../share/drawmate/help.ins seen from there, and its command
# program in /usr/libexec/drawmate, as a package's private programs are
# kept), the manual page and the changelog are compressed, and the package
# gets its copyright file.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(docs ${root}/share/doc/drawmate)

file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/drawmate ${root}/games/drawmate)
file(REMOVE_RECURSE ${root}/bin)

file(COPY ${CPACK_DRAWMATE_PACKAGING_DIR}/copyright DESTINATION ${docs})
file(COPY ${CPACK_DRAWMATE_PACKAGING_DIR}/changelog DESTINATION ${docs})
foreach(file ${docs}/changelog ${root}/share/man/man6/drawmate.6)
  execute_process(COMMAND gzip -9n ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
