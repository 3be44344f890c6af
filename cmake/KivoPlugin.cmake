# Helpers shared by every folder of the build.

set(KIVO_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(KIVO_PLUGIN_EXPORTS_MAP ${CMAKE_CURRENT_LIST_DIR}/plugin-exports.map)

# Compile flags for code that ends up inside a module plug-in: every plug-in
# carries its own copy of the framework and the kit and must keep its
# globals to itself when several are loaded into one process.
add_library(kivo_plugin_code INTERFACE)
target_compile_options(kivo_plugin_code INTERFACE
  -fvisibility=hidden -fvisibility-inlines-hidden
  $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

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
  target_link_libraries(${name} PRIVATE kivo_plugin_code ${P_LIBS})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${P_EXPORTS_MAP}
    -Wl,--exclude-libs,ALL
    -Wl,--no-undefined
    -Wl,-z,defs)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR}
    LINK_DEPENDS ${P_EXPORTS_MAP})
endfunction()

# kivo_add_test(<name> SOURCES ... [LIBS ...] [DEFS ...])
# A GoogleTest executable under <build>/tests, run headless by CTest. The test
# sees the program folder of the build as the macro KIVO_BIN_DIR.
function(kivo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;DEFS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE "KIVO_BIN_DIR=\"${KIVO_BIN_DIR}\"" ${T_DEFS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${KIVO_BIN_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kivo_add_fuzzer(<name> SOURCES ... [LIBS ...]): a libFuzzer target, built only
# in the fuzz build; scripts/fuzz.sh runs every one for a bounded time.
function(kivo_add_fuzzer name)
  if(NOT KIVO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzzers ${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/KivoFamily.cmake)
