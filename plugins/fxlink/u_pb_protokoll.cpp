#include "plugins/fxlink/u_pb_protokoll.h"

#include "plugins/fxlink/fdlgneu.h"
#include "plugins/fxlink/u_fxlink_modul.h"
#include "plugins/fxlink/u_pb_protrmg.h"
#include "plugins/fxlink/u_pd_protokoll.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/uparaaufzaehl.h"
#include "framework/ustrings.h"

#include "FmModernDlg.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace fxlink {
namespace {

std::unique_ptr<fw::TParameter> parameterErzeugen(const TParamDef& d, const std::string& Block, const std::string& Objekt) {
    const std::string name = d.Name ? std::string(d.Name) : Block + "." + d.Schluessel;
    const std::string text = fw::LadeString(d.Text);
    switch (d.Art) {
    case TParamArt::Import: {
        auto p = std::make_unique<fw::TImportParameter>(name, text, Objekt, d.Item, "Inhalt");
        for (const char* k : d.Kriterien) p->MoeglicheInhalte.emplace_back(k);
        return p;
    }
    case TParamArt::Auswahl: {
        auto p = std::make_unique<fw::TAufzaehlParameter>(name, text, Objekt, d.Item, "Inhalt");
        for (const TWahl& w : d.Wahl)
            p->WertHinzufuegen(std::to_string(w.Wert) + "=" + (w.Literal ? std::string(w.Literal) : fw::LadeString(w.Text)));
        return p;
    }
    case TParamArt::Einheit:
        return std::make_unique<fw::TEinheitParameter>(name, text, d.Einheit, fw::BearbeitungEdit, Objekt, d.Item, "Inhalt");
    case TParamArt::Text:
        break;
    }
    return std::make_unique<fw::TParameter>(name, text, fw::BearbeitungEdit, Objekt, d.Item, "Inhalt");
}

// The data type of an item of the kind's head and tail rows.
int dpTyp(const TProtokollArt& Art, std::string_view Item) {
    for (fw::TItemTabelle t : {Art.Kopf, Art.Schluss})
        for (const fw::TItemDef& d : t)
            if (Item == d.Name) return d.DPTyp;
    return 0;
}

} // namespace

std::optional<std::string> NameErfragen(int Titel) {
    TfrmDlgNeu dlg;
    dlg.setWindowTitle(QString::fromStdString(fw::LadeString(Titel)));
    dlg.Label1->setText(QString::fromStdString(fw::LadeString(54)));
    dlg.Label1->adjustSize();
    if (dlg.exec() != 1) return std::nullopt;
    return dlg.txtBezeichnung->text().toStdString();
}

bool LoeschenBestaetigt(bool NurLesen, int Frage) {
    if (NurLesen) return false;
    const int antwort = kit::FrageZeigen(QString::fromStdString(fw::LadeString(Frage)));
    return antwort == kit::mrOk || antwort == kit::mrYes;
}

TPB_Protokoll::TPB_Protokoll(const TProtokollArt& Art_, int Nummer_, const TFxlinkEdition& Edition)
    : fw::TParameterBlock(Art_.BlockName + std::to_string(Nummer_), fw::TextFormatiert(Art_.Bezeichnung, {Nummer_}),
                          fw::BearbeitungDialog),
      Art(Art_), Nummer(Nummer_) {
    HilfeKontext = Art.HilfeKontext;
    OnDialog = [this](bool NurLesen) { return LoeschenDialog(NurLesen); };
    const std::string objekt = fw::Formatieren(Art.ObjektName, {Nummer});

    parameter_.resize(Art.Parameter.size());
    for (std::uint8_t i : Art.Erzeugung) {
        parameter_[i] = parameterErzeugen(Art.Parameter[i], Name, objekt);
        parameter_[i]->HilfeKontext = Art.HilfeKontext;
        if (Art.Parameter[i].Schluessel && std::string_view(Art.Parameter[i].Schluessel) == "BEZEICHNUNG")
            bezeichnung_ = parameter_[i].get();
    }

    // Default names carry the caption with the number; the name formats put
    // the Bezeichnung in its place.
    const std::string titel = Bezeichnung;
    const bool mitKomm = Edition.MitKommGestoert && dpTyp(Art, kKommGestoert);
    const auto kommAnlegen = [&] {
        const std::string format = fw::LadeString(197);
        exportAnlegen(kKommGestoert, dpTyp(Art, kKommGestoert), fw::Formatieren(format, {std::to_string(Nummer)}),
                      format);
    };
    // The data points follow the items: a communication-disturbed item among
    // the head items comes first.
    const bool kommVorne = std::any_of(Art.Kopf.begin(), Art.Kopf.end(),
                                       [](const fw::TItemDef& d) { return std::string_view(d.Name) == kKommGestoert; });
    if (mitKomm && kommVorne) kommAnlegen();
    for (const TExportDef& e : Art.Exporte) {
        if (!ItemVorhanden(Edition, e.Item)) continue;
        const std::string format = fw::LadeString(e.Format);
        if (e.Pfade) {
            for (int pfad = 1; pfad <= e.Pfade; ++pfad)
                exportAnlegen(fw::Formatieren(e.Item, {pfad}), dpTyp(Art, e.Item), fw::Formatieren(format, {titel, pfad}),
                              fw::Formatieren(format, {"%s", pfad}));
        } else if (e.Gruppe) {
            const std::string gruppe = fw::LadeString(e.Gruppe);
            exportAnlegen(e.Item, dpTyp(Art, e.Item), fw::Formatieren(format, {titel, gruppe}),
                          fw::Formatieren(format, {"%s", gruppe}));
        } else {
            exportAnlegen(e.Item, dpTyp(Art, e.Item), fw::Formatieren(format, {titel}), format);
        }
    }
    for (const TSatzPunkt& p : SaetzeAusrollen(Art, true, Edition.Fe09VierStroeme ? 4 : 1)) {
        const std::string format = fw::LadeString(p.Format);
        exportAnlegen(p.Item, p.DPTyp, fw::Formatieren(format, {titel, p.Gruppe}),
                      fw::Formatieren(format, {"%s", p.Gruppe}));
    }
    if (mitKomm && !kommVorne) kommAnlegen();
}

TPB_Protokoll::~TPB_Protokoll() = default;

void TPB_Protokoll::exportAnlegen(const std::string& Item, int DPTyp, const std::string& Name_,
                                  const std::string& Format) {
    auto e = std::make_unique<fw::TExportwert>(Name_, fw::Formatieren(Art.ObjektName, {Nummer}), Item);
    e->Kriterien.SetKriterium("Datentyp", std::to_string(DPTyp));
    e->SetBezeichnungsParameter(bezeichnung_, Format);
    exporte_.push_back(std::move(e));
}

fw::TParamListe TPB_Protokoll::GetKinder() {
    return KinderListe(parameter_);
}

std::string TPB_Protokoll::GetInhalt() { return fw::LadeString(Art.LoeschenInhalt); }

std::string TPB_Protokoll::GetBezeichnung() {
    if (bezeichnung_) {
        std::string b = bezeichnung_->GetInhalt();
        if (!b.empty()) return b;
    }
    return fw::TParameterBlock::GetBezeichnung();
}

bool TPB_Protokoll::LoeschenDialog(bool NurLesen) {
    if (!LoeschenBestaetigt(NurLesen, Art.LoeschenFrage)) return false;
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>();
    if (!modul) return false;
    modul->ProtokollLoeschen(ArtIndex(Art), this);
    return true;
}

TPB_Protokolle::TPB_Protokolle(const TProtokollArt& Art_)
    : fw::TParameterBlock("", fw::LadeString(Art_.Sammlung), fw::BearbeitungDialog), Art(Art_) {
    HilfeKontext = 5;
    OnDialog = [this](bool NurLesen) { return NeuDialog(NurLesen); };
}

TPB_Protokolle::~TPB_Protokolle() = default;

fw::TParamListe TPB_Protokolle::GetKinder() { return Saetze.Kinder(); }

std::string TPB_Protokolle::GetInhalt() { return fw::LadeString(Art.NeuInhalt); }

TPB_Protokoll& TPB_Protokolle::SatzAnlegen(int Nummer, const TFxlinkEdition& Edition,
                                           const std::function<std::unique_ptr<TPO_Protokoll>()>& NeuesObjekt) {
    return Saetze.Anlegen(NeuesObjekt, [&]() -> std::unique_ptr<TPB_Protokoll> {
        if (ArtIndex(Art) == ArtRMG) return std::make_unique<TPB_ProtRMG>(Art, Nummer, Edition);
        return std::make_unique<TPB_Protokoll>(Art, Nummer, Edition);
    });
}

int TPB_Protokolle::SatzLoeschen(const fw::TBasisParam* Block) {
    const int i = Saetze.IndexVon(Block);
    if (i < 0) return -1;
    // The values go first, each with its record.
    if (auto* rmg = dynamic_cast<TPB_ProtRMG*>(&Saetze.Block(static_cast<std::size_t>(i)))) rmg->AlleWerteEntfernen();
    Saetze.Loeschen(static_cast<std::size_t>(i));
    return i;
}

void TPB_Protokolle::DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste) {
    for (TPB_Protokoll* b : Saetze.Bloecke()) {
        auto d = std::make_unique<TPD_Protokoll>(Art);
        d->SetBlock(b);
        Liste.push_back(std::move(d));
    }
}

bool TPB_Protokolle::NeuDialog(bool) {
    // The read-only flag is not looked at: a new protocol may be made in a
    // set that cannot be saved.
    auto* modul = fw::ModulSchnittstelle<TFxLinkModul>();
    if (!modul || !Art.Gebaut()) return false;
    const std::optional<std::string> name = NameErfragen(Art.NeuTitel);
    if (!name) return false;
    modul->ProtokollAnlegen(ArtIndex(Art), true);
    modul->Aufloesen();
    if (!Saetze.Leer())
        if (fw::TParameter* b = Saetze.LetzterBlock().BezeichnungsParameter()) b->SetInhalt(*name);
    return true;
}

} // namespace fxlink
