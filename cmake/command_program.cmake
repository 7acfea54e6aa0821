# The command line is a program of its own, a private one of the package
# as git keeps its libexec programs, so that the full-screen program a
# player starts carries none of it. `drawmate` with arguments hands them to
# this program, which it looks for first beside itself (the build tree) and
# then at its installed place, found from the program's own folder, so that
# an installed tree still works when moved as a whole and the Debian
# package's move of the program to /usr/games (one folder deep, like bin)
# changes nothing.
include(GNUInstallDirs)
set(DRAWMATE_COMMAND_PROGRAM drawmate-commands)
set(DRAWMATE_COMMAND_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/drawmate)
if(IS_ABSOLUTE ${DRAWMATE_COMMAND_PROGRAM_DIR})
  set(DRAWMATE_COMMAND_PROGRAM_FROM_BIN ${DRAWMATE_COMMAND_PROGRAM_DIR})
else()
  # Both are under the prefix, whatever prefix the install is given.
  file(RELATIVE_PATH DRAWMATE_COMMAND_PROGRAM_FROM_BIN /prefix/bin
       /prefix/${DRAWMATE_COMMAND_PROGRAM_DIR})
endif()
