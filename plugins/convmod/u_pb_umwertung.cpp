/*
 * Builds the conversion block from a row table and shows only the rows that fit the current state.
 * That state is the chosen method, the factor switch, the two transmitter links, the second flow
 * direction and the computations the module reports as active. Setting the method updates the
 * method's rows and hands it on to the gas block; notices of the module arrive through the Set
 * methods, which store or forward the news and adjust the rows concerned. A refresh applies both
 * visibility rules in turn.
 */
#include "plugins/convmod/u_pb_umwertung.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace convmod {
namespace {

using E = TConvmodEdition;
using A = fw::TZeilenArt;


// Pairs of stored value and text number. The sequence is the one offered to the user and is not
// numeric: 4 comes after 6, and 7 after 8.
constexpr fw::TWertZeile kVerfahren[] = {{0, TextUngueltig}, {1, 56}, {2, 57}, {3, 61}, {5, 223},
                                    {6, 234},           {4, 217}, {8, 327}, {7, 289}, {9, 392}};

// A full name, unlike the rows that start with a dot and are looked up with "UMWERTUNG" in front.
// The two rows UMWERTUNGHON_TABELLE and UMWERTUNGRHON_TABELLE have no dot at all and must be
// addressed in just that spelling.
constexpr const char* kTabelle = "UMWERTUNG.KTABELLE";

// The methods that an edition without the feature lacks.
struct TVerfahrenMerkmal {
    std::int64_t Wert;
    bool TConvmodEdition::*Merkmal;
};
constexpr TVerfahrenMerkmal kVerfahrenMerkmale[] = {{9, &E::KZahlTabelle},
                                                    {8, &E::AgaNx19},
                                                    {7, &E::Zusammensetzung},
                                                    {6, &E::SGergMitDv},
                                                    {5, &E::SGergMitDv},
                                                    {4, &E::AgaNx19Korr}};
// A method without an entry in the feature table, such as 0 to 3, is there in every edition.
// Methods 5 and 6 hang on the same feature and come or go together.
bool verfahrenVorhanden(const TConvmodEdition& e, std::int64_t Wert) {
    for (const TVerfahrenMerkmal& m : kVerfahrenMerkmale)
        if (m.Wert == Wert && !(e.*m.Merkmal)) return false;
    return true;
}
constexpr const char* kGBH = "UMWERTUNG.GASBESCHAFFENHEIT";

// An edition's own list replaces the general one entirely, but the constructor still filters it by
// feature. The span owns nothing and points into the edition or the static table.
std::span<const fw::TWertZeile> verfahren(const TConvmodEdition& e) {
    const auto& v = e.KZahlVerfahren;
    return v.empty() ? std::span<const fw::TWertZeile>(kVerfahren) : v;
}

// Display order, Rang the creation order; the table block is hidden at once.
constexpr TParamZeile kZeilen[] = {
    {.Name = ".PNORM", .Art = A::Einheit, .Bezeichnung = 53, .Item = "PNorm", .Einheit = 1, .Hilfe = 18, .Rang = 1},
    {.Name = ".TNORM", .Art = A::Einheit, .Bezeichnung = 54, .Item = "TNorm", .Einheit = 31, .Hilfe = 18, .Rang = 2},
    {.Name = ".FAKTOREN_BERECHNEN", .Art = A::JaNein, .Bezeichnung = 386, .Item = "FaktorenBerechnen", .Hilfe = 10,
     .Rang = 3, .Nur = &E::FaktorenBerechnen},
    {.Name = ".HON_U_FAKTOR", .Art = A::Param, .Bezeichnung = 297, .Item = "HonUFaktor", .Hilfe = 10, .Rang = 4,
     .Nur = &E::Faktorzeilen},
    {.Name = ".RHON_U_FAKTOR", .Art = A::Param, .Bezeichnung = 298, .Item = "RhonUFaktor", .Hilfe = 10, .Rang = 5,
     .Nur = &E::Faktorzeilen},
    {.Name = ".HON_E_FAKTOR", .Art = A::Param, .Bezeichnung = 299, .Item = "HonEFaktor", .Hilfe = 10, .Rang = 6,
     .Nur = &E::Faktorzeilen},
    {.Name = ".RHON_M_FAKTOR", .Art = A::Param, .Bezeichnung = 300, .Item = "RhonMFaktor", .Hilfe = 10, .Rang = 7,
     .Nur = &E::Faktorzeilen},
    {.Name = ".TEMP_VOLUMENMESSUNG", .Art = A::Einheit, .Bezeichnung = 387, .Item = "TempVolumenmessung", .Einheit = 3,
     .Hilfe = 10, .Rang = 8, .Nur = &E::FaktorenBerechnen},
    {.Name = ".TEMP_VERBRENNUNG_PGC", .Art = A::Einheit, .Bezeichnung = 388, .Item = "TempVerbrennungPGC",
     .Einheit = 3, .Hilfe = 10, .Rang = 9, .Nur = &E::FaktorenBerechnen},
    {.Name = ".TEMP_VERBRENNUNG_E", .Art = A::Einheit, .Bezeichnung = 389, .Item = "TempVerbrennungE", .Einheit = 3,
     .Hilfe = 10, .Rang = 10, .Nur = &E::FaktorenBerechnen},
    {.Name = ".KZAHL_TYP", .Art = A::Aufzaehl, .Bezeichnung = 55, .Item = "KTyp", .Hilfe = 19, .Rang = 11},
    {.Name = ".DATEINAME_GASART", .Art = A::Param, .Bezeichnung = 402, .Item = "DateinameGasart", .Hilfe = 19,
     .Rang = 12, .Nur = &E::KZahlTabelle},
    {.Name = ".PRUEFSUMME", .Art = A::Param, .Bezeichnung = 403, .Item = "Pruefsumme", .Hilfe = 19, .Rang = 13,
     .Nur = &E::KZahlTabelle},
    {.Name = "UMWERTUNGHON_TABELLE", .Art = A::Einheit, .Bezeichnung = 404, .Item = "HonTabelle", .Einheit = 6,
     .Hilfe = 19, .Rang = 14, .Nur = &E::KZahlTabelle},
    {.Name = "UMWERTUNGRHON_TABELLE", .Art = A::Einheit, .Bezeichnung = 405, .Item = "RhonTabelle", .Einheit = 5,
     .Hilfe = 19, .Rang = 15, .Nur = &E::KZahlTabelle},
    {.Name = kTabelle, .Art = A::Unterblock, .Bezeichnung = 393, .Rang = 16, .Nur = &E::KZahlTabelle},
    {.Name = ".KZAHL_KONST", .Art = A::Param, .Bezeichnung = 100, .Item = "KKonst", .Hilfe = 19, .Rang = 17},
    {.Name = ".KZAHL_KONST_FR2", .Art = A::Param, .Bezeichnung = 254, .Item = "KKonst2", .Hilfe = 19, .Rang = 18,
     .Nur = &E::ZweiFahrtrichtungen},
    {.Name = ".KZAHL_ERSATZ", .Art = A::Param, .Bezeichnung = 101, .Item = "KErsatzwert", .Hilfe = 19, .Rang = 19},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 60, .Item = "ObererHinweis", .Einheit = 4, .Hilfe = 5,
     .Rang = 22},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 59, .Item = "UntererHinweis", .Einheit = 4,
     .Hilfe = 5, .Rang = 21},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5,
     .Rang = 23},
    {.Name = kGBH, .Art = A::Unterblock, .Bezeichnung = 36, .Rang = 20},
};

// Null when the block has no converter module; the two helpers below then answer false, which
// keeps the table's density and calorific rows hidden.
IUmwerterModul* modul(const fw::TBasisParam& Block) { return fw::ModulSchnittstelle<IUmwerterModul>(Block.Modul()); }
bool energie(const fw::TBasisParam& Block) { return modul(Block) && modul(Block)->IstVeBerechnungAktiv(); }
bool masse(const fw::TBasisParam& Block) { return modul(Block) && modul(Block)->IstVmBerechnungAktiv(); }

} // namespace

// The edition is kept by reference and must outlive the block.
TPB_Umwertung::TPB_Umwertung(const TConvmodEdition& Edition)
    : fw::TParameterBlock("UMWERTUNG", Text(52), fw::BearbeitungKeine), edition_(Edition) {
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, "Mengenumwerter", kZeilen,
                           [this](const TParamZeile& z) -> std::unique_ptr<fw::TBasisParam> {
                               // The factory serves the table's two sub-block rows, so whatever is
                               // not the zb table becomes the gas block. A third sub-block row
                               // would need its own branch here.
                               if (std::string_view(z.Name) == kTabelle) {
                                   auto t = std::make_unique<TPB_kZahlTabelle>();
                                   t->SetSichtbar(false);
                                   return t;
                               }
                               return std::make_unique<TPB_Gasbeschaffenheit>(edition_);
                           });
    // The method row carries no values in the table, since they depend on the edition. Method 9,
    // for example, is added as "9=" plus text 392 if the edition has KZahlTabelle.
    if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(eintraege_.P("UMWERTUNG.KZAHL_TYP")))
        for (const fw::TWertZeile& w : verfahren(edition_))
            if (verfahrenVorhanden(edition_, w.Wert)) a->WertHinzufuegen(std::to_string(w.Wert) + "=" + Text(w.Text));
    // Gas name and checksum both come from the table file: the name opens the file dialog and the
    // checksum cannot be edited.
    if (fw::TParameter* p = eintraege_.P("UMWERTUNG.DATEINAME_GASART")) {
        p->Bearbeitungsart = fw::BearbeitungDialog;
        p->OnDialog = [this](bool NurLesen) { return TabelleOeffnen(NurLesen); };
    }
    if (fw::TParameter* p = eintraege_.P("UMWERTUNG.PRUEFSUMME")) p->Bearbeitungsart = fw::BearbeitungKeine;
    if (fw::TParameter* p = eintraege_.P("UMWERTUNG.FAKTOREN_BERECHNEN"))
        p->OnInhaltGesetzt = [this](const std::string&) { SichtbarkeitSetzen(); };
    // No null test, because the method row has no edition condition and is always created.
    eintraege_.P("UMWERTUNG.KZAHL_TYP")->OnInhaltGesetzt = [this](const std::string& t) { KZahlTypGesetzt(t); };
    GrenzenPaar(eintraege_.P("UMWERTUNG.HINWEIS_UNTEN"), eintraege_.P("UMWERTUNG.HINWEIS_OBEN"));
}

TPB_Umwertung::~TPB_Umwertung() = default;

fw::TParamListe TPB_Umwertung::GetKinder() { return eintraege_.Liste(); }

// Valid only in an edition with KZahlTabelle, as the entry is not tested for null. The cast relies
// on the factory in the constructor having made this type.
TPB_kZahlTabelle& TPB_Umwertung::KTabelle() const {
    return *static_cast<TPB_kZahlTabelle*>(eintraege_.Eintrag(kTabelle));
}

// The gas block's row has no edition condition, so this reference can be had in every edition once
// the constructor has built the rows.
TPB_Gasbeschaffenheit& TPB_Umwertung::Gasbeschaffenheit() const {
    return *static_cast<TPB_Gasbeschaffenheit*>(eintraege_.Eintrag(kGBH));
}

void TPB_Umwertung::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // The order matters: the first call goes by the method alone and would show the constant even
    // with a transmitter unlinked, the second then narrows this by the links. The first is still
    // needed, as it alone handles the file rows and the gas block.
    KZahlTypGesetzt(eintraege_.Inhalt("UMWERTUNG.KZAHL_TYP"));
    SichtbarkeitSetzen();
}

void TPB_Umwertung::SichtbarkeitSetzen() {
    // Older editions have no transmitter notices: nothing waits for a link.
    const bool verbunden = !edition_.Aufnehmerverknuepfung || (druckaufnehmer_ && temperaturaufnehmer_);
    const bool auto_ = eintraege_.Inhalt("UMWERTUNG.FAKTOREN_BERECHNEN") == "1";
    const std::string v = eintraege_.Inhalt("UMWERTUNG.KZAHL_TYP");
    const fw::TEintraege& e = eintraege_;
    // Manual factors and the temperatures for computing them exclude each other: with the switch
    // at "1" the four factors vanish and the three temperatures appear. Only the two U factors
    // also wait for both transmitters.
    e.Sichtbar("UMWERTUNG.HON_U_FAKTOR", !auto_ && verbunden);
    e.Sichtbar("UMWERTUNG.RHON_U_FAKTOR", !auto_ && verbunden);
    e.Sichtbar("UMWERTUNG.HON_E_FAKTOR", !auto_);
    e.Sichtbar("UMWERTUNG.RHON_M_FAKTOR", !auto_);
    for (const char* t : {"UMWERTUNG.TEMP_VOLUMENMESSUNG", "UMWERTUNG.TEMP_VERBRENNUNG_PGC", "UMWERTUNG.TEMP_VERBRENNUNG_E"})
        e.Sichtbar(t, auto_);
    e.Sichtbar("UMWERTUNG.KZAHL_KONST", v == "1" && verbunden);
    e.Sichtbar("UMWERTUNG.KZAHL_KONST_FR2", v == "1" && verbunden && Gasbeschaffenheit().ZweiFahrtrichtungen);
    // Methods 1 and 9 take no substitute value. With method 3 and both links, the substitute is
    // shown and both constants are hidden.
    e.Sichtbar("UMWERTUNG.KZAHL_ERSATZ", v != "1" && v != "9" && verbunden);
    e.Sichtbar("UMWERTUNGHON_TABELLE", v == "9" && energie(*this));
    e.Sichtbar("UMWERTUNGRHON_TABELLE", v == "9" && masse(*this));
}

void TPB_Umwertung::KZahlTypGesetzt(const std::string& Verfahren) {
    const fw::TEintraege& e = eintraege_;
    const bool zwei = Gasbeschaffenheit().ZweiFahrtrichtungen;
    e.Sichtbar("UMWERTUNG.KZAHL_KONST", Verfahren == "1");
    e.Sichtbar("UMWERTUNG.KZAHL_KONST_FR2", Verfahren == "1" && zwei);
    e.Sichtbar("UMWERTUNG.KZAHL_ERSATZ", Verfahren != "1" && Verfahren != "9");
    // The table rows go by the stored content and not by the argument, so the content must be set
    // before this runs.
    const bool tabelle = e.Inhalt("UMWERTUNG.KZAHL_TYP") == "9";
    e.Sichtbar("UMWERTUNG.DATEINAME_GASART", tabelle);
    e.Sichtbar("UMWERTUNG.PRUEFSUMME", tabelle);
    e.Sichtbar("UMWERTUNGHON_TABELLE", tabelle && energie(*this));
    e.Sichtbar("UMWERTUNGRHON_TABELLE", tabelle && masse(*this));
    Gasbeschaffenheit().VerfahrenAnwenden(Verfahren);
}

void TPB_Umwertung::SetDruckEinheit(int Einheit) {
    if (auto* p = dynamic_cast<fw::TEinheitParameter*>(eintraege_.P("UMWERTUNG.PNORM"))) p->SetEinheit(Einheit);
}

void TPB_Umwertung::SetZweiFahrtrichtungen(bool Wert) {
    TPB_Gasbeschaffenheit& g = Gasbeschaffenheit();
    g.ZweiFahrtrichtungen = Wert;
    // With another method the row is already hidden and stays so; the stored flag is used when
    // method 1 is chosen later.
    if (eintraege_.Inhalt("UMWERTUNG.KZAHL_TYP") == "1") eintraege_.Sichtbar("UMWERTUNG.KZAHL_KONST_FR2", Wert);
    // The direction-2 blocks follow at once, not only on the next refresh.
    g.LebendeGBHGesetzt();
}

void TPB_Umwertung::SetDruckaufnehmer(bool Verbunden) {
    // Both links start as true, so rows stay visible until a notice says otherwise, and one
    // missing link is enough to hide them.
    druckaufnehmer_ = Verbunden;
    SichtbarkeitSetzen();
}

void TPB_Umwertung::SetTemperaturaufnehmer(bool Verbunden) {
    temperaturaufnehmer_ = Verbunden;
    SichtbarkeitSetzen();
}

void TPB_Umwertung::SetMassezaehler(bool Coriolis) {
    // The method goes along because its row belongs to this block and not to the gas block.
    Gasbeschaffenheit().SetMassezaehler(Coriolis, eintraege_.Inhalt("UMWERTUNG.KZAHL_TYP"));
}

bool TPB_Umwertung::TabelleOeffnen(bool NurLesen) {
    // Both rows exist under the same edition feature as the table, so they can be dereferenced
    // when the gas name's dialog calls this.
    return KTabelle().Importieren(NurLesen, TZbDialog{}, *eintraege_.P("UMWERTUNG.DATEINAME_GASART"),
                                  *eintraege_.P("UMWERTUNG.PRUEFSUMME"));
}

} // namespace convmod
