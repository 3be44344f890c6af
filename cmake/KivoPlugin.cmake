# Helpers shared by every folder of the build.

set(KIVO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KIVO_PLUGIN_EXPORTS_MAP ${CMAKE_CURRENT_LIST_DIR}/plugin-exports.map)

# Compile flags for code that ends up inside a module plug-in: every plug-in
# carries its own copy of the framework and the kit and must keep its
# globals to itself when several are loaded into one process. (No GNU-unique
# symbols is set for the whole build, in the top CMakeLists.txt.)
add_library(kivo_plugin_code INTERFACE)
target_compile_options(kivo_plugin_code INTERFACE
  -fvisibility=hidden -fvisibility-inlines-hidden)

# Plug-ins are linked by lld where it exists: it turns the name tables that
# split debug information brings along into one .gdb_index, so a plug-in
# carries little more than its code (the debug information stays in the
# objects' .dwo files, shared by every plug-in).
find_program(KIVO_LLD ld.lld)

# add_kivo_plugin(<name> [SOURCES ...] [LIBS ...] [EXPORTS_MAP file] [OUTPUT_DIR dir])
# Builds <name>.so from static family code plus framework. Only the names of the
# version script are exported; static libraries linked in stay hidden.
function(add_kivo_plugin name)
  cmake_parse_arguments(P "" "EXPORTS_MAP;OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT P_EXPORTS_MAP)
    set(P_EXPORTS_MAP ${KIVO_PLUGIN_EXPORTS_MAP})
  endif()
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${KIVO_BIN_DIR})
  endif()
  add_library(${name} SHARED ${P_SOURCES})
  set_property(GLOBAL APPEND PROPERTY KIVO_PLUGIN_TARGETS ${name})
  target_link_libraries(${name} PRIVATE kivo_plugin_code ${P_LIBS})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${P_EXPORTS_MAP}
    -Wl,--exclude-libs,ALL)
  # The sanitizer runtimes live in the fuzzer executable, so an instrumented
  # plug-in has undefined symbols by design.
  if(NOT KIVO_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,-z,defs)
  endif()
  if(KIVO_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${name} PRIVATE -fuse-ld=lld -Wl,--gdb-index)
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR}
    LINK_DEPENDS ${P_EXPORTS_MAP})
endfunction()

# The tests' runtime folder (lock files, Qt's runtime files) lives in the build
# folder, so that a test run leaves nothing in the temporary folder.
set(KIVO_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/tests/runtime)
file(MAKE_DIRECTORY ${KIVO_TEST_RUNTIME_DIR})
file(CHMOD ${KIVO_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# kivo_add_test(<name> SOURCES ... [LIBS ...] [DEFS ...])
# A GoogleTest executable under <build>/tests, run headless by CTest, its tests
# labelled <name>. The test sees the program folder of the build as the macro
# KIVO_BIN_DIR.
function(kivo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;DEFS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE "KIVO_BIN_DIR=\"${KIVO_BIN_DIR}\"" ${T_DEFS})
  # The listing of the tests runs in the tests' environment too (through the
  # executor), so that it leaves no runtime folder in the temporary folder.
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${KIVO_BIN_DIR}"
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${KIVO_TEST_RUNTIME_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
endfunction()

# kivo_add_fuzzer(<name> SOURCES ... [LIBS ...] [SEEDS folder] [DEPENDS targets ...]):
# a libFuzzer target in the fuzz build; scripts/fuzz.sh runs every one for a
# bounded time, starting from the seed folder (linked as fuzz-seeds/<name>).
# In the normal build with tests the same body is built with a main that
# replays the seed folder (and so every crash input kept there), run by CTest
# as <name>_seeds (label "seeds"; the targets in the global property
# KIVO_SEED_REPLAYS).
set(KIVO_FUZZ_REPLAY_MAIN ${CMAKE_CURRENT_LIST_DIR}/fuzz_replay.cpp)
function(kivo_add_fuzzer name)
  cmake_parse_arguments(F "" "SEEDS" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(KIVO_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(KIVO_BUILD_TESTS AND F_SEEDS)
    add_executable(${name} ${F_SOURCES} ${KIVO_FUZZ_REPLAY_MAIN})
    add_test(NAME ${name}_seeds COMMAND ${name} ${F_SEEDS})
    set_tests_properties(${name}_seeds PROPERTIES LABELS seeds
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${KIVO_TEST_RUNTIME_DIR}")
    set_property(GLOBAL APPEND PROPERTY KIVO_SEED_REPLAYS ${name})
  else()
    return()
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_definitions(${name} PRIVATE "KIVO_BIN_DIR=\"${KIVO_BIN_DIR}\"")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(F_DEPENDS)
    add_dependencies(${name} ${F_DEPENDS})
  endif()
  if(KIVO_FUZZ)
    if(F_SEEDS)
      file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-seeds)
      file(CREATE_LINK ${F_SEEDS} ${CMAKE_BINARY_DIR}/fuzz-seeds/${name} SYMBOLIC)
    endif()
    add_dependencies(fuzzers ${name})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/KivoFamily.cmake)
