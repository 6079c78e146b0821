# Dependencies point down only: game code never sees SDL or a backend, platform code never
# includes game code. The build's include roots already make these compile errors for every
# file a library compiles; this check also covers headers that only tests include, and an
# include that climbs out of its folder ("../") past the roots.
function(check_includes files regex why)
  foreach(f ${files})
    file(STRINGS "${f}" hits REGEX "${regex}")
    if(hits)
      message(FATAL_ERROR "${f}: ${hits}: ${why}")
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE GAME_FILES "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
file(GLOB_RECURSE APP_FILES "${ROOT}/app/*.h" "${ROOT}/app/*.cpp")
file(GLOB_RECURSE PLATFORM_FILES "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp")

check_includes("${GAME_FILES};${APP_FILES}" "#include[ \t]*[<\"]SDL" "includes SDL; only platform/ may")
check_includes("${GAME_FILES}" "#include[ \t]*\"platform/backend/" "includes a backend; only app/ and tests may")
check_includes("${PLATFORM_FILES}" "#include[ \t]*\"(game|app|tests|bench)/" "platform/ must not include code above it")
check_includes("${GAME_FILES};${APP_FILES};${PLATFORM_FILES}" "#include[ \t]*\"\\.\\./"
               "includes by a climbing path; name the file from the top of the tree")
message(STATUS "layering ok")
