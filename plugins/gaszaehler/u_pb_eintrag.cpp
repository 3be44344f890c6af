/*
 * Builds the item block of one numbered record and holds the unit rules that both kinds of meter
 * share. A derived constructor hands its rows to Bauen and then looks up its own pointers by name.
 * For the meters, the unit type text passes through EingangsEinheiten to a counter and a flow
 * unit, which EinheitenAnpassen of the derived class hands on. Type 2 stands for the current units
 * in fw::Daten(), so its meaning moves with them.
 */
#include "plugins/gaszaehler/u_pb_eintrag.h"

#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_po_zaehlersatz.h"
#include "plugins/gaszaehler/u_texte.h"

#include "framework/data.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/ueinheiten.h"

namespace gaszaehler {

TPB_Eintrag::TPB_Eintrag(TArt Art_, int Nummer_)
    : fw::TZeilenBlock(ArtDef(Art_).BlockSchluessel + std::to_string(Nummer_),
                          TextFormatiert(ArtDef(Art_).BlockText, {Nummer_}), fw::BearbeitungDialog),
      Art(Art_), Nummer(Nummer_), ObjektName(NameMitNummer(ArtDef(Art_).ObjektFormat, Nummer_)) {
    HilfeKontext = ArtDef(Art).HilfeKontext;
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
}

TPB_Eintrag::~TPB_Eintrag() = default;

std::string TPB_Eintrag::GetInhalt() { return Text(ArtDef(Art).BlockInhalt); }

// Falls back to the numbered caption while .BEZEICHNUNG is unbound or empty.
std::string TPB_Eintrag::GetBezeichnung() {
    if (Bezeichnung_) {
        const std::string name = fw::InhaltAlsText(*Bezeichnung_);
        if (!name.empty()) return name;
    }
    return Bezeichnung;
}

bool TPB_Eintrag::LoeschenDialog(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(Text(ArtDef(Art).LoeschFrage));
    // Answers other than 1 and 6 keep the record and report false.
    if (antwort != 1 && antwort != 6) return false;
    // The call hands over this very block for removal, so no member is read after it.
    GaszaehlerModul(Modul()).Loeschen(Art, this);
    return true;
}

void TPB_Eintrag::Bauen(const TGaszaehlerEdition& Edition, std::span<const TZeile> Zeilen,
                        std::span<const TExportZeile> Exporte) {
    const fw::TBauplan plan{.Block = Name, .Objekt = ObjektName, .Hilfe = ArtDef(Art).HilfeKontext, .Nummer = Nummer};
    // Parameters come first because the export rows refer to .BEZEICHNUNG by name.
    Eintraege.Bauen(Edition, plan, Zeilen);
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    Eintraege.ExporteBauen(Edition, plan, Exporte);
}

void TPB_Zaehler::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    TPB_Eintrag::ChangeEinheit(AlteEinheit, NeueEinheit);
    EinheitentypWerte(*Einheitentyp);
    // Types 0, 1 and 3 have fixed unit numbers, so a change of the current units concerns the
    // inputs of type 2 alone.
    if (Einheitentyp->GetInhalt() == "2") EinheitenAnpassen();
}

// Needs the built rows, so call it after Bauen.
void TPB_Zaehler::EinheitentypBinden() {
    Einheitentyp = Eintraege.Aufzaehl(".EINHEITENTYP");
    EinheitentypWerte(*Einheitentyp);
    Einheitentyp->OnInhaltGesetzt = [this](const std::string&) { EinheitenAnpassen(); };
}

void EinheitentypWerte(fw::TAufzaehlParameter& p) {
    const fw::TDaten& d = fw::Daten();
    // The list is refilled on each unit change; without clearing, the four values would pile up.
    p.WerteLoeschen();
    p.WertHinzufuegen("0=" + Text(29));
    p.WertHinzufuegen("1=" + Text(30));
    p.WertHinzufuegen("2=" + TextFormatiert(31, {fw::EinheitText(d.AktuelleEnergieEinheit),
                                                 fw::EinheitText(d.AktuelleLeistungsEinheit)}));
    p.WertHinzufuegen("3=" + Text(84));
}

// Type "1" gives 47 and 48. On false both outputs keep what the caller put in.
bool EingangsEinheiten(const std::string& Typ, int& Zaehler, int& Durchfluss) {
    const fw::TDaten& d = fw::Daten();
    if (Typ == "0") Zaehler = 9, Durchfluss = 4;
    else if (Typ == "1") Zaehler = 47, Durchfluss = 48;
    else if (Typ == "2") Zaehler = d.AktuelleEnergieEinheit, Durchfluss = d.AktuelleLeistungsEinheit;
    else if (Typ == "3") Zaehler = 37, Durchfluss = 38;
    else return false;
    return true;
}

void ExportEinheitSetzen(fw::TExportwert& Export, int Einheit) {
    // The unit is held twice, as a number and as criterion text, and both must agree.
    Export.SetEinheit(Einheit);
    Export.Kriterien.WertSetzen("Einheit", std::to_string(Einheit));
}

void KriterienSetzen(fw::TBasisParam& Import, std::initializer_list<std::string> Zeilen) {
    Import.MoeglicheInhalte.assign(Zeilen.begin(), Zeilen.end());
}

// Null and parameters that are no import count as not linked.
bool Verknuepft(fw::TBasisParam* Import) {
    auto* imp = dynamic_cast<fw::TImportParameter*>(Import);
    return imp && imp->IstVerknuepft();
}

void StrukturGeaendertSetzen(const fw::TBasisParam& Block) {
    if (fw::TModul* m = Block.Modul()) m->StrukturGeaendert = true;
}

} // namespace gaszaehler
