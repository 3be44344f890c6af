#include "plugins/gcfrnt/u_pb_berechnungen.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"

namespace gcfrnt {
namespace {

fw::TParameter* einheit(TGcBlock& b, const char* s, int text, int einheit_, const char* item) {
    auto* p = b.Neu<fw::TEinheitParameter>(b.Name + "." + s, Text(text), einheit_, fw::BearbeitungEdit, b.Name, item,
                                           "Inhalt");
    p->HilfeKontext = 3;
    return p;
}

fw::TParameter* import(TGcBlock& b, const char* s, int text, const char* item, const char* groesse) {
    auto* p = b.Neu<fw::TImportParameter>(b.Name + "." + s, Text(text), b.Name, item, "Inhalt");
    p->MoeglicheInhalte = {"Datentyp=3", std::string("Groesse=") + groesse};
    return p;
}

// Strictly below, each text read with either decimal separator.
bool kleiner(const std::string& a, const std::string& b) { return fw::MinMaxPruefen(a, b) && !fw::MinMaxPruefen(b, a); }

} // namespace

TPB_Berechnungen::TPB_Berechnungen(char Strom, const TGcFrntEdition& Edition)
    : TGcBlock(std::string("Berechnungen ") + Strom, fw::TextFormatiert(116, {std::string(1, Strom)}), 3) {
    const std::string s(1, Strom);
    if (Edition.AlteBerechnung) {
        Kinder.push_back(import(*this, "IMPDRUCK", 122, "ImpDruck", "1000"));
        Kinder.push_back(einheit(*this, "DRUCK", 117, 1, "Druck"));
        fw::TParameter* wlo = einheit(*this, "WLO", 118, 31, "WLO");
        fw::TParameter* whi = einheit(*this, "WHI", 119, 31, "WHI");
        Kinder.push_back(wlo);
        Kinder.push_back(whi);
        wlo->OnSetInhalt = [whi](const std::string& t, bool& nein) { nein = !kleiner(t, whi->GetInhalt()); };
        whi->OnSetInhalt = [wlo](const std::string& t, bool& nein) { nein = !kleiner(wlo->GetInhalt(), t); };
        Export(fw::TextFormatiert(120, {s}), Name, "ExpTPTemp", 3, 31);
        Export(fw::TextFormatiert(121, {s}), Name, "ExpTPDruck", 3, 1);
        return;
    }
    auto unterblock = [this](int text) {
        unterbloecke_.push_back(std::make_unique<TGcBlock>(Name, Text(text), 3));
        Kinder.push_back(unterbloecke_.back().get());
        return unterbloecke_.back().get();
    };
    TGcBlock& allgemein = *unterblock(136);
    for (auto [k, text, e, item] :
         {std::tuple{"PNORM", 127, 1, "PNorm"}, std::tuple{"TNORM", 128, 31, "TNorm"},
          std::tuple{"DRUCK_MAX", 126, 1, "DruckMax"}, std::tuple{"TMin", 129, 31, "TMin"},
          std::tuple{"TMAX", 130, 31, "TMax"}})
        allgemein.Kinder.push_back(einheit(allgemein, k, text, e, item));
    auto* alpha = allgemein.Neu<fw::TParameter>(Name + ".ALPHA", Text(123), fw::BearbeitungEdit, Name, "Alpha",
                                                "Inhalt");
    alpha->HilfeKontext = 3;
    allgemein.Kinder.push_back(alpha);

    TGcBlock& taupunkt = *unterblock(137);
    taupunkt.Kinder = {import(taupunkt, "IMPDRUCK", 122, "ImpDruck", "1000"),
                       einheit(taupunkt, "DRUCK", 117, 1, "Druck"), einheit(taupunkt, "WLO", 118, 31, "WLO")};

    TGcBlock& kondensat = *unterblock(138);
    fw::TParameter* flashDruck = einheit(kondensat, "FLASH_DRUCK", 131, 1, "FlashDruck");
    fw::TParameter* impFlashDruck = import(kondensat, "IMPFLASHDRUCK", 132, "ImpFlashDruck", "1000");
    fw::TParameter* flashTemp = einheit(kondensat, "FLASH_TEMP", 133, 31, "FlashTemp");
    fw::TParameter* impFlashTemp = import(kondensat, "IMPFLASHTEMP", 134, "ImpFlashTemp", "1001");
    kondensat.Kinder = {impFlashDruck, flashDruck, impFlashTemp, flashTemp};

    Export(fw::TextFormatiert(120, {s}), Name, "ExpTPTemp", 3, 31);
    Export(fw::TextFormatiert(121, {s}), Name, "ExpTPDruck", 3, 1);
    Export(fw::TextFormatiert(135, {s}), Name, "ExpKondMasse", 3, 5);
}

TPB_Berechnungen::~TPB_Berechnungen() = default;

void TPB_Berechnungen::SichtbarSetzen(bool Wert) {
    SetSichtbar(Wert);
    for (auto& x : Exporte) Vorhanden(*x, Wert);
    StrukturGeaendert(*this);
}

} // namespace gcfrnt
