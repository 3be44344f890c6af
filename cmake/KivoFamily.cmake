# The tests' own plug-in folder: plug-ins built only for tests go there, apart
# from the program folder.
set(KIVO_TEST_PLUGIN_DIR ${CMAKE_BINARY_DIR}/tests/plugins)
# Where the families' deliverables.h headers are made.
set(KIVO_FAMILY_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated/families)

# kivo_add_test_plugin(<name> SOURCES ... [LIBS ...]): a module plug-in built
# only for the tests, into the tests' plug-in folder (fwtest::TestPluginOrdner).
function(kivo_add_test_plugin name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  kivo_add_module_plugin(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS} OUTPUT_DIR ${KIVO_TEST_PLUGIN_DIR})
endfunction()

# kivo_add_family(<family>
#   NAMESPACE <ns>            the family's C++ namespace
#   LIBRARY <target>          the family's static library (its code, compiled once)
#   SOURCE <file>             the family's deliverable source: KIVO_FAMILIE(<ns>, <creator>)
#   STRINGS <language> <target> ...   the string-table library of each language
#   DELIVERABLES <name> <language> <edition row> <instance> [LIBS=<lib>,...] [DEFS=<def>,...] ...
#   [TEST_DELIVERABLES <name> <language> <edition row> <instance> ...]
#                             deliverables built only for the tests (tests' folder)
#   [EDITIONS <edition row> ...]      edition rows no deliverable of the list uses yet
#   [TEST_ONLY])              a family for the tests: its plug-ins go to the tests' folder
#
# The deliverable list is written once, here. After the four fields a line may
# name libraries and compile definitions of that deliverable only (LIBS=...,
# DEFS=..., comma-separated). From the list come:
# - the header <family>/deliverables.h (on the family library's include path):
#   the enumeration <ns>::TEdition of the edition rows in list order of first
#   appearance, <ns>::EditionNamen, the table <ns>::Deliverables and the
#   family's name <ns>::FamilienName (for KIVO_EDITIONEN_AUS);
# - the header <family>/strings.h beside it: the string table
#   <ns>::Strings<language>[] and its size <ns>::Strings<language>Anzahl of
#   each language of STRINGS;
# - one plug-in target per deliverable, built from SOURCE with its index and
#   language, the family library, the string table of its language and the
#   line's own libraries, each checked after linking (kivo_add_module_plugin);
# - the variable <family>_DELIVERABLES (the target names) in the caller's
#   scope, for the family's tests;
# - the shipped deliverables appended to the global property KIVO_DELIVERABLES,
#   for the tests over every family and sample device, and, of a family that is
#   not TEST_ONLY, to KIVO_DELIVERABLES_<family> (the family in KIVO_FAMILIES).
# The family library gets the plug-in compile flags.
function(kivo_add_family family)
  cmake_parse_arguments(F "TEST_ONLY" "NAMESPACE;LIBRARY;SOURCE" "STRINGS;DELIVERABLES;TEST_DELIVERABLES;EDITIONS" ${ARGN})
  foreach(pflicht NAMESPACE LIBRARY SOURCE STRINGS DELIVERABLES)
    if(NOT F_${pflicht})
      message(FATAL_ERROR "kivo_add_family(${family}): ${pflicht} missing")
    endif()
  endforeach()
  target_link_libraries(${F_LIBRARY} PRIVATE kivo_plugin_code)
  if(NOT F_TEST_ONLY)
    set_property(GLOBAL APPEND PROPERTY KIVO_FAMILIES ${family})
  endif()

  set(strings ${F_STRINGS})
  set(deklarationen "")
  while(strings)
    list(POP_FRONT strings sprache ziel)
    set(strings_${sprache} ${ziel})
    target_link_libraries(${ziel} PRIVATE kivo_plugin_code)
    string(APPEND deklarationen "extern const fw::TStringEintrag Strings${sprache}[];\n"
                                "extern const std::size_t Strings${sprache}Anzahl;\n")
  endwhile()

  set(editionen)
  set(namen)
  set(zeilen "")
  set(index 0)
  set(anzahlAusgeliefert)
  set(liste ${F_DELIVERABLES} -- ${F_TEST_DELIVERABLES})
  while(liste)
    list(POP_FRONT liste name)
    if(name STREQUAL "--")
      set(anzahlAusgeliefert ${index})
      continue()
    endif()
    list(LENGTH liste n)
    if(n LESS 3)
      message(FATAL_ERROR "kivo_add_family(${family}): each deliverable needs name, language, edition row and instance")
    endif()
    list(POP_FRONT liste sprache edition instanz)
    set(zeile "${name} ${sprache} ${edition} ${instanz}")
    if(NOT instanz MATCHES "^[0-9]+$" OR zeile MATCHES "=| --")
      message(FATAL_ERROR "kivo_add_family(${family}): ${zeile}: each deliverable needs name, language, edition row and instance (a number)")
    endif()
    set(extra_libs_${index})
    set(extra_defs_${index})
    while(liste)
      list(GET liste 0 option)
      if(NOT option MATCHES "^(LIBS|DEFS)=(.+)$")
        break()
      endif()
      list(POP_FRONT liste)
      string(REPLACE "," ";" werte "${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 STREQUAL "LIBS")
        list(APPEND extra_libs_${index} ${werte})
      else()
        list(APPEND extra_defs_${index} ${werte})
      endif()
    endwhile()
    if(NOT DEFINED strings_${sprache})
      message(FATAL_ERROR "kivo_add_family(${family}): ${name}: no string table for language ${sprache}")
    endif()
    if(name IN_LIST namen)
      message(FATAL_ERROR "kivo_add_family(${family}): ${name} listed twice")
    endif()
    list(APPEND namen ${name})
    if(NOT edition IN_LIST editionen)
      list(APPEND editionen ${edition})
    endif()
    string(APPEND zeilen "    {\"${name}\", fw::TSprache::${sprache}, static_cast<int>(TEdition::${edition}), \"${edition}\", ${instanz}},\n")
    set(d_${index} ${name} ${sprache})
    math(EXPR index "${index} + 1")
  endwhile()

  foreach(e IN LISTS F_EDITIONS)
    if(NOT e IN_LIST editionen)
      list(APPEND editionen ${e})
    endif()
  endforeach()

  set(enum "")
  set(enamen "")
  foreach(e IN LISTS editionen)
    string(APPEND enum "    ${e},\n")
    string(APPEND enamen "    \"${e}\",\n")
  endforeach()
  list(LENGTH editionen anzahlEditionen)
  set(ordner ${KIVO_FAMILY_INCLUDE_DIR})
  file(CONFIGURE OUTPUT ${ordner}/${family}/deliverables.h CONTENT
"#pragma once
// Made by kivo_add_family from the deliverable list of ${family}.
#include \"framework/u_editionen.h\"

#include <cstddef>

namespace ${F_NAMESPACE} {

// The family's name (that of its kivo_add_family).
inline constexpr const char* FamilienName = \"${family}\";

// The edition rows, in the order the list first names them.
enum class TEdition : int {
${enum}};
inline constexpr std::size_t EditionAnzahl = ${anzahlEditionen};
inline constexpr const char* EditionNamen[] = {
${enamen}};

// The deliverables: name, language, edition row, instance.
inline constexpr fw::TDeliverable Deliverables[] = {
${zeilen}};

} // namespace ${F_NAMESPACE}
" @ONLY)
  file(CONFIGURE OUTPUT ${ordner}/${family}/strings.h CONTENT
"#pragma once
// Made by kivo_add_family from the string tables of ${family}.
#include \"framework/ustrings.h\"

#include <cstddef>

namespace ${F_NAMESPACE} {

${deklarationen}
} // namespace ${F_NAMESPACE}
" @ONLY)
  target_include_directories(${F_LIBRARY} PUBLIC ${ordner})

  math(EXPR letzter "${index} - 1")
  foreach(i RANGE ${letzter})
    list(GET d_${i} 0 name)
    list(GET d_${i} 1 sprache)
    if(F_TEST_ONLY OR i GREATER_EQUAL anzahlAusgeliefert)
      kivo_add_test_plugin(${name} SOURCES ${F_SOURCE} LIBS ${F_LIBRARY} ${strings_${sprache}})
    else()
      kivo_add_module_plugin(${name} SOURCES ${F_SOURCE} LIBS ${F_LIBRARY} ${strings_${sprache}})
      set_property(GLOBAL APPEND PROPERTY KIVO_DELIVERABLES ${name})
      set_property(GLOBAL APPEND PROPERTY KIVO_DELIVERABLES_${family} ${name})
    endif()
    target_compile_definitions(${name} PRIVATE KIVO_DELIVERABLE_INDEX=${i} KIVO_DELIVERABLE_SPRACHE=${sprache})
    if(extra_libs_${i})
      target_link_libraries(${name} PRIVATE ${extra_libs_${i}})
    endif()
    if(extra_defs_${i})
      target_compile_definitions(${name} PRIVATE ${extra_defs_${i}})
    endif()
  endforeach()
  set(${family}_DELIVERABLES ${namen} PARENT_SCOPE)
endfunction()

# kivo_family_library(<family> SOURCES <file> ... [LIBS <target> ...] [LANGUAGES de|en ...])
# The family's code, compiled once: the static library kivo_<family> on the
# framework, Qt Widgets and LIBS, and per language the string-table library
# kivo_<family>_strings_<language> made from strings/<family>_<language>.cpp.
function(kivo_family_library family)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS;LANGUAGES" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  set(ziel kivo_${family})
  add_library(${ziel} STATIC ${L_SOURCES})
  target_include_directories(${ziel} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ziel} PUBLIC kivo_framework ${L_LIBS} Qt6::Widgets)
  foreach(sprache IN LISTS L_LANGUAGES)
    add_library(${ziel}_strings_${sprache} STATIC strings/${family}_${sprache}.cpp)
    target_include_directories(${ziel}_strings_${sprache} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ziel}_strings_${sprache} PRIVATE ${ziel})
  endforeach()
endfunction()

# kivo_family_bench(<target> SOURCES <file> ... [LIBS ...] [DEFS ...] [DEPENDS ...])
# A family benchmark in the build's bench/ folder. It sees the program folder
# as KIVO_BIN_DIR (also on its run path) and is built only with the benchmarks
# and when every library of LIBS is built (the test kit exists with the tests).
function(kivo_family_bench target)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEFS;DEPENDS" ${ARGN})
  if(NOT KIVO_BUILD_BENCH)
    return()
  endif()
  foreach(lib IN LISTS B_LIBS)
    if(NOT TARGET ${lib})
      return()
    endif()
  endforeach()
  find_package(benchmark REQUIRED)
  add_executable(${target} ${B_SOURCES})
  target_link_libraries(${target} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${KIVO_FAMILY_INCLUDE_DIR})
  target_compile_definitions(${target} PRIVATE "KIVO_BIN_DIR=\"${KIVO_BIN_DIR}\"" ${B_DEFS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
    BUILD_RPATH "${KIVO_BIN_DIR}")
  if(B_DEPENDS)
    add_dependencies(${target} ${B_DEPENDS})
  endif()
endfunction()

# kivo_family_tests(<family>
#   [TEST <name> SOURCES <file> ... [LIBS ...] [DEFS ...] [GOLDEN] [DATA] [DEPENDS ...]] ...
#   [HOST_TEST [DEFS ...] DEPENDS ...])
# The family's test executables (kivo_add_test), in the order given. Each links
# the test kit (kivo_testkit_main, kivo_testkit) ahead of LIBS and sees the
# families' generated headers. DEFS come first, then GOLDEN: the macro
# KIVO_<FAMILY>_GOLDEN, the folder golden/ beside the tests; then DATA: the
# macro KIVO_DATA_DIR, the sample data. DEPENDS: the targets built before the
# test, such as the plug-ins it loads.
# HOST_TEST: <family>_host_tests of host_test.cpp in the host core
# (kivo_hosttest) with the sample data, where the host core is built.
function(kivo_family_tests family)
  set(gruppen 0)
  set(gruppe_0)
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "TEST" OR arg STREQUAL "HOST_TEST")
      list(LENGTH gruppen n)
      list(APPEND gruppen ${n})
    endif()
    list(GET gruppen -1 n)
    list(APPEND gruppe_${n} "${arg}")
  endforeach()
  if(gruppe_0)
    message(FATAL_ERROR "kivo_family_tests(${family}): ${gruppe_0} before the first TEST or HOST_TEST")
  endif()
  list(POP_FRONT gruppen)
  string(TOUPPER ${family} gross)
  foreach(n IN LISTS gruppen)
    list(POP_FRONT gruppe_${n} art)
    if(art STREQUAL "HOST_TEST")
      if(NOT TARGET kivo_hosttest)
        continue()
      endif()
      cmake_parse_arguments(T "" "" "DEFS;DEPENDS" ${gruppe_${n}})
      set(name ${family}_host_tests)
      set(T_SOURCES host_test.cpp)
      set(T_LIBS kivo_hosttest)
      set(T_GOLDEN FALSE)
      set(T_DATA TRUE)
    else()
      list(POP_FRONT gruppe_${n} name)
      cmake_parse_arguments(T "GOLDEN;DATA" "" "SOURCES;LIBS;DEFS;DEPENDS" ${gruppe_${n}})
    endif()
    if(T_UNPARSED_ARGUMENTS OR NOT T_SOURCES)
      message(FATAL_ERROR "kivo_family_tests(${family}): ${name}: SOURCES missing or unknown ${T_UNPARSED_ARGUMENTS}")
    endif()
    set(defs ${T_DEFS})
    if(T_GOLDEN)
      list(APPEND defs "KIVO_${gross}_GOLDEN=\"${CMAKE_CURRENT_SOURCE_DIR}/golden\"")
    endif()
    if(T_DATA)
      list(APPEND defs "KIVO_DATA_DIR=\"${CMAKE_SOURCE_DIR}/data\"")
    endif()
    kivo_add_test(${name} SOURCES ${T_SOURCES} LIBS kivo_testkit_main kivo_testkit ${T_LIBS} DEFS ${defs})
    target_include_directories(${name} PRIVATE ${KIVO_FAMILY_INCLUDE_DIR})
    if(T_DEPENDS)
      add_dependencies(${name} ${T_DEPENDS})
    endif()
  endforeach()
endfunction()

# The family's tests/ and bench/ folders, where it has them and they are built.
macro(kivo_family_folders)
  if(KIVO_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
  if(KIVO_BUILD_BENCH AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/CMakeLists.txt)
    add_subdirectory(bench)
  endif()
endmacro()
