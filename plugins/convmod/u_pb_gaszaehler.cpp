/*
 * Builds the gas meter's block from five sub-blocks and keeps their visibility, import criteria
 * and units in step with the encoder type, the linked inputs and the meter kind. TPB_Gaszaehler
 * owns the sub-blocks and passes calls on to them. TPB_GZEA holds most of the rules: its handlers
 * fire when an entry changes, and Aktualisieren replays them from the stored contents. A new QBMAX
 * is reported to the module, and GleichlaufWerteVorschlagen offers such a value to the synchronism
 * block after asking the user.
 */
#include "plugins/convmod/u_pb_gaszaehler.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_kennlinien.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"
#include "kit/FmModernDlg.h"
#include "platform/decimal.h"

namespace convmod {
namespace {

using E = TConvmodEdition;
using A = fw::TZeilenArt;
// The one object that the blocks built here store their items in, so item names must be unique
// across all the tables.
constexpr const char* kObjekt = "Gaszaehler";

// Shared by the general data, the I/O link, the synchronism block and the enclosing block. Their
// row names all follow this prefix and therefore must not clash.
constexpr const char* kBlock = "GASZAEHLER";

// General data in display order, Rang the creation order.
constexpr TParamZeile kAllgemein[] = {
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 3, .Rang = 1},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 3, .Rang = 2},
    {.Name = ".EICHJAHR", .Art = A::Param, .Bezeichnung = 31002, .Item = "Eichjahr", .Hilfe = 3, .Rang = 3},
    {.Name = ".AUFNEHMERTYP", .Art = A::Aufzaehl, .Bezeichnung = 31003, .Item = "Aufnehmertyp", .Hilfe = 3, .Rang = 5},
    {.Name = ".ZAEHLERGROESSE", .Art = A::Param, .Bezeichnung = 31004, .Item = "Zaehlergroesse", .Hilfe = 3, .Rang = 6},
    {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 3, .Rang = 7},
    {.Name = ".ZULASSUNG", .Art = A::Param, .Bezeichnung = 31005, .Item = "Zulassung", .Hilfe = 3, .Rang = 4},
};
// The meter kinds: each stored as its own text.
constexpr int kCoriolisArt = 31031;
// The last kind is offered only in editions with Corioliszaehler; the constructor of
// TPB_GZAllgemein filters it.
constexpr int kZaehlerarten[] = {TextUngueltig, 31026, 31027, 31028, 31029, 31030, kCoriolisArt};

// Synchronism monitoring.
constexpr TParamZeile kGleichlauf[] = {
    {.Name = ".SR_KABELBRUCH", .Art = A::Einheit, .Bezeichnung = 31021, .Item = "SR_Kabelbruch", .Einheit = 9,
     .Hilfe = 9},
    {.Name = ".SR_GLEICHLAUF", .Art = A::Einheit, .Bezeichnung = 31022, .Item = "SR_Gleichlauf", .Einheit = 9,
     .Hilfe = 9},
    {.Name = ".SR_WARNUNG", .Art = A::Einheit, .Bezeichnung = 31023, .Item = "SR_Warnung", .Einheit = 9, .Hilfe = 9},
    {.Name = ".SR_REUCKSETZEN", .Art = A::Einheit, .Bezeichnung = 31024, .Item = "SR_Ruecksetzen", .Einheit = 9,
     .Hilfe = 9},
};
// Per row the captions for volume and mass, then the units for both. Here the captions are 0
// because only the unit changes, from 9 as in kGleichlauf to 37.
constexpr TMasseZeile kGleichlaufMasse[] = {
    {".SR_KABELBRUCH", 0, 0, 9, 37}, {".SR_GLEICHLAUF", 0, 0, 9, 37}, {".SR_WARNUNG", 0, 0, 9, 37},
    {".SR_REUCKSETZEN", 0, 0, 9, 37}};

// The I/O link; the synchronism block sits among the parameters.
constexpr const char* kImpuls[] = {"Datentyp=7", "Art=7", "Gebertyp=0", "Einheit=9"};
// Names no encoder type; GebertypGesetzt adds that line once the type is known.
constexpr const char* kProtokoll[] = {"Datentyp=7", "Art=7", "Einheit=9"};
constexpr const char* kSchalter[] = {"Datentyp=4"};
// GebertypGesetzt and gebertypPruefen compare these numbers as text, "0" to "3"; a new type needs
// a branch there.
constexpr fw::TWertZeile kGebertypen[] = {{0, 31008}, {1, 31009}, {2, 31010}, {3, 31011}};
// Only the suffix; Gleichlauf puts kBlock in front of it to find the block.
constexpr const char* kSR = ".GLEICHLAUF";
// The digits-only switch follows the flow-relevance switch; without the
// encoder type it sits between the two pulse inputs.
constexpr TParamZeile nurEzwDigits(bool E::*Nur, bool E::*Ohne = nullptr) {
    // A function because the row stands at two places in kEA. The conditions exclude each other
    // through Gebertyp, so a build gets it at most once, with the same rank at either place.
    return {.Name = ".NUREZWDIGITS", .Art = A::JaNein, .Bezeichnung = 31016, .Item = "NurEzwDigits", .Hilfe = 25,
            .Rang = 3, .Nur = Nur, .Ohne = Ohne};
}
// Display order, Rang the creation order.
constexpr TParamZeile kEA[] = {
    {.Name = ".GEBERTYP", .Art = A::Aufzaehl, .Bezeichnung = 31007, .Item = "Gebertyp", .Hilfe = 25, .Rang = 8,
     .Werte = kGebertypen, .Nur = &E::Gebertyp},
    {.Name = ".IMP_GRPVP", .Art = A::Import, .Bezeichnung = 31012, .Item = "Imp_GrpVP", .Hilfe = 25, .Rang = 6,
     .Kriterien = kProtokoll, .Nur = &E::Gebertyp},
    {.Name = ".IMP_GRUPPE1", .Art = A::Import, .Bezeichnung = 31013, .Item = "ImpGruppe1", .Hilfe = 25, .Rang = 2,
     .Kriterien = kImpuls},
    nurEzwDigits(&E::Gleichlaufblock, &E::Gebertyp),
    {.Name = ".IMP_GRUPPE2", .Art = A::Import, .Bezeichnung = 31014, .Item = "ImpGruppe2", .Hilfe = 25, .Rang = 4,
     .Kriterien = kImpuls},
    {.Name = ".HF_ABRECHNUNGSRELEVANT", .Art = A::JaNein, .Bezeichnung = 31015, .Item = "HFIstAbrechnungsrelevant",
     .Hilfe = 25, .Rang = 7, .Nur = &E::Gebertyp},
    nurEzwDigits(&E::Gebertyp),
    {.Name = ".ABSCHALTDRUCK", .Art = A::Einheit, .Bezeichnung = 31017, .Item = "DruckAbschaltPlivex", .Einheit = 1,
     .Hilfe = 106, .Sichtbar = false, .Rang = 9, .Nur = &E::Abschaltdruck},
    {.Name = ".REVSCHALTER", .Art = A::Import, .Bezeichnung = 31018, .Item = "Imp_RevSchalterOffen", .Hilfe = 24,
     .Rang = 1, .Kriterien = kSchalter},
    {.Name = ".IMPFLUSSBEIZU", .Art = A::Import, .Bezeichnung = 31019, .Item = "ImpFlussBeiZu", .Hilfe = 9, .Rang = 10,
     .Kriterien = kSchalter, .Nur = &E::ImpFlussBeiZu},
    {.Name = kSR, .Art = A::Unterblock, .Bezeichnung = 31020, .Rang = 5},
    // Without synchronism monitoring: the largest deviation of the two inputs.
    {.Name = ".SR_ABWEICHUNG", .Art = A::Einheit, .Bezeichnung = 31099, .Item = "MaxSRAbweichung", .Einheit = 12,
     .Hilfe = 9, .Rang = 11, .Ohne = &E::Gleichlaufblock},
};

// Flow limits in display order (Rang the creation order), volume and mass forms.
constexpr const char* kAlarmBlock = "GASZAEHLER.ALARMGRENZEN";
constexpr TParamZeile kAlarm[] = {
    {.Name = ".QBMAX", .Art = A::Einheit, .Bezeichnung = 31041, .Item = "QBMax", .Einheit = 4, .Hilfe = 3, .Rang = 2},
    {.Name = ".QBMIN", .Art = A::Einheit, .Bezeichnung = 31043, .Item = "QBMin", .Einheit = 4, .Hilfe = 3, .Rang = 1},
    {.Name = ".ALARMGRENZE", .Art = A::Einheit, .Bezeichnung = 31045, .Item = "ObererAlarm", .Einheit = 28,
     .Hilfe = 11, .Rang = 3},
    {.Name = ".QBMIN_UEBERWACHEN", .Art = A::JaNein, .Bezeichnung = 31047, .Item = "MinUeberwachung", .Hilfe = 12,
     .Rang = 4},
    {.Name = ".ANLAUFZEIT", .Art = A::Einheit, .Bezeichnung = 31049, .Item = "Anlaufzeit", .Einheit = 29, .Hilfe = 12,
     .Rang = 5},
    {.Name = ".AUSLAUFZEIT", .Art = A::Einheit, .Bezeichnung = 31050, .Item = "Auslaufzeit", .Einheit = 29,
     .Hilfe = 12, .Rang = 6},
    {.Name = ".BAGATELLDURCHFLUSS", .Art = A::Einheit, .Bezeichnung = 31051, .Item = "Bagatelldurchfluss",
     .Einheit = 32, .Hilfe = 15, .Rang = 7},
};
// The start-up and run-down times are not listed and keep caption and unit. ".QBMIN_UEBERWACHEN"
// is a yes/no row, so it has captions but no units.
constexpr TMasseZeile kAlarmMasse[] = {
    {".QBMIN", 31043, 31044, 4, 38},      {".QBMAX", 31041, 31042, 4, 38},      {".ALARMGRENZE", 31045, 31046, 28, 53},
    {".QBMIN_UEBERWACHEN", 31047, 31048}, {".BAGATELLDURCHFLUSS", 0, 0, 32, 52}};

constexpr const char* kHinweisBlock = "GASZAEHLER.HINWEISGRENZEN";
constexpr TParamZeile kHinweis[] = {
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 31053, .Item = "ObererHinweis", .Einheit = 4,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5,
     .Rang = 3},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 31055, .Item = "UntererHinweis", .Einheit = 4,
     .Hilfe = 5, .Rang = 1},
};
// ".HYSTERESE" is left out, as its unit 12 serves both meter kinds.
constexpr TMasseZeile kHinweisMasse[] = {{".HINWEIS_UNTEN", 31055, 31056, 4, 38}, {".HINWEIS_OBEN", 31053, 31054, 4, 38}};

// May be null, so callers test the result before each use.
IUmwerterModul* modul(const fw::TBasisParam& Block) { return fw::ModulSchnittstelle<IUmwerterModul>(Block.Modul()); }

// The dynamic_cast also takes null, so an entry that the edition lacks counts as not linked.
bool verbunden(fw::TParameter* p) {
    auto* i = dynamic_cast<fw::TImportParameter*>(p);
    return i && i->IstVerknuepft();
}

// Replaces the whole list, so a caller passes all criteria and not just the changed one. A missing
// entry is ignored.
void kriterienSetzen(fw::TParameter* p, std::initializer_list<std::string> Zeilen) {
    if (!p) return;
    p->MoeglicheInhalte.assign(Zeilen.begin(), Zeilen.end());
}

} // namespace

TPB_GZAllgemein::TPB_GZAllgemein(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kBlock, Text(31001), fw::BearbeitungKeine) {
    Bauen<TConvmodEdition>(eintraege_, Edition, Name, kObjekt, kAllgemein);
    // The table row brings no values, so the kinds are added here. Key and caption are the same
    // text, which is why the item holds the text and not a number.
    if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(eintraege_.P("GASZAEHLER.AUFNEHMERTYP")))
        for (int t : kZaehlerarten)
            if (t != kCoriolisArt || Edition.Corioliszaehler) a->WertHinzufuegen(Text(t) + "=" + Text(t));
}

fw::TParamListe TPB_GZAllgemein::GetKinder() { return eintraege_.Liste(); }

TPB_SR::TPB_SR(const TConvmodEdition& Edition) : fw::TParameterBlock(kBlock, Text(31020), fw::BearbeitungKeine) {
    Bauen<TConvmodEdition>(eintraege_, Edition, Name, kObjekt, kGleichlauf);
}

fw::TParamListe TPB_SR::GetKinder() { return eintraege_.Liste(); }

void TPB_SR::SetMassezaehler(bool Wert) { MasseUmschalten(eintraege_, kGleichlaufMasse, Wert); }

TPB_GZEA::TPB_GZEA(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kBlock, Text(31006), fw::BearbeitungKeine), edition_(Edition) {
    HilfeKontext = 25;
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, kObjekt, kEA,
                           [this](const TParamZeile&) -> std::unique_ptr<fw::TBasisParam> {
                               // Only the synchronism row asks the factory for a block; without
                               // Gleichlaufblock there is none, and Gleichlauf must then not be
                               // called.
                               return edition_.Gleichlaufblock ? std::make_unique<TPB_SR>(edition_) : nullptr;
                           });
    const fw::TEintraege& e = eintraege_;
    // Without an encoder type the pulse inputs accept sources of any type, so the criteria drop
    // the line "Gebertyp=0".
    if (!edition_.Gebertyp) {
        for (const char* n : {"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2"})
            kriterienSetzen(e.P(n), {"Datentyp=7", "Art=7", "Einheit=9"});
        if (edition_.Gleichlaufblock)
            e.P("GASZAEHLER.IMP_GRUPPE2")->OnInhaltGesetzt = [this](const std::string&) { zweiterGeberGesetzt(); };
        // The handlers below belong to entries that exist only with Gebertyp; going on would
        // dereference null.
        return;
    }
    // Runs before the value is stored. InhaltNachSetzen turns the input into what the item will
    // hold, so the comparison in gebertypPruefen is with like. The handler never rejects a value.
    e.P("GASZAEHLER.GEBERTYP")->OnSetInhalt = [this](const std::string& t, bool&) {
        gebertypPruefen(eintraege_.P("GASZAEHLER.GEBERTYP")->InhaltNachSetzen(t));
    };
    e.P("GASZAEHLER.GEBERTYP")->OnInhaltGesetzt = [this](const std::string& t) { GebertypGesetzt(t); };
    e.P("GASZAEHLER.HF_ABRECHNUNGSRELEVANT")->OnInhaltGesetzt = [this](const std::string&) {
        abrechnungsrelevantGesetzt();
    };
    // With type "1" the visibility of two switches depends on this input being linked, so the
    // type's rule runs again. The other two imports only change the number of sources.
    e.P("GASZAEHLER.IMP_GRUPPE1")->OnInhaltGesetzt = [this](const std::string&) {
        GebertypGesetzt(eintraege_.Inhalt("GASZAEHLER.GEBERTYP"));
        importGesetzt();
    };
    for (const char* n : {"GASZAEHLER.IMP_GRUPPE2", "GASZAEHLER.IMP_GRPVP"})
        e.P(n)->OnInhaltGesetzt = [this](const std::string&) { importGesetzt(); };
}

fw::TParamListe TPB_GZEA::GetKinder() { return eintraege_.Liste(); }

// The rule for builds without an encoder type: the second input alone decides whether there is
// anything to compare.
void TPB_GZEA::zweiterGeberGesetzt() {
    Gleichlauf().SetSichtbar(verbunden(eintraege_.P("GASZAEHLER.IMP_GRUPPE2")));
    if (!Gleichlauf().GetSichtbar()) return;
    if (IUmwerterModul* m = modul(*this)) GleichlaufWerteVorschlagen(m->GetQbMax());
}

// Dereferences the entry, so the edition must have Gleichlaufblock.
TPB_SR& TPB_GZEA::Gleichlauf() const { return *static_cast<TPB_SR*>(eintraege_.Eintrag(std::string(kBlock) + kSR)); }

void TPB_GZEA::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // The same split as in the constructor, as GebertypGesetzt reads entries that exist only with
    // Gebertyp.
    if (!edition_.Gebertyp) {
        if (edition_.Gleichlaufblock) zweiterGeberGesetzt();
        return;
    }
    GebertypGesetzt(eintraege_.Inhalt("GASZAEHLER.GEBERTYP"));
    importGesetzt();
}

// Sets what each encoder type shows: "0" the two pulse inputs, "1" these and the protocol import,
// "2" and "3" the protocol import alone. Any other text leaves the entries as they are.
void TPB_GZEA::GebertypGesetzt(const std::string& Typ) {
    const fw::TEintraege& e = eintraege_;
    fw::TParameter* vp = e.P("GASZAEHLER.IMP_GRPVP");
    if (Typ == "0") {
        e.Sichtbar("GASZAEHLER.IMP_GRUPPE1", true);
        e.Sichtbar("GASZAEHLER.IMP_GRUPPE2", true);
        for (const char* n : {"GASZAEHLER.IMP_GRPVP", "GASZAEHLER.NUREZWDIGITS", "GASZAEHLER.HF_ABRECHNUNGSRELEVANT",
                              "GASZAEHLER.ABSCHALTDRUCK"})
            e.Sichtbar(n, false);
    } else if (Typ == "1") {
        for (const char* n : {"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2", "GASZAEHLER.IMP_GRPVP"})
            e.Sichtbar(n, true);
        kriterienSetzen(vp, {"Datentyp=7", "Art=7", "Einheit=9", "Gebertyp=1"});
        // With input 1 linked and the relevance switch at "0" both switches show; at "1" the
        // digits switch hides; without the link both hide.
        const bool hf = verbunden(e.P("GASZAEHLER.IMP_GRUPPE1"));
        e.Sichtbar("GASZAEHLER.HF_ABRECHNUNGSRELEVANT", hf);
        e.Sichtbar("GASZAEHLER.NUREZWDIGITS", hf && e.Inhalt("GASZAEHLER.HF_ABRECHNUNGSRELEVANT") == "0");
        e.Sichtbar("GASZAEHLER.ABSCHALTDRUCK", false);
    } else if (Typ == "2" || Typ == "3") {
        e.Sichtbar("GASZAEHLER.IMP_GRUPPE1", false);
        e.Sichtbar("GASZAEHLER.IMP_GRUPPE2", false);
        e.Sichtbar("GASZAEHLER.IMP_GRPVP", true);
        // Narrows the import to sources of the very type chosen, "Gebertyp=2" or "Gebertyp=3".
        kriterienSetzen(vp, {"Datentyp=7", "Art=7", "Einheit=9", "Gebertyp=" + Typ});
        e.Sichtbar("GASZAEHLER.NUREZWDIGITS", false);
        e.Sichtbar("GASZAEHLER.HF_ABRECHNUNGSRELEVANT", false);
        e.Sichtbar("GASZAEHLER.ABSCHALTDRUCK", Typ == "2");
    }
}

// Unlinks before the new type is stored (the imports' handlers see the old
// one); Neu is the type the item will hold.
void TPB_GZEA::gebertypPruefen(const std::string& Neu) {
    const fw::TEintraege& e = eintraege_;
    // Storing the same type again must not cost the user the links.
    if (Neu == e.Inhalt("GASZAEHLER.GEBERTYP")) return;
    // The criteria of this import change with the type, so its old source is dropped at every
    // change.
    e.P("GASZAEHLER.IMP_GRPVP")->SetInhalt("0.0.0");
    // These types hide the pulse inputs, and a link left behind would still count as a source. A
    // change from "0" to "1" keeps both pulse links; from "1" to "2" all three go.
    if (Neu == "2" || Neu == "3") {
        e.P("GASZAEHLER.IMP_GRUPPE1")->SetInhalt("0.0.0");
        e.P("GASZAEHLER.IMP_GRUPPE2")->SetInhalt("0.0.0");
    }
}

void TPB_GZEA::abrechnungsrelevantGesetzt() {
    const fw::TEintraege& e = eintraege_;
    // Repeats the condition of GebertypGesetzt for a change of the switch alone; the switch being
    // visible stands for input 1 being linked.
    e.Sichtbar("GASZAEHLER.NUREZWDIGITS", e.IstSichtbar("GASZAEHLER.HF_ABRECHNUNGSRELEVANT") &&
                                              e.Inhalt("GASZAEHLER.HF_ABRECHNUNGSRELEVANT") == "0" &&
                                              e.Inhalt("GASZAEHLER.GEBERTYP") == "1");
}

// Counts the linked imports and shows the monitoring from two on, as one source has nothing to be
// compared with. It calls Gleichlauf untested, so an edition with Gebertyp needs Gleichlaufblock
// too.
void TPB_GZEA::gleichlaufSichtbarkeit() {
    int quellen = 0;
    for (const char* n : {"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2", "GASZAEHLER.IMP_GRPVP"})
        quellen += verbunden(eintraege_.P(n));
    Gleichlauf().SetSichtbar(quellen > 1);
}

void TPB_GZEA::importGesetzt() {
    gleichlaufSichtbarkeit();
    // Only visible monitoring gets a proposal, so one linked source never raises the question.
    if (!Gleichlauf().GetSichtbar()) return;
    if (IUmwerterModul* m = modul(*this)) GleichlaufWerteVorschlagen(m->GetQbMax());
}

void TPB_GZEA::GleichlaufWerteVorschlagen(const std::string& QbMax) {
    // The edition flag is tested first because Gleichlauf dereferences a block that may not exist.
    if (!edition_.Gleichlaufblock || !Gleichlauf().GetSichtbar()) return;
    const fw::TEintraege& sr = Gleichlauf().Eintraege();
    // Compares texts, not numbers. A limit already taken over raises no second question, but the
    // same number written differently does.
    if (sr.Inhalt("GASZAEHLER.SR_GLEICHLAUF") == QbMax) return;
    // Handlers also run while the module is not loaded yet, and no dialog may appear then.
    if (!Modul() || Modul()->IstNichtGeladen()) return;
    if (kit::FrageZeigen(QString::fromStdString(Text(31025))) != kit::mrYes) return;
    double x = 0;
    // A limit that does not parse leaves all four values untouched, even after a yes.
    if (!platform::parseReal(QbMax, x)) return;
    // For a QbMax of 1000 the four values become 50, 1000, 500 and 100000.
    sr.P("GASZAEHLER.SR_KABELBRUCH")->SetInhalt(fw::GleitkommaText(x * 0.05));
    // Stores the text as given rather than the parsed number, so that the comparison above can
    // match next time.
    sr.P("GASZAEHLER.SR_GLEICHLAUF")->SetInhalt(QbMax);
    sr.P("GASZAEHLER.SR_WARNUNG")->SetInhalt(fw::GleitkommaText(x * 0.5));
    sr.P("GASZAEHLER.SR_REUCKSETZEN")->SetInhalt(fw::GleitkommaText(x * 100));
}

void TPB_GZEA::SetMassezaehler(bool Wert) {
    // The same units as in kGleichlaufMasse, so inputs and monitoring stay comparable. The
    // protocol import is not touched.
    const std::string einheit = Wert ? "Einheit=37" : "Einheit=9";
    for (const char* n : {"GASZAEHLER.IMP_GRUPPE1", "GASZAEHLER.IMP_GRUPPE2"})
        kriterienSetzen(eintraege_.P(n), {"Datentyp=7", "Art=7", "Gebertyp=0", einheit});
    if (edition_.Gleichlaufblock) Gleichlauf().SetMassezaehler(Wert);
}

TPB_Alarmgrenzen::TPB_Alarmgrenzen(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kAlarmBlock, Text(31040), fw::BearbeitungKeine) {
    Bauen<TConvmodEdition>(eintraege_, Edition, Name, kObjekt, kAlarm);
    fw::TParameter* qbmax = eintraege_.P(Name + ".QBMAX");
    // The lower limit comes first, the upper second.
    GrenzenPaar(eintraege_.P(Name + ".QBMIN"), qbmax);
    // The new limit is proposed to the synchronism monitoring.
    if (Edition.Gleichlaufblock)
        qbmax->OnInhaltGesetzt = [this, qbmax](const std::string&) {
            // The module is looked up at each change, not once in the constructor, and without one
            // the report is dropped. The captured pointer belongs to eintraege_ of this same
            // block.
            if (IUmwerterModul* m = modul(*this)) m->QbMaxMelden(qbmax->GetInhalt());
        };
    eintraege_.P(Name + ".QBMIN_UEBERWACHEN")->OnInhaltGesetzt = [this](const std::string& t) {
        minUeberwachungGesetzt(t);
    };
}

fw::TParamListe TPB_Alarmgrenzen::GetKinder() { return eintraege_.Liste(); }

void TPB_Alarmgrenzen::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // Loading does not have to fire the handler, so the rule is applied again from the stored
    // switch.
    minUeberwachungGesetzt(eintraege_.Inhalt(Name + ".QBMIN_UEBERWACHEN"));
}

// Only "0" switches the monitoring off; any other text, even an empty one, shows both times.
void TPB_Alarmgrenzen::minUeberwachungGesetzt(const std::string& Inhalt) {
    eintraege_.Sichtbar(Name + ".ANLAUFZEIT", Inhalt != "0");
    eintraege_.Sichtbar(Name + ".AUSLAUFZEIT", Inhalt != "0");
}

// Hands out the stored text without parsing it; GleichlaufWerteVorschlagen does that when it needs
// the number.
std::string TPB_Alarmgrenzen::GetQbMax() const { return eintraege_.Inhalt(Name + ".QBMAX"); }

void TPB_Alarmgrenzen::SetMassezaehler(bool Wert) { MasseUmschalten(eintraege_, kAlarmMasse, Wert); }

TPB_Hinweisgrenzen::TPB_Hinweisgrenzen(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kHinweisBlock, Text(31052), fw::BearbeitungKeine) {
    Bauen<TConvmodEdition>(eintraege_, Edition, Name, kObjekt, kHinweis);
    // Couples the two limits in the same way as the flow range of the alarm block.
    GrenzenPaar(eintraege_.P(Name + ".HINWEIS_UNTEN"), eintraege_.P(Name + ".HINWEIS_OBEN"));
}

fw::TParamListe TPB_Hinweisgrenzen::GetKinder() { return eintraege_.Liste(); }

void TPB_Hinweisgrenzen::SetMassezaehler(bool Wert) { MasseUmschalten(eintraege_, kHinweisMasse, Wert); }

TPB_Gaszaehler::TPB_Gaszaehler(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kBlock, Text(41), fw::BearbeitungKeine) {
    Allgemein = std::make_unique<TPB_GZAllgemein>(Edition);
    EA = std::make_unique<TPB_GZEA>(Edition);
    Alarmgrenzen = std::make_unique<TPB_Alarmgrenzen>(Edition);
    Hinweisgrenzen = std::make_unique<TPB_Hinweisgrenzen>(Edition);
    Kennlinien = std::make_unique<TPB_GZKennlinien>(Edition);
}

// Frees the sub-blocks in the order of their creation; members left to the compiler would go in
// reverse order of declaration. A released pointer is null, which the forwarding methods below
// test.
TPB_Gaszaehler::~TPB_Gaszaehler() {
    Allgemein.reset();
    EA.reset();
    Alarmgrenzen.reset();
    Hinweisgrenzen.reset();
    Kennlinien.reset();
}

fw::TParamListe TPB_Gaszaehler::GetKinder() {
    // The list holds bare pointers, valid as long as this object; ownership stays with the
    // members.
    return {Allgemein.get(), EA.get(), Alarmgrenzen.get(), Hinweisgrenzen.get(), Kennlinien.get()};
}

void TPB_Gaszaehler::SetZweiFahrtrichtungen(bool Wert) {
    if (Kennlinien) Kennlinien->SetZweiFahrtrichtungen(Wert);
}

void TPB_Gaszaehler::SetDruckEinheit(int Einheit) {
    if (Kennlinien) Kennlinien->SetDruckEinheit(Einheit);
}

// Leads on to the I/O link, which makes its own checks and asks the user.
void TPB_Gaszaehler::GleichlaufWerteVorschlagen(const std::string& QbMax) {
    if (EA) EA->GleichlaufWerteVorschlagen(QbMax);
}

// An empty text stands for a missing alarm block.
std::string TPB_Gaszaehler::GetQbMax() const { return Alarmgrenzen ? Alarmgrenzen->GetQbMax() : std::string(); }

// All four must switch together: the proposal copies the number of QBMAX into the synchronism
// values without converting it. The general data have no units and are left out.
void TPB_Gaszaehler::SetMassezaehler(bool Wert) {
    if (EA) EA->SetMassezaehler(Wert);
    if (Alarmgrenzen) Alarmgrenzen->SetMassezaehler(Wert);
    if (Hinweisgrenzen) Hinweisgrenzen->SetMassezaehler(Wert);
    if (Kennlinien) Kennlinien->SetMassezaehler(Wert);
}

} // namespace convmod
