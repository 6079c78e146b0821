# The one outside asset: a TrueType font from the system's font package, cut at build time to
# the glyphs the game can draw (fontTools' subsetter, Debian's python3-fonttools) and embedded
# as a byte array. The whole font is 700 KB of the browser's download; the cut one about 20 KB.
#
# The cut keeps every code point the glyph atlas bakes: printable ASCII and Latin-1 (the game's
# texts, the bots' nicknames, and what a player types in a name), the letters the interface's
# languages add (Turkish, French, Russian's Cyrillic), and the interface's punctuation and
# symbols. tests/render/EmbeddedFontTest.cpp checks the two lists agree.
set(COILRUSH_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "Font embedded in the game")
set(COILRUSH_FONT_UNICODES
    "U+0020-007E,U+00A0-00FF,U+011E,U+011F,U+0130,U+0131,U+0152,U+0153,U+015E,U+015F,U+0178,U+0401,U+0410-044F,U+0451,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC,U+2190-2193,U+2605,U+2713,U+2715")
option(COILRUSH_FONT_SUBSET "Embed only the glyphs the game draws (needs python3-fonttools)" ON)

set(FONT_CPP "${CMAKE_BINARY_DIR}/generated/EmbeddedFont.cpp")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
set(font_to_embed "${COILRUSH_FONT_FILE}")
if(COILRUSH_FONT_SUBSET)
  # The first Python that has fontTools: the build's own, or the system's, where Debian's
  # package puts it (a Python of the user's own may come first on the path).
  find_package(Python3 COMPONENTS Interpreter)
  set(font_python "")
  foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    if(NOT font_python AND EXISTS "${candidate}")
      execute_process(COMMAND "${candidate}" -c "import fontTools.subset"
                      RESULT_VARIABLE no_subsetter OUTPUT_QUIET ERROR_QUIET)
      if(no_subsetter EQUAL 0)
        set(font_python "${candidate}")
      endif()
    endif()
  endforeach()
  if(font_python)
    set(font_to_embed "${CMAKE_BINARY_DIR}/generated/EmbeddedFont.ttf")
    # Hinting is dropped: the atlas rasterises outlines unhinted. Kerning and metrics stay.
    add_custom_command(
      OUTPUT "${font_to_embed}"
      COMMAND "${font_python}" -m fontTools.subset "${COILRUSH_FONT_FILE}"
              "--unicodes=${COILRUSH_FONT_UNICODES}" --no-hinting --notdef-outline
              --drop-tables+=FFTM "--output-file=${font_to_embed}"
      DEPENDS "${COILRUSH_FONT_FILE}" "${CMAKE_CURRENT_LIST_FILE}"
      COMMENT "Cutting font ${COILRUSH_FONT_FILE} to the game's glyphs")
  elseif(EMSCRIPTEN)
    # The browser's download budget has no room for the whole font: stop rather than ship it.
    message(FATAL_ERROR "font: python3 with fontTools is needed to cut the embedded font to the "
                        "game's glyphs; install python3-fonttools (scripts/setup.sh does)")
  else()
    message(WARNING "font: python3 with fontTools was not found (install python3-fonttools, as "
                    "scripts/setup.sh does); embedding the whole font, 700 KB instead of about 20")
  endif()
endif()

add_custom_command(
  OUTPUT "${FONT_CPP}"
  COMMAND ${CMAKE_COMMAND} -DINPUT=${font_to_embed} -DOUTPUT=${FONT_CPP} -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS "${font_to_embed}" "${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake"
  COMMENT "Embedding font ${font_to_embed}")
