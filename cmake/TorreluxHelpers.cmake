# torrelux_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds one GoogleTest executable and registers its cases with CTest.
include(GoogleTest)
function(torrelux_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TORRELUX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TORRELUX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# torrelux_add_benchmark(<name> SOURCES <files...> [LIBS <targets...>])
# One Google Benchmark executable; scripts/bench runs every one of them.
function(torrelux_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE TORRELUX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# torrelux_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>] [CORPUS <dir>])
# A libFuzzer target (clang, with TORRELUX_BUILD_FUZZERS), part of the target
# torrelux_fuzzers that the fuzz build preset builds; scripts/fuzz runs each one for a given time. Its corpus, when given, also replays under CTest in the test builds through the
# same entry point (the test <name>_replay).
function(torrelux_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(TORRELUX_BUILD_FUZZERS)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    if(NOT TARGET torrelux_fuzzers)
      add_custom_target(torrelux_fuzzers)
    endif()
    add_dependencies(torrelux_fuzzers ${name})
  endif()
  if(TORRELUX_BUILD_TESTS AND ARG_CORPUS)
    add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${ARG_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES LABELS fuzz)
  endif()
endfunction()
