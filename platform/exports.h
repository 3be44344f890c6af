/*
 * Expands one macro list several times, so that the pointer types, the descriptive table, the
 * struct of entry points, the binding and the report of missing names cannot drift apart. Control
 * runs from bindExports, which asks a loaded library for each name and fills an Exports, to
 * missingRequired, which reads the same struct to say what was not found. The list is the one
 * place to add or change an export; the expansions below follow by themselves, except for the
 * asserted count. The pointers belong to the library they came from, so it has to stay loaded as
 * long as they are called.
 */
#pragma once
// The 85 exports of every module plug-in, with their boundary signatures, as one
// list shared by the framework (which defines them) and the host (which binds them).
//
// KIVO_PLUGIN_EXPORTS(X) calls X(Ordinal, Name, Required, ResultType, (Parameters))
// for every export; Required is 1 when the host refuses a plug-in without it.

#include "platform/boundary.h"

#include <string>

// clang-format off
#define KIVO_PLUGIN_EXPORTS(X) \
  X( 1, GetIECInfo,                    0, boundary::Integer, (boundary::Integer Art, boundary::Integer Id)) \
  X( 2, LesenKonvertiertAnkuendigen,   0, void,              ()) \
  X( 3, IstAbgeschaltet,               0, boundary::Boolean, ()) \
  X( 4, GetSchnittstellenInfo,         0, void,              (boundary::Boolean* A, boundary::Boolean* B, boundary::Boolean* C)) \
  X( 5, ChangeExportDPIdFesteImports,  1, void,              (boundary::Integer ModulId, boundary::Integer AlteId, boundary::Integer NeueId)) \
  X( 6, GeaenderteExportDPidsAbarbeiten, 1, void,            ()) \
  X( 7, DPIdsKorrigieren,              1, void,              ()) \
  X( 8, ChangeExportDPId,              1, void,              (boundary::Integer ModulId, boundary::Integer AlteId, boundary::Integer NeueId)) \
  X( 9, WritePrintDataToFile,          0, void,              (boundary::ConstShortString Dateiname, boundary::Integer Modus)) \
  X(10, GetLandSpec,                   0, void,              (boundary::ShortString S)) \
  X(11, LandSpecBekanntgeben,          0, void,              (boundary::ConstShortString LandSpec)) \
  X(12, ModuleLoaded,                  0, void,              ()) \
  X(13, GetSubPListe,                  0, void,              (boundary::Integer Id, boundary::TextBuffer P)) \
  X(14, GetLaengeSubPListe,            0, boundary::Integer, (boundary::Integer Id)) \
  X(15, GetEichPListe,                 0, void,              (boundary::TextBuffer P)) \
  X(16, GetLaengeEichPListe,           0, boundary::Integer, ()) \
  X(17, SetBinaer,                     0, boundary::Boolean, (const std::uint8_t* Puffer, boundary::Integer Laenge)) \
  X(18, GetBinaer,                     0, void,              (std::uint8_t* Puffer, boundary::Integer Laenge)) \
  X(19, GetLaengeBinaer,               0, boundary::Integer, ()) \
  X(20, ImportMagEinheit,              0, boundary::Boolean, (boundary::Integer DPId, boundary::Integer Einheit)) \
  X(21, GetExportEinheit,              1, boundary::Integer, (boundary::Integer DPId)) \
  X(22, SetExpanded,                   0, void,              (boundary::Integer PNr, boundary::Integer Wert)) \
  X(23, GetExpanded,                   0, boundary::Integer, (boundary::Integer PNr)) \
  X(24, GetModulObjText,               0, void,              (boundary::TextBuffer P)) \
  X(25, GetLaengeObjText,              0, boundary::Integer, ()) \
  X(26, SetImport,                     0, void,              (boundary::Integer DPId, boundary::ConstShortString Text)) \
  X(27, GetImportPListe,               0, void,              (boundary::TextBuffer P)) \
  X(28, GetLaengeImportPListe,         0, boundary::Word,    ()) \
  X(29, GetDSfGAdressen,               0, void,              (std::uint8_t* Puffer, boundary::Integer Anzahl)) \
  X(30, GetEAKarten,                   0, void,              (std::uint8_t* Puffer, boundary::Integer Anzahl)) \
  X(31, ChangeEinheit,                 0, void,              (boundary::Integer AlteEinheit, boundary::Integer NeueEinheit)) \
  X(32, GeraetUndVersionBekanntgeben,  1, void,              (boundary::ConstShortString Geraet, boundary::ConstShortString Version, boundary::Boolean Umsetzen)) \
  X(33, SetOnlineGeaendertModul,       1, void,              (boundary::Boolean Wert)) \
  X(34, GetOnlineGeaendertModul,       1, boundary::Boolean, ()) \
  X(35, GetItemRefNr,                  1, boundary::Integer, (boundary::Integer PNr)) \
  X(36, SetOnlineGeaendert,            1, void,              (boundary::Integer PNr, boundary::Boolean Wert)) \
  X(37, GetOnlineGeaendert,            1, boundary::Boolean, (boundary::Integer PNr)) \
  X(38, SetBinaerdatenOnline,          1, boundary::Boolean, (boundary::Integer PNr, const std::uint8_t* Puffer, boundary::Integer Laenge)) \
  X(39, GetBinaerdatenOnline,          1, void,              (std::uint8_t* Puffer, boundary::Word Laenge)) \
  X(40, GetLaengeBinaerdatenOnline,    1, boundary::Integer, ()) \
  X(41, GetParamInhaltFromName,        1, void,              (boundary::ConstShortString Name, boundary::ShortString S)) \
  X(42, GetParamBezeichnungFromName,   1, void,              (boundary::ConstShortString Name, boundary::Boolean Formatiert, boundary::ShortString S)) \
  X(43, GetModulPExportDPs,            1, void,              (boundary::TextBuffer P)) \
  X(44, GetLaengeModulPExportDPs,      1, boundary::Integer, ()) \
  X(45, GetBezeichnungExportDP,        1, void,              (boundary::Integer ExpNr, boundary::ShortString S)) \
  X(46, SetZugriffsflagExportDP,       1, void,              (boundary::Integer ExpNr, boundary::Integer Bit, boundary::Boolean Wert)) \
  X(47, GetZugriffsflagExportDP,       1, boundary::Boolean, (boundary::Integer ExpNr, boundary::Integer Bit)) \
  X(48, GetParameterRef,               1, void,              (boundary::TextBuffer P)) \
  X(49, GetLaengeParameterRef,         1, boundary::Integer, ()) \
  X(50, GetHilfeKontext,               1, boundary::Integer, (boundary::Integer PNr)) \
  X(51, GetVerweisAufPItemVorhanden,   1, boundary::Boolean, (boundary::Integer PNr)) \
  X(52, SetBinaerdaten,                1, boundary::Boolean, (const std::uint8_t* Puffer, boundary::Word Laenge)) \
  X(53, GetDPBezeichnung,              1, void,              (boundary::Integer Art, boundary::Integer Id, boundary::ShortString S)) \
  X(54, GetVerknuepftenExport,         1, void,              (boundary::Integer PNr, boundary::Word* ModulId, boundary::Word* DPId, boundary::Word* Einheit)) \
  X(55, GetModulID,                    1, boundary::Word,    ()) \
  X(56, GetModulPListeLaufzeit,        1, void,              (boundary::TextBuffer P)) \
  X(57, GetLaengeModulPListeLaufzeit,  1, boundary::Integer, ()) \
  X(58, GetBezeichnungLaufzeit,        1, void,              (boundary::Integer ObjNr, boundary::ShortString S)) \
  X(59, SetZugriffsflagLaufzeit,       1, void,              (boundary::Integer ObjNr, boundary::Integer Bit, boundary::Boolean Wert)) \
  X(60, GetZugriffsflagLaufzeit,       1, boundary::Boolean, (boundary::Integer ObjNr, boundary::Integer Bit)) \
  X(61, SetZugriffsflag,               1, void,              (boundary::Integer PNr, boundary::Integer Bit, boundary::Boolean Wert)) \
  X(62, GetZugriffsflag,               1, boundary::Boolean, (boundary::Integer PNr, boundary::Integer Bit)) \
  X(63, GetLaengeBinaerdaten,          1, boundary::Integer, ()) \
  X(64, GetBinaerdaten,                1, void,              (std::uint8_t* Puffer, boundary::Word Laenge)) \
  X(65, StrukturGeaendert,             1, boundary::Boolean, ()) \
  X(66, GetInstanzHandle,              1, boundary::Handle,  ()) \
  X(67, SetSichtbar,                   1, void,              (boundary::Integer PNr, boundary::Boolean Wert)) \
  X(68, GetSichtbar,                   1, boundary::Boolean, (boundary::Integer PNr)) \
  X(69, GetModulBezeichnung,           1, void,              (boundary::ShortString S)) \
  X(70, Speichern,                     1, void,              (boundary::IniFileName IniDatei, boundary::Integer Modus)) \
  X(71, Lesen,                         1, void,              (boundary::IniFileName IniDatei, boundary::Integer Modus)) \
  X(72, GetRegisterseite,              1, void,              (boundary::Integer PNr, boundary::ShortString S)) \
  X(73, SetInhalt,                     1, void,              (boundary::Integer PNr, boundary::ConstShortString Text)) \
  X(74, GetMoeglicheInhalte,           1, void,              (boundary::Integer PNr, boundary::TextBuffer P)) \
  X(75, GetLaengeMoeglicheInhalte,     1, boundary::Integer, (boundary::Integer PNr)) \
  X(76, GetBearbeitungsart,            1, std::uint8_t,      (boundary::Integer PNr)) \
  X(77, GetInhalt,                     1, void,              (boundary::Integer PNr, boundary::ShortString S)) \
  X(78, GetBezeichnung,                1, void,              (boundary::Integer PNr, boundary::Boolean Formatiert, boundary::ShortString S)) \
  X(79, DialogAusfuehren,              1, boundary::Boolean, (boundary::Integer PNr, boundary::Boolean NurLesen)) \
  X(80, GetPBlockPListe,               1, void,              (boundary::Integer PNr, boundary::TextBuffer P)) \
  X(81, GetLaengePBlockPListe,         1, boundary::Integer, (boundary::Integer PNr)) \
  X(82, GetModulPListe,                1, void,              (boundary::TextBuffer P)) \
  X(83, GetLaengeModulPListe,          1, boundary::Integer, ()) \
  X(84, GetLaengeExports,              1, boundary::Integer, (boundary::Criteria Kriterien)) \
  X(85, GetExportWerte,                1, void,              (boundary::Criteria Kriterien, boundary::TextBuffer P))
// clang-format on

namespace boundary {

// Function pointer types, e.g. boundary::fn::GetModulID.
namespace fn {
// The parameter list arrives in its own parentheses, so its commas do not split the macro argument
// and it can be pasted straight behind the pointer. Entry 55 becomes "using GetModulID =
// boundary::Word(*)();", entry 21 "using GetExportEinheit = boundary::Integer(*)(boundary::Integer
// DPId);". Parameter names are allowed there and have no effect on the type.
#define KIVO_DECLARE_FN_TYPE(ord, name, req, ret, params) using name = ret(*) params;
// These types are all that ties a bound address to its signature. A symbol lookup by name knows
// nothing of parameters, so a changed signature in the list needs plug-ins built against the same
// list, or calls pass their arguments wrongly without any error at binding.
KIVO_PLUGIN_EXPORTS(KIVO_DECLARE_FN_TYPE)
#undef KIVO_DECLARE_FN_TYPE
} // namespace fn

// One row of the list as plain data, for code that walks the exports in a loop instead of
// expanding the macro. It holds no address; those are in Exports.
struct ExportInfo {
    // Counts from 1, while the table's index counts from 0: GetModulID has ordinal 55 and stands
    // at AllExports[54]. This holds as long as the list is kept in ordinal order without gaps.
    int ordinal;
    // Points to a string literal made from the list's name, so it lives as long as the program and
    // is spelled exactly as the name bindExports looks up.
    const char* name;
    // The list's 0 or 1 turned into a bool: false for GetIECInfo, true for GetModulID. bindExports
    // and missingRequired test the list's value directly and do not read this field.
    bool required;
};

// All 85 exports in ordinal order.
inline constexpr ExportInfo AllExports[] = {
#define KIVO_EXPORT_INFO(ord, name, req, ret, params) {ord, #name, req != 0},
    KIVO_PLUGIN_EXPORTS(KIVO_EXPORT_INFO)
#undef KIVO_EXPORT_INFO
};

// Taken from the array itself, so it follows the list; the trailing comma of the last expanded row
// adds no element.
inline constexpr int ExportCount = sizeof(AllExports) / sizeof(AllExports[0]);
// Stops the build when a row is dropped or added by accident. An intended change of the list has
// to change this number too. Only the count is checked, so a repeated or skipped ordinal passes
// here.
static_assert(ExportCount == 85);

// The entry points of one plug-in; each is null when the library lacks it.
struct Exports {
// The field has the same name as its type, so the type must be written with fn:: in front. Row 71
// gives "fn::Lesen Lesen = nullptr;", and a call then reads e.Lesen(...).
#define KIVO_EXPORT_FIELD(ord, name, req, ret, params) fn::name name = nullptr;
    // Adds one pointer for each row, optional ones included. Callers have to test an optional
    // entry such as GetBinaer for null before calling it, even after a successful bind; the
    // required ones are all set once bindExports has returned true.
    KIVO_PLUGIN_EXPORTS(KIVO_EXPORT_FIELD)
#undef KIVO_EXPORT_FIELD
};

// Binds every export by name from a loaded library (the host's binding, which
// the plug-in tests use too); false when a required one is missing.
template <class Library>
bool bindExports(const Library& lib, Exports& e) {
    // A struct used for an earlier library is emptied first, so no address from that library
    // survives a new bind, not even for an export the new one lacks.
    e = Exports{};
    // Only turned to false below and never back, so the order of the rows does not matter and one
    // missing required export decides the result.
    bool complete = true;
// Library is a template parameter, so "template" is needed for the compiler to read function<...>
// as a template call. Any type with a const member template function<Fn>(const char*) that gives
// null for an unknown name will do, as DynLib does. For an optional row req is 0 and the test can
// never fail: without GetBinaer the bind still succeeds, without GetInhalt it returns false.
#define KIVO_EXPORT_BIND(ord, name, req, ret, params)   \
    e.name = lib.template function<fn::name>(#name);    \
    if (req && !e.name) complete = false;
    // Goes on after a miss instead of returning at once. That way e holds everything the library
    // does have, and missingRequired can name all the gaps together rather than just the first.
    KIVO_PLUGIN_EXPORTS(KIVO_EXPORT_BIND)
#undef KIVO_EXPORT_BIND
    return complete;
}

// The names of the required exports that e lacks, separated by ", ".
inline std::string missingRequired(const Exports& e) {
    // Stays empty when nothing required is missing, so the result is empty after a successful
    // bind. For a struct never bound it lists all the required names.
    std::string names;
// The separator is chosen before the name is appended, so the first name gets none. With Lesen and
// GetInhalt missing, names grows from "" to "Lesen" and then to "Lesen, GetInhalt", in list order
// and with no comma at the end.
#define KIVO_EXPORT_MISSING(ord, name, req, ret, params)                 \
    if (req && !e.name) names += (names.empty() ? "" : ", ") + std::string(#name);
    // Looks at the pointers alone and needs no library, so it can still be called after the
    // library has been closed. Optional exports are left out even when they are null.
    KIVO_PLUGIN_EXPORTS(KIVO_EXPORT_MISSING)
#undef KIVO_EXPORT_MISSING
    return names;
}

} // namespace boundary
