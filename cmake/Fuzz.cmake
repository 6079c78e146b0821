# The fuzz build (-DCOILRUSH_FUZZ=ON, clang only): libFuzzer targets for the readers of outside
# input, under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of their own.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "the fuzz build needs clang: CC=clang CXX=clang++ cmake -DCOILRUSH_FUZZ=ON ...")
endif()
find_package(nlohmann_json 3 REQUIRED)
set(COILRUSH_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -g -O1)
function(coilrush_fuzz_target name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra ${COILRUSH_FUZZ_FLAGS})
  target_link_options(${name} PRIVATE ${COILRUSH_FUZZ_FLAGS})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
endfunction()
coilrush_fuzz_target(fuzz_prefs fuzz/PrefsTextFuzz.cpp game/progression/PrefsText.cpp)
coilrush_fuzz_target(fuzz_command_line fuzz/CommandLineFuzz.cpp game/shell/CommandLine.cpp game/common/Languages.cpp
                     platform/log/TerminalMarkup.cpp platform/time/UtcClock.cpp)
coilrush_fuzz_target(fuzz_replay fuzz/ReplayFileFuzz.cpp game/input/ReplayFile.cpp)
