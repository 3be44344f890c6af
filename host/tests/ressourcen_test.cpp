// Memory budgets, the plug-in messages and the single-instance lock.
#include "Testumgebung.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/instancelock.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace host;
using hosttest::HostTest;

namespace {

class RessourcenTest : public HostTest {
protected:
    void Oeffnen(const std::string& extra = "") {
        Starten(hosttest::Katalog("", extra));
        Datei->Dateiname = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
        ASSERT_TRUE(Datei->Oeffnen());
    }
    std::intptr_t Senden(std::uint16_t msg, std::uintptr_t w, std::intptr_t l) {
        return KivoSendMessage(Anwendungsfenster(), msg, w, l);
    }
    TDLLParameter* Param(const char* modul, const std::string& bez) {
        for (auto& p : Datei->ModulMitName(modul)->Parameter) {
            if (p->Bezeichnung() == bez) return p.get();
            for (auto& k : p->Kinder)
                if (k->Bezeichnung() == bez) return k.get();
        }
        return nullptr;
    }
};

} // namespace

TEST_F(RessourcenTest, ArchivRechnerPreiseUndBuchungen) {
    Oeffnen();
    TRessourcen& r = *Datei->Ressourcen;
    ASSERT_NE(r.SpeicherArchiv, nullptr);
    std::int32_t ram = 0, flash = 0;
    r.Bedarf(1, 20, 10, ram, flash);
    EXPECT_EQ(ram, 464);
    EXPECT_EQ(flash, 0);
    r.Bedarf(1, 681, 1, ram, flash);
    EXPECT_EQ(ram, 1500);
    r.Bedarf(1, 20, 0, ram, flash);  // the calculator cannot price it: no demand
    EXPECT_EQ(ram, 0);
    r.Bedarf(1, 20, -10, ram, flash);  // a release
    EXPECT_EQ(ram, -464);
    r.Bedarf(1, -20, -10, ram, flash);  // both negative books
    EXPECT_EQ(ram, 464);

    // RAM budget 2000: the first 1500 fits, the second does not.
    const auto& id = Nachrichten();
    EXPECT_EQ(Senden(id.RessourceRam, 681, 1), 111);
    EXPECT_EQ(r.FreiRam, 500);
    EXPECT_EQ(Senden(id.RessourceRam, 681, 1), 222);
    EXPECT_EQ(r.FreiRam, 500);
    // Only the low 16 bits of wParam count, as an unsigned size.
    EXPECT_EQ(Senden(id.RessourceRam, 0x10000 + 681, -1), 111);
    EXPECT_EQ(r.FreiRam, 2000);
    // A record of 32768 bytes is a demand, not a release: refused, nothing changes.
    EXPECT_EQ(Senden(id.RessourceRam, 32768, 1), 222);
    EXPECT_EQ(r.FreiRam, 2000);
    EXPECT_EQ(Senden(id.RessourceRam, 681, 1), 111);
    EXPECT_EQ(Senden(id.RessourceRam, 681, 1), 222);
    EXPECT_EQ(Senden(id.RessourceRam, 681, -1), 111);
    // A second-flash demand fits only when it is 0: that budget is 0 with FLASH set.
    EXPECT_EQ(r.BudgetFlash2, 0);
    EXPECT_EQ(Senden(id.RessourceFlash2, 20, 10), 222);
}

TEST_F(RessourcenTest, PluginBuchtUeberDenNachrichtenBus) {
    Oeffnen();
    Param("TBASIS", "Eintragsgröße")->SetInhalt("681");
    TDLLParameter* anzahl = Param("TBASIS", "Anzahl Einträge");
    anzahl->SetInhalt("1");
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("BUCHUNG"), "111");
    EXPECT_EQ(Datei->Ressourcen->FreiRam, 500);
    anzahl->SetInhalt("2");  // 2194 bytes do not fit: refused, the old booking stays
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("BUCHUNG"), "222");
    EXPECT_EQ(anzahl->Inhalt(), "1");
    EXPECT_EQ(Datei->Ressourcen->FreiRam, 500);
    // While a container is read the owner question is refused: nothing is booked.
    Datei->BinaerLesenAktiv = true;
    anzahl->SetInhalt("5");
    EXPECT_EQ(Datei->Ressourcen->FreiRam, 500);
    EXPECT_EQ(Senden(Nachrichten().DllOwner, 0, 12345), 222);
}

TEST_F(RessourcenTest, BesitzerEinheitenIdsUndIec) {
    Oeffnen();
    const auto& id = Nachrichten();
    const auto handle = reinterpret_cast<std::intptr_t>(Datei->ModulMitName("TUMW")->InstanzHandle());
    EXPECT_EQ(Senden(id.DllOwner, 0, handle), 111);
    EXPECT_EQ(Senden(id.DllOwner, 0, handle + 1), 222);
    // A unit change reaches every module, the sender too, before the send returns.
    Param("TBASIS", "Einheit")->SetInhalt("8");
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("EMPFANGEN"), "E7>8;");
    EXPECT_EQ(Datei->ModulMitName("TUMW")->ParamInhaltVonName("EMPFANGEN"), "E7>8;");
    // Export renumbering: old id in the high word, new in the low word.
    for (auto& p : Datei->ModulMitName("TUMW")->Parameter)
        if (p->Bezeichnung() == "Faktor") p->SetInhalt("7");
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("EMPFANGEN"), "E7>8;X6:20>7;");
    Senden(id.ChangeExportDPIdFest, 1, static_cast<std::intptr_t>((30001u << 16) | 7u));
    EXPECT_EQ(Datei->ModulMitName("TUMW")->ParamInhaltVonName("EMPFANGEN"), "E7>8;X6:20>7;F1:30001>7;");
    EXPECT_EQ(Senden(id.IECObjektAdr, 1, 12), 1012);
    EXPECT_EQ(Senden(id.IECStationAdr, 1, 12), 2012);
    EXPECT_EQ(Senden(id.IECObjektAdr, 6, 12), 0);  // the converter lacks GetIECInfo
    EXPECT_EQ(Senden(id.IECObjektAdr, 99, 12), 0);
}

// 0 is no unit: a change to or from it reaches no module, from a plug-in's message
// as from the file's unit choices.
TEST_F(RessourcenTest, EineEinheitNullErreichtKeinModul) {
    Oeffnen();
    const auto& id = Nachrichten();
    for (const auto& [alt, neu] : {std::pair{0, 8}, std::pair{7, 0}, std::pair{0, 0}})
        EXPECT_EQ(Senden(id.ChangeEinheit, alt, neu), 0);
    Datei->EinheitAendern(0, 15);
    for (const char* m : {"TBASIS", "TUMW"}) EXPECT_EQ(Datei->ModulMitName(m)->ParamInhaltVonName("EMPFANGEN"), "") << m;
    Senden(id.ChangeEinheit, 7, 8);
    EXPECT_EQ(Datei->ModulMitName("TUMW")->ParamInhaltVonName("EMPFANGEN"), "E7>8;");
}

TEST_F(RessourcenTest, EinFehlerDerBearbeitungErreichtDasPluginNicht) {
    Oeffnen();
    std::vector<std::string> protokoll;
    UI().Protokoll = [&](const std::string& z) { protokoll.push_back(z); };
    UI().FensterAktualisieren = [](int, TDLLModul*) { throw std::runtime_error("Fenster weg"); };
    const auto& id = Nachrichten();
    EXPECT_EQ(Senden(id.ChangeEinheit, 7, 8), 0);
    ASSERT_EQ(protokoll.size(), 1u);
    EXPECT_NE(protokoll[0].find("Fenster weg"), std::string::npos) << protokoll[0];
    // Through a plug-in that sends while the host is inside its export call.
    UI().FensterAktualisieren = [](int, TDLLModul*) { throw 5; };
    EXPECT_NO_THROW(Param("TBASIS", "Einheit")->SetInhalt("8"));
    EXPECT_EQ(protokoll.size(), 2u);
}

TEST_F(RessourcenTest, OhneArchivBibliothekIstJederBedarfNull) {
    fs::remove(Programm() + "KivoArchivDLL.so");
    Oeffnen();
    ASSERT_FALSE(meldungen_.empty());
    EXPECT_EQ(meldungen_[0].Nummer, 54);
    EXPECT_NE(meldungen_[0].Text.find("KivoArchivDLL.so"), std::string::npos);
    EXPECT_EQ(Senden(Nachrichten().RessourceRam, 681, 100), 111);
    EXPECT_EQ(Datei->Ressourcen->FreiRam, 2000);
}

TEST_F(RessourcenTest, BudgetsAusDemKatalog) {
    Starten(hosttest::Katalog("", "Z_1.0_FLASH=\r\nZ_1.0_FLASH2=777\r\nZ_1.0_RAM=5\r\nW_1.0_RAM=viel\r\n"));
    TRessourcen& r = *Datei->Ressourcen;
    r.BudgetsLesen("Z", "1.0b");
    EXPECT_EQ(r.BudgetFlash, 0);
    EXPECT_EQ(r.FreiFlash2, 777);
    EXPECT_EQ(r.FreiRam, 5);
    EXPECT_THROW(r.BudgetsLesen("W", "1.0"), KonvertierungsFehler);
}

TEST_F(RessourcenTest, InstanzNachrichtUndEinzigeInstanz) {
    Starten(hosttest::Katalog());
    int wiederhergestellt = 0, beendet = 0;
    UI().Wiederherstellen = [&] { ++wiederhergestellt; };
    UI().Beenden = [&] { ++beendet; };
    std::uintptr_t zurueckW = 0;
    std::intptr_t zurueckL = 0;
    struct Antwort { std::uintptr_t* w; std::intptr_t* l; } a{&zurueckW, &zurueckL};
    const KivoWnd anderer = KivoCreateWindow("Fremd", 0,
        [](void* c, KivoWnd, std::uint32_t, std::uintptr_t w, std::intptr_t l) -> std::intptr_t {
            auto* x = static_cast<Antwort*>(c);
            *x->w = w;
            *x->l = l;
            return 0;
        }, &a);
    EXPECT_EQ(Senden(Nachrichten().Instanz, 1, static_cast<std::intptr_t>(anderer)), 0);
    EXPECT_EQ(wiederhergestellt, 1);
    EXPECT_EQ(zurueckW, 2u);
    EXPECT_EQ(zurueckL, static_cast<std::intptr_t>(Hauptfenster()));
    Senden(Nachrichten().Instanz, 2, 0);
    EXPECT_EQ(beendet, 1);
    KivoDestroyWindow(anderer);

    NachrichtenFreigeben();
    ASSERT_TRUE(NachrichtenRegistrieren(true, Pfad("")));
    platform::InstanceLock zweite(InstanzNachricht, Pfad(""));
    EXPECT_FALSE(zweite.owns());
    NachrichtenFreigeben();
    platform::InstanceLock danach(InstanzNachricht, Pfad(""));
    EXPECT_TRUE(danach.owns());
}
