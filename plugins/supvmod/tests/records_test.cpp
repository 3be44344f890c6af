// The binary record of each record kind with known contents: bytes against a
// snapshot, single fields against offsets counted from the record layout, and
// the image read back into a fresh module.
#include "plugins/supvmod/u_improzess.h"

#include "framework/testing/golden.h"
#include "framework/uparamitem_verknuepfung.h"
#include "framework/uparamobjekt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace supvmod;

// One setting for Fuellen: the item's name in the record, the attribute to set and its value as
// text, so each value takes the text path through SetAttribut and not a direct write to a member.
struct TWert {
    const char *Item, *Attribut, *Text;
};

// Reference numbers RefNr*100 + item number, link ids RefNr*100 + 50 + item
// number; the object's own flag and the second item's calibration flag set.
void Fuellen(fw::TParamObjekt& o, std::int32_t RefNr, std::initializer_list<TWert> Werte) {
    // Bedeutung is left alone here; a record whose kind matters must get it from the caller, as
    // the message record does.
    o.RefNr = RefNr;
    o.Zugriffsflags = 1;
    int n = 0;
    for (const fw::TParamKind& k : o.GetKinder()) {
        fw::TParamItem* i = k.Item();
        // ASSERT leaves only Fuellen, so the caller still gets its module, partly filled, with the
        // failure already recorded.
        ASSERT_NE(i, nullptr) << o.Name;
        // The counter rises before it is used, so the first item gets number 1: with RefNr 7 the
        // items read 701, 702 and so on.
        i->RefNr = RefNr * 100 + ++n;
        if (n == 2) i->SetZugriffsflag(fw::ZugriffEichschalter, true);
        // Items without a link id still use up a number, which leaves gaps in the ids: in Schiene3
        // the two exports are items 7 and 8 and get 757 and 758.
        if (auto* dp = dynamic_cast<fw::TParamItemDatenpunkt*>(i)) dp->DPId = RefNr * 100 + 50 + n;
    }
    // The named values come after the numbering, so a DPId in the list replaces the computed one:
    // ExpSumme_Qb would have 568 as item 18 and ends with 7001.
    for (const TWert& w : Werte) {
        fw::TParamItem* i = o.SucheItem(w.Item);
        ASSERT_NE(i, nullptr) << o.Name << "." << w.Item;
        EXPECT_EQ(i->SetAttribut(w.Attribut, w.Text), fw::TSetzErgebnis::Gesetzt) << o.Name << "." << w.Item;
    }
}

// Reads an unsigned little-endian number of 1 to 4 bytes by starting at the highest byte and
// shifting down to the lowest: A0 05 gives 5, then 5 * 256 + 160 = 1440. A field past the end
// throws through at() instead of reading foreign memory.
std::uint32_t Feld(const std::vector<std::uint8_t>& Bild, std::size_t Von, int Breite) {
    std::uint32_t v = 0;
    for (int b = Breite - 1; b >= 0; --b) v = v << 8 | Bild.at(Von + static_cast<std::size_t>(b));
    return v;
}

std::vector<std::uint8_t> Bild(fw::TModul& m) { return BinaerBild(m); }

// Byte offset of a named record in the image. An offset outside the image is reported under the
// record's name but still returned, because ASSERT cannot be used in a function with a return
// value.
std::size_t Start(fw::TModul& m, const std::string& Name) {
    const std::size_t von = RecordStart(m, Name);
    EXPECT_LT(von, static_cast<std::size_t>(m.GetBinaerLaenge(false))) << Name;
    return von;
}

// The whole image of the newest edition from the record sizes: rails 2 x 104,
// DSfG references 52, switches 325, archives 8 x 1169, general 214, drag
// pointers 32 x 134, groups 32 x 150, messages 64 x 205, sums 420,
// lubrication 3 x 394.
constexpr std::size_t kBildLaenge = 2 * 104 + 52 + 325 + 8 * 1169 + 214 + 32 * 134 + 32 * 150 + 64 * 205 + 420 + 3 * 394;

// Declares the record offsets as local constants in the calling test. It takes a pointer to the
// module and leaves the closing semicolon to the caller; both tests use the names it introduces.
#define SUPV_STARTS(m)                                                                                  \
    const std::size_t kSchiene3 = Start(*m, "Schiene3"), kDSfG = Start(*m, "DSfG-Referenzen"),          \
                      kAllgemein = Start(*m, "Allgemein"), kGruppe3 = Start(*m, "DIN192353"),          \
                      kMeldung1 = Start(*m, "Meldung1"), kSummen = Start(*m, "Datenpunkte zweite Schiene")

// One record of each kind with known contents.
std::unique_ptr<TUmwertungBetrieblichModul> MitBekanntenInhalten() {
    // The contents reach past the easy cases: negative mantissas, a number above 32767, umlauts
    // and a bit mask with its top bit set.
    auto m = ModulImProzess(TEdition::supvmod_311);
    Fuellen(*m->SucheObjekt("Schiene3"), 7,
            {{"Vergleichsart", "Inhalt", "2"}, {"EADR1", "Inhalt", "65"}, {"EADR2", "Inhalt", "66"},
             {"AutomatischerVergleich", "Inhalt", "1"}, {"Zeit", "Inhalt", "1440"},
             {"MaxAbweichung", "Mantisse", "-125"}, {"MaxAbweichung", "Exponent", "2"},
             {"QnMin", "Mantisse", "50000"}, {"QnMin", "Exponent", "1"}});
    // Of the four flags after the reference the second and fourth are set, so a swap of neighbours
    // would show in the bytes at 30, 37, 44 and 51.
    Fuellen(*m->SucheObjekt("DSfG-Referenzen"), 3,
            {{"InstanzRef", "ExpModulId", "1"}, {"InstanzRef", "ExpRefId", "4711"},
             {"DSfGNachInfoKV", "Inhalt", "1"}, {"DSfGNachInfoKV_BXK", "Inhalt", "1"}});
    Fuellen(*m->SucheObjekt("Allgemein"), 8,
            {{"LED_ansteuern", "Inhalt", "1"}, {"Haltezeit", "Inhalt", "300"},
             {"Imp_I_Schalter", "ExpModulId", "2"}, {"Imp_I_Schalter", "ExpDPId", "9"},
             {"Imp_Quittung", "ExpModulId", "2"}, {"Imp_Quittung", "ExpDPId", "10"},
             {"ErweiterteFunkt", "Inhalt", "1"}, {"StandardMeldungsverarbeitung", "Inhalt", "1"}});
    Fuellen(*m->SucheObjekt("DIN192353"), 9,
            {{"RefString", "Inhalt", "Gruppe Süd"}, {"MeldeTyp", "Inhalt", "2"}, {"LogbuchNr", "Inhalt", "2003"},
             {"Mld_ansteuern", "Inhalt", "1"}, {"Att_Typ", "Inhalt", "70"}, {"Att_Bei", "Inhalt", "15"},
             {"I_Fkt", "Inhalt", "2"}});
    fw::TParamObjekt& meldung = *m->SucheObjekt("Meldung1");
    // The kind must be set by hand, since Fuellen does not touch it and the record is expected to
    // carry 16 at offset 4.
    meldung.Bedeutung = 16;
    // 2147483653 is 0x80000005, bits 31, 2 and 0: it shows that the group mask is handled as
    // unsigned over its full 32 bits.
    Fuellen(meldung, 16,
            {{"RefString", "Inhalt", "Druck Über 5 bar"}, {"Quelle", "ExpModulId", "2"}, {"Quelle", "ExpDPId", "17"},
             {"Prio", "Inhalt", "64"}, {"LogbuchNr", "Inhalt", "40000"}, {"Sperre", "Inhalt", "1"},
             {"Anstehzeit", "Inhalt", "30"}, {"Log_Stoer", "Inhalt", "1"}, {"InGruppe", "Inhalt", "2147483653"},
             {"DSfG_Karte", "Inhalt", "8"}, {"DSfG_Kanal", "Inhalt", "16"}, {"Grenzwert", "Mantisse", "-15"},
             {"Grenzwert", "Exponent", "1"}, {"Hysterese", "Mantisse", "5"}, {"Hysterese", "Exponent", "1"},
             {"ObenZeit", "Inhalt", "1"}, {"GrenzwertOLP", "Mantisse", "987654"}, {"GrenzwertOLP", "Exponent", "3"},
             {"Durchfluss", "ExpModulId", "1"}, {"Durchfluss", "ExpDPId", "4"}});
    // Two exports get ids of their own; the others keep the computed ones, up to 574 for item 24.
    Fuellen(*m->SucheObjekt("Datenpunkte zweite Schiene"), 5,
            {{"EADR1", "Inhalt", "65"}, {"EADR2", "Inhalt", "95"}, {"ExpSumme_Qb", "DPId", "7001"},
             {"ExpSumme_Qn", "DPId", "7002"}});
    return m;
}

TEST(SupvRecords, EachRecordKindWritesItsLayoutAndReadsBack) {
    auto m = MitBekanntenInhalten();
    SUPV_STARTS(m);
    const std::vector<std::uint8_t> bild = Bild(*m);
    ASSERT_EQ(bild.size(), kBildLaenge);
    // Ties the sums record to the end of the image: behind it come just the three lubrication
    // records, so a shift in an earlier record shows here too.
    EXPECT_EQ(kSummen + 420 + 3 * 394, kBildLaenge);

    // Offsets from the layout: head RefNr 4, Bedeutung 4, flags 2; each item
    // RefNr 4, flags 2, then its value.
    struct TFeld {
        // Satz is the record's start in the image and Von the offset within that record, so the
        // table stays valid when an earlier record changes its size.
        std::size_t Satz, Von;
        int Breite;
        std::uint32_t Wert;
    };
    // Traced for Schiene3: the head ends at 10, item 1 has its number at 10, flags at 14 and one
    // value byte at 16, so item 2 starts at 17 with its flags at 21 and its value at 23. The
    // head's flags read 3 although Fuellen assigned 1; the second item's own flags read 2.
    // Negative mantissas are compared as their 32-bit two's complement. Text is checked by its
    // first four bytes: 0x70757247 is "Grup" read from the low byte up.
    const TFeld felder[] = {
        {kSchiene3, 0, 4, 7}, {kSchiene3, 4, 4, 1}, {kSchiene3, 8, 2, 3}, {kSchiene3, 10, 4, 701},
        {kSchiene3, 16, 1, 2}, {kSchiene3, 17, 4, 702}, {kSchiene3, 21, 2, 2}, {kSchiene3, 23, 1, 65},
        {kSchiene3, 44, 2, 1440}, {kSchiene3, 52, 4, static_cast<std::uint32_t>(-125)}, {kSchiene3, 56, 1, 2},
        {kSchiene3, 63, 4, 4}, {kSchiene3, 67, 4, 0}, {kSchiene3, 71, 4, 757},
        {kSchiene3, 81, 4, 3}, {kSchiene3, 85, 4, 12}, {kSchiene3, 89, 4, 758},
        {kSchiene3, 99, 4, 50000}, {kSchiene3, 103, 1, 1},
        {kDSfG, 4, 4, 3}, {kDSfG, 16, 4, 1}, {kDSfG, 20, 4, 4711}, {kDSfG, 30, 1, 0}, {kDSfG, 37, 1, 1},
        {kDSfG, 44, 1, 0}, {kDSfG, 51, 1, 1},
        {kAllgemein, 4, 4, 8}, {kAllgemein, 16, 1, 1}, {kAllgemein, 23, 2, 300},
        {kAllgemein, 31, 4, 4}, {kAllgemein, 39, 4, 853}, {kAllgemein, 43, 4, 2}, {kAllgemein, 47, 4, 9},
        {kAllgemein, 73, 4, 10}, {kAllgemein, 181, 4, 7}, {kAllgemein, 185, 4, 35}, {kAllgemein, 189, 4, 860},
        {kAllgemein, 199, 1, 1}, {kAllgemein, 206, 1, 1}, {kAllgemein, 213, 1, 0},
        {kGruppe3, 4, 4, 9}, {kGruppe3, 16, 4, 0x70757247}, {kGruppe3, 54, 1, 2}, {kGruppe3, 61, 4, 2003},
        {kGruppe3, 71, 1, 1}, {kGruppe3, 78, 1, 70}, {kGruppe3, 85, 4, 15}, {kGruppe3, 95, 1, 2},
        {kGruppe3, 138, 4, 4}, {kGruppe3, 146, 4, 960},
        {kMeldung1, 4, 4, 16}, {kMeldung1, 16, 4, 0x63757244}, {kMeldung1, 54, 4, 4}, {kMeldung1, 66, 4, 2},
        {kMeldung1, 70, 4, 17}, {kMeldung1, 80, 2, 64}, {kMeldung1, 88, 4, 40000}, {kMeldung1, 98, 1, 1},
        {kMeldung1, 105, 2, 30}, {kMeldung1, 120, 4, 0x80000005}, {kMeldung1, 130, 1, 8}, {kMeldung1, 137, 1, 16},
        {kMeldung1, 144, 4, static_cast<std::uint32_t>(-15)}, {kMeldung1, 155, 4, 5}, {kMeldung1, 166, 2, 1},
        {kMeldung1, 174, 4, 987654}, {kMeldung1, 178, 1, 3}, {kMeldung1, 179, 4, 1615},
        {kMeldung1, 185, 4, 3}, {kMeldung1, 189, 4, 4}, {kMeldung1, 197, 4, 1}, {kMeldung1, 201, 4, 4},
        // Sums: two addresses, then 22 exports of 18 bytes; Qb is item 18, Qn item 19.
        {kSummen, 4, 4, 5}, {kSummen, 16, 1, 65}, {kSummen, 23, 1, 95}, {kSummen, 30, 4, 1}, {kSummen, 34, 4, 9},
        {kSummen, 294, 4, 518}, {kSummen, 300, 4, 3}, {kSummen, 304, 4, 4}, {kSummen, 308, 4, 7001},
        {kSummen, 312, 4, 519}, {kSummen, 326, 4, 7002}, {kSummen, 340, 4, 38}, {kSummen, 358, 4, 14},
        {kSummen, 402, 4, 524}, {kSummen, 412, 4, 14}, {kSummen, 416, 4, 574},
    };
    for (const TFeld& f : felder) EXPECT_EQ(Feld(bild, f.Satz + f.Von, f.Breite), f.Wert) << f.Satz << "+" << f.Von;

    // The snapshots cover the bytes that the field table leaves out, one record of each listed
    // kind.
    const struct {
        const char* Name;
        std::size_t Von, Laenge;
    } saetze[] = {{"record_schiene", kSchiene3, 104}, {"record_dsfg", kDSfG, 52},    {"record_allgemein", kAllgemein, 214},
                  {"record_gruppe", kGruppe3, 150},    {"record_meldung", kMeldung1, 205}, {"record_summen", kSummen, 420}};
    for (const auto& s : saetze)
        fwtest::GoldenVergleichen(KIVO_SUPVMOD_GOLDEN, s.Name,
                                  fwtest::HexZeilen(std::span(bild).subspan(s.Von, s.Laenge)));

    // A fresh module reads the image to the same bytes; the message takes the
    // record's kind.
    fw::AktuellesModul = nullptr;
    // The global module pointer is cleared before the module goes, so it never points to a
    // destroyed object.
    m.reset();
    m = ModulImProzess(TEdition::supvmod_311);
    ASSERT_TRUE(m->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    // Writing the read values again must give the same bytes, which proves that reading lost
    // nothing the image holds.
    EXPECT_EQ(Bild(*m), bild);
    EXPECT_EQ(m->SucheObjekt("Meldung1")->Bedeutung, 16);
    // The umlaut comes back as two letters, so the text differs from the one set while the images
    // still agree.
    EXPECT_EQ(m->SucheObjekt("Meldung1")->SucheItem("RefString")->AttributText("Inhalt"), "Druck Ueber 5 bar");
    EXPECT_EQ(m->SucheObjekt("DIN192353")->SucheItem("RefString")->AttributText("Inhalt"), "Gruppe Sued");
    EXPECT_EQ(m->SucheObjekt("Schiene3")->SucheItem("MaxAbweichung")->AttributText("Mantisse"), "-125");
    fw::AktuellesModul = nullptr;
}

// Bad images are refused with the framework's message; the module keeps its
// length and reads the good image again.
TEST(SupvRecords, BadImagesAreRefusedWithAMessage) {
    auto m = MitBekanntenInhalten();
    SUPV_STARTS(m);
    const std::vector<std::uint8_t> bild = Bild(*m);
    // Cutting the first message at 168 drops its last two items, 11 bytes of fixed point and 26 of
    // import, 37 in total. The records behind it are then appended unchanged and sit 37 bytes too
    // early for this edition.
    std::vector<std::uint8_t> alt(bild.begin(), bild.begin() + kMeldung1 + 168);  // 13 items, as before 2.0.5
    alt.insert(alt.end(), bild.begin() + kMeldung1 + 205, bild.end());
    std::vector<std::uint8_t> art13 = bild;
    // Changes the low byte of the four-byte kind from 16 to 13; the length stays right, so only
    // the kind can cause the refusal.
    art13[kMeldung1 + 4] = 13;
    const struct {
        const char* Fall;
        std::vector<std::uint8_t> Bild;
    } schlecht[] = {{"cut inside a message", {bild.begin(), bild.begin() + kMeldung1 + 100}},
                    {"message record of an older edition", alt},
                    {"message of an unknown kind", art13}};
    for (const auto& f : schlecht) {
        std::string meldung;
        // The handler writes into this iteration's string, so each case installs its own and the
        // last one is removed after the loop.
        fw::MeldungsAnzeigeSetzen([&meldung](const std::string& t, bool) {
            meldung = t;
            return fw::MeldungOk;
        });
        EXPECT_FALSE(m->SetBinaerdaten(f.Bild.data(), static_cast<std::int64_t>(f.Bild.size()))) << f.Fall;
        EXPECT_FALSE(meldung.empty()) << f.Fall;
        // After a refusal only the length is compared; the contents are compared once the good
        // image has been read again.
        EXPECT_EQ(Bild(*m).size(), bild.size()) << f.Fall;
        ASSERT_TRUE(m->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()))) << f.Fall;
        EXPECT_EQ(Bild(*m), bild) << f.Fall;
    }
    fw::MeldungsAnzeigeSetzen({});
    fw::AktuellesModul = nullptr;
}

} // namespace
