#include "plugins/qlvmod/u_pb_tabelle.h"

#include "plugins/qlvmod/edition.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/urefparameter.h"
#include "framework/ustrings.h"

#include <algorithm>

namespace qlvmod {

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

bool ZeileVorhanden(TMerkmal Nur, TMerkmal Ohne) {
    const TQlvEdition& e = Edition();
    if (Nur && !(e.*Nur)) return false;
    if (Ohne && (e.*Ohne)) return false;
    return true;
}

namespace {

std::unique_ptr<fw::TParameter> parameterErzeugen(const TParamDef& d, const std::string& name,
                                                  const std::string& objekt) {
    const std::string text = Text(d.Text);
    switch (d.Art) {
    case TParamArt::Parameter:
        return std::make_unique<fw::TParameter>(name, text, fw::BearbeitungEdit, objekt, d.Item, "Inhalt");
    case TParamArt::Einheit:
        return std::make_unique<fw::TEinheitParameter>(name, text, d.Einheit, fw::BearbeitungEdit, objekt, d.Item,
                                                       "Inhalt");
    case TParamArt::JaNein:
        return std::make_unique<fw::TJaNeinParameter>(name, text, objekt, d.Item, "Inhalt");
    case TParamArt::Aufzaehl: {
        auto p = std::make_unique<fw::TAufzaehlParameter>(name, text, objekt, d.Item, "Inhalt");
        for (const TWertDef& w : d.Werte)
            p->WertHinzufuegen(std::string(w.Wert) + "=" + (w.Text ? Text(w.Text) : std::string(w.Wert)));
        return p;
    }
    case TParamArt::Import: {
        auto p = std::make_unique<fw::TImportParameter>(name, text, objekt, d.Item, "Inhalt");
        for (const char* k : d.Kriterien) p->MoeglicheInhalte.emplace_back(k);
        return p;
    }
    case TParamArt::Ref:
        return std::make_unique<fw::TRefParameter>(name, text, objekt, d.Item, "Inhalt");
    }
    return nullptr;
}

} // namespace

TPB_Tabelle::TPB_Tabelle(std::string Name_, int Text_, std::uint8_t Bearbeitungsart_)
    : fw::TParameterBlock(std::move(Name_), Text(Text_), Bearbeitungsart_) {}

TPB_Tabelle::~TPB_Tabelle() = default;

void TPB_Tabelle::SeiteSetzen(int Text_) { SetRegisterseite(Text(Text_)); }

void TPB_Tabelle::ParameterErzeugen(TParamTabelle Tabelle, const std::string& Objekt, int Hilfe) {
    std::vector<const TParamDef*> zeilen;
    for (const TParamDef& d : Tabelle)
        if (ZeileVorhanden(d.Nur, d.Ohne)) zeilen.push_back(&d);
    std::vector<const TParamDef*> folge = zeilen;
    std::stable_sort(folge.begin(), folge.end(),
                     [](const TParamDef* a, const TParamDef* b) { return a->Erzeugt < b->Erzeugt; });
    std::vector<std::unique_ptr<fw::TParameter>> erzeugt;
    for (const TParamDef* d : folge) {
        auto p = parameterErzeugen(*d, Name + d->Suffix, d->Objekt ? std::string(d->Objekt) : Objekt);
        if (d->Hilfe) p->HilfeKontext = d->Hilfe;
        else if (Hilfe) p->HilfeKontext = Hilfe;
        if (d->Versteckt) p->SetSichtbar(false);
        erzeugt.push_back(std::move(p));
    }
    for (const TParamDef* d : zeilen) {
        const auto pos = std::find(folge.begin(), folge.end(), d) - folge.begin();
        params_.push_back({d, std::move(erzeugt[static_cast<std::size_t>(pos)])});
    }
}

void TPB_Tabelle::ExporteErzeugen(TExportTabelle Tabelle, const std::string& Objekt) {
    for (const TExportDef& d : Tabelle) {
        if (!ZeileVorhanden(d.Nur, d.Ohne)) continue;
        auto e = std::make_unique<fw::TExportwert>(Text(d.Text), Objekt, d.Item);
        e->Kriterien.SetKriterium("Datentyp", std::to_string(d.Datentyp));
        if (d.Archiv) {
            e->Kriterien.SetKriterium("Art", "1");
            e->Kriterien.SetKriterium("vorhanden", "1");
        }
        if (d.Groesse) e->Kriterien.SetKriterium("Groesse", std::to_string(d.Groesse));
        if (d.Namensparameter)
            if (fw::TParameter* p = Param(d.Namensparameter)) e->SetBezeichnungsParameter(p, "");
        exporte_.push_back(std::move(e));
    }
}

fw::TParamListe TPB_Tabelle::GetKinder() {
    fw::TParamListe liste;
    for (const Eintrag& e : params_) liste.push_back(e.Parameter.get());
    return liste;
}

fw::TParameter* TPB_Tabelle::Param(std::string_view Suffix) const {
    for (const Eintrag& e : params_)
        if (Suffix == e.Def->Suffix) return e.Parameter.get();
    return nullptr;
}

} // namespace qlvmod
