/*
 * Builds the settings telegram block and keeps its two ways of sending apart: a cycle or a
 * trigger, not both. Each of the two parameters has a hook that resets the other. wechsel_ marks a
 * reset in progress, so that it doesn't set off the opposite hook in turn.
 */
#include "plugins/dsfg/u_pb_einstell.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_pb_gruppe.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uimportpara.h"

namespace dsfg {

namespace {

using enum fw::TZeilenArt;

constexpr const char* kAusloeser[] = {"Datentyp=5"};

constexpr TZeile kZeilen[] = {
    {".BEZEICHNUNG", Param, 10, "Bezeichnung"},
    {".GESPERRT", JaNein, 68, "Gesperrt"},
    {.Name = ".EADR", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Eadr", .Werte = kEadr},
    {.Name = ".ZYKLUS", .Art = Einheit, .Bezeichnung = 14, .Item = "Zyklus", .Einheit = 30},
    {.Name = ".TRIGGER", .Art = Import, .Bezeichnung = S_Ausloesen, .Item = "Imp_Trigger", .Kriterien = kAusloeser,
     .Attribut = ""},
    {".PW1", Kennwort, S_Zugangscode1, "PW1"},
    {".PW2", Kennwort, S_Zugangscode2, "PW2"},
};

constexpr TExportZeile kExporte[] = {
    {.Item = "ExpOrdNrBis", .Name = 18, .Datentyp = 5, .Format = 19, .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpGruppe", .Name = 20, .Datentyp = 7, .Kriterien = "Art=5", .Format = 21,
     .Namensparameter = ".BEZEICHNUNG"},
};

} // namespace

TPB_Einstell::TPB_Einstell(int n, const TDSfGEdition& Edition)
    : TPB_Nummeriert("EINSTELL", n, {S_EinstellTelegramm, 23, 22}) {
    // Set ahead of bauen, which is not handed the object name.
    objekt_ = ObjektName(B_Einstellung, n);
    bauen(Edition, kZeilen, 6, kExporte);
    Parameter(".ZYKLUS")->OnInhaltGesetzt = [this](const std::string& t) { ZyklusGesetzt(t); };
    Parameter(".TRIGGER")->OnInhaltGesetzt = [this](const std::string&) { TriggerGesetzt(); };
}

// Only a linked trigger sets the cycle to "0"; removing the link leaves the cycle alone.
void TPB_Einstell::TriggerGesetzt() {
    if (wechsel_) return;
    if (!static_cast<fw::TImportParameter*>(Parameter(".TRIGGER"))->IstVerknuepft()) return;
    wechsel_ = true;
    Parameter(".ZYKLUS")->SetInhalt("0");
    wechsel_ = false;
}

// A cycle of "15" unlinks the trigger by writing "0.0.0". A cycle of "0" claims nothing, so an
// existing link stays.
void TPB_Einstell::ZyklusGesetzt(const std::string& Inhalt) {
    if (wechsel_ || Inhalt == "0") return;
    wechsel_ = true;
    Parameter(".TRIGGER")->SetInhalt("0.0.0");
    wechsel_ = false;
}

} // namespace dsfg
