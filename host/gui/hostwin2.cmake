# The module parameter editor, the module overview, the developer windows and
# the conversion dialogs of the host: the library kivo_hostwin2.
add_library(kivo_hostwin2 STATIC
  Fenster2Texte.cpp Fenster2Texte.h
  Modal.cpp Modal.h
  Zugriffssymbole.cpp Zugriffssymbole.h
  fModul.cpp fModul.h
  fFlags.cpp fFlags.h
  fUebersicht.cpp fUebersicht.h
  fPObjekte.cpp fPObjekte.h
  fExportDPs.cpp fExportDPs.h
  fKonvertieren.cpp fKonvertieren.h
  fSpeichernStandard.cpp fSpeichernStandard.h
  Fenster2.cpp Fenster2.h
)
target_include_directories(kivo_hostwin2 PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(kivo_hostwin2 PUBLIC kivo_hostwin kivo_hostcore kivo_kit Qt6::Widgets)

# KIVOPARA puts these windows into the main window's hooks at start.
target_link_libraries(KIVOPARA PRIVATE kivo_hostwin2)

if(KIVO_BUILD_TESTS)
  include(${CMAKE_CURRENT_LIST_DIR}/tests/hostwin2_tests.cmake)
endif()

if(KIVO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  add_executable(hostwin2_bench bench/hostwin2_bench.cpp)
  target_link_libraries(hostwin2_bench PRIVATE kivo_hostwin2 benchmark::benchmark)
  target_compile_definitions(hostwin2_bench PRIVATE "KIVO_BIN_DIR=\"${KIVO_BIN_DIR}\"")
  set_target_properties(hostwin2_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(hostwin2_bench KivoArchivDLL kivotest_gross_1)
endif()
