# torrelux_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds one GoogleTest executable and registers its cases with CTest.
include(GoogleTest)
function(torrelux_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  torrelux_folder_headers(${name} tests PRIVATE)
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
  torrelux_folder_headers(${name} bench PRIVATE)
  torrelux_folder_headers(${name} tests PRIVATE)
  target_compile_definitions(${name} PRIVATE TORRELUX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# torrelux_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>] [FOLDERS <folders...>] [CORPUS <dir>])
# A libFuzzer target (clang, with TORRELUX_BUILD_FUZZERS), part of the target
# torrelux_fuzzers that the fuzz build preset builds; scripts/fuzz runs each one for a given time. Its corpus, when given, also replays under CTest in the test builds through the
# same entry point (the test <name>_replay). FOLDERS names source folders whose headers the
# sources include without linking their library (fuzz/ itself always).
function(torrelux_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS;FOLDERS" ${ARGN})
  if(TORRELUX_BUILD_FUZZERS)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    foreach(folder fuzz ${ARG_FOLDERS})
      torrelux_folder_headers(${name} ${folder} PRIVATE)
    endforeach()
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
    foreach(folder fuzz ${ARG_FOLDERS})
      torrelux_folder_headers(${name}_replay ${folder} PRIVATE)
    endforeach()
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${ARG_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES LABELS fuzz)
  endif()
endfunction()

# torrelux_folder_headers(<target> <folder> [PUBLIC|PRIVATE])
# Makes the headers of the source folder <folder> includable as "<folder>/file.h" for <target>
# and, PUBLIC (the default), for the targets that link it, and no other folder's: the include
# directory is a folder of the build tree holding only a link named <folder> to the source
# folder. An include of a folder that is not a declared dependency then fails to compile.
function(torrelux_folder_headers target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(root ${PROJECT_BINARY_DIR}/folder-headers/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# torrelux_check_include_paths()
# Fails the configuration when a target of the tree has the source root, or a source folder
# itself, on its include path: such a target could include any folder's headers, and the
# folder-headers rule above would not catch an undeclared include in it. Called once, after
# every folder is added.
function(torrelux_check_include_paths)
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${children})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      set(paths)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
        get_target_property(own ${target} INCLUDE_DIRECTORIES)
        list(APPEND paths ${own})
      endif()
      get_target_property(given ${target} INTERFACE_INCLUDE_DIRECTORIES)
      list(APPEND paths ${given})
      foreach(path IN LISTS paths)
        cmake_path(GET path PARENT_PATH parent)
        if(path STREQUAL PROJECT_SOURCE_DIR OR (parent STREQUAL PROJECT_SOURCE_DIR AND NOT path STREQUAL "${PROJECT_SOURCE_DIR}/include"))
          message(FATAL_ERROR "${target} has ${path} on its include path: name the folders it uses with torrelux_folder_headers")
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()

# torrelux_part(<target> <file name> <version script>): a shared object that a program or the
# module loads when first needed, beside the module: in the build tree's top folder and in the
# installed module folder, where it finds its libraries beside itself. It exports only what its
# version script names and is never unloaded (-z nodelete), since the GLib types and toolkit
# state its libraries make cannot be unloaded.
function(torrelux_part target file map)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file}
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    INSTALL_RPATH "${TORRELUX_PART_INSTALL_RPATH}"
    LINK_DEPENDS ${map})
  target_link_options(${target} PRIVATE ${TORRELUX_NO_UNDEFINED} -Wl,-z,nodelete -Wl,--version-script=${map})
  install(TARGETS ${target} LIBRARY DESTINATION ${TORRELUX_INSTALL_PKGLIBDIR})
endfunction()
