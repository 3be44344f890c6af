# Tests of the module window, the overview, the developer windows and the
# conversion dialogs, on the editor test plug-in and the host's test plug-ins.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_kivo_plugin(kivotest_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/plugin/editormodul.cpp LIBS kivo_platform)

kivo_add_test(host_hostwin2_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Fenster2Umgebung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fmodul_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fenster2_test.cpp
  LIBS kivo_hostwin2 kivo_guitest Qt6::Test)
add_dependencies(host_hostwin2_test kivotest_editor KivoArchivDLL kivo_data ${KIVO_TESTMODUL_TARGETS})
