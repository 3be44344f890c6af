/*
 * Builds the parameter block of the single link and attaches the host exports to the same general
 * object. The constructor creates the entries from a constant table, then ties the RK512 entry to
 * the module, so that setting its content switches the module's groups and values. A refresh ends
 * by applying that flag again.
 */
#include "plugins/linkmod/u_pb_allgemein.h"

#include "plugins/linkmod/u_hxlnkmodul.h"

#include "framework/ueinheitparameter.h"
#include "framework/upara_JaNein.h"

namespace linkmod {
namespace {

using enum fw::TZeilenArt;

constexpr int kHilfe = 3;
constexpr const char* kSatz = "Allgemein";

// The stored value stands first; the text numbers do not follow its order, so rows must not be
// sorted by them.
constexpr fw::TWertZeile kKanaele[] = {{0, 50}, {1, 42}, {2, 43}, {3, 41}};
constexpr TLinkZeile kZeilen[] = {
    {.Name = ".MASTER_SLAVE", .Art = JaNein, .Bezeichnung = 36, .Item = "MasterSlave"},
    {.Name = ".BYTELAGE", .Art = Aufzaehl, .Bezeichnung = 37, .Item = "Bytelage", .Werte = ByteLagenWerte},
    {.Name = ".SERKANAL", .Art = Aufzaehl, .Bezeichnung = 40, .Item = "SerKanal", .Werte = kKanaele},
    {.Name = ".RK512", .Art = JaNein, .Bezeichnung = 44, .Item = "RK512"},
    {.Name = ".SERBAUDRATE", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "SerBaudrate", .Werte = BaudratenWerte},
    {.Name = ".TELEGRAMM_VERZOEGERUNG", .Art = Einheit, .Bezeichnung = 77, .Item = "Telegrammverzoegerung",
     .Einheit = 22},
};
constexpr TLinkExportZeile kHostExporte[] = {
    {.Item = "ExpHostfehler", .Name = 162, .Datentyp = 5, .Objekt = kSatz},
    {.Item = "ExpDatenZumHost", .Name = 163, .Datentyp = 5, .Objekt = kSatz},
    {.Item = "ExpDatenVomHost", .Name = 164, .Datentyp = 5, .Objekt = kSatz},
};

} // namespace

void HostExporteAnlegen(fw::TEintraege& Ziel, const TLinkEdition& Edition) {
    Ziel.ExporteBauen(Edition, fw::TBauplan{.Objekt = kSatz}, std::span(kHostExporte));
}

TPB_Allgemein::TPB_Allgemein(const TLinkEdition& Edition)
    : TPB_Gebunden("ALLGEMEIN", fw::LadeString(35), kSatz, kHilfe) {
    Bearbeitungsart = fw::BearbeitungKeine;
    bauen(Edition, kZeilen);
    // The entry can be looked up only after bauen has created it.
    RK512 = Eintraege.Aufzaehl(".RK512");
    // Content "1" switches RK512 on, any other text switches it off. The module is fetched when
    // the callback runs, not during construction.
    RK512->OnInhaltGesetzt = [this](const std::string& t) { HxLnkModul(Modul()).RK512Anwenden(t == "1" ? 1 : 0); };
    HostExporteAnlegen(Eintraege, Edition);
}

void TPB_Allgemein::Aktualisieren() {
    TPB_Gebunden::Aktualisieren();
    HxLnkModul(Modul()).RK512Anwenden(HxLnkModul(Modul()).IstRK512());
}

} // namespace linkmod
