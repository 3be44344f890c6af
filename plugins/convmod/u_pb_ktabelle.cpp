/*
 * Holds a table of conversion values over pressure and temperature points as editable parameters
 * and fills it from a file the user picks. An import runs from the file dialog through reading and
 * parsing to the parameters, and the old table is cleared only after parsing has succeeded. The
 * table's size is fixed; two count parameters tell how much of it the last imported file filled.
 * Checksum and gas type travel back beside the table and are stored by the outermost call.
 */
#include "plugins/convmod/u_dateiauswahl.h"
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/data.h"
#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/umeldung.h"
#include "framework/ustrings.h"
#include "platform/paths.h"

#include <fstream>

namespace convmod {
namespace {

// One limit serves both axes, so the value table always holds kPunkte times kPunkte parameters.
constexpr int kPunkte = static_cast<int>(ZbPunkteMax);
constexpr const char* kTabelle = "UMWERTUNG.KTABELLE";

} // namespace

TParameterReihe::TParameterReihe() = default;
TParameterReihe::~TParameterReihe() = default;

// Takes ownership, and the order of the calls becomes the index that the blocks below compute
// with.
void TParameterReihe::Anhaengen(std::unique_ptr<fw::TParameter> Parameter) {
    parameter_.push_back(std::move(Parameter));
}

// The list holds plain pointers that stay valid only as long as this row and its parameters live.
fw::TParamListe TParameterReihe::Liste() const {
    fw::TParamListe l;
    for (const auto& p : parameter_) l.push_back(p.get());
    return l;
}

TPB_Stuetzstellen::TPB_Stuetzstellen(TArt Art, const TZbTexte& Texte)
    : fw::TParameterBlock(std::string(kTabelle) + (Art == Druck ? ".STUETZSTELLEN_P" : ".STUETZSTELLEN_T"),
                          fw::LadeString(Art == Druck ? Texte.StuetzstellenP : Texte.StuetzstellenT),
                          fw::BearbeitungKeine) {
    const char* item = Art == Druck ? "PStuetzstellen_" : "TStuetzstellen_";
    for (int n = 1; n <= kPunkte; ++n)
        punkte_.Anhaengen(std::make_unique<fw::TEinheitParameter>(
            Name + ".STUETZSTELLE_" + std::to_string(n), fw::TextFormatiert(Texte.Stuetzstelle, {n}), Art == Druck ? 1 : 3,
            fw::BearbeitungEdit, "Mengenumwerter", item + std::to_string(n), "Inhalt"));
}

fw::TParamListe TPB_Stuetzstellen::GetKinder() { return punkte_.Liste(); }

void TPB_Stuetzstellen::Loeschen() {
    for (std::size_t i = 0; i < punkte_.size(); ++i) punkte_[i]->SetInhalt("0");
}

// Index counts from 0 although the parameter names count from 1, so Index 0 writes STUETZSTELLE_1.
// An index outside the range is ignored.
void TPB_Stuetzstellen::SetStuetzstelle(int Index, const std::string& Text) {
    if (Index >= 0 && Index < kPunkte) punkte_[static_cast<std::size_t>(Index)]->SetInhalt(Text);
}

TPB_Tabelle::TPB_Tabelle(const TZbTexte& Texte)
    : fw::TParameterBlock(std::string(kTabelle) + ".KZAHLEN", fw::LadeString(Texte.KZahlen), fw::BearbeitungKeine) {
    // Filled row by row, with the column running fastest; SetKZahl relies on this order.
    for (int i = 1; i <= kPunkte; ++i)
        for (int j = 1; j <= kPunkte; ++j) {
            const std::string ij = std::to_string(i) + "_" + std::to_string(j);
            werte_.Anhaengen(std::make_unique<fw::TParameter>(Name + ".KZAHL_" + ij, fw::TextFormatiert(Texte.KZahl, {i, j}),
                                                              fw::BearbeitungEdit, "Mengenumwerter",
                                                              "kZahlTabelle_" + ij, "Inhalt"));
        }
}

fw::TParamListe TPB_Tabelle::GetKinder() { return werte_.Liste(); }

void TPB_Tabelle::Loeschen() {
    for (std::size_t i = 0; i < werte_.size(); ++i) werte_[i]->SetInhalt("0");
}

void TPB_Tabelle::SetKZahl(int Zeile, int Spalte, const std::string& Text) {
    if (Zeile < 1 || Zeile > kPunkte || Spalte < 1 || Spalte > kPunkte) return;
    // Row and column count from 1: row 2, column 3 is element kPunkte + 2.
    werte_[static_cast<std::size_t>((Zeile - 1) * kPunkte + Spalte - 1)]->SetInhalt(Text);
}

TPB_kZahlTabelle::TPB_kZahlTabelle(TZbMeldungen Meldungen, const TZbTexte& Texte)
    : fw::TParameterBlock(kTabelle, fw::LadeString(Texte.Tabelle), fw::BearbeitungKeine), meldungen_(Meldungen) {
    anzahlT_ = std::make_unique<fw::TParameter>(Name + ".ANZ_T_STUETZ", fw::LadeString(Texte.AnzahlT), fw::BearbeitungEdit,
                                                "Mengenumwerter", "AnzahlTStuetzstellen", "Inhalt");
    anzahlP_ = std::make_unique<fw::TParameter>(Name + ".ANZ_P_STUETZ", fw::LadeString(Texte.AnzahlP), fw::BearbeitungEdit,
                                                "Mengenumwerter", "AnzahlPStuetzstellen", "Inhalt");
    temperatur_ = std::make_unique<TPB_Stuetzstellen>(TPB_Stuetzstellen::Temperatur, Texte);
    druck_ = std::make_unique<TPB_Stuetzstellen>(TPB_Stuetzstellen::Druck, Texte);
    tabelle_ = std::make_unique<TPB_Tabelle>(Texte);
}

TPB_kZahlTabelle::~TPB_kZahlTabelle() = default;

fw::TParamListe TPB_kZahlTabelle::GetKinder() {
    return {anzahlT_.get(), anzahlP_.get(), temperatur_.get(), druck_.get(), tabelle_.get()};
}

void TPB_kZahlTabelle::Loeschen() {
    anzahlT_->SetInhalt("0");
    anzahlP_->SetInhalt("0");
    druck_->Loeschen();
    temperatur_->Loeschen();
    tabelle_->Loeschen();
}

// Returns true only when the whole table was taken over. On failure a message is shown, the
// existing table stays as it was and both output texts are empty.
bool TPB_kZahlTabelle::DateiEinlesen(const std::string& Dateiname, std::string& Pruefsumme, std::string& Gasart) {
    Pruefsumme.clear();
    Gasart.clear();
    std::ifstream datei(Dateiname, std::ios::binary);
    std::string bytes;
    if (datei) {
        // One byte more than allowed tells a file that is too large.
        bytes.resize(ZbDateiGroesseMax + 1);
        datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Cuts the buffer to the bytes actually read, so the parser sees no padding.
        bytes.resize(static_cast<std::size_t>(datei.gcount()));
    }
    // A file shorter than the buffer also sets the fail state, but together with end of file, and
    // that is the normal case. Failure without end of file means that it could not be opened or
    // read. An empty file passes here and is left to the parser.
    if (!datei && !datei.eof()) {
        fw::MeldungZeigen(fw::TextFormatiert(meldungen_.NichtLesbar, {Dateiname}));
        return false;
    }
    TZbTabelle t;
    // Zero means success; any other result is the text number of the message to show.
    if (const int fehler = ZbTabelleLesen(bytes, meldungen_, t)) {
        fw::MeldungZeigen(fw::LadeString(fehler));
        return false;
    }
    // Clearing first matters when the new file has fewer points than the old one: the unused
    // places then hold "0" instead of old values.
    Loeschen();
    anzahlT_->SetInhalt(std::to_string(t.Temperaturen.size()));
    anzahlP_->SetInhalt(std::to_string(t.Druecke.size()));
    for (std::size_t k = 0; k < t.Temperaturen.size(); ++k)
        temperatur_->SetStuetzstelle(static_cast<int>(k), t.Temperaturen[k]);
    for (std::size_t i = 0; i < t.Druecke.size(); ++i) {
        druck_->SetStuetzstelle(static_cast<int>(i), t.Druecke[i]);
        // Each row belongs to one pressure. SetKZahl counts from 1 while the support points count
        // from 0, hence the added 1: i = 0 and k = 2 fill row 1, column 3.
        for (std::size_t k = 0; k < t.Werte[i].size(); ++k)
            tabelle_->SetKZahl(static_cast<int>(i + 1), static_cast<int>(k + 1), t.Werte[i][k]);
    }
    Pruefsumme = t.Pruefsumme;
    Gasart = t.Gasart;
    return true;
}

TPB_kZahlTabelle::TWahl TPB_kZahlTabelle::DateiWaehlen(const TZbDialog& Dialog, std::string& Pruefsumme,
                                                       std::string& Gasart) {
    // Below the folder of the host program, not below the program file itself.
    const std::string ordner = fw::PfadZusammensetzen(platform::dirNameOf(fw::Daten().ProgrammPfad), Dialog.Ordner);
    const std::string filter = fw::LadeString(Dialog.FilterText) + "|" + fw::LadeString(Dialog.FilterAlle);
    const std::string datei = DateiOeffnenWaehlen(fw::LadeString(Dialog.Titel), ordner, filter);
    // An empty name means that the user cancelled, which is kept apart from a refused file, for
    // which DateiEinlesen has already shown a message.
    if (datei.empty()) return TWahl::Abgebrochen;
    return DateiEinlesen(datei, Pruefsumme, Gasart) ? TWahl::Eingelesen : TWahl::Abgelehnt;
}

bool TPB_kZahlTabelle::Importieren(bool NurLesen, const TZbDialog& Dialog, fw::TParameter& Gasart,
                                   fw::TParameter& Pruefsumme) {
    if (NurLesen) return false;
    // Local texts are needed because DateiEinlesen empties its outputs at the start; the two
    // parameters change only after a successful import.
    std::string pruefsumme, gasart;
    if (DateiWaehlen(Dialog, pruefsumme, gasart) != TWahl::Eingelesen) return false;
    Gasart.SetInhalt(gasart);
    Pruefsumme.SetInhalt(pruefsumme);
    return true;
}

} // namespace convmod
