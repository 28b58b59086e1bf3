# Run by CPack on its staged files before it packs them. The Debian package holds the program
# in /usr/games, where Debian keeps its games, while `cmake --install` puts it in bin/; and
# strips it as Debian's own tools do, without the compiler's notes.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${staged}/bin/kortalo" "${staged}/games/kortalo")
  file(GLOB left_in_bin "${staged}/bin/*")
  if(NOT left_in_bin)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
  execute_process(COMMAND "${CPACK_KORTALO_STRIP}" --remove-section=.comment
    --remove-section=.note "${staged}/games/kortalo" COMMAND_ERROR_IS_FATAL ANY)
endif()
