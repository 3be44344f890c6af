/*
 * Keeps the counter display's settings as hidden parameters, created once in the constructor and
 * found again by name suffix. The dialog reads them into a form and writes them back only on
 * confirmation, while a changed computation is passed on to the owning block through Eltern. The
 * order positions store counter codes, so their text lists can be refilled for a volume or a mass
 * meter without touching the stored order.
 */
#include "plugins/convmod/u_pb_muanzeige.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/fdlg_reihenfolge.h"
#include "plugins/convmod/u_pb_archiv.h"

#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"

#include "kit/ModernButtons.h"

#include <QListWidget>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <charconv>

namespace convmod {
namespace {

struct TWahl {
    const char* Suffix;
    int Bezeichnung;
    const char* Item;
    int Methode;  // the text of value 1
};
constexpr TWahl kBerechnung[] = {
    {"BERECHNUNG_VB", 122, "BerechnungVb", 123},
    {"BERECHNUNG_VN", 124, "BerechnungVn", 125},
    {"BERECHNUNG_VM", 127, "BerechnungVm", 128},
    {"BERECHNUNG_VE", 135, "BerechnungVe", 126},
};

// The counter codes 1-6 with their texts (volume and mass meter) and the
// computation that must be on for the counter to be listed.
struct TZaehler {
    int Code, Text, TextMasse;
    const char* Berechnung;  // null: always
};
constexpr TZaehler kZaehler[] = {
    {1, 235, 390, nullptr}, {6, 266, 391, nullptr},        {2, 236, 236, "BERECHNUNG_VB"},
    {3, 237, 237, "BERECHNUNG_VN"}, {4, 238, 238, "BERECHNUNG_VE"}, {5, 239, 239, "BERECHNUNG_VM"},
};

// Child order, which differs from the creation order: the switch is created last but comes first
// here, and VE precedes VM. GetKinder skips a suffix whose parameter the edition lacks.
constexpr const char* kKinder[] = {"ANZEIGE_EINSTELLBAR", "BERECHNUNG_VB", "BERECHNUNG_VN", "BERECHNUNG_VE",
                                   "BERECHNUNG_VM", "REIHENFOLGE0",  "REIHENFOLGE1",  "REIHENFOLGE2",
                                   "REIHENFOLGE3",  "REIHENFOLGE4",  "REIHENFOLGE5",  "ANZAHLGROSS"};

// The integer of a content; false for one that is none.
bool zahl(const std::string& t, int& Wert) {
    // Parsing stops at the first character that does not fit, so "12x" ends too early and is
    // refused. Empty or out-of-range text leaves Wert untouched, which lets a caller preset a
    // default.
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), Wert);
    return fehler == std::errc() && ende == t.data() + t.size() && !t.empty();
}

} // namespace

TPB_MUAnzeige::TPB_MUAnzeige(const TConvmodEdition& Edition)
    : fw::TParameterBlock("ALLGEMEIN", Text(265), fw::BearbeitungDialog) {
    HilfeKontext = 36;
    OnDialog = [this](bool NurLesen) { return DialogAusfuehren(NurLesen); };
    const auto aufzaehl = [this](const std::string& suffix, int caption, const std::string& item, int hilfe) {
        auto p = std::make_unique<fw::TAufzaehlParameter>(Name + "." + suffix, Text(caption), "Archiv", item, "Inhalt");
        p->HilfeKontext = hilfe;
        p->SetSichtbar(false);
        fw::TAufzaehlParameter* roh = p.get();
        parameter_.push_back(std::move(p));
        return roh;
    };
    for (const TWahl& w : kBerechnung) {
        fw::TAufzaehlParameter* p = aufzaehl(w.Suffix, w.Bezeichnung, w.Item, 31);
        p->WertHinzufuegen("0=" + Text(262));
        p->WertHinzufuegen("1=" + Text(w.Methode));
        // Eltern is tested at the time of the call, because it is still null while the constructor
        // runs and is set from outside later.
        p->OnInhaltGesetzt = [this](const std::string&) {
            if (Eltern) Eltern->BerechnungGeaendert();
        };
    }
    for (int i = 0; i < 6; ++i)
        aufzaehl("REIHENFOLGE" + std::to_string(i), 246, "Reihenfolge" + std::to_string(i), 24);
    // Must follow the creation of the six positions, which it looks up by name. The volume texts
    // hold until a caller asks for the mass texts.
    ReihenfolgeWerteSetzen(false);
    fw::TAufzaehlParameter* gross = aufzaehl("ANZAHLGROSS", 240, "AnzahlGross", 24);
    for (const char* w : {"1=1", "2=2", "3=3"}) gross->WertHinzufuegen(w);
    if (Edition.AnzeigeEinstellbar) {
        auto p = std::make_unique<fw::TJaNeinParameter>(Name + ".ANZEIGE_EINSTELLBAR", Text(365), "Archiv",
                                                        "AnzeigeEinstellbar", "Inhalt");
        p->HilfeKontext = 24;
        p->SetSichtbar(false);
        parameter_.push_back(std::move(p));
    }
}

// Defined here because the header only forward-declares the parameter type, and unique_ptr needs
// the complete type to delete it.
TPB_MUAnzeige::~TPB_MUAnzeige() = default;

fw::TParameter* TPB_MUAnzeige::P(const char* Suffix) const {
    const std::string name = Name + "." + Suffix;
    for (const auto& p : parameter_)
        if (p->Name == name) return p.get();
    return nullptr;
}

fw::TParamListe TPB_MUAnzeige::GetKinder() {
    fw::TParamListe l;
    for (const char* k : kKinder)
        if (fw::TParameter* p = P(k)) l.push_back(p);
    return l;
}

std::string TPB_MUAnzeige::GetInhalt() {
    fw::TParameter* schalter = P("ANZEIGE_EINSTELLBAR");
    bool fest = false;
    // The switch decides where the edition has it; otherwise access flag 0 of the large-print
    // count stands in for it.
    if (schalter) fest = schalter->GetInhalt() == "0";
    else if (fw::TParameter* gross = P("ANZAHLGROSS")) fest = gross->GetZugriffsflag(0);
    return Text(fest ? 326 : 258);
}

void TPB_MUAnzeige::ReihenfolgeWerteSetzen(bool Coriolis) {
    for (int i = 0; i < 6; ++i) {
        auto* p = dynamic_cast<fw::TAufzaehlParameter*>(P(("REIHENFOLGE" + std::to_string(i)).c_str()));
        if (!p) continue;
        p->WerteLoeschen();
        for (const TZaehler& z : kZaehler)
            p->WertHinzufuegen(std::to_string(z.Code) + "=" + Text(Coriolis ? z.TextMasse : z.Text));
    }
}

bool TPB_MUAnzeige::DialogAusfuehren(bool NurLesen) {
    TFmReihenfolge form;
    form.cPbOk->setEnabled(!NurLesen);
    const bool coriolis = Eltern && Eltern->IstCoriolis();
    for (int i = 0; i < 6; ++i) {
        int k = 0;
        // The constructor creates all six positions in every edition, so P needs no null test
        // here. Content that is no integer leaves its position out of the list.
        if (!zahl(P(("REIHENFOLGE" + std::to_string(i)).c_str())->GetInhalt(), k)) continue;
        for (const TZaehler& z : kZaehler) {
            if (z.Code != k) continue;
            // A counter whose computation is off is not offered in the form.
            if (z.Berechnung && P(z.Berechnung)->GetInhalt() == "0") break;
            form.Hinzufuegen(QString::fromStdString(Text(coriolis ? z.TextMasse : z.Text)), k);
        }
    }
    int gross = 1;
    zahl(P("ANZAHLGROSS")->GetInhalt(), gross);
    form.bigEdit->setValue(gross);
    if (fw::TParameter* s = P("ANZEIGE_EINSTELLBAR"))
        form.FlagsAnzeigen(s->GetZugriffsflag(0), s->GetZugriffsflag(1), s->GetZugriffsflag(2));
    if (form.exec() != 1) return false;
    const std::vector<int> codes = form.Codes();
    std::array<int, 6> gesetzt{};
    // All six positions are written, even when the form holds fewer codes. With codes {1, 6},
    // position 2 tries 1 to 6 and ends on 5, then 4, 3 and 2 follow, giving 1, 6, 5, 4, 3, 2. The
    // search covers only the i earlier entries, so the interim value at i does not count as taken.
    for (std::size_t i = 0; i < 6; ++i) {
        fw::TParameter* p = P(("REIHENFOLGE" + std::to_string(i)).c_str());
        if (i < codes.size()) {
            gesetzt[i] = codes[i];
        } else {
            // Every code no earlier position holds is set in turn: the last wins.
            for (int k = 1; k <= 6; ++k)
                if (std::find(gesetzt.begin(), gesetzt.begin() + i, k) == gesetzt.begin() + i) gesetzt[i] = k;
        }
        p->SetInhalt(std::to_string(gesetzt[i]));
    }
    P("ANZAHLGROSS")->SetInhalt(std::to_string(form.bigEdit->value()));
    return true;
}

} // namespace convmod
