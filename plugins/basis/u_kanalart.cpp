#include "plugins/basis/u_kanalart.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_kanaltexte.h"
#include "plugins/basis/u_pb_eakarte.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

namespace basis {
namespace {

std::vector<std::string> zerlegen(std::string_view Text, char Trenner) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= Text.size()) {
        const std::size_t ende = Text.find(Trenner, anfang);
        const std::size_t bis = ende == std::string_view::npos ? Text.size() : ende;
        teile.emplace_back(Text.substr(anfang, bis - anfang));
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return teile;
}

// "@n" is the text of string n; anything else the text itself.
std::string wertText(const std::string& Text) {
    if (Text.size() > 1 && Text[0] == '@') return KanalText(Zahl(Text.substr(1)));
    return Text;
}

bool kodeIn(const char* Liste, const std::string& Code) {
    for (const std::string& k : zerlegen(Liste, ','))
        if (k == Code) return true;
    return false;
}

std::unique_ptr<fw::TParameter> parameterNeu(const TKanalParamDef& d, const std::string& Name,
                                             const std::string& ObjektName) {
    const std::string caption = KanalText(d.Bezeichnung);
    const std::string Objekt = d.Item ? ObjektName : std::string();
    const char* const item = d.Item ? d.Item : "";
    std::unique_ptr<fw::TParameter> p;
    switch (d.Art) {
    case TParamArt::Param:
        p = std::make_unique<fw::TParameter>(Name, caption, d.Bearbeitung, Objekt, item, d.Attribut);
        break;
    case TParamArt::Aufzaehl:
        p = std::make_unique<fw::TAufzaehlParameter>(Name, caption, Objekt, item, d.Attribut);
        break;
    case TParamArt::JaNein:
        p = std::make_unique<fw::TJaNeinParameter>(Name, caption, Objekt, item, d.Attribut);
        break;
    case TParamArt::Einheit:
        p = std::make_unique<fw::TEinheitParameter>(Name, caption, d.Einheit, d.Bearbeitung, Objekt, item,
                                                    d.Attribut);
        break;
    case TParamArt::Import:
        p = std::make_unique<fw::TImportParameter>(Name, caption, Objekt, item, d.Attribut);
        break;
    }
    p->Bearbeitungsart = d.Bearbeitung;
    if (d.Hilfe) p->HilfeKontext = d.Hilfe;
    if (d.Werte)
        if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(p.get()))
            for (const std::string& zeile : zerlegen(d.Werte, '|')) {
                const std::size_t gleich = zeile.find('=');
                a->WertHinzufuegen(zeile.substr(0, gleich) + "=" + wertText(zeile.substr(gleich + 1)));
            }
    if (d.Kriterien)
        for (const std::string& zeile : zerlegen(d.Kriterien, '|')) p->MoeglicheInhalte.push_back(zeile);
    return p;
}

} // namespace

const TKanalMerkmale& Kanalmerkmale() { return Edition().Kanalmerkmale; }

bool ZeileVorhanden(TMerkmal Nur, TMerkmal Ohne) {
    const TKanalMerkmale& m = Kanalmerkmale();
    return (!Nur || m.*Nur) && (!Ohne || !(m.*Ohne));
}

std::string PfadEinsetzen(std::string_view Format, int Pfad) {
    std::string out;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] == 'd') {
            out += std::to_string(Pfad);
            ++i;
        } else {
            out += Format[i];
        }
    }
    return out;
}

bool LinkEinheit(const std::string& Link, int& Einheit) {
    const std::size_t punkt = Link.rfind('.');
    if (punkt == std::string::npos) return false;
    std::int32_t wert = 0;
    if (!fw::TextZuInteger(Link.substr(punkt + 1), wert)) return false;
    Einheit = wert;
    return true;
}

// --- TKanalElemente ----------------------------------------------------------

TKanalElemente::TKanalElemente() = default;
TKanalElemente::~TKanalElemente() = default;

void TKanalElemente::Bauen(const std::string& BlockName, const std::string& Objekt, int A, int B,
                           const std::string& Kartencode, std::span<const TKanalParamDef> Parameter_,
                           std::span<const TKanalExportDef> Exporte_) {
    std::vector<const TKanalParamDef*> defs;
    for (const TKanalParamDef& d : Parameter_) {
        if (!ZeileVorhanden(d.Nur, d.Ohne)) continue;
        std::unique_ptr<fw::TParameter> p = parameterNeu(d, BlockName + d.Schluessel, Objekt);
        p->SetSichtbar(d.Sichtbar && (!d.Karten || kodeIn(d.Karten, Kartencode)));
        if (d.Ersatz) p->LangBezeichnung = KanalTextFormatiert(d.Ersatz, {A, B});
        Parameter.push_back(std::move(p));
        Schluessel.emplace_back(d.Schluessel);
        defs.push_back(&d);
    }
    // The channel's name names the fallback captions and the exports.
    fw::TParameter* name = P(".REFSTRING");
    if (name)
        for (std::size_t i = 0; i < Parameter.size(); ++i)
            if (defs[i]->Ersatz)
                Parameter[i]->SetBezeichnungsParameter(name, defs[i]->Format ? KanalText(defs[i]->Format) : std::string());

    for (std::size_t z = 0; z < Exporte_.size();) {
        const TKanalExportDef& kopf = Exporte_[z];
        const std::size_t verbund = std::max<std::size_t>(1, std::min<std::size_t>(kopf.Verbund, Exporte_.size() - z));
        const int pfade = kopf.Pfade;
        for (int pfad = pfade ? 1 : 0; pfad <= pfade; ++pfad) {
            for (std::size_t v = z; v < z + verbund; ++v) {
                const TKanalExportDef& d = Exporte_[v];
                if (!ZeileVorhanden(d.Nur, d.Ohne)) continue;
                TExport e;
                e.Def = &d;
                e.Pfad = pfad;
                e.Item = pfad ? PfadEinsetzen(d.Item, pfad) : std::string(d.Item);
                const std::string basis = d.Name ? KanalTextFormatiert(d.Name, {A, B}) : std::string();
                e.Wert = std::make_unique<fw::TExportwert>(basis, Objekt, e.Item);
                for (const std::string& k : zerlegen(d.Kriterien, '|')) {
                    const std::size_t gleich = k.find('=');
                    e.Wert->Kriterien.SetKriterium(k.substr(0, gleich), k.substr(gleich + 1));
                }
                std::string format = d.Format ? KanalText(d.Format) : std::string();
                if (pfad) format = PfadEinsetzen(format, pfad);
                e.Wert->SetBezeichnungsParameter(name, format);
                Exporte.push_back(std::move(e));
            }
        }
        z += verbund;
    }
}

fw::TParameter* TKanalElemente::P(std::string_view Schluessel_) const {
    for (std::size_t i = 0; i < Schluessel.size(); ++i)
        if (Schluessel[i] == Schluessel_) return Parameter[i].get();
    return nullptr;
}

fw::TAufzaehlParameter* TKanalElemente::Aufzaehl(std::string_view Schluessel_) const {
    return dynamic_cast<fw::TAufzaehlParameter*>(P(Schluessel_));
}

fw::TEinheitParameter* TKanalElemente::Einheit(std::string_view Schluessel_) const {
    return dynamic_cast<fw::TEinheitParameter*>(P(Schluessel_));
}

fw::TExportwert* TKanalElemente::E(std::string_view Item) const {
    for (const TExport& e : Exporte)
        if (e.Item == Item) return e.Wert.get();
    return nullptr;
}

fw::TParamListe TKanalElemente::Liste(std::span<const char* const> Reihenfolge) const {
    fw::TParamListe liste;
    if (Reihenfolge.empty()) {
        for (const auto& p : Parameter) liste.push_back(p.get());
        return liste;
    }
    for (const char* s : Reihenfolge)
        if (fw::TParameter* p = P(s)) liste.push_back(p);
    return liste;
}

bool TKanalElemente::IstDatenpunkt(std::string_view Item, int Id) const {
    fw::TExportwert* e = E(Item);
    if (!e) return false;
    e->Aufloesen();
    // An unbound export has no id; 0 is the calibration list, never a sub list.
    const auto dp = static_cast<std::uint16_t>(e->GetDPId());
    return e->Item && dp != 0 && dp == static_cast<std::uint16_t>(Id);
}

void TKanalElemente::Zeigen(std::initializer_list<const char*> Schluessel_, bool Sichtbar) const {
    for (const char* s : Schluessel_)
        if (fw::TParameter* p = P(s)) p->SetSichtbar(Sichtbar);
}

// --- TPB_Kanalart ------------------------------------------------------------

TPB_Kanalart::TPB_Kanalart(TPB_EAKarte* Karte_, int Kanal, int Platz, const TKanalblockDef& Def_)
    : TPB_EAKanal(Karte_, Kanal, Platz, Def_.Kanaltyp), Def(Def_) {
    const std::string code = Karte ? Karte->KlassenCode() : std::string("0");
    Elemente.Bauen(Name, ObjektName(), Kartenplatz, Kanalnummer + 1, code, Def.Parameter, Def.Exporte);
    if (Def.NamensReset)
        if (fw::TParameter* name = Elemente.P(".REFSTRING"))
            name->OnInhaltGesetzt = [this](const std::string& t) { RefStringGesetzt(t); };
}

TPB_Kanalart::~TPB_Kanalart() = default;

fw::TParamListe TPB_Kanalart::GetKinder() {
    fw::TParamListe kinder = TPB_EAKanal::GetKinder();
    for (fw::TBasisParam* p : Elemente.Liste(Def.Kinder)) kinder.push_back(p);
    return kinder;
}

bool TPB_Kanalart::IstSubListe(int SubListeId) {
    if (Def.Gruppe && ZeileVorhanden(Def.GruppeNur, nullptr) && Elemente.IstDatenpunkt(Def.Gruppe, SubListeId))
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
    fw::TParameterBlock::EichListeSammeln(Liste, 0);
}

void TPB_Kanalart::ZaehlerZeilen(fw::TStringListe& Liste, int SubListeId, const std::string& Betriebsart,
                                 bool MitBetriebsart) {
    if (Elemente.IstDatenpunkt("ExpGruppe", SubListeId)) {
        BasisZeilen(Liste, SubListeId);
        if (MitBetriebsart) Liste.push_back(KanalText(22) + "\t" + Betriebsart);
    } else if (Elemente.IstDatenpunkt("ExpGruppeFR", SubListeId)) {
        const std::string karte = Karte ? Karte->GetInhalt() : std::string();
        Liste.push_back(" \t" + KanalTextFormatiert(10115, {karte, Kartenplatz, Kanalnummer + 1}));
    }
}

void TPB_Kanalart::DritterStuetzpunkt(const std::string& Kennlinie) {
    if (Kennlinie == "0" || Kennlinie == "1")
        Elemente.Zeigen({".STUETZPUNKT3_WERT", ".STUETZPUNKT3_STROM"}, Kennlinie == "1");
}

void TPB_Kanalart::RefStringGesetzt(const std::string& Text_) {
    if (!Text_.empty()) return;
    if (fw::TParameter* name = Elemente.P(".REFSTRING"))
        name->SetInhalt(KanalTextFormatiert(Def.NamensReset, {Kartenplatz, Kanalnummer + 1}));
}

} // namespace basis
