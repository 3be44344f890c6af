#include "plugins/orifmod/u_po_records.h"

#include "plugins/convmod/u_items.h"
#include "plugins/convmod/u_po_archiv.h"
#include "plugins/convmod/u_po_druck.h"
#include "plugins/convmod/u_po_mu.h"
#include "plugins/orifmod/edition.h"

#include <iterator>
#include <string_view>

namespace orifmod {
namespace {

using namespace convmod::items;

// One differential-pressure transmitter n (the "%d").
#define ORIFMOD_TRANSMITTER(n)                                                                       \
    Ein("ImpEA_" #n, 2, 7), S("Hersteller_" #n), W("Baujahr_" #n, 1900, 2099), S("Typ_" #n),        \
        S("FabrikNr_" #n), F("Rueckschaltpkt_" #n), FMin("Bagatell_" #n, 0, -1)

constexpr TItemDef kBlende[] = {
    B("ISOxx91"),
    B("Taps"),
    FMin("dBlende", 12, -1),
    F("dRohr", 45, 1050),
    F("deltaBlende"),
    F("deltaRohr"),
    F("Eta"),
    F("Ki", 0.01L, 100),
    Ja("radiziertMitteln"),
    Ein("Imp_FR", 0, 7),
    Ein("Imp_FR1", 0, 7),
    ORIFMOD_TRANSMITTER(1),
    ORIFMOD_TRANSMITTER(2),
    ORIFMOD_TRANSMITTER(3),
    Ein("ImpRevision", 0, 4),
    F("dpMax"),
    Ja("zweiFahrtrichtungen"),
    S("Fabriknummer"),
    S("Hersteller"),
    S("Baujahr"),
    FMin("Sutherland", 0, -1),
    FMin("EtaPT", 0, -1),
};
#undef ORIFMOD_TRANSMITTER

constexpr TItemDef kFahrtrichtung[] = {Ein("ImpFahrtrichtung", 0, 4)};

// The orifice's items of the converter's pressure record: the limits and
// substitute value end at 120, the hysteresis at 100.
constexpr TItemDef kDruckAenderungen[] = {
    F("UntererHinweis", 0, 120, 3), F("ObererHinweis", 0, 120, 3), F("Hysterese", 0.5L, 100, 1),
    F("UntererAlarm", 0, 120, 3),   F("ObererAlarm", 0, 120, 3),   F("Ersatzwert", 0, 120, 3),
};

// 1.0.x: the live values imported one by one.
constexpr TItemDef kSGerg88Einzeln[] = {
    F("Ho", 6, 51, 4),    F("Rhon", 0.71L, 1.16L, 5), F("CO2", 0, 30, 2),   F("H2", 0, 10, 2),
    F("N2", 0, 30, 2),    F("DV", 0.5L, 1, 5),        Ja("LebendeGBH"),     Ein("ImpHon", 6, 7),
    Ein("ImpRhon", 5, 7), Ein("ImpCO2", 8, 7),        Ein("ImpH2", 8, 7),   Ein("ImpN2", 8, 7),
    Ein("ImpDV", 0, 7),   Ein("ImpStatus", 0, 5),     B("ErsatzwertStrategie"),
};

constexpr TItemDef kSGerg88[] = {
    F("Ho", 6, 51, 4),   F("Rhon", 0.71L, 1.16L, 5), F("CO2", 0, 30, 2),    F("H2", 0, 10, 2),
    F("N2", 0, 30, 2),   F("DV", 0.5L, 1, 5),        Ja("LebendeGBH"),      Ein("ImpGruppe", 0, 7),
    B("ErsatzwertStrategie"),
};

// Up to the substitute k-number; the rest is the volume converter's.
constexpr TItemDef kMUKopf[] = {
    F("PNorm", 0.5L, 1.5L, 5), F("TNorm", 0, 400, 2), W("KTyp", 0, 65535), F("KKonst", 0.5L, 1.5L, 5),
    F("KErsatzwert", 0.5L, 1.5L, 5),
};

constexpr TItemDef kArchivKopf[] = {
    Ja("UmwertungAktiv"),
    I("AufzeichnungsIntervall", TItemArt::DWord),
    B("Hauptzaehlwerke"),
    B("GrosserWert"),
    Ja("LEDnichtAnsteuern"),
    Ja("keineGlobaleStoerListe"),
};
// The volume converter's exports Exp_Vb to Exp_DV lie between the two.
constexpr TItemDef kArchivRest[] = {
    Archiv("Exp_Intervall_1", 55),
    Archiv("Exp_Intervall_2", 55),
    Archiv("Exp_Stoermengen_1", 28),
    Archiv("Exp_Stoermengen_2", 28),
    Archiv("Exp_Tagesmengen_1", 28),
    Archiv("Exp_Tagesmengen_2", 28),
    Archiv("Exp_PTB", 30),
    Archiv("Exp_Logbuch", 35),
    Aus("Exp_Alarm", 0, 4),
    Aus("Exp_Qng_rev", 4, 3),
    Aus("Exp_Qmg_rev", 38, 3),
    Aus("Exp_Qeg_rev", 14, 3),
    Aus("Exp_Umwdp", 2, 3),
    S("IntervName1", 19),
    S("IntervName2", 19),
    S("StoerName1", 19),
    S("StoerName2", 19),
    S("TagName1", 19),
    S("TagName2", 19),
    S("PTBName", 19),
    S("LogName", 19),
    Ja("Archiv_Mit_E"),
    Ja("Archiv_Mit_m"),
};

} // namespace

fw::TItemTabelle ItemsBlende(const TOrifmodEdition& e) {
    // Made once each: records keep their rows.
    static const std::vector<TItemDef> ohneKi = [] {
        // The kind's own limits: the exponent starts at 0.
        std::vector<TItemDef> v(std::begin(kBlende), std::end(kBlende));
        for (TItemDef& d : v)
            if (std::string_view(d.Name) == "Ki") d = F("Ki");
        return v;
    }();
    // 1.0.x: the flow-direction import in place of the two switches, no
    // nameplate (items 1 to 9, the import, the transmitters, revision, dp max
    // and the two directions).
    static const std::vector<TItemDef> einImport = [] {
        const fw::TItemTabelle t = ohneKi;
        return fw::Verketten({t.first(9), kFahrtrichtung, t.subspan(11, 24)});
    }();
    if (!e.SchalterJeRichtung) return einImport;
    const fw::TItemTabelle t = e.KiGrenzen ? fw::TItemTabelle(kBlende) : fw::TItemTabelle(ohneKi);
    // Without the Sutherland constant the record ends after "Baujahr".
    return e.Sutherland ? t : t.first(t.size() - 2);
}

fw::TItemTabelle ItemsDruck() {
    // Made once: records keep their rows.
    static const std::vector<TItemDef> t = fw::MitErsetztenZeilen(convmod::DruckItems(), kDruckAenderungen);
    return t;
}
fw::TItemTabelle ItemsSGerg88(const TOrifmodEdition& e) {
    return e.GbhGruppe ? fw::TItemTabelle(kSGerg88) : kSGerg88Einzeln;
}
fw::TItemTabelle ItemsMU(const TOrifmodEdition& e) {
    static const std::vector<TItemDef> t =
        fw::Verketten({kMUKopf, fw::Abschnitt(convmod::MUItems(), "UntererHinweis", "RhonTabelle")});
    // Without the zb table the record ends after "TempVerbrennungE", without
    // the automatic factors after "RhonMFaktor", without factors after "Hysterese".
    const std::size_t n = e.KZahlTabelle ? t.size() : e.FaktorenBerechnen ? 16 : e.Faktoren ? 12 : 8;
    return fw::TItemTabelle(t).first(n);
}

fw::TItemTabelle ItemsArchiv(const TOrifmodEdition& e) {
    static const std::vector<TItemDef> t =
        fw::Verketten({kArchivKopf, fw::Abschnitt(convmod::ArchivItems(), "Exp_Vb", "Exp_DV"), kArchivRest});
    if (e.Abrechnungsarchiv && e.ArchivMit) return t;
    // Older editions lack the billing archive's export and name, and the
    // archive switches: one table per combination, made once (records keep
    // their rows).
    static std::vector<TItemDef> ohne[2][2];
    std::vector<TItemDef>& alt = ohne[e.Abrechnungsarchiv][e.ArchivMit];
    if (alt.empty())
        for (const TItemDef& d : t) {
            const std::string_view n = d.Name;
            if (!e.Abrechnungsarchiv && (n == "Exp_PTB" || n == "PTBName")) continue;
            if (!e.ArchivMit && n.starts_with("Archiv_Mit_")) continue;
            alt.push_back(d);
        }
    return alt;
}

} // namespace orifmod
