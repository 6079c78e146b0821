# Include roots that turn the layering into compile errors. Each root is a folder of symbolic
# links in the build tree that shows only what its users may include:
#   platform-impl  all of platform/: the platform library's own sources
#   platform-api   platform/ without backend/: what the game sees of the engine
#   backend        platform/backend/ alone: for app/, tests and benchmarks, which pick a backend
#   game, app      the game's and the program's own folders
# So "game/..." does not resolve inside platform/, and "platform/backend/..." does not resolve
# inside game/: the compiler finds no such file. SDL's headers stay private to the platform
# library, so game code cannot include them either.
set(COILRUSH_INCLUDE_ROOTS "${CMAKE_BINARY_DIR}/include")

# Points link at target, replacing a link left by an earlier configure. Only links are ever
# removed here, never what they point to.
function(coilrush_include_link target link)
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" current)
    if(current STREQUAL target)
      return()
    endif()
    file(REMOVE "${link}")
  elseif(EXISTS "${link}")
    message(FATAL_ERROR "${link} is in the way of an include root link; remove it")
  endif()
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
endfunction()

coilrush_include_link("${CMAKE_SOURCE_DIR}/platform" "${COILRUSH_INCLUDE_ROOTS}/platform-impl/platform")
coilrush_include_link("${CMAKE_SOURCE_DIR}/platform/backend"
                      "${COILRUSH_INCLUDE_ROOTS}/backend/platform/backend")
coilrush_include_link("${CMAKE_SOURCE_DIR}/game" "${COILRUSH_INCLUDE_ROOTS}/game/game")
coilrush_include_link("${CMAKE_SOURCE_DIR}/app" "${COILRUSH_INCLUDE_ROOTS}/app/app")

# One link per platform folder but backend/; a new folder is picked up at the next configure,
# which adding its first source file triggers.
file(GLOB platform_parts LIST_DIRECTORIES true CONFIGURE_DEPENDS
     RELATIVE "${CMAKE_SOURCE_DIR}/platform" "${CMAKE_SOURCE_DIR}/platform/*")
foreach(part ${platform_parts})
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/platform/${part}" AND NOT part STREQUAL "backend")
    coilrush_include_link("${CMAKE_SOURCE_DIR}/platform/${part}"
                          "${COILRUSH_INCLUDE_ROOTS}/platform-api/platform/${part}")
  endif()
endforeach()
