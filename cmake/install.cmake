# What an install puts under its prefix: the program, its command program,
# its help file, its manual page, its bash completion and the README;
# nothing of the tests built in the same tree. The layout is fixed because
# the program finds its help file from its own folder, as
# ../share/drawmate/help.ins, and its command program from there too (see
# cmake/command_program.cmake).
install(TARGETS drawmate RUNTIME DESTINATION bin)
install(TARGETS drawmate_command_program RUNTIME DESTINATION ${DRAWMATE_COMMAND_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/help.ins DESTINATION share/drawmate)
# The manual page takes the version from project().
configure_file(${PROJECT_SOURCE_DIR}/doc/drawmate.6 ${PROJECT_BINARY_DIR}/doc/drawmate.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/doc/drawmate.6 DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/doc/bash-completion/drawmate
        DESTINATION share/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/drawmate)
