# mwv_add_fuzzer(NAME <name> SOURCES <file>... LIBS <target>... CORPUS <folder> [DICT <file>])
#
# One libFuzzer target for one input surface, and its corpus: the seed inputs
# and every input that once found a fault, kept in the source tree.
# - With MWV_BUILD_FUZZERS ON and clang (the `fuzz` preset): the executable
#   fuzz_<name> in <build>/fuzzers, and beside it fuzz_<name>.corpus holding
#   the corpus folder's path (and fuzz_<name>.dict, the dictionary's, if
#   any). scripts/fuzz.sh runs every fuzz_* it finds there.
# - With MWV_BUILD_TESTS ON (`dev`, `asan`): the test executable replay_<name>,
#   which runs the target once on every file of the corpus, each file a test
#   named fuzz.<name>.*, so a fixed fault stays fixed under both presets.
# The sources define LLVMFuzzerTestOneInput and nothing else that a main needs.
function(mwv_add_fuzzer)
  cmake_parse_arguments(PARSE_ARGV 0 FUZZ "" "NAME;CORPUS;DICT" "SOURCES;LIBS")
  if(NOT FUZZ_NAME OR NOT FUZZ_SOURCES OR NOT FUZZ_CORPUS)
    message(FATAL_ERROR "mwv_add_fuzzer needs NAME, SOURCES and CORPUS")
  endif()
  get_filename_component(corpus "${FUZZ_CORPUS}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT IS_DIRECTORY "${corpus}")
    message(FATAL_ERROR "mwv_add_fuzzer(${FUZZ_NAME}): no corpus folder ${corpus}")
  endif()

  if(MWV_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(target fuzz_${FUZZ_NAME})
    add_executable(${target} ${FUZZ_SOURCES})
    target_link_libraries(${target} PRIVATE ${FUZZ_LIBS} mwv_warnings)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzzers")
    file(WRITE "${CMAKE_BINARY_DIR}/fuzzers/${target}.corpus" "${corpus}\n")
    if(FUZZ_DICT)
      get_filename_component(dictionary "${FUZZ_DICT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      file(WRITE "${CMAKE_BINARY_DIR}/fuzzers/${target}.dict" "${dictionary}\n")
    endif()
  endif()

  if(MWV_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    set(target replay_${FUZZ_NAME})
    add_executable(${target} ${FUZZ_SOURCES} "${PROJECT_SOURCE_DIR}/fuzz/replay_test.cpp")
    target_link_libraries(${target} PRIVATE ${FUZZ_LIBS} GTest::gtest_main mwv_warnings)
    target_compile_definitions(${target} PRIVATE MWV_FUZZ_CORPUS="${corpus}")
    # The tests are listed from the executable, so it is linked again whenever
    # a corpus file comes, goes or changes, and the list follows.
    file(GLOB corpus_files CONFIGURE_DEPENDS "${corpus}/*")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${corpus_files})
    gtest_discover_tests(${target} TEST_PREFIX "fuzz.${FUZZ_NAME}." NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

if(MWV_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "MWV_BUILD_FUZZERS needs clang (libFuzzer); no fuzz target is built. Use the fuzz preset.")
endif()
