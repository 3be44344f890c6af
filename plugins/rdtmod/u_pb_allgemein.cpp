/*
 * Decides whether the transmission is active and passes that on to the other blocks. The
 * constructor creates the items the edition's record has and hooks callbacks to the connection
 * type and the channel. A new connection type first runs through AnschlusstypPruefen, which may
 * reset the channel, then through AnschlusstypGesetzt, which sets block visibility and the
 * channel's criteria. A new channel goes through ImportGesetzt. Both ask IstAktiv and call the
 * module, so the block must belong to a TDfueModul before its callbacks run. Items the edition
 * lacks stay null and are tested before use.
 */
#include "plugins/rdtmod/u_pb_allgemein.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/u_texte.h"

#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"
#include "framework/urefparameter.h"

namespace rdtmod {

// Replaces the whole list, and serves the DFUE block too when the channel import lives there.
void SerKanalKriterienSetzen(fw::TImportParameter& Import) {
    Import.MoeglicheInhalte = {"Datentyp=7", "Art=6", "Prot=DFUE"};
}

TPB_Allgemein::TPB_Allgemein(const TRdtEdition& Edition)
    : fw::TParameterBlock("ALLGEMEIN", Text(2), fw::BearbeitungKeine), edition_(Edition) {
    const TRdtEdition& e = edition_;
    if (HatItem(e.Allgemein, "Anschlusstyp")) {
        Anschlusstyp = std::make_unique<fw::TAufzaehlParameter>(Name + ".ANSCHLUSSTYP", Text(118), "Allgemein",
                                                                "Anschlusstyp", "Inhalt");
        Anschlusstyp->HilfeKontext = 12;
        // Builds the entries "0" to "3" with texts 119 to 122; AnschlusstypGesetzt compares
        // against these values as text.
        for (int i = 0; i < 4; ++i) Anschlusstyp->WertHinzufuegen(std::to_string(i) + "=" + Text(119 + i));
        // The check compares the old content with the new text, so it has to run before the value
        // is stored; the second callback works on the stored value.
        Anschlusstyp->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) { AnschlusstypPruefen(t, abgelehnt); };
        Anschlusstyp->OnInhaltGesetzt = [this](const std::string&) { AnschlusstypGesetzt(); };
    }
    if (e.Import == TImportOrt::Allgemein) {
        ImpSerKanal = std::make_unique<fw::TImportParameter>("Imp_SerKanal", Text(89), "DFUE", "ImpSerKanal", "Inhalt");
        if (Anschlusstyp) {
            ImpSerKanal->HilfeKontext = 12;
            // A wide start setting for a hidden item: AnschlusstypGesetzt narrows the criteria and
            // shows the item once a type is known.
            ImpSerKanal->MoeglicheInhalte = {"Datentyp=7", "Art=6,10", "Prot=DFUE"};
            ImpSerKanal->SetSichtbar(false);
        } else {
            ImpSerKanal->HilfeKontext = 5;
            SerKanalKriterienSetzen(*ImpSerKanal);
        }
        ImpSerKanal->OnInhaltGesetzt = [this](const std::string&) { ImportGesetzt(); };
    }
    // Called at one of two places, before or after the bus identifier, depending on whether the
    // edition shows the item. GetKinder keeps the same order.
    auto testInstanz = [&] {
        if (!HatItem(e.Allgemein, "TestInstanz")) return;
        TestInstanz = std::make_unique<fw::TRefParameter>(Name + ".TEST_INSTANZ", Text(e.Nummern.TestInstanz),
                                                          "Allgemein", "TestInstanz", "Inhalt");
        TestInstanz->HilfeKontext = e.TestInstanzSichtbar ? 16 : 5;
        TestInstanz->SetSichtbar(e.TestInstanzSichtbar);
    };
    if (!e.TestInstanzSichtbar) testInstanz();
    Buskennung = std::make_unique<fw::TParameter>(Name + ".BUSKENNUNG", Text(3), fw::BearbeitungEdit, "Allgemein",
                                                  "Buskennung", "Inhalt");
    Buskennung->HilfeKontext = 2;
    if (e.TestInstanzSichtbar) testInstanz();
    if (HatItem(e.Allgemein, "LedsAnsteuern")) {
        LedsAnsteuern = std::make_unique<fw::TJaNeinParameter>(Name + ".LEDS_ANSTEUERN", Text(117), "Allgemein",
                                                               "LedsAnsteuern", "Inhalt");
        LedsAnsteuern->HilfeKontext = 5;
        LedsAnsteuern->SetSichtbar(false);
    }
}

TPB_Allgemein::~TPB_Allgemein() = default;

fw::TParamListe TPB_Allgemein::GetKinder() {
    fw::TParamListe kinder;
    // Either item may be missing in an edition, so null pointers are filtered out of the list.
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{Anschlusstyp.get(), ImpSerKanal.get()})
        if (p) kinder.push_back(p);
    if (TestInstanz && !edition_.TestInstanzSichtbar) kinder.push_back(TestInstanz.get());
    kinder.push_back(Buskennung.get());
    if (TestInstanz && edition_.TestInstanzSichtbar) kinder.push_back(TestInstanz.get());
    if (LedsAnsteuern) kinder.push_back(LedsAnsteuern.get());
    return kinder;
}

// With Verknuepft a linked channel is enough. With Anschlusstyp the type must also differ from
// "0", so type "1" without a link is not active, and neither is a link with type "0". A missing
// import item counts as not linked.
bool TPB_Allgemein::IstAktiv() {
    switch (edition_.Aktiv) {
    case TAktivRegel::Immer: return true;
    case TAktivRegel::Verknuepft: return ImpSerKanal && ImpSerKanal->IstVerknuepft();
    case TAktivRegel::Anschlusstyp:
        return ImpSerKanal && Anschlusstyp && Anschlusstyp->GetInhalt() != "0" && ImpSerKanal->IstVerknuepft();
    }
    return false;
}

// Leaves the refusal flag alone; its one effect is to reset the channel when the type changes.
void TPB_Allgemein::AnschlusstypPruefen(const std::string& Text_, bool&) {
    // Only a value the item takes is a change; a refused text keeps the link.
    std::int64_t alt = 0, neu = 0;
    // Text that is no number, a value outside 0 to 255 or the value already set ends the check
    // here, so the channel is kept.
    if (!fw::TextZuInt64(Anschlusstyp->GetInhalt(), alt) || !fw::TextZuInt64(Text_, neu) || neu < 0 || neu > 255 ||
        neu == alt)
        return;
    // Types 1 and 2 use the same channel criteria, so switching between them keeps the channel. A
    // change from 1 to 3 asks for another kind of channel and resets it to "0.0.0".
    const bool wechsel12 = (alt == 1 && neu == 2) || (alt == 2 && neu == 1);
    if (!wechsel12 && ImpSerKanal) ImpSerKanal->SetInhalt("0.0.0");
}

void TPB_Allgemein::AnschlusstypGesetzt() {
    // Taken from the type already stored and the current link, then applied to the other blocks
    // and the bus identifier alike.
    const bool aktiv = IstAktiv();
    DfueModul(Modul()).BloeckeFreigeben(aktiv);
    Buskennung->SetSichtbar(aktiv);
    if (!ImpSerKanal) return;
    const std::string typ = Anschlusstyp ? Anschlusstyp->GetInhalt() : "0";
    ImpSerKanal->SetSichtbar(true);
    // The list is rebuilt from its first entry each time, so criteria of the previous type do not
    // pile up. Type "3" gives "Datentyp=7" and "Art=10"; any type other than 1 to 3 hides the item
    // again.
    ImpSerKanal->MoeglicheInhalte = {"Datentyp=7"};
    if (typ == "3") {
        ImpSerKanal->MoeglicheInhalte.push_back("Art=10");
    } else if (typ == "1" || typ == "2") {
        ImpSerKanal->MoeglicheInhalte.push_back("Art=6");
        ImpSerKanal->MoeglicheInhalte.push_back("Prot=DFUE");
    } else {
        ImpSerKanal->SetSichtbar(false);
    }
    // Comes last and is needed even if the active state stays the same: a change from type 1 to 2
    // swaps the dialling items for the null modem items within DFUE.
    DfueModul(Modul()).SichtbarkeitAktualisieren();
}

// The link affects whole blocks and the bus identifier, not the criteria, so these are left as
// they are.
void TPB_Allgemein::ImportGesetzt() {
    const bool aktiv = IstAktiv();
    DfueModul(Modul()).BloeckeFreigeben(aktiv);
    Buskennung->SetSichtbar(aktiv);
}

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // Editions without a connection type skip this step and get their block visibility from
    // ImportGesetzt alone. With a type, the second call finds the same state and changes nothing.
    if (Anschlusstyp) AnschlusstypGesetzt();
    ImportGesetzt();
}

} // namespace rdtmod
