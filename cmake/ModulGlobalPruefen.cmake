# Run as a test (cmake -DWURZEL=<folder> -P ModulGlobalPruefen.cmake): no
# plug-in source below WURZEL reads the process's current module
# fw::AktuellesModul; blocks, records and print blocks reach their module
# through their Modul(). Tests, benchmarks and fuzz targets are not searched,
# nor the in-process makers (u_improzess.h), which make a module current for
# a test's process.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE quellen RELATIVE ${WURZEL} ${WURZEL}/*.cpp ${WURZEL}/*.h)
set(fehler)
foreach(datei IN LISTS quellen)
  if(datei MATCHES "(^|/)(tests|bench|fuzz)/" OR datei MATCHES "(^|/)u_improzess\\.h$")
    continue()
  endif()
  file(STRINGS ${WURZEL}/${datei} zeilen REGEX "AktuellesModul")
  foreach(z IN LISTS zeilen)
    string(STRIP "${z}" z)
    list(APPEND fehler "${datei}: ${z}")
  endforeach()
endforeach()
list(LENGTH quellen anzahl)
if(fehler)
  list(JOIN fehler "\n  " text)
  message(FATAL_ERROR "plug-in sources read fw::AktuellesModul:\n  ${text}")
endif()
message(STATUS "${anzahl} sources, none reads fw::AktuellesModul")
