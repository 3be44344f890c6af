/*
 * Couples the three parameters of a group through callbacks, so that a change of the assignment or
 * the depth ends in one booking made by the entry length. The check callback stores the old
 * content, the callback after the change rewrites the entry length, and that asks for memory of
 * length times depth. When the host refuses, the stored content is put back. The single undo slot
 * is filled only between these two callbacks. The print block and the calibration list at the end
 * read the same parameters.
 */
#include "plugins/archiv/u_pb_archivgruppe.h"
#include "plugins/archiv/u_registrierung_modul.h"

#include "framework/umodul.h"
#include "framework/ustrings.h"

#include <charconv>

namespace archiv {
namespace {

// A content as a number; 0 for anything else.
std::int64_t Zahl(const std::string& Text) {
    // The whole text has to be a number: "20" gives 20 and "-5" gives -5, while "", "12x" and a
    // value beyond 64 bits give 0.
    std::int64_t n = 0;
    const auto [ende, fehler] = std::from_chars(Text.data(), Text.data() + Text.size(), n);
    return fehler == std::errc() && ende == Text.data() + Text.size() ? n : 0;
}

// A block without a module counts as not loaded.
bool ModulGeladen(const fw::TBasisParam& Block) { return Block.Modul() && Block.Modul()->Geladen; }

using enum fw::TZeilenArt;
using TParameterZeile = fw::TParamZeile<TArchivEdition>;

const char* const kGruppenKriterien[] = {"Datentyp=7", "Art=1", "Auswaehlbar=Ja"};

// Builds the row of kind Eigen, so that the cast to TArchivParameter in the group's constructor
// finds that type.
std::unique_ptr<fw::TParameter> laengeMachen(fw::TParameterAngaben a) {
    return std::make_unique<TArchivParameter>(std::move(a.Name), std::move(a.Bezeichnung), std::move(a.Objekt),
                                              std::move(a.Item));
}

// The entry length is the family's own parameter.
constexpr TParameterZeile kGruppe[] = {
    {.Name = ".IMPGRUPPE", .Art = Import, .Bezeichnung = 34, .Item = "ImpGruppe", .Hilfe = 5,
     .Kriterien = kGruppenKriterien},
    {.Name = ".TIEFE", .Art = Param, .Bezeichnung = 11, .Item = "Tiefe", .Hilfe = 5},
    {.Name = ".LAENGE_EINTRAG", .Art = Eigen, .Bezeichnung = 35, .Item = "LaengeEintrag", .Macher = laengeMachen},
};

} // namespace

TArchivParameter::TArchivParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                                   std::string ItemName)
    : fw::TParameter(std::move(Name), std::move(Bezeichnung), fw::BearbeitungEdit, std::move(ObjektName),
                     std::move(ItemName), "Inhalt") {
    // Assignment and depth do not set this themselves; they book by writing to this parameter.
    RessourcenRelevant = true;
}

// String 36 already ends in a space and one more is added, so the caption is "Archive group  3"
// with two spaces. Lookups by caption depend on it.
TPB_Archivgruppe::TPB_Archivgruppe(const TArchivEdition& Edition, int n)
    : fw::TZeilenBlock("Archivgruppe" + std::to_string(n), fw::LadeString(36) + " " + std::to_string(n)) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Name}, std::span(kGruppe));
    Gruppe = dynamic_cast<fw::TImportParameter*>(Eintraege.P(".IMPGRUPPE"));
    // The callbacks capture this, so a group must stay at its address once it is built.
    Gruppe->OnSetInhalt = [this](const std::string&, bool& abgelehnt) { ZuordnungMerken(abgelehnt); };
    Gruppe->OnInhaltGesetzt = [this](const std::string&) { ZuordnungGeaendert(); };

    Tiefe = Eintraege.P(".TIEFE");
    Tiefe->OnSetInhalt = [this](const std::string&, bool& abgelehnt) { TiefePruefen(abgelehnt); };
    Tiefe->OnInhaltGesetzt = [this](const std::string&) { TiefeGeaendert(); };

    LaengeEintrag = dynamic_cast<TArchivParameter*>(Eintraege.P(".LAENGE_EINTRAG"));
    LaengeEintrag->OnRessourcen = [this](const std::string& inhalt, fw::TRessourcen& bedarf) {
        SpeicherbedarfErmitteln(inhalt, bedarf);
    };
    LaengeEintrag->OnRessourcenAbgelehnt = [this] { BuchungAbgelehnt(); };
}

void TPB_Archivgruppe::merken(fw::TParameter* p) {
    undo_ = p;
    undoInhalt_ = p->GetInhalt().substr(0, 255);
}

// Leaves the refusal flag alone: whether an assignment stands is decided by the booking that
// follows.
void TPB_Archivgruppe::ZuordnungMerken(bool&) { merken(Gruppe); }

void TPB_Archivgruppe::ZuordnungGeaendert() {
    // Unlinked is an export module id of 0, whatever the rest of the link says:
    // such a group books nothing.
    if (!Gruppe->IstVerknuepft()) {
        LaengeEintrag->SetInhalt("0");
    } else {
        // The length goes first, because a depth is refused while the length is "0". With link
        // "12.40.20" and depth "0" the length becomes 20, then the depth 32 books 32 * 20 = 640.
        LaengeEintrag->SetInhalt(std::to_string(Gruppe->GetImportEinheit()));
        if (Tiefe->GetInhalt() == "0") Tiefe->SetInhalt("32");
    }
    undo_ = nullptr;
}

void TPB_Archivgruppe::TiefePruefen(bool& Abgelehnt) {
    if (!ModulGeladen(*this) || LaengeEintrag->GetInhalt() == "0") {
        Abgelehnt = true;
        return;
    }
    merken(Tiefe);
}

void TPB_Archivgruppe::TiefeGeaendert() {
    // Writing the same length again is intended: it starts a new booking with the changed depth,
    // for example 100 * 20 = 2000 after 32 * 20 = 640.
    LaengeEintrag->SetInhalt(LaengeEintrag->GetInhalt());
    undo_ = nullptr;
}

void TPB_Archivgruppe::SpeicherbedarfErmitteln(const std::string& Inhalt, fw::TRessourcen& Bedarf) {
    if (Inhalt.empty()) return;
    Bedarf.Flash2Groesse = static_cast<std::uint16_t>(Zahl(Inhalt));
    Bedarf.Flash2Anzahl = static_cast<std::int32_t>(Zahl(Tiefe->GetInhalt()));
    // Runs while the demand is worked out, before the host has accepted it, so a refusal has to
    // set the visibility once more.
    Tiefe->SetSichtbar(Inhalt != "0");
}

void TPB_Archivgruppe::BuchungAbgelehnt() {
    // The refused length's demand showed the depth; it follows the length held.
    Tiefe->SetSichtbar(LaengeEintrag->GetInhalt() != "0");
    // Nothing is stored when the booking did not come from an edit, as after a reread.
    if (!undo_) return;
    fw::TParameter* p = undo_;
    // The slot is emptied before the content goes back, so that a callback during the restore
    // finds nothing to undo. A depth of 32 changed to 64 and refused returns to 32.
    undo_ = nullptr;
    p->SetInhaltDirekt(undoInhalt_);
}

void TPB_Archivgruppe::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // The length read from a file is not relied on but derived again from the link: an unlinked
    // group with a stored 16 or -5 ends at "0".
    ZuordnungGeaendert();
}

// The lines have the form "Name\t#I#" plus the link's text for the import, and "Archive depth\t32"
// for the depth.
void TPB_Archivgruppe::EichListeSammeln(fw::TStringListe& Liste, int) {
    for (fw::TBasisParam* kind : GetKinder()) {
        if (!kind->GetSichtbar() || !kind->GetZugriffsflag(fw::ZugriffEichschalter)) continue;
        const bool import = dynamic_cast<fw::TImportParameter*>(kind) != nullptr;
        Liste.push_back((import ? fw::LadeString(37) : kind->Bezeichnung) + "\t" + (import ? "#I#" : "") +
                        fw::InhaltAlsText(*kind));
    }
}

std::string TPD_Archivgruppe::GetBezeichnung() {
    std::string text = fw::TDruckblock::GetBezeichnung();
    // Link 12.40.20 adds " (###IMPORT12.40.20ENDE###)" to the caption.
    if (auto* g = dynamic_cast<TPB_Archivgruppe*>(Block)) text += " (###IMPORT" + g->Gruppe->GetInhalt() + "ENDE###)";
    return text;
}

fw::TDruckEintraege TPD_Archivgruppe::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "IMPGRUPPE");
    return e;
}

} // namespace archiv
