// Two base-system modules of different editions in one process: each part
// belongs to the module that made it, and an edit of one module changes that
// module alone.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/u_pb_com2.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_po_sysmanager.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/u_druckblock.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"
#include "framework/uparamobjekt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace basis;

std::unique_ptr<fw::TModul> machen(const char* Deliverable) {
    auto m = fw::FamilienModul(Familie(), *fw::DeliverableNachName(Deliverables, Deliverable),
                               {StringsEnglisch, StringsEnglischAnzahl}, DeliverableErzeugen);
    m->Aufloesen();
    m->StrukturGeaendert = false;
    return m;
}

void jedesEntry(fw::TModul& Modul, const std::function<void(fw::TBasisParam&)>& Besuch) {
    std::function<void(fw::TBasisParam*)> gehen = [&](fw::TBasisParam* e) {
        Besuch(*e);
        for (fw::TBasisParam* k : e->GetKinder()) gehen(k);
    };
    for (fw::TBasisParam* e : Modul.GetParameterListe()) gehen(e);
}

// Every entry with its content and visibility (no captions: the string table
// is the last module's).
std::string zustand(fw::TModul& Modul, bool MitSichtbarkeit = true) {
    std::string out;
    jedesEntry(Modul, [&](fw::TBasisParam& e) {
        out += e.Name + "=" + e.GetInhalt() + (!MitSichtbarkeit || e.GetSichtbar() ? "" : " (hidden)") + "\n";
    });
    return out;
}

// Every entry, every bound record and every print block belongs to Modul.
void gehoertZu(fw::TModul& Modul) {
    jedesEntry(Modul, [&](fw::TBasisParam& e) {
        EXPECT_EQ(e.Modul(), &Modul) << e.Name;
        if (auto* p = dynamic_cast<fw::TParameter*>(&e); p && p->Objekt) {
            EXPECT_EQ(p->Objekt->Modul(), &Modul) << e.Name << " bound to " << p->Objekt->Name;
        }
    });
    for (fw::TParamObjekt* o : Modul.GetObjektListe()) EXPECT_EQ(o->Modul(), &Modul) << o->Name;
    for (const auto& d : Modul.GetDruckbloecke(1)) {
        EXPECT_EQ(d->Modul(), &Modul);
        if (d->Block) {
            EXPECT_EQ(d->Block->Modul(), &Modul) << d->Block->Name;
        }
    }
}

fw::TBasisParam& eintrag(fw::TModul& Modul, const std::string& Name) {
    fw::TBasisParam* p = Modul.SucheParameter(Name);
    if (!p) throw std::runtime_error("no entry " + Name);
    return *p;
}

void setzen(fw::TModul& Modul, const std::string& Name, const std::string& Text) {
    eintrag(Modul, Name).SetInhalt(Text);
    ASSERT_EQ(eintrag(Modul, Name).GetInhalt(), Text) << Name;
}

TEST(ZweiModule, EachModuleKeepsItsPartsValuesAndChanges) {
    auto a = machen("basis_411_e");
    const std::string a0 = zustand(*a);
    auto b = machen("basis_304_e");
    const std::string b0 = zustand(*b);
    // The editions differ, and making the second module left the first alone.
    EXPECT_NE(a0, b0);
    EXPECT_EQ(zustand(*a), a0);

    // An interface switched on in one module marks the structure of that
    // module only, though the other one was made last; switched off in the
    // other one, it hides that module's block only.
    setzen(*a, "SCHNITTSTELLEN.VORHANDEN", "1");
    EXPECT_TRUE(a->StrukturGeaendert);
    EXPECT_FALSE(b->StrukturGeaendert);
    EXPECT_EQ(eintrag(*b, "SCHNITTSTELLEN.VORHANDEN").GetInhalt(), "0");
    EXPECT_EQ(zustand(*b), b0);
    setzen(*b, "SCHNITTSTELLEN.VORHANDEN", "0");
    EXPECT_TRUE(b->StrukturGeaendert);
    EXPECT_TRUE(eintrag(*a, "TCPIP").GetSichtbar());
    EXPECT_FALSE(eintrag(*b, "TCPIP").GetSichtbar());
    const std::string a1 = zustand(*a);

    // The other module's interface offers its export, and only its own.
    const auto com2 = [](fw::TModul& m) {
        return SystemModul(&m).Com2Block->ExpRefCOM2->Kriterien.GetWert("vorhanden");
    };
    const std::string com2A = com2(*a);
    setzen(*b, "SCHNITTSTELLEN.COM2_VORHANDEN", "1");
    setzen(*b, "SCHNITTSTELLEN.COM2_VORHANDEN", "0");
    EXPECT_TRUE(b->StrukturGeaendert);
    EXPECT_EQ(com2(*b), "0");
    EXPECT_EQ(com2(*a), com2A);
    EXPECT_EQ(zustand(*a), a1);

    // A board replaced in the first module binds the whole module again:
    // its entries stay on its own records.
    a->StrukturGeaendert = false;
    b->StrukturGeaendert = false;
    auto& systemA = SystemModul(a.get());
    systemA.SysManager->SucheItem("KartenIdentNr3")->SetAttribut("Inhalt", "49");
    systemA.KarteSetzen(3, "49");
    systemA.Karte(3)->KanalSetzen(2, 2);
    EXPECT_NE(systemA.KanalObjektSuchen(3, 2), nullptr);
    EXPECT_EQ(SystemModul(b.get()).KanalObjektSuchen(3, 2), nullptr);
    EXPECT_FALSE(b->StrukturGeaendert);
    gehoertZu(*a);
    gehoertZu(*b);
    EXPECT_EQ(eintrag(*a, "SCHNITTSTELLEN.VORHANDEN").GetInhalt(), "1");
    EXPECT_EQ(eintrag(*b, "SCHNITTSTELLEN.VORHANDEN").GetInhalt(), "0");

    // Each module's image carries its own values: read into a fresh module
    // of its edition, it gives that module's entries back.
    const auto bild = [](fw::TModul& m) {
        std::string puffer(static_cast<std::size_t>(m.GetBinaerLaenge(false)), '\0');
        m.GetBinaerdaten(puffer.data(), static_cast<std::int64_t>(puffer.size()), false);
        return puffer;
    };
    const std::string bildB = bild(*b);
    const std::string zustandB = zustand(*b, false);
    auto b2 = machen("basis_304_e");
    ASSERT_TRUE(b2->SetBinaerdaten(bildB.data(), static_cast<std::int64_t>(bildB.size())));
    EXPECT_EQ(zustand(*b2, false), zustandB);
    EXPECT_EQ(eintrag(*b2, "SCHNITTSTELLEN.VORHANDEN").GetInhalt(), "0");
    gehoertZu(*b2);
}

// A module's accessor refuses a part made outside it instead of casting.
TEST(ZweiModule, TheModuleOfAPartIsChecked) {
    EXPECT_THROW(SystemModul(nullptr), std::logic_error);
}

} // namespace
