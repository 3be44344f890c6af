// Every deliverable with one channel of each kind on three boards, read from a
// file as the host opens a set: the channel records at the end of its binary
// image, and what each kind offers in the edition (parameters, exports and
// their criteria, sub lists, the calibration list), through the exports,
// against tables written from the editions' notes.
#include "plugins/basis/tests/editionsfolge.h"

#include "basis/deliverables.h"
#include "framework/testing/modal.h"
#include "framework/testing/records.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace basistest;
using fwtest::Exp;
using fwtest::Imp;
using fwtest::TFeld;
using fwtest::TPlugin;
using fwtest::TSollItem;
using fwtest::TSollRecord;

// The channel is described once, and both the file text and the expected records are built from
// it, so the two cannot drift apart. Slots count from 1 here and channels from 0.
struct TKanal {
    int Platz, Kanal;
    const char* Objekt;  // the object name's stem
    int Code;            // record code of the channel object
    int Art;             // kind index
    const char* Name;    // the channel's name in the file; no name is a part of another
};

// Three Bressin boards (code 49, six channels each) in slots 1 to 3.
constexpr TKanal kKanaele[] = {
    {1, 0, "Impulseingang", 7, 1, "Alfa"},       {1, 1, "Impulsausgang", 3, 2, "Bravo"},
    {1, 2, "Meldeeingang", 6, 3, "Charlie"},     {1, 3, "Meldeausgang", 1, 4, "Delta"},
    {1, 4, "Analogeingang", 8, 5, "Echo"},       {1, 5, "Analogausgang", 4, 6, "Foxtrot"},
    {2, 0, "Widerstandseingang", 9, 7, "Golf"},  {2, 1, "Pulsbreitenausgang", 2, 8, "Hotel"},
    {2, 2, "EZWEingang", 11, 9, "India"},        {2, 3, "HARTEingang", 10, 10, "Juliett"},
    {2, 4, "HARTAusgang", 5, 11, "Kilo"},        {2, 5, "Protokoll", 18, 12, "Lima"},
    {3, 0, "Plivex", 19, 13, "Mike"},            {3, 1, "Sick", 21, 14, "November"},
};
// The kind counts from 1, so kKanaele has to stay sorted by kind without gaps: K(5) reads entry 4,
// Echo. Kind 0, the empty channel, has no entry and must not be passed.
const TKanal& K(int Art) { return kKanaele[Art - 1]; }

// Serves as the section name in the file and as the record name expected from the image, so both
// must come from here. K(5) gives "Analogeingang Karte 1 Kanal 4".
std::string ObjektName(const TKanal& k) {
    return std::string(k.Objekt) + " Karte " + std::to_string(k.Platz) + " Kanal " + std::to_string(k.Kanal);
}
// The prefix of the channel's parameter names; callers append a key with its dot. K(5) gives
// "EAKANAL_1_4", and with ".REFSTRING" the name parameter of that channel.
std::string BlockName(const TKanal& k) { return "EAKANAL_" + std::to_string(k.Platz) + "_" + std::to_string(k.Kanal); }

std::string Datei() {
    std::string t = "[Basissystem_SysManager]\r\n";
    // Slots 1 to 3 get their board here. Slot 4 is not mentioned, and the board test uses it for
    // its own choices.
    for (int platz = 1; platz <= 3; ++platz) t += "KartenIdentNr" + std::to_string(platz) + "_Inhalt=49\r\n";
    // All fourteen channels are written for every edition, even the kinds it does not know. The
    // record test depends on this: an unknown kind in the file must add nothing to the image.
    for (const TKanal& k : kKanaele)
        t += "[Basissystem_" + ObjektName(k) + "]\r\nBedeutung=" + std::to_string(k.Code) +
             "\r\nBusadresse_Inhalt=" + std::to_string(k.Platz) + "\r\nKanal_Inhalt=" + std::to_string(k.Kanal) +
             "\r\nRefString_Inhalt=" + k.Name + "\r\n";
    return t;
}

// Runs of path items: Stamm1 ... StammN.
void Pfade(std::vector<TSollItem>& v, const std::string& Stamm, int N, int DPTyp, int Einheit) {
    // Path numbers start at 1, so a call with "ExpCpp" and 5 appends ExpCpp1 to ExpCpp5 in that
    // order.
    for (int p = 1; p <= N; ++p) v.push_back(Exp(Stamm + std::to_string(p), DPTyp, Einheit));
}

// The channel object's record as the device lays it out: name, slot and
// channel, then the kind's items.
TSollRecord Record(const TKanal& k, const std::string& Edition) {
    // These three items lead the record of each kind. They count towards the item total, so a kind
    // that appends eight items, like kind 1, has 11.
    std::vector<TSollItem> v = {{"RefString", TFeld::String}, {"Busadresse", TFeld::Byte}, {"Kanal", TFeld::Byte}};
    auto f = [](const char* n) { return TSollItem{n, TFeld::Festpunkt}; };
    auto b = [](const char* n) { return TSollItem{n, TFeld::Bool}; };
    auto by = [](const char* n) { return TSollItem{n, TFeld::Byte}; };
    // Both totals are set by hand in each case and are not derived from v. Whoever adds an item to
    // a case must raise its count and its byte size as well.
    std::size_t items = 0;
    int bytes = 0;
    std::vector<TSollRecord> unter;
    switch (k.Art) {
    case 1:
        v.insert(v.end(), {b("AktivLow"), f("CP"), b("HF"), b("Namur"), b("Kabelbruch"), Exp("Exp_Zaehlwert", 1, 9),
                           Exp("Exp_Belastung", 3, 4), Exp("ExpGruppe", 7, 9)});
        items = 11, bytes = 155;
        break;
    case 2:
        v.insert(v.end(), {b("AktivLow"), f("CP"), by("MaxFrequenz"), {"Pulsbreite", TFeld::Word},
                           Imp("Imp_Ausgabewert", 1, 9), b("HinweisErzeugen"), Imp("Imp_MeldungAktiv", 4, 0),
                           b("MeldungAktivInv")});
        items = 11, bytes = 161;
        break;
    case 3:
        v.insert(v.end(), {b("AktivLow"), b("Namur"), b("Kabelbruch"), Exp("Exp_Wert", 4, 0), Exp("Exp_Gruppe", 7, 0)});
        items = 8, bytes = 119;
        break;
    case 4:
        v.insert(v.end(), {b("AktivLow"), Imp("Imp_Ausgabewert", 4, 0), Imp("Imp_MeldungAktiv", 4, 0),
                           b("MeldungAktivInv")});
        items = 7, bytes = 128;
        break;
    case 5:
        v.insert(v.end(), {b("Sample"), f("GrenzwertUnten"), f("GrenzwertOben"), by("Kennlinie"), f("StuetzAMesswert"),
                           f("StuetzAStrom"), f("StuetzBMesswert"), f("StuetzBStrom"), f("StuetzCMesswert"),
                           f("StuetzCStrom"), Exp("Exp_Wert", 3, 0), Exp("ExpGruppe", 7, 0)});
        items = 15, bytes = 200;
        break;
    case 6:
        v.insert(v.end(), {f("Ersatzwert"), by("Kennlinie"), f("StuetzAMesswert"), f("StuetzAStrom"),
                           f("StuetzBMesswert"), f("StuetzBStrom"), f("StuetzCMesswert"), f("StuetzCStrom"),
                           Imp("Imp_Ausgabewert", 3, 0), b("HinweisErzeugen"), Imp("Imp_MeldungAktiv", 4, 0),
                           b("MeldungAktivInv")});
        items = 15, bytes = 212;
        break;
    case 7:
        v.insert(v.end(), {b("Sample"), f("GrenzwertUnten"), f("GrenzwertOben"), by("Kennlinie"), f("StuetzAMesswert"),
                           f("StuetzAWiderstand"), f("StuetzBMesswert"), f("StuetzBWiderstand"), f("StuetzCMesswert"),
                           f("StuetzCWiderstand"), f("Skalierung"), Exp("Exp_Wert", 3, 3), Exp("ExpGruppe", 7, 3)});
        items = 16, bytes = 211;
        break;
    case 8:
        v.insert(v.end(), {b("AktivLow"), {"Pulsbreite", TFeld::Word}, Imp("Imp_Ausgabewert", 5, 22),
                           Imp("Imp_MeldungAktiv", 4, 0), b("MeldungAktivInv")});
        items = 8, bytes = 136;
        break;
    case 9:
        v.insert(v.end(), {by("MaxKommFehler"), Exp("Exp_Zaehlwert", 1, 9), Exp("Exp_Belastung", 3, 4), f("CP"),
                           Exp("Exp_VKont", 1, 9), Exp("ExpGruppe", 7, 9)});
        items = 9, bytes = 152;
        break;
    case 10:
        // Only this kind changes its whole layout between editions: up to basissystem_3 the
        // channel measures by itself, later it is just a holder for device records.
        if (bis("basissystem_3").count(Edition)) {
            // No devices: the channel's own HART address and measured value.
            v.insert(v.end(), {by("HartAdresse"), Exp("Exp_Wert", 3, 0)});
            items = 5, bytes = 87;
            break;
        }
        // Addresses 0 to 3 each get a sub record whether a device is configured or not. For K(10)
        // the names run from "HARTdevice [2/3] Adr 0" to "HARTdevice [2/3] Adr 3", each with nine
        // items and 134 bytes.
        for (int adr = 0; adr < 4; ++adr)
            unter.emplace_back("HARTdevice [" + std::to_string(k.Platz) + "/" + std::to_string(k.Kanal) + "] Adr " +
                                   std::to_string(adr),
                               16, 9, 134,
                               std::vector<TSollItem>{{"RefString", TFeld::String}, by("Busadresse"), by("Kanal"),
                                                      by("HartAdr"), b("ClipGrenz"), Exp("Exp_Wert", 3, 0),
                                                      f("GrenzwertUnten"), f("GrenzwertOben"), Exp("ExpGruppe", 7, 0)});
        // The item count covers only the three common items, but the byte count includes the sub
        // records: 4 x 134 = 536 of the 598. The image length test adds up just the outer records,
        // so the devices must be contained here.
        items = 3, bytes = 598;
        break;
    case 11:
        v.insert(v.end(), {by("Hartadresse"), Imp("Imp_Ausgabewert", 3, 0)});
        items = 5, bytes = 95;
        break;
    case 12:
        v.push_back(Exp("Exp_ProtRef", 7, 0));
        items = 4, bytes = 80;
        break;
    case 13:
        v.insert(v.end(), {by("MaxKommFehler"), f("VORZ_HYST"), Exp("Exp_Zaehlwert", 1, 9), Exp("Exp_Qo", 3, 4),
                           Exp("Exp_Belastung", 3, 4), Exp("Exp_Fahrtrichtung", 4, 0), Exp("ExpGruppe", 7, 9),
                           Exp("ExpGruppeFR", 7, 0)});
        items = 11, bytes = 188;
        // Editions before basis_407_e keep the short record of 11 items. For the others v grows
        // further and both totals are overwritten at the end of the case.
        if (!ab("basis_407_e").count(Edition)) break;
        // The diagnosis.
        v.push_back(by("DiagnoseNumPaths"));
        for (const char* n : {"ExpTelOrdnr", "ExpVStatus", "ExpCRStatus", "ExpNumPaths"}) v.push_back(Exp(n, 5, 0));
        v.push_back(Exp("ExpSampleRate", 3, 0));
        // Five stems with five paths each give 25 items, grouped by stem and not by path: all of
        // ExpValidSamples first, then all of ExpAgcLevel_A.
        for (const char* n : {"ExpValidSamples", "ExpAgcLevel_A", "ExpAgcLevel_B", "ExpAgcLimit_A", "ExpAgcLimit_B"})
            Pfade(v, n, 5, 3, 0);
        v.insert(v.end(), {Exp("ExpSpeedOfSound", 3, 49), Exp("ExpGasVelocity", 3, 49), Exp("ExpPressure", 3, 40),
                           Exp("ExpTemperature", 3, 31), Exp("ExpQLine", 3, 4), Exp("ExpQBase", 3, 4),
                           Exp("ExpStability", 5, 0)});
        Pfade(v, "ExpCpp", 5, 3, 49);
        Pfade(v, "ExpVpp", 5, 3, 49);
        v.insert(v.end(), {Exp("ExpMeterType", 5, 0), Exp("ExpSequenceNum", 3, 0), Exp("ExpTspare", 3, 0)});
        Pfade(v, "ExpDiagBits", 5, 5, 0);
        Pfade(v, "ExpQual", 5, 3, 12);
        // The 11 items of the short record plus 61 for the diagnosis: 1 + 4 + 1 + 25 + 7 + 10 + 3
        // + 10.
        items = 72, bytes = 1275;
        break;
    case 14:
        v.insert(v.end(), {by("SlaveId"), by("MaxKommFehler"), Exp("Exp_Zaehlwert", 1, 9), Exp("Exp_Qo", 3, 4),
                           Exp("Exp_Belastung", 3, 4), Exp("Exp_Fahrtrichtung", 4, 0), Exp("ExpGruppe", 7, 9),
                           Exp("ExpGruppeFR", 7, 0), Exp("Exp_ZaehlwertVof", 1, 9), Exp("Exp_ZaehlwertVofs", 1, 9),
                           Exp("Exp_ZaehlwertVor", 1, 9), Exp("Exp_ZaehlwertVors", 1, 9), b("OhneStoermengen"),
                           by("FahrtrichtungsAuswahl")});
        // This kind has four paths where kind 13 has five. The items up to here make 17, and the
        // three runs with the average between them add 13, which gives the 30 below.
        Pfade(v, "ExpQual", 4, 3, 12);
        v.push_back(Exp("ExpVosAvg", 3, 49));
        Pfade(v, "ExpVos", 4, 3, 49);
        Pfade(v, "ExpVog", 4, 3, 49);
        items = 30, bytes = 504;
        break;
    }
    // The code is the same number that Datei writes as Bedeutung. A kind without a case in the
    // switch would arrive here with zero items and zero bytes and fail the comparison.
    return TSollRecord(ObjektName(k), k.Code, items, bytes, v, unter);
}

// The exports a channel creates, all named by the channel's name; the HART
// devices name theirs by their own names.
int ExporteSoll(int Art, const std::string& e) {
    // The output kinds 2, 4, 6, 8 and 11 have import items but no export items in their records,
    // so they end in the default with 0.
    switch (Art) {
    case 1: return 3;
    // The group export is missing in a run of editions in the middle, while the two oldest have
    // it. That is why the set is listed by name and not built with bis or ab.
    case 3: return TNamen{"basis_302", "basis_303", "basis_304_e", "basis_305", "basis_306_e"}.count(e) ? 1 : 2;
    case 5: return 2;
    case 7: return e == "basissystem_2" ? 1 : 2;
    case 9: return e == "basissystem_2" ? 3 : 4;
    // Once the devices exist, the measured values are exported under the device names, so nothing
    // is left under the channel's own name.
    case 10: return bis("basissystem_3").count(e) ? 1 : 0;
    case 12: return 1;
    // The narrower set has to be asked first, since editions from basis_410 on are also in the set
    // from basis_407_e on. The short record has 6 exports and the diagnosis adds 60, which gives
    // the 66; the editions in between list 61.
    case 13: return ab("basis_410").count(e) ? 66 : ab("basis_407_e").count(e) ? 61 : 6;
    // The record holds 23 exports in each edition, but before basis_410 only 10 of them are listed
    // under the channel's name. The other 13 are the path values and the average velocity of
    // sound.
    case 14: return ab("basis_410").count(e) ? 23 : 10;
    default: return 0;
    }
}

// Lines of the sub list of the analog or resistance input's group with the
// channel's name under the calibration switch: the "connected to" line, the
// "Operating mode" line and the name, as far as the edition has them.
int SublisteSoll(int Art, const std::string& e) {
    // Zero stands for two situations. The analog input has its group export in the oldest editions
    // but no sub list, while the resistance input of basissystem_2 has no group export at all.
    if (Art == 5 ? bis("basissystem_3").count(e) : e == "basissystem_2") return 0;
    // The oldest editions are already gone at this point, so bis covers only those after them.
    // Later ones add a line at basis_307_e and another after it.
    if (bis("basis_306_e").count(e)) return 1;
    return e == "basis_307_e" ? 2 : 3;
}

// How many numbers a text holds.
int Zahlen(const std::string& t) {
    // A number is counted where a run of digits starts, so "2/13" holds two numbers and not three.
    // The casts to unsigned char are needed because isdigit is undefined for negative values,
    // which umlauts have where char is signed.
    int n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(t[i])) && (i == 0 || !std::isdigit(static_cast<unsigned char>(t[i - 1]))))
            ++n;
    return n;
}

// Each test case gets its own module of one deliverable, with the file already open. The helpers
// address parameters by name and translate to P-numbers through pnrPfad, because the numbers
// differ from what a test could write down for all editions.
class Kanalmerkmale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        // The set is opened once with empty content to measure the image without channels. The
        // record test later takes this length as its base.
        fwtest::SetOeffnen(p, "");
        leer = p.binaer().size();
        // The module is loaded anew before the real file is opened, so the tests start from that
        // file alone and not from a set opened on top of the empty one.
        ASSERT_TRUE(p.neuLaden()) << p.fehler();
        fwtest::SetOeffnen(p, Datei());
    }
    // An edition knows the kinds from 1 up to its highest one without gaps, so one comparison is
    // enough. Kind 0 passes as well, which lets a table row that belongs to no kind use the same
    // check.
    bool kennt(int Art) const { return Art <= HoechsteKanalart(e); }

    std::string bezeichnungVonName(const std::string& name) const {
        // A short string has a length byte followed by up to 255 characters, hence 256 bytes. The
        // result buffer is zeroed so that it reads as an empty text if the call leaves it alone.
        std::uint8_t n[256], s[256] = {};
        platform::toShortString(n, name);
        p.E().GetParamBezeichnungFromName(n, 0, s);
        return platform::fromShortString(s);
    }
    // A name no parameter has gets the framework's "not found" text.
    bool hat(const std::string& name) const { return bezeichnungVonName(name) != bezeichnungVonName(""); }
    // The P-number of a parameter by the names of its blocks from the top and its own.
    int pnrPfad(const std::vector<std::string>& Namen) const {
        // The search goes down level by level, since different blocks may show the same label; a
        // search over the whole module could find the parameter of another channel. Each name is
        // turned into its label, and the label is looked up among the children of the block found
        // before.
        std::vector<int> liste = p.modulPListe();
        int nr = -1;
        for (const std::string& n : Namen) {
            // An unknown name would give the "not found" text as its label, so it is sorted out
            // before that text is compared with real labels.
            if (!hat(n)) return -1;
            const std::string text = bezeichnungVonName(n);
            // The first child with the label wins, so a name can only be resolved reliably where
            // labels are unique within one block.
            const auto it = std::find_if(liste.begin(), liste.end(), [&](int k) { return p.bezeichnung(k) == text; });
            if (it == liste.end()) return -1;
            nr = *it;
            // The children are read only after the match, because they become the search range for
            // the next name. For the last name this list is no longer used.
            liste = p.blockPListe(nr);
        }
        // An empty path gives -1, the same answer as a path that breaks off at some level.
        return nr;
    }
    // For K(5) and ".GRENZWERTE" the path is EAKARTE1, EAKANAL_1_4, EAKANAL_1_4.GRENZWERTE. The
    // result is -1 if the edition lacks one of the three.
    int par(const TKanal& k, const std::string& Schluessel) const {
        return pnrPfad({"EAKARTE" + std::to_string(k.Platz), BlockName(k), BlockName(k) + Schluessel});
    }
    // The ids of the exports named exactly Name that the query offers.
    std::vector<int> angeboten(const std::string& Name, const std::string& Abfrage) const {
        // The query is a text of criterion lines such as "Datentyp=7", each asked with one value.
        // The module filters by the criteria, and the name is then compared here.
        std::vector<int> ids;
        for (const std::string& z : fwtest::Zeilen(p.exportWerte(Abfrage))) {
            // The id stands between the first and the last dot of a line, so "1.23.4" gives 23.
            const std::size_t a = z.find('.'), b = z.rfind('.');
            const int id = std::stoi(z.substr(a + 1, b - a - 1));
            // The buffer is cleared for each line, so a name from the line before cannot be
            // counted again.
            std::uint8_t s[256] = {};
            p.E().GetDPBezeichnung(1, id, s);
            // The whole name must be equal: a query for "Alfa" leaves out "Alfa Flow", which
            // belongs to another export of the same channel.
            if (platform::fromShortString(s) == Name) ids.push_back(id);
        }
        return ids;
    }
    // The module's exports whose names hold the channel's name as a word.
    int exporteVon(const std::string& Name) const {
        // Unlike angeboten, this counts names that merely contain the channel's name, such as
        // "Alfa", "Alfa Flow" and "November: Velocity of gas path 1".
        int n = 0;
        for (const std::string& z : fwtest::Zeilen(p.exporte())) {
            const std::size_t at = z.find(Name);
            if (at == std::string::npos) continue;
            const std::size_t ende = at + Name.size();
            // The characters before and after must not be letters, so a longer word that happens
            // to contain the name does not count. Spaces, colons, digits and the ends of the line
            // are accepted as borders. Only the first occurrence in a line is examined.
            if ((at == 0 || !std::isalpha(static_cast<unsigned char>(z[at - 1]))) &&
                (ende == z.size() || !std::isalpha(static_cast<unsigned char>(z[ende]))))
                ++n;
        }
        return n;
    }
    // Wraps the pair of calls the module uses for lists: one tells the length, the other fills a
    // buffer of the caller. Both must refer to the same list.
    std::string text(std::function<int()> laenge, std::function<void(char*)> fuellen) const {
        // One byte is added for the closing zero. A negative length is raised to 0, which leaves a
        // buffer of one zero byte and so an empty text.
        std::string t(static_cast<std::size_t>(std::max(laenge(), 0)) + 1, '\0');
        fuellen(t.data());
        // Going through c_str cuts the text at its first zero byte, so unused space at the end of
        // the buffer is dropped before the conversion.
        return platform::ansiToUtf8(t.c_str());
    }
    std::vector<std::string> eichListe() const {
        return fwtest::Zeilen(
            text([&] { return p.E().GetLaengeEichPListe(); }, [&](char* t) { p.E().GetEichPListe(t); }));
    }
    int sublisteZeilen(const TKanal& k, const std::string& Abfrage) const {
        // The flag has to be set before the sub list is read, because the expected line counts
        // include the channel's name, which is listed under this switch. The flag stays set for
        // the rest of the test.
        p.E().SetZugriffsflag(par(k, ".REFSTRING"), 1, 1);
        const std::vector<int> ids = angeboten(k.Name, Abfrage);
        // Without exactly one matching export there is no single list to read. The 0 agrees with
        // SublisteSoll where the edition has no such group.
        if (ids.size() != 1) return 0;
        return static_cast<int>(fwtest::Zeilen(text([&] { return p.E().GetLaengeSubPListe(ids[0]); },
                                                    [&](char* t) { p.E().GetSubPListe(ids[0], t); }))
                                    .size());
    }
    // The unit text the pulse output's pulse value shows after linking a counter of that unit.
    std::string impulswertNach(const std::string& Link) const {
        // The link is written first and the pulse value read afterwards, because the unit in its
        // text follows the linked counter. The link stays in place until the next call replaces
        // it.
        p.setInhalt(par(K(2), ".BELEGUNG"), Link);
        return p.inhalt(par(K(2), ".CP"));
    }

    const std::string e = GetParam();
    // Members are initialised in the order of their declaration, so e has to stand above p, which
    // is built from it.
    TPlugin p{e};
    std::size_t leer = 0;
};

TEST_P(Kanalmerkmale, TheChannelRecordsOfTheKindsItKnowsEndTheImage) {
    // The expected records follow the order of kKanaele, which is also slot and channel order.
    // Only the kinds the edition knows are added, and their sizes are summed for the length check.
    std::vector<TSollRecord> records;
    std::size_t bytes = 0;
    for (const TKanal& k : kKanaele)
        if (kennt(k.Art)) {
            records.push_back(Record(k, e));
            bytes += static_cast<std::size_t>(records.back().Bytes);
        }
    EXPECT_EQ(fwtest::ModulRecordsVergleichen(p, records, true), "");
    // The kinds it does not know bring no record.
    EXPECT_EQ(p.binaer().size(), leer + bytes);
}

TEST_P(Kanalmerkmale, EachKindOffersWhatItsEditionGives) {
    struct TMerkmal {
        const char* Name;
        int Art;      // the kind that carries it
        TNamen Mit;   // the deliverables that have it (where they know the kind)
        // The check is stored as a function and runs only in the loop below, so building the table
        // does not touch the module yet. Several checks change parameters when they run.
        std::function<bool()> Hat;
    };
    const TNamen ab402 = ab("basis_402_e");
    // The inner function copies its arguments, as it is called long after this helper has
    // returned. name(2, ".IMPMELDUNGAKTIV") asks for "EAKANAL_1_1.IMPMELDUNGAKTIV".
    auto name = [&](int art, const char* schluessel) { return [=, this] { return hat(BlockName(K(art)) + schluessel); }; };
    auto gruppe = [&](int art, const std::string& abfrage) {
        return [=, this] { return angeboten(K(art).Name, abfrage).size() == 1; };
    };
    // Criteria not asked for do not count: an export without Gebertyp is offered for any Gebertyp.
    auto gebertyp = [&](int art, const std::string& typ) {
        // Two queries are needed: the right value must find the export, and 99 must find nothing.
        // An edition whose export has no Gebertyp would answer both, so the second query is what
        // shows that the criterion exists.
        return [=, this] {
            return angeboten(K(art).Name, "Datentyp=7\r\nArt=7\r\nGebertyp=" + typ).size() == 1 &&
                   angeboten(K(art).Name, "Datentyp=7\r\nArt=7\r\nGebertyp=99").empty();
        };
    };
    // The set of a row may include editions that do not know the kind at all, as with alle() for
    // kind 14 or kind 5 alike; the loop removes them through kennt. New rows therefore only need
    // to say when the feature came or went.
    const std::vector<TMerkmal> tabelle = {
        {"pulse input group of Gebertyp 0", 1, alle(), gebertyp(1, "0")},
        {"pulse output condition", 2, ab402, name(2, ".IMPMELDUNGAKTIV")},
        {"pulse output reverse condition", 2, ab402, name(2, ".MELDUNGAKTIVINVERTIERT")},
        {"pulse output asks for the quantity", 2, ab("basis_302"),
         [this] { return p.moeglicheInhalte(par(K(2), ".BELEGUNG")).find("Groesse=") != std::string::npos; }},
        {"pulse value follows a counter in kWh", 2, ab("basis_302"),
         [this] { return impulswertNach("3.4.7").ends_with("/kWh"); }},
        {"pulse value follows a counter in litres", 2, ab("basis_400"),
         [this] { return impulswertNach("3.4.47").ends_with("/l"); }},
        {"message input cable break", 3, ab("basis_400"), name(3, ".KABELBRUCH")},
        {"message input group", 3, ohne(alle(), {"basis_302", "basis_303", "basis_304_e", "basis_305", "basis_306_e"}),
         gruppe(3, "Datentyp=7\r\nArt=8")},
        {"message output condition", 4, ab402, name(4, ".IMPMELDUNGAKTIV")},
        {"message output reverse condition", 4, ab402, name(4, ".MELDUNGAKTIVINVERTIERT")},
        {"analog input range choice", 5, bis("basissystem_3"), name(5, ".GRENZWERTE")},
        {"analog input lower limit as a choice", 5, ohne(alle(), bis("basissystem_3")),
         [this] { return p.E().GetBearbeitungsart(par(K(5), ".GRENZWERT_UNTEN")) == 3; }},
        {"analog input group", 5, alle(), gruppe(5, "Datentyp=7\r\nArt=4")},
        {"analog output condition", 6, ab402, name(6, ".IMPMELDUNGAKTIV")},
        {"resistance input group", 7, ohne(alle(), {"basissystem_2"}), gruppe(7, "Datentyp=7\r\nArt=4")},
        {"pulse width output condition", 8, ab402, name(8, ".IMPMELDUNGAKTIV")},
        {"encoder totalizer group", 9, ohne(alle(), {"basissystem_2"}), gruppe(9, "Datentyp=7\r\nArt=7")},
        {"encoder totalizer group of Gebertyp 1", 9, ab402, gebertyp(9, "1")},
        {"HART input with its own address", 10, bis("basissystem_3"), name(10, ".HARTADRESSE")},
        {"HART input devices", 10, ohne(alle(), bis("basissystem_3")), [this] { return hat("HARTDEV_2_3_0.HARTADR"); }},
        {"HART output address", 11, alle(), name(11, ".HARTADRESSE")},
        {"serial port", 12, alle(), gruppe(12, "Datentyp=7\r\nArt=6\r\nProt=SER")},
        {"Plivex diagnostic paths", 13, ab("basis_407_e"), name(13, ".DIAG_NUM_PATHS")},
        {"Plivex group of Gebertyp 2", 13, ab402, gebertyp(13, "2")},
        {"FLOWSIC totalizer structure", 14, ab("basis_405"), name(14, ".OHNE_STOERMENGEN")},
        {"FLOWSIC direction choice", 14, ab("basis_407_e"), name(14, ".FR_AUSWAHL")},
        {"FLOWSIC group of Gebertyp 3", 14, ab402, gebertyp(14, "3")},
        {"channel lines in the calibration list", 0, ab("basis_307_e"),
         [this] {
             // "connected to", the board and two numbers, slot and channel (a HART device adds its address).
             for (const std::string& z : eichListe()) {
                 // The search starts at the tab in front of the board name, and the count runs
                 // from there, so numbers earlier in the line do not matter. A device line has a
                 // third number and is passed over.
                 const std::size_t at = z.find("\tBressin ");
                 if (at != std::string::npos && Zahlen(z.substr(at)) == 2) return true;
             }
             return false;
         }},
        {"HART devices' operating mode line", 10, ab("basis_308"), [this] {
             for (const std::string& z : eichListe())
                 if (z.ends_with("\tHART")) return true;
             return false;
         }},
    };
    for (const TMerkmal& m : tabelle) {
        // The feature is checked in both directions: editions outside the set must really lack it,
        // so one that gains a feature too early fails as well.
        const bool soll = m.Mit.count(e) == 1 && kennt(m.Art);
        EXPECT_EQ(m.Hat(), soll) << e << (soll ? " lacks " : " has ") << m.Name;
    }
    // A kind the edition does not know is still in the file, and its name must then appear in none
    // of the exports.
    for (const TKanal& k : kKanaele)
        EXPECT_EQ(exporteVon(k.Name), kennt(k.Art) ? ExporteSoll(k.Art, e) : 0) << e << " exports of " << k.Objekt;
    // The sub lists come after the table because sublisteZeilen sets access flags. That way the
    // rows that read the calibration list see it before these changes.
    EXPECT_EQ(sublisteZeilen(K(5), "Datentyp=7\r\nArt=4"), SublisteSoll(5, e)) << e << " analog input sub list";
    EXPECT_EQ(sublisteZeilen(K(7), "Datentyp=7\r\nArt=4"), SublisteSoll(7, e)) << e << " resistance input sub list";
}

TEST_P(Kanalmerkmale, TheDSfGBlockHasTheShapeOfItsEdition) {
    struct TMerkmal {
        const char* Name;
        TNamen Mit;
        std::vector<std::string> Pfad;
    };
    const std::string eins = "DSFG.INSTANZ1";
    // Each row gives the full path from the top block, so it also tests where a setting sits.
    // CRC_EINAUS appears twice: directly in the block up to basis_308, and inside each entity from
    // basis_310 on.
    const std::vector<TMerkmal> tabelle = {
        {"four entities", alle(), {"DSFG", "DSFG.INSTANZ4"}},
        {"eight entities", ab("basis_304_e"), {"DSFG", "DSFG.INSTANZ8"}},
        {"one CRC setting for the block", bis("basis_308"), {"DSFG", "DSFG.CRC_EINAUS"}},
        {"CRC start value of the block", bis("basis_308"), {"DSFG", "DSFG.CRC"}},
        {"CRC setting per entity", ab("basis_310"), {"DSFG", eins, eins + ".CRC_EINAUS"}},
        {"entity identifier", ab("basis_310"), {"DSFG", eins, eins + ".INSTKENNER"}},
        {"Ts in bit times", ab("basis_310"), {"DSFG", "DSFG.TS_BITZEITEN"}},
        {"bus switch in the DSfG block", bis("basis_313"), {"DSFG", "DSFG.BUS_VORHANDEN"}},
        {"signature switch", ab("basis_404"), {"DSFG", "DSFG.SIGANZEIGEN"}},
        {"signature folder", ab("basis_404"), {"DSFG", "DIGITALE_SIGNATUR"}},
    };
    for (const TMerkmal& m : tabelle) {
        const bool soll = m.Mit.count(e) == 1;
        EXPECT_EQ(pnrPfad(m.Pfad) >= 0, soll) << e << (soll ? " lacks " : " has ") << m.Name;
    }
    // Editions without an entity identifier give -1 and skip the letter check; the table above has
    // already tested whether the identifier should be there.
    const int kenner = pnrPfad({"DSFG", eins, eins + ".INSTKENNER"});
    if (kenner >= 0) {
        const std::vector<std::string> werte = fwtest::Zeilen(p.moeglicheInhalte(kenner));
        // The set's count is 0 or 1 and serves as the expected number: from basis_409 on the
        // letter must be offered exactly once, before that not at all.
        EXPECT_EQ(std::count(werte.begin(), werte.end(), "E"), ab("basis_409").count(e)) << e << " letter E";
    }
}

// The channel kinds' texts, index 0 to 14.
const std::vector<std::string> kArtenDeutsch = {
    "<leer>",         "Impuls-Eingang", "Impuls-Ausgang",   "Melde-Eingang",       "Melde-Ausgang",
    "Analog-Eingang", "Analog-Ausgang", "Widerstand-Eingang", "Pulsbreiten-Ausgang", "Encoder-Zählwerk",
    "HART-Eingang",   "HART-Ausgang",   "Serieller Kanal",  "Plivex",              "FLOWSIC"};
// The position in the list is the kind index, so the order must match the German list entry by
// entry. The board test translates dialog texts into numbers this way.
const std::vector<std::string> kArtenEnglisch = {
    "<empty>",      "Pulse input",   "Pulse output",     "Message input",      "Message output",
    "Analog input", "Analog output", "Resistance input", "Pulse width output", "Encoder totalizer",
    "HART input",   "HART output",   "serial port",      "Plivex",             "FLOWSIC"};

// The boards of slots 1 to 7 in the order of the slot's choice, after the empty slot.
std::vector<std::string> KartenSoll(const std::string& e) {
    // The checks run from the oldest edition to the newest, so each bis only catches what the
    // lines above have left. Moving one up would take editions from another.
    if (bis("basissystem_3").count(e)) return {"Quorla", "Bressin"};
    // The order of the boards is compared too: this edition has Pellaq last, while the following
    // ones list it after Dalvet.
    if (e == "basis_302") return {"Quorla", "Bressin", "Dalvet", "Sundik", "Wavren", "Pellaq"};
    if (bis("basis_304_e").count(e))
        return {"Quorla", "Bressin", "Dalvet", "Pellaq", "QA-Ctrl", "QA-QLV", "Sundik", "Wavren"};
    if (bis("basis_313").count(e))
        return {"Quorla", "Bressin", "Dalvet", "Pellaq", "QA-Ctrl", "QA-QLV", "Sundik", "Wavren", "Kirrow"};
    const std::vector<std::string> neu = {"Bressin", "Dalvet", "Pellaq", "QA-Ctrl", "QA-QLV", "Sundik",
                                          "Wavren",  "Kirrow", "Ostrel", "Yarrim",  "Tebbon"};
    // The two basis_400 editions offer the same boards without the last one, Tebbon. Quorla is
    // gone from here on.
    return TNamen{"basis_400", "basis_400_e"}.count(e) ? std::vector<std::string>(neu.begin(), neu.end() - 1) : neu;
}

// The kinds each channel of a board offers, channel after channel.
std::vector<std::string> KanaeleSoll(const std::string& Karte, const std::string& e) {
    // Builds n channels with the same choice; und then joins such runs into the list of a whole
    // board.
    auto mal = [](int n, const std::string& arten) { return std::vector<std::string>(static_cast<std::size_t>(n), arten); };
    auto und = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    if (Karte == "Quorla") {
        if (bis("basissystem_3").count(e)) return {"0,1,9", "0,1", "0,7", "0,5,10"};
        // The numbers stand in the order of the dialog, not sorted: kind 9 comes before kind 3
        // here, and sorting the text would break the comparison.
        if (e == "basis_302") return {"0,1,9,3", "0,1,3", "0,7", "0,5"};
        return {"0,1,9,3", "0,1,3", "0,7", "0,5,10"};
    }
    // One channel, then three, then two make six. The list limits only what the dialog offers: the
    // test file puts other kinds on these boards, such as kind 1 on channel 0, and they are still
    // expected in the image.
    if (Karte == "Bressin") return und({"0,4"}, und(mal(3, "0,4,2"), mal(2, "0,6")));
    if (Karte == "Dalvet") return und(mal(8, "0,1,3"), mal(3, "0,5"));
    if (Karte == "Kirrow") {
        // Both channels of this board gain kinds over time: first only 12, then 13 as well, and
        // finally 14 in the editions not named here.
        if (TNamen{"basis_305", "basis_306_e"}.count(e)) return mal(2, "0,12");
        if (TNamen{"basis_307_e", "basis_308", "basis_310", "basis_311", "basis_400", "basis_400_e"}.count(e))
            return mal(2, "0,12,13");
        return mal(2, "0,12,13,14");
    }
    if (Karte == "Pellaq") return und({"0,4"}, und(mal(2, "0,4,2"), mal(4, "0,6")));
    if (Karte == "Sundik") return mal(12, "0,5");
    if (Karte == "Wavren") return mal(12, "0,4,2");
    if (Karte == "Ostrel") return {"0,1,9,3", "0,1,3", "0,1,3", "0,7", "0,5,10"};
    // The board has six channels in either case; after basis_401 only the first one gains kind 9.
    if (Karte == "Yarrim")
        return TNamen{"basis_400", "basis_400_e", "basis_401"}.count(e) ? mal(6, "0,1,3")
                                                                         : und({"0,1,9,3"}, mal(5, "0,1,3"));
    if (Karte == "Tebbon") return und({"0,4"}, und(mal(3, "0,4,2"), mal(4, "0,6")));
    return {};  // QA-Ctrl and QA-QLV have no channels
}

// The texts a choice dialog offers; the dialog is cancelled.
std::vector<std::string> Angeboten(const TPlugin& p, int pnr) {
    std::vector<std::string> liste;
    // The answer has to be prepared before the dialog opens, since the call to dialog does not
    // return until it is closed. The offered texts are collected in liste on the way.
    fwtest::AuswahlTreffen("", &liste, nullptr, true);
    p.dialog(pnr);
    return liste;
}

TEST_P(Kanalmerkmale, EachBoardOffersTheChannelKindsOfItsEdition) {
    const bool englisch = e.ends_with("_e");
    const std::vector<std::string>& arten = englisch ? kArtenEnglisch : kArtenDeutsch;
    // This text hides the fixture's member of the same name, which holds an image length.
    const std::string leer = arten[0];
    // Slot 0 takes the displays, the others the boards; the dialog leaves out the
    // gas-quality boards from basis_303 on.
    std::vector<std::string> slot0 = {leer, englisch ? "Display (Type 0)" : "Display (Typ 0)"};
    if (e != "basissystem_2") slot0.push_back(englisch ? "Display (Type 1)" : "Display (Typ 1)");
    // Two lists are kept because the parameter accepts more than the dialog shows: karten has
    // every board of the edition, dialog lacks the gas-quality boards where they are left out.
    std::vector<std::string> karten = {leer}, dialog = {leer};
    for (const std::string& k : KartenSoll(e)) {
        karten.push_back(k);
        if (!(ab("basis_303").count(e) && k.starts_with("QA-"))) dialog.push_back(k);
    }
    // The slot number is the position in the module's list, and the first child of the slot's
    // block is the board type. The lists are read at each call, so the answer fits the current
    // state.
    auto kartentyp = [&](int platz) { return p.blockPListe(p.modulPListe()[static_cast<std::size_t>(platz)])[0]; };
    EXPECT_EQ(fwtest::Zeilen(p.moeglicheInhalte(kartentyp(0))), slot0);
    EXPECT_EQ(fwtest::Zeilen(p.moeglicheInhalte(kartentyp(4))), karten);
    EXPECT_EQ(Angeboten(p, p.modulPListe()[0]), slot0);
    // This one must stop the test on failure, because the loop below picks each entry of dialog by
    // its text and needs it to be on offer.
    ASSERT_EQ(Angeboten(p, p.modulPListe()[4]), dialog);

    // Entry 0 is the empty slot and has no channels to examine, so the loop starts with the first
    // real board.
    for (std::size_t i = 1; i < dialog.size(); ++i) {
        fwtest::AuswahlTreffen(dialog[i]);
        ASSERT_TRUE(p.dialog(p.modulPListe()[4])) << dialog[i];
        // The children are read again after each choice, since the number of channels depends on
        // the board: Bressin has six, Sundik twelve.
        const std::vector<int> kinder = p.blockPListe(p.modulPListe()[4]);
        std::vector<std::string> ist;
        // Child 0 is the board type, so the channels start at 1. A board without channels leaves
        // ist empty, which matches the empty list from KanaeleSoll.
        for (std::size_t k = 1; k < kinder.size(); ++k) {
            std::string liste;
            for (const std::string& t : Angeboten(p, kinder[k])) {
                // Each text becomes its kind index, so "<empty>" and "Message output" give "0,4"
                // in either language. A text that is not in the list is kept as it is and shows up
                // readable in the failure message.
                const auto at = std::find(arten.begin(), arten.end(), t);
                liste += (liste.empty() ? "" : ",") + (at == arten.end() ? t : std::to_string(at - arten.begin()));
            }
            ist.push_back(liste);
        }
        EXPECT_EQ(ist, KanaeleSoll(dialog[i], e)) << dialog[i];
    }
}

// The newest edition's channel exports with every criterion they carry: each
// is offered for exactly its criteria (a criterion it lacks asked with any
// value), and no longer when one of its criteria is asked with another value.
class Kanalexporte : public Kanalmerkmale {};

TEST_P(Kanalexporte, EachChannelExportCarriesItsCriteria) {
    struct TExport {
        std::string Name;
        std::map<std::string, std::string> Kriterien;
    };
    // A null komm leaves the criterion out altogether, which differs from an empty value: the
    // query then asks for it with 99 and the export must still be offered.
    auto zaehler = [](const std::string& n, const char* komm) {
        TExport x{n, {{"Datentyp", "1"}, {"Einheit", "9"}, {"Groesse", "1007"}}};
        if (komm) x.Kriterien["Komm"] = komm;
        return x;
    };
    auto wert = [](const std::string& n, const char* typ, const char* einheit, const char* groesse) {
        return TExport{n, {{"Datentyp", typ}, {"Einheit", einheit}, {"Groesse", groesse}}};
    };
    auto gruppe = [](const std::string& n, const char* art, const char* einheit, const char* groesse,
                     const char* gebertyp) {
        TExport x{n, {{"Datentyp", "7"}, {"Art", art}, {"Einheit", einheit}, {"Groesse", groesse}}};
        if (gebertyp) x.Kriterien["Gebertyp"] = gebertyp;
        return x;
    };
    std::vector<TExport> exporte = {
        zaehler("Alfa Count value", "1"),
        wert("Alfa Flow", "3", "4", "1002"),
        gruppe("Alfa", "7", "9", "1007", "0"),
        wert("Charlie", "4", "0", "0"),
        gruppe("Charlie", "8", "0", "0", nullptr),
        wert("Echo", "3", "0", "0"),
        gruppe("Echo", "4", "0", "0", nullptr),
        wert("Golf", "3", "3", "1001"),
        gruppe("Golf", "4", "3", "1001", nullptr),
        zaehler("India Count value", "2"),
        zaehler("India V cont.", "1"),
        wert("India Flow", "3", "4", "1002"),
        gruppe("India", "7", "9", "1007", "1"),
        TExport{"Lima", {{"Datentyp", "7"}, {"Art", "6"}, {"Prot", "SER"}, {"Einheit", "0"}, {"Groesse", "0"}}},
    };
    // The two meter kinds share these six exports and differ only in Gebertyp, 2 and 3.
    for (const auto& [name, gebertyp] : {std::pair{"Mike", "2"}, std::pair{"November", "3"}}) {
        const std::string n = name;
        exporte.push_back(zaehler(n + " Count value", nullptr));
        exporte.push_back(wert(n + " original flow", "3", "4", "1002"));
        exporte.push_back(wert(n + " Flow", "3", "4", "1002"));
        exporte.push_back(wert(n + " flow direction 2", "4", "0", "0"));
        exporte.push_back(gruppe(n, "7", "9", "1007", gebertyp));
        exporte.push_back(gruppe(n + " flow direction 2", "8", "0", "0", nullptr));
    }
    for (const char* v : {" Vof", " Vofs", " Vor", " Vors"}) exporte.push_back(zaehler(std::string("November") + v, nullptr));
    exporte.push_back(wert("November average velocity of sound", "3", "49", "0"));
    // With these twelve, the average, the four counters and the six shared exports, November has
    // 23, the number ExporteSoll gives for kind 14 in this edition.
    for (int pfad = 1; pfad <= 4; ++pfad) {
        const std::string nr = std::to_string(pfad);
        exporte.push_back(wert("November: Measurement quality path " + nr, "3", "12", "1009"));
        exporte.push_back(wert("November: Velocity of sound path " + nr, "3", "49", "0"));
        exporte.push_back(wert("November: Velocity of gas path " + nr, "3", "49", "0"));
    }
    const char* namen[] = {"Datentyp", "Komm", "Art", "Gebertyp", "Prot", "Einheit", "Groesse"};
    // All seven criteria are asked in each query. For the group "Echo" that is Datentyp=7, Art=4,
    // Einheit=0 and Groesse=0, with 99 for Komm, Gebertyp and Prot. Naming one criterion in anders
    // changes that one to 99 as well.
    auto abfrage = [&](const TExport& x, const std::string& anders) {
        std::string a;
        for (const char* n : namen) {
            const auto it = x.Kriterien.find(n);
            a += std::string(n) + "=" + (it == x.Kriterien.end() || n == anders ? "99" : it->second) + "\r\n";
        }
        return a;
    };
    for (const TExport& x : exporte) {
        // Some names occur twice, such as "Charlie" for the value and for the group. The count of
        // one therefore also shows that Datentyp keeps them apart.
        EXPECT_EQ(angeboten(x.Name, abfrage(x, "")).size(), 1u) << x.Name;
        // Only one criterion is changed at a time, so a failure names the one the export does not
        // carry. The value 99 must not be used as a real value in the table, or this check would
        // ask for the export itself.
        for (const auto& [n, w] : x.Kriterien) EXPECT_TRUE(angeboten(x.Name, abfrage(x, n)).empty()) << x.Name << " " << n;
    }
}

// The criteria table holds English names and the values of one edition, so the derived fixture
// runs for that edition alone and not for the whole list below.
INSTANTIATE_TEST_SUITE_P(Basis, Kanalexporte, ::testing::Values("basis_411_e"),
                         [](const auto& info) { return std::string(info.param); });

// The names come from the plugin's own table, so a new edition joins these tests without a change
// here. The expectations then have to cover it too.
std::vector<const char*> deliverables() {
    std::vector<const char*> namen;
    for (const fw::TDeliverable& d : basis::Deliverables) namen.push_back(d.Name);
    return namen;
}

// The edition's name becomes the suffix of the test name. GoogleTest accepts only letters, digits
// and underscores there, which an edition's name must respect.
INSTANTIATE_TEST_SUITE_P(Basis, Kanalmerkmale, ::testing::ValuesIn(deliverables()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
