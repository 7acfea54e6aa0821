# What an install puts under its prefix: the program, its help file, its
# manual page and the README; nothing of the tests built in the same tree.
# The layout is fixed because the program finds its help file from its own
# folder, as ../share/drawmate/help.ins.
install(TARGETS drawmate RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/help.ins DESTINATION share/drawmate)
install(FILES ${PROJECT_SOURCE_DIR}/doc/drawmate.6 DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/drawmate)
