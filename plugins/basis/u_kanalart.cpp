/*
 * Builds the block of a channel kind from static tables: KanalBauen turns parameter and export
 * rows into entries and adds board-dependent visibility, decimal choices and captions that follow
 * the channel's name. TPB_Kanalart runs it in its constructor, so a derived kind finds its rows in
 * Elemente as soon as its own constructor body starts. Later questions go to the built entries,
 * such as IstDatenpunkt, which matches a sub-list id against an export. The definition and the
 * edition's features are held by reference and must outlive the block.
 */
#include "plugins/basis/u_kanalart.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_kanaltexte.h"
#include "plugins/basis/u_pb_eakarte.h"

#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace basis {
namespace {

// Compares whole list elements, so "5" is not found in "48,55". For "55" the first pass takes
// "48"; the second starts at 3, finds no further comma and ends at the list's size 5, which gives
// "55".
bool kodeIn(std::string_view Liste, const std::string& Code) {
    std::size_t anfang = 0;
    while (anfang <= Liste.size()) {
        const std::size_t ende = std::min(Liste.find(',', anfang), Liste.size());
        if (Liste.substr(anfang, ende - anfang) == Code) return true;
        anfang = ende + 1;
    }
    return false;
}

const TKanalZusatz* zusatz(const void* Zeile) {
    return static_cast<const TKanalZusatz*>(static_cast<const TKanalZeile*>(Zeile)->Zusatz);
}

} // namespace

// Writes Einheit only on success, so a caller's value survives a failure. "A.B.26" gives 26.
bool LinkEinheit(const std::string& Link, int& Einheit) {
    const std::size_t punkt = Link.rfind('.');
    if (punkt == std::string::npos) return false;
    std::int32_t wert = 0;
    if (!fw::TextZuInteger(Link.substr(punkt + 1), wert)) return false;
    Einheit = wert;
    return true;
}

// --- the rows of a block -------------------------------------------------------

void KanalBauen(const TKanalMerkmale& Merkmale, fw::TEintraege& Elemente, const std::string& Block,
                const std::string& Objekt, int A, int B, const std::string& Kartencode,
                std::span<const TKanalZeile> Parameter, std::span<const TKanalExport> Exporte) {
    const fw::TBauplan plan{
        .Block = Block, .Objekt = Objekt, .Text = KanalText, .ObjektOhneItem = false, .Nummer = A, .Zweitnummer = B};
    // Fallback captions wait for the channel's name.
    std::vector<std::pair<fw::TParameter*, int>> ersatz;
    // Captures this call's locals by reference, so it must not outlive the call and is cleared at
    // the end.
    Elemente.Parameterregel = [&](const void* Zeile, fw::TParameter& p) {
        const TKanalZusatz* z = zusatz(Zeile);
        if (!z) return;
        if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(&p))
            for (const TDezimalwert& w : z->Dezimalwerte)
                a->WertHinzufuegen(std::string(w.Wert) + "=" + KanalText(w.Text));
        // Hidden, not left out: Elemente.P still finds the parameter and its content can be set on
        // every board.
        if (z->Karten && !kodeIn(z->Karten, Kartencode)) p.SetSichtbar(false);
        if (z->Ersatz) {
            p.LangBezeichnung = KanalTextFormatiert(z->Ersatz, {A, B});
            ersatz.emplace_back(&p, z->Format);
        }
    };
    Elemente.Bauen(Merkmale, plan, Parameter);
    // The channel's name names the fallback captions.
    if (fw::TParameter* name = Elemente.P(Kanalname))
        for (const auto& [p, format] : ersatz)
            p->SetBezeichnungsParameter(name, format ? KanalText(format) : std::string());
    Elemente.ExporteBauen(Merkmale, plan, Exporte);
    Elemente.Parameterregel = nullptr;
}

bool IstDatenpunkt(const fw::TEintraege& Elemente, std::string_view Item, int Id) {
    fw::TExportwert* e = Elemente.Export(Item);
    if (!e) return false;
    e->Aufloesen();
    // An unbound export has no id; 0 is the calibration list, never a sub list.
    const auto dp = static_cast<std::uint16_t>(e->GetDPId());
    // Both sides are cut to 16 bits, so Id 65541 matches data point 5.
    return e->Item && dp != 0 && dp == static_cast<std::uint16_t>(Id);
}

// --- TPB_Kanalart ------------------------------------------------------------

TPB_Kanalart::TPB_Kanalart(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz,
                           const TKanalblockDef& Def_)
    : TPB_EAKanal(Edition, Karte_, Kanal, Platz, Def_.Kanaltyp), Def(Def_), merkmale_(Edition.Kanalmerkmale) {
    // Without a card the code is "0", which hides the rows whose board list does not contain it.
    const std::string code = Karte ? Karte->KlassenCode() : std::string("0");
    KanalBauen(merkmale_, Elemente, Name, ObjektName(), Kartenplatz, Kanalnummer + 1, code, Def.Parameter, Def.Exporte);
    if (Def.NamensReset)
        if (fw::TParameter* name = Elemente.P(".REFSTRING"))
            name->OnInhaltGesetzt = [this](const std::string& t) { RefStringGesetzt(t); };
}

TPB_Kanalart::~TPB_Kanalart() = default;

fw::TParamListe TPB_Kanalart::GetKinder() {
    fw::TParamListe kinder = TPB_EAKanal::GetKinder();
    for (fw::TBasisParam* p : Elemente.Liste()) kinder.push_back(p);
    return kinder;
}

bool TPB_Kanalart::IstSubListe(int SubListeId) {
    // Gruppe is tested first because it may be null, and no string_view may be made from a null
    // pointer.
    if (Def.Gruppe && fw::ZeileVorhanden(merkmale_, Def.GruppeNur, TMerkmal{}) &&
        IstDatenpunkt(Elemente, Def.Gruppe, SubListeId))
        return true;
    return TPB_EAKanal::IstSubListe(SubListeId);
}

std::string TPB_Kanalart::Anschlusszeile() const {
    const std::string karte = Karte ? Karte->GetInhalt() : std::string();
    return KanalText(10114) + "\t" + KanalTextFormatiert(10115, {karte, Kartenplatz, Kanalnummer + 1});
}

void TPB_Kanalart::GruppenZeilen(fw::TStringListe& Liste, const std::string& Betriebsart, bool MitBetriebsart) {
    Liste.push_back(Anschlusszeile());
    if (MitBetriebsart) Liste.push_back(KanalText(22) + "\t" + Betriebsart);
    // Names the framework's version on purpose: TPB_EAKanal's own may put a connection line in
    // front, which is already written here.
    fw::TParameterBlock::EichListeSammeln(Liste, 0);
}

void TPB_Kanalart::ZaehlerZeilen(fw::TStringListe& Liste, int SubListeId, const std::string& Betriebsart,
                                 bool MitBetriebsart) {
    if (IstDatenpunkt(Elemente, "ExpGruppe", SubListeId)) {
        BasisZeilen(Liste, SubListeId);
        if (MitBetriebsart) Liste.push_back(KanalText(22) + "\t" + Betriebsart);
    } else if (IstDatenpunkt(Elemente, "ExpGruppeFR", SubListeId)) {
        const std::string karte = Karte ? Karte->GetInhalt() : std::string();
        Liste.push_back(" \t" + KanalTextFormatiert(10115, {karte, Kartenplatz, Kanalnummer + 1}));
    }
}

void TPB_Kanalart::DritterStuetzpunkt(const std::string& Kennlinie) {
    if (Kennlinie == "0" || Kennlinie == "1")
        Elemente.Zeigen({".STUETZPUNKT3_WERT", ".STUETZPUNKT3_STROM"}, Kennlinie == "1");
}

void TPB_Kanalart::RefStringGesetzt(const std::string& Text_) {
    // Only an emptied name gets the default. If setting a non-empty default calls this handler
    // again, the nested call ends here.
    if (!Text_.empty()) return;
    if (fw::TParameter* name = Elemente.P(".REFSTRING"))
        name->SetInhalt(KanalTextFormatiert(Def.NamensReset, {Kartenplatz, Kanalnummer + 1}));
}

} // namespace basis
