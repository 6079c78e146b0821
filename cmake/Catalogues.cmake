# The interface's translations: one catalogue per language in game/lang/CODE.txt, read into the
# build as byte arrays so the game carries them inside (no file to find at run time).
file(GLOB COILRUSH_CATALOGUES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/game/lang/*.txt")
set(CATALOGUES_CPP "${CMAKE_BINARY_DIR}/generated/Catalogues.cpp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
add_custom_command(
  OUTPUT "${CATALOGUES_CPP}"
  COMMAND ${CMAKE_COMMAND} "-DINPUT_DIR=${CMAKE_SOURCE_DIR}/game/lang" -DOUTPUT=${CATALOGUES_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedCatalogues.cmake
  DEPENDS ${COILRUSH_CATALOGUES} "${CMAKE_SOURCE_DIR}/cmake/EmbedCatalogues.cmake"
  COMMENT "Embedding the interface's catalogues")
