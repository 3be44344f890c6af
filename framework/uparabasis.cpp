/*
 * Keeps the register of all parameter entries and the default behaviour they inherit. An entry's
 * PNummer is its position in the register, so a destroyed entry leaves an empty slot and the
 * numbers of the others stay valid. Making or destroying an entry raises a counter by which tables
 * built from the tree can tell that they are out of date. Page, online flag and refresh calls run
 * recursively through GetKinder, and memory demands are booked with the host as one exchange, all
 * or nothing.
 */
#include "framework/uparabasis.h"

#include "framework/data.h"
#include "framework/umodul.h"
#include "framework/umeldung.h"
#include "framework/ustrings.h"

namespace fw {
namespace {

// One demand pair and the memory it is booked in.
struct TPaar {
    bool Flash;
    bool Flash2;
    std::uint16_t Groesse;
    std::int32_t Anzahl;
    bool nimmtTeil() const { return Groesse != 0 && Anzahl != 0; }
};

// The pairs in booking order: FLASH, RAM, FLASH_2.
std::vector<TPaar> paare(const TRessourcen& r) {
    return {{true, false, r.FlashGroesse, r.FlashAnzahl},
            {false, false, r.RamGroesse, r.RamAnzahl},
            {true, true, r.Flash2Groesse, r.Flash2Anzahl}};
}

void buchen(KivoWnd host, const TPaar& p, bool freigeben) {
    // A negative count gives back what the same positive count had booked.
    RessourceAnfordern(host, p.Flash, p.Groesse, freigeben ? -p.Anzahl : p.Anzahl, p.Flash2);
}

} // namespace

std::vector<TRegisterEintrag>& BasisParamRegister() {
    // Created on first use, so entries made during static initialisation already find it.
    static std::vector<TRegisterEintrag> reg;
    return reg;
}

TBasisParam* EintragVonPNummer(std::int32_t PNr) {
    const auto& reg = BasisParamRegister();
    if (PNr < 0 || static_cast<std::size_t>(PNr) >= reg.size()) return nullptr;
    return reg[static_cast<std::size_t>(PNr)].Eintrag;
}

void ParameterbaumGeaendert() { ++Daten().BaumStand; }
std::uint64_t ParameterbaumStand() { return Daten().BaumStand; }

TBasisParam* EintragVonName(const std::string& Name) {
    // The earliest entry made wins when names repeat; emptied slots are skipped.
    for (const TRegisterEintrag& e : BasisParamRegister())
        if (e.Eintrag && NameGleich(e.Name, Name)) return e.Eintrag;
    return nullptr;
}

TBasisParam::TBasisParam(std::string Name_, std::string Bezeichnung_, std::uint8_t Bearbeitungsart_)
    : Name(std::move(Name_)), Registerseite(LadeString(10000)), Bezeichnung(std::move(Bezeichnung_)),
      Bearbeitungsart(Bearbeitungsart_), modul_(AktuellesModul) {
    auto& reg = BasisParamRegister();
    // Uses the member Name, because the parameter Name_ has already been moved from.
    reg.push_back({Name, this});
    PNummer = static_cast<std::int32_t>(reg.size() - 1);
    ParameterbaumGeaendert();
}

TBasisParam::~TBasisParam() {
    ParameterbaumGeaendert();
    auto& reg = BasisParamRegister();
    // Clears the slot only if it still refers to this entry.
    if (PNummer >= 0 && static_cast<std::size_t>(PNummer) < reg.size() &&
        reg[static_cast<std::size_t>(PNummer)].Eintrag == this)
        reg[static_cast<std::size_t>(PNummer)] = TRegisterEintrag{};
}

std::string TBasisParam::GetInhalt() { return {}; }
TParamListe TBasisParam::GetKinder() { return {}; }
void TBasisParam::SetInhalt(const std::string&) {}

void TBasisParam::SetRegisterseite(const std::string& Text) {
    Registerseite = Text;
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->SetRegisterseite(Text);
}

TRessourcen TBasisParam::GetRessourcenBedarf(const std::string& Inhalt) {
    TRessourcen bedarf;
    if (OnRessourcen) OnRessourcen(Inhalt, bedarf);
    return bedarf;
}

// True means the new demand is booked, or that DllBesitzerFragen said no and nothing was booked.
// False comes with a message after a refusal, and without one for an entry that is not relevant.
// Ressourcen itself is not changed here.
bool TBasisParam::RessourcenPruefen(const TRessourcen& Bedarf) {
    if (!RessourcenRelevant) return false;
    const KivoWnd host = HostFensterSuchen();
    if (!DllBesitzerFragen(host)) return true;

    const std::vector<TPaar> alt = paare(Ressourcen);
    const std::vector<TPaar> neu = paare(Bedarf);
    // The old demand is released first so that its memory counts for the new one: with 1 unit
    // free, going from 4 to 5 units of equal size can succeed.
    for (const TPaar& p : alt)
        if (p.nimmtTeil()) buchen(host, p, true);

    bool alleGewaehrt = true;
    std::vector<bool> gewaehrt(neu.size(), true);
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (!neu[i].nimmtTeil()) continue;
        gewaehrt[i] = RessourceAnfordern(host, neu[i].Flash, neu[i].Groesse, neu[i].Anzahl,
                                         neu[i].Flash2);
        alleGewaehrt = alleGewaehrt && gewaehrt[i];
    }
    if (alleGewaehrt) return true;

    // After a refusal only the granted pairs are given back, then the old demand is booked again,
    // which restores the state before the call.
    for (std::size_t i = 0; i < neu.size(); ++i)
        if (neu[i].nimmtTeil() && gewaehrt[i]) buchen(host, neu[i], true);
    for (const TPaar& p : alt)
        if (p.nimmtTeil()) buchen(host, p, false);
    MeldungZeigen(LadeString(10031));
    return false;
}

bool TBasisParam::GetSichtbar() { return Sichtbar; }
void TBasisParam::SetSichtbar(bool Wert) { Sichtbar = Wert; }
std::string TBasisParam::GetBezeichnung() { return Bezeichnung; }

void TBasisParam::SetOnlineGeaendert(bool Wert) {
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->SetOnlineGeaendert(Wert);
}

bool TBasisParam::GetOnlineGeaendert() {
    for (TBasisParam* kind : GetKinder())
        if (kind && kind->GetOnlineGeaendert()) return true;
    return false;
}

std::string TBasisParam::InhaltZuText(const std::string& Inhalt) { return Inhalt; }
std::string TBasisParam::TextZuInhalt(const std::string& Text) { return Text; }

void TBasisParam::Aktualisieren() {
    // Setting the content to itself runs the derived class's SetInhalt again; the base version
    // does nothing.
    if (RessourcenRelevant) SetInhalt(GetInhalt());
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->Aktualisieren();
}

void TBasisParam::ChangeEinheit(int, int) {}

std::string InhaltAlsText(TBasisParam& Eintrag) { return Eintrag.InhaltZuText(Eintrag.GetInhalt()); }

void InhaltAusTextSetzen(TBasisParam& Eintrag, const std::string& Text) {
    Eintrag.SetInhalt(Eintrag.TextZuInhalt(Text));
}

} // namespace fw
