#pragma once
// The module object of the base system: its six records, the eight board-slot
// blocks, the system blocks and the channel objects of the configured channels.

#include "framework/umodul.h"
#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace basis {

class TPO_SysManager;
class TPO_Timecron;
class TPO_DSfGConfig;
class TPO_DisplayService;
class TPO_COM2;
class TPO_TCPIP;
class TPO_EAKanal;
class TPB_EAKarte;
class TPB_DSfG;
class TPB_LedsUndSchalter;
class TPB_ZeitSynch;
class TPB_Sonstiges;
class TPB_COM2;
class TPB_TCPIP;
class TPB_Schnittstellen;
class TPB_GPRS;
struct TBasisEdition;

class TSystemModul : public fw::TModul {
public:
    explicit TSystemModul(const TBasisEdition& Edition);
    ~TSystemModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool NeuesObjektAusBinaer(fw::TStream& Stream) override;
    void SetGeladen(bool Wert) override;
    std::string GetSektionsPrefix() override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    std::string GetModulBezeichnung() override;
    void Aktualisieren() override;
    void GetEAKarten(std::uint8_t* Puffer, std::int32_t Laenge) override;
    void GetDSfGAdressen(std::uint8_t* Puffer, std::int32_t Laenge) override;
    void GetSchnittstellenInfo(bool& DSfGBus, bool& Com2, bool& TcpIp) override;

    // Channel objects.
    TPO_EAKanal* KanalObjektErzeugen(int Typ, int Karte, int Kanal);
    TPO_EAKanal* KanalObjektSuchen(int Karte, int Kanal);
    void KanalObjektLoeschen(int Karte, int Kanal);
    int KanaltypIndex(int Karte, int Kanal);

    // Replaces the block of a slot by the block class of a board code.
    void KarteSetzen(int Platz, const std::string& Code);
    void KanaeleBereinigen();

    // Forwarding between the blocks.
    void ZeitsyncFensterSetzen(const std::string& Abrechnungsintervall);
    void Com2Anzeigen(bool Vorhanden);
    void TcpIpAnzeigen(bool Vorhanden);
    void DSfGBusAnzeigen(bool Vorhanden);
    bool Com2Vorhanden();
    bool DSfGBusVorhanden();
    bool TcpIpVorhanden();

    TPB_EAKarte* Karte(int Platz) const;
    TPB_DSfG* DSfGBlock() const { return DSfG.get(); }

    std::vector<std::unique_ptr<TPO_EAKanal>> Kanaele;
    std::unique_ptr<TPO_SysManager> SysManager;
    std::unique_ptr<TPO_Timecron> Timecron;
    std::unique_ptr<TPO_DSfGConfig> DSfGConfig;
    std::unique_ptr<TPO_DisplayService> DisplayService;
    std::unique_ptr<TPO_COM2> Com2;
    std::unique_ptr<TPO_TCPIP> TcpIp;
    std::array<std::unique_ptr<TPB_EAKarte>, 8> Karten;
    std::unique_ptr<TPB_DSfG> DSfG;
    std::unique_ptr<TPB_LedsUndSchalter> LedsUndSchalter;
    std::unique_ptr<TPB_ZeitSynch> ZeitSynch;
    std::unique_ptr<TPB_Sonstiges> Sonstiges;
    std::unique_ptr<TPB_COM2> Com2Block;
    std::unique_ptr<TPB_TCPIP> TcpIpBlock;
    std::unique_ptr<TPB_Schnittstellen> Schnittstellen;
    std::unique_ptr<TPB_GPRS> Gprs;

private:
    const TBasisEdition& edition_;
    bool kanalImBereich(int Karte, int Kanal, const std::string& Herkunft) const;
};

// The module Modul (a part's Modul()) as the blocks reach it; throws for none
// or another kind.
TSystemModul& SystemModul(fw::TModul* Modul);

// The module of a deliverable (KIVO_FAMILIE) with its edition, its string
// table set: the base system's framework profile first.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TBasisEdition& Edition, const fw::TDeliverable& Deliverable);
// The module of a descriptor made in process: the string table of its
// language set first.
std::unique_ptr<fw::TModul> SystemModulErzeugen(const TBasisEdition& Edition, fw::TSprache Sprache,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace basis
