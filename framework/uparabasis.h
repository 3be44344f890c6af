#pragma once
// The base of every entry of the parameter tree (parameters and blocks) and the
// registry of all entries, whose index is the P-number the host uses.

#include "framework/ulisten.h"
#include "framework/uparamitem.h"
#include "framework/uressourcen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

class TModul;
class TStream;

// Edit kinds.
enum : std::uint8_t {
    BearbeitungKeine = 0,
    BearbeitungEdit = 1,
    BearbeitungDialog = 2,
    BearbeitungListe = 3,
    BearbeitungImport = 4,
    BearbeitungReferenz = 5,
    BearbeitungNurLesen = 6,
};

class TBasisParam;
using TParamListe = std::vector<TBasisParam*>;

using TDialogEreignis = std::function<bool(bool NurLesen)>;
using TRessourcenEreignis = std::function<void(const std::string& Inhalt, TRessourcen& Bedarf)>;

class TBasisParam {
public:
    TBasisParam(std::string Name, std::string Bezeichnung, std::uint8_t Bearbeitungsart);
    virtual ~TBasisParam();
    TBasisParam(const TBasisParam&) = delete;
    TBasisParam& operator=(const TBasisParam&) = delete;

    std::string Name;
    std::int32_t PNummer = -1;
    std::string Registerseite;
    std::string Bezeichnung;
    std::uint8_t Bearbeitungsart = 0;
    TDialogEreignis OnDialog;
    // Possible contents in content form (for import parameters: criteria lines).
    TStringListe MoeglicheInhalte;
    bool RessourcenRelevant = false;
    TRessourcen Ressourcen;
    std::int32_t HilfeKontext = 0;
    std::int32_t Expanded = 1;
    TRessourcenEreignis OnRessourcen;

    virtual std::string GetInhalt();
    // A new list of the children in display order; the caller does not own them.
    virtual TParamListe GetKinder();
    virtual void SetInhalt(const std::string& Text);
    virtual void SetRegisterseite(const std::string& Text);
    virtual bool GetZugriffsflag(int Bit) = 0;
    virtual void SetZugriffsflag(int Bit, bool Wert) = 0;
    virtual TRessourcen GetRessourcenBedarf(const std::string& Inhalt);
    virtual bool RessourcenPruefen(const TRessourcen& Bedarf);
    virtual bool GetSichtbar();
    virtual void SetSichtbar(bool Wert);
    virtual std::string GetBezeichnung();
    virtual void SetOnlineGeaendert(bool Wert);
    virtual bool GetOnlineGeaendert();
    virtual std::string InhaltZuText(const std::string& Inhalt);
    virtual std::string TextZuInhalt(const std::string& Text);
    virtual void Aufloesen() = 0;
    virtual void Aktualisieren();
    virtual std::string GetDPBezeichnung(std::uint16_t DPId) = 0;
    virtual void SchreibeOnlineBinaer(TStream& Stream) = 0;
    virtual std::uint16_t GetOnlineLaenge() = 0;
    virtual void ChangeEinheit(int AlteEinheit, int NeueEinheit);
    virtual TBasisParam* SucheNachName(const std::string& Name) = 0;

    std::int32_t GetHilfeKontext() const { return HilfeKontext; }
    std::int32_t GetExpanded() const { return Expanded; }
    void SetExpanded(std::int32_t Wert) { Expanded = Wert; }
    // The module the entry was made for (null: made outside a module).
    TModul* Modul() const { return modul_; }

protected:
    bool Sichtbar = true;

private:
    TModul* modul_;
};

// GetInhalt, then InhaltZuText.
std::string InhaltAlsText(TBasisParam& Eintrag);
// TextZuInhalt, then SetInhalt.
void InhaltAusTextSetzen(TBasisParam& Eintrag, const std::string& Text);

// The registry: (name, entry) pairs in construction order; a destroyed entry
// leaves an empty pair. Never shrinks, so P-numbers stay valid.
struct TRegisterEintrag {
    std::string Name;
    TBasisParam* Eintrag = nullptr;
};
std::vector<TRegisterEintrag>& BasisParamRegister();

// Marks that entries were made, freed, taken out of the registry or bound
// again; tables built by walking the tree compare ParameterbaumStand with the
// value they were made at.
void ParameterbaumGeaendert();
std::uint64_t ParameterbaumStand();

// The entry of a P-number; null for a number not listed or an emptied slot.
TBasisParam* EintragVonPNummer(std::int32_t PNr);
// The first entry whose registered name equals Name without regard to case.
TBasisParam* EintragVonName(const std::string& Name);

} // namespace fw
