# The programs look for share/pluck beside the bin/ that they are in, so the installed tree can be moved.

install(TARGETS pluck pluck-playtest RUNTIME DESTINATION bin)
install(DIRECTORY content DESTINATION share/pluck)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION share/pluck)
