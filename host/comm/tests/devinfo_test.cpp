// The device information window: board names, the device's texts, the grids,
// the comparison with the parameter set, and the window filled from the fake
// server.

#include "KommTest.h"

#include "host/core/HostTexte.h"
#include "host/comm/fDevInfo.h"
#include "host/comm/ug1formsk.h"

#include "NewCtrls.h"
#include "uKivoStringgrid.h"

#include <QCoreApplication>

#include <QLabel>

#include <cstring>

using namespace host;
namespace KB = host::Kommandoblock;

namespace kommtest {
namespace {

using Codes = std::array<std::uint8_t, TfmDevInfo::Steckplaetze>;

// Records of the I/O equipment: type code, version, serial number per slot.
std::vector<std::uint8_t> EA(std::initializer_list<std::array<int, 4>> plaetze) {
    // Slots not listed stay zero, which is type 0, an empty slot. An entry is type, version and
    // the two serial bytes, put at offsets 2, 3, 6 and 7 of its record: {32, 0x1a, 0x01, 0x2f} is
    // later shown as DISPLAY, 1A and 012F. The list may hold at most 16 entries, as the index is
    // not checked.
    std::vector<std::uint8_t> d(TfmDevInfo::Steckplaetze * TfmDevInfo::EASatzLaenge, 0);
    std::size_t i = 0;
    for (const auto& s : plaetze) {
        std::uint8_t* r = &d[i++ * TfmDevInfo::EASatzLaenge];
        r[2] = static_cast<std::uint8_t>(s[0]);
        r[3] = static_cast<std::uint8_t>(s[1]);
        r[6] = static_cast<std::uint8_t>(s[2]);
        r[7] = static_cast<std::uint8_t>(s[3]);
    }
    return d;
}

Codes Param(std::initializer_list<int> codes) {
    // The slots after the last code stay 0 and so count as empty. At most 16 codes fit.
    Codes c{};
    std::size_t i = 0;
    for (int x : codes) c[i++] = static_cast<std::uint8_t>(x);
    return c;
}

std::vector<std::uint8_t> Geraet(const std::string& name, const std::string& version) {
    // Version at 0 and name at 16, each cut at 16 bytes. A text of 16 or more characters fills its
    // field without a closing zero, which is the case the length test needs; a shorter one is
    // followed by zeros.
    std::vector<std::uint8_t> d(32, 0);
    std::memcpy(&d[0], version.data(), std::min<std::size_t>(version.size(), 16));
    std::memcpy(&d[16], name.data(), std::min<std::size_t>(name.size(), 16));
    return d;
}

class HostDevInfo : public KommTest {};

} // namespace

TEST_F(HostDevInfo, BoardNames) {
    const struct {
        int code;
        const char* text;
    } faelle[] = {{0, "leer"},      {17, "Power"},   {32, "DISPLAY"},  {33, "TASTATUR"},      {48, "Quorla"},
                  {52, "Pellaq"},   {57, "Tebbon"},  {64, "QAContr"},  {66, "QAQLV"},         {65, "unbekannte E/A"},
                  {255, "unbekannte E/A"}};
    for (const auto& f : faelle) EXPECT_EQ(TfmDevInfo::KartenBezeichnung(f.code), f.text) << f.code;
    // For these codes it is enough that they have a name of their own; the wording is left open.
    for (int c : {16, 18, 34}) {
        EXPECT_FALSE(TfmDevInfo::KartenBezeichnung(c).empty());
        EXPECT_NE(TfmDevInfo::KartenBezeichnung(c), "unbekannte E/A");
    }
}

TEST_F(HostDevInfo, CreatedEmptyAndHiddenWithItsGridsPrepared) {
    TfmDevInfo d;
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "kal-dor");
    EXPECT_EQ(d.DeviceLabel->text(), "kal-dor");
    EXPECT_EQ(d.WarnLabel->text().toStdString(), Text(9019));
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, 0), "E/A-Typ");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 2, 0), "Version");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 3, 0), "Ser.Nr.");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 4, 0), "Parametrierung");
    // Every slot has a row of its own.
    EXPECT_EQ(d.IOgrid->rowCount(), 1 + TfmDevInfo::Steckplaetze);
    // Row 0 holds the headings, so slot n stands in row n + 1.
    for (int r = 1; r <= TfmDevInfo::Steckplaetze; ++r) EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 0, r), std::to_string(r - 1));
    // The parameter set's column stays hidden until a comparison finds a difference in the boards.
    EXPECT_EQ(d.IOBreite(4), 0);
    EXPECT_EQ(d.IOBreite(0), 35);
    EXPECT_EQ(d.IOBreite(1), 188);
    EXPECT_EQ(d.IOBreite(3), d.IOBreite(2) - 2);
    EXPECT_EQ(TfmDevInfo::Zelle(d.SchnittstellenGrid, 0, 1), "DSfG-Buszugang");
    EXPECT_EQ(TfmDevInfo::Zelle(d.SchnittstellenGrid, 0, 3), "TCP/IP");
    EXPECT_FALSE(d.SchnittstellenVorhanden);
    EXPECT_TRUE(d.SchnittstellenPanel->isHidden());
    EXPECT_TRUE(d.WarnPanel->isHidden());
    // With nothing set on either side there is no difference, so the check passes.
    EXPECT_TRUE(d.AusstattungPruefen());
}

TEST_F(HostDevInfo, DeviceTextsAndEquipment) {
    TfmDevInfo d;
    const auto g = Geraet("KIVO-T", "1.23");
    d.SetGeraetekennung(g.data(), g.size());
    EXPECT_EQ(d.GeraeteText, "kal-dor KIVO-T V1.23");
    // Fields without their zero end at 16 characters; the whole text at 42.
    const auto lang = Geraet("ABCDEFGHIJKLMNOPQRS", "0123456789abcdefXYZ");
    d.SetGeraetekennung(lang.data(), lang.size());
    // 8 characters of prefix, 16 of name, 2 for the blank and V, and 16 of version are exactly 42,
    // so two full fields still fit.
    EXPECT_EQ(d.GeraeteText, "kal-dor ABCDEFGHIJKLMNOP V0123456789abcdef");
    // Two bytes reach into the version field but not to the name at offset 16. The name is then
    // empty, which leaves two blanks before the V.
    const auto kurz = std::vector<std::uint8_t>{'9', '9'};
    d.SetGeraetekennung(kurz.data(), kurz.size());
    EXPECT_EQ(d.GeraeteText, "kal-dor  V99");

    // The serial text joins the first and third group and leaves out the second. Without a blank
    // there is no text at all, while two groups give the first alone.
    const struct {
        const char* kennung;
        const char* text;
    } nummern[] = {{"", ""}, {"0A1B2C", ""}, {"0A1B2C 3D4E 5F60", "Ser.Nr.0A1B2C5F60"}, {"AB CD", "Ser.Nr.AB"}};
    for (const auto& n : nummern) {
        d.SetSeriennummer(n.kennung);
        EXPECT_EQ(d.SeriennummerText, n.text) << n.kennung;
    }
    d.SetGeraetekennung(g.data(), g.size());
    d.SetSeriennummer("0A1B2C 3D4E 5F60");
    EXPECT_EQ(d.DeviceLabel->text(), "kal-dor KIVO-T V1.23   Ser.Nr.0A1B2C5F60");

    // Slot 1 has type 0 but a version and serial number that are not zero: an empty slot must show
    // neither. Type 99 has no name, yet its version and serial number are still shown.
    auto ea = EA({{32, 0x1a, 0x01, 0x2f}, {0, 7, 7, 7}, {49, 0x02, 0xab, 0x00}, {99, 1, 0, 1}});
    d.SetEAAusstattung(ea.data(), ea.size());
    const struct {
        int zeile;
        const char *typ, *version, *serie;
    } zeilen[] = {{1, "DISPLAY", "1A", "012F"}, {2, "leer", "", ""}, {3, "Bressin", "02", "AB00"},
                  {4, "unbekannte E/A", "01", "0001"}, {16, "leer", "", ""}};
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.zeile);
        EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, z.zeile), z.typ);
        EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 2, z.zeile), z.version);
        EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 3, z.zeile), z.serie);
    }
    // Only complete records are read; none resets the grid.
    d.SetEAAusstattung(ea.data(), 12);
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, 1), "DISPLAY");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, 2), "");
    d.SetEAAusstattung(nullptr, 0);
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, 1), "");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 0, 1), "0");

    // Interfaces: only a device of interface version 2.0 reports them.
    const struct {
        std::uint8_t flags;
        std::uint16_t version;
        bool vorhanden;
        const char *dsfg, *seriell, *tcp;
    } schnitt[] = {{0x52, 0x0200, true, "verfügbar", "verfügbar", "verfügbar"},
                   {0x10, 0x0200, true, "verfügbar", "nicht verfügbar", "nicht verfügbar"},
                   {0x02, 0x0200, true, "nicht verfügbar", "verfügbar", "nicht verfügbar"},
                   {0x52, 0x0002, false, "", "", ""},
                   {0x52, 0x0201, false, "", "", ""}};
    for (const auto& s : schnitt) {
        SCOPED_TRACE(int(s.flags));
        TfmDevInfo w;
        w.SetSchnittstellenGeraet(s.flags, s.version);
        EXPECT_EQ(w.SchnittstellenVorhanden, s.vorhanden);
        EXPECT_EQ(w.SchnittstellenPanel->isHidden(), !s.vorhanden);
        EXPECT_EQ(TfmDevInfo::Zelle(w.SchnittstellenGrid, 1, 1), s.dsfg);
        EXPECT_EQ(TfmDevInfo::Zelle(w.SchnittstellenGrid, 1, 2), s.seriell);
        EXPECT_EQ(TfmDevInfo::Zelle(w.SchnittstellenGrid, 1, 3), s.tcp);
        // A device without interface data ignores the parameter set's side too, so its cells stay
        // blank.
        w.SetSchnittstellenParametrierung(true, false, true);
        EXPECT_EQ(TfmDevInfo::Zelle(w.SchnittstellenGrid, 2, 2), s.vorhanden ? "nicht verfügbar" : "");
    }
}

TEST_F(HostDevInfo, EquipmentCheckAgainstTheParameterSet) {
    const auto geraet = EA({{32, 1, 0, 1}, {49, 2, 0, 2}, {52, 1, 0, 3}});
    // Boards must be equal slot by slot, so a board in a slot the parameter set leaves empty is a
    // difference as well. Interfaces need only cover what is wanted: 0x52 passes when just serial
    // is asked for, while 0x42 lacks 0x10 and fails for DSfG. Text 9019 stands for boards, 9035
    // for interfaces and 9036 for both, as in the last case with 50 against 49 in slot 1 and
    // TCP/IP missing.
    const struct {
        const char* name;
        Codes param;
        bool schnittstellen;
        std::uint8_t flags;             // of the device
        std::array<bool, 3> gewuenscht; // of the parameter set
        bool ergebnis;
        int warnung;                    // 0: none
        bool eaSichtbar, sSichtbar;
    } faelle[] = {
        {"gleich", Param({32, 49, 52}), false, 0, {}, true, 0, true, false},
        {"andere Karte", Param({32, 49, 53}), false, 0, {}, false, 9019, true, false},
        {"Karte fehlt", Param({32, 49}), false, 0, {}, false, 9019, true, false},
        {"Schnittstellen gleich", Param({32, 49, 52}), true, 0x52, {true, true, true}, true, 0, true, true},
        {"Gerät kann mehr", Param({32, 49, 52}), true, 0x52, {false, true, false}, true, 0, true, true},
        {"DSfG fehlt", Param({32, 49, 52}), true, 0x42, {true, true, false}, false, 9035, false, true},
        {"TCP/IP fehlt", Param({32, 49, 52}), true, 0x12, {false, false, true}, false, 9035, false, true},
        {"beides", Param({32, 50, 52}), true, 0x02, {false, false, true}, false, 9036, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TfmDevInfo d;
        d.resize(d.size());
        d.SetEAAusstattung(geraet.data(), geraet.size());
        d.SetEAParametrierung(f.param);
        if (f.schnittstellen) {
            d.SetSchnittstellenGeraet(f.flags, 0x0200);
            d.SetSchnittstellenParametrierung(f.gewuenscht[0], f.gewuenscht[1], f.gewuenscht[2]);
        }
        // Showing the window gives the plain device view: no warning and no parameter set columns,
        // although that data is already set. The check that follows is what reveals them.
        d.Anzeigen();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.WarnPanel->isHidden());
        EXPECT_EQ(d.IOBreite(4), 0);
        EXPECT_GT(d.IOBreite(2), 0);
        EXPECT_EQ(d.SchnittstellenBreite(2), 0);
        EXPECT_EQ(d.SchnittstellenPanel->isHidden(), !f.schnittstellen);
        EXPECT_EQ(d.AusstattungPruefen(), f.ergebnis);
        if (f.warnung) {
            EXPECT_FALSE(d.WarnPanel->isHidden());
            EXPECT_EQ(d.WarnLabel->text().toStdString(), Text(f.warnung));
            // When the interfaces alone differ, the board panel is hidden so that the window shows
            // just the part in question.
            EXPECT_EQ(!d.EAPanel->isHidden(), f.eaSichtbar);
            EXPECT_EQ(!d.SchnittstellenPanel->isHidden(), f.sSichtbar);
            if (f.eaSichtbar) {
                // The parameter set's column takes the room of version and serial number.
                EXPECT_EQ(d.IOBreite(2), 0);
                EXPECT_EQ(d.IOBreite(3), 0);
                EXPECT_GT(d.IOBreite(4), 100);
            }
            if (f.sSichtbar) {
                EXPECT_GT(d.SchnittstellenBreite(2), 0);
                // Device and parameter set share the width equally, to be read side by side.
                EXPECT_EQ(d.SchnittstellenBreite(1), d.SchnittstellenBreite(2));
            }
            // The button closes the window with Accepted even after a failed check, so the dialog
            // result says nothing about the comparison; that is the return value of
            // AusstattungPruefen.
            d.BitBtn1Click();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(d.WarnPanel->isHidden());
        }
        d.hide();
    }
}

namespace {

// A main window's online reading steps, as far as the window needs them.
class InfoSK : public TFmG1_SK {
public:
    std::map<int, std::vector<std::uint8_t>> Antworten;
    void Lesen(std::uint16_t kommando) {
        // If the command is not accepted, the sequence state stays as it was and no order goes
        // out.
        if (!SetCommand(kommando)) return;
        SequenzZustand = 2;
        SendeLeseauftrag(0);
    }
    void GeraetLesen() { Lesen(40); }
    void EALesen() { Lesen(41); }
    void SchnittstellenLesen() { Lesen(42); }
    InfoSK() {
        OnAntwortDaten = [this](const std::uint8_t* d, std::int32_t l) {
            // The key is the low byte of the command number in the block, enough for 40 to 42.
            // Null data gives an empty vector, but still an entry, so waiting for count(42) ends
            // for an empty answer too. The copy lets the test use the bytes after the sequence.
            Antworten[Block()[KB::Kommando]] = std::vector<std::uint8_t>(d, d ? d + l : d);
        };
    }
};

} // namespace

TEST_F(HostDevInfo, WindowFilledFromTheFakeServer) {
    FakeServer server(*serverTransport_, serverTransport_->ServerPfad());
    std::vector<std::uint8_t> kennung(24, 0);
    // The first three bytes and the last two make up the serial number 00317C0415 expected below;
    // 20 and 26 belong to the middle group, which is left out.
    const std::uint8_t k[] = {0x00, 0x31, 0x7c, 0x20, 0x26, 0x04, 0x15};
    std::memcpy(&kennung[16], k, sizeof k);
    server.Lesedaten[3] = kennung;
    server.Lesedaten[40] = Geraet("KIVO-T", "2.10");
    server.Lesedaten[41] = EA({{32, 0x11, 0x10, 0x01}, {49, 0x03, 0x20, 0x17}, {50, 0x02, 0x20, 0x42},
                               {52, 0x01, 0x21, 0x05}, {0, 0, 0, 0}, {54, 0x04, 0x22, 0x31}});
    server.Lesedaten[42] = {0x52, 0x00, 0x02};  // flags, interface version 2.0
    InfoSK s;
    // Transport and conversation are set before the first step is appended, since connecting needs
    // both. The connection comes first, then the three readings in the order 40, 41, 42.
    s.SetTransport(Transport());
    FakeGespraech g;
    s.Verbindung = &g;
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Verbinden));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &InfoSK::GeraetLesen));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &InfoSK::EALesen));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &InfoSK::SchnittstellenLesen));
    ASSERT_TRUE(Warten([&] { return s.SequenzZustand == 1 && !s.Kennung.empty(); }));
    // The fake server does not send code 13 on its own, so the test sends it by hand, once the
    // connection is up and the identification has been read.
    server.Antworten(13);
    // 42 is the last order, so its answer means that those of 40 and 41 are in the map as well.
    ASSERT_TRUE(Warten([&] { return s.Antworten.count(42) && s.Zustand == 4; }));

    TfmDevInfo d;
    const auto& geraet = s.Antworten[40];
    const auto& ea = s.Antworten[41];
    const auto& sch = s.Antworten[42];
    d.SetGeraetekennung(geraet.data(), geraet.size());
    d.SetSeriennummer(s.Kennung);
    d.SetEAAusstattung(ea.data(), ea.size());
    ASSERT_EQ(sch.size(), 3u);
    // The low byte comes first: 0x00 and 0x02 give 0x0200, the one version for which interfaces
    // are shown.
    d.SetSchnittstellenGeraet(sch[0], static_cast<std::uint16_t>(sch[1] | sch[2] << 8));
    EXPECT_EQ(d.DeviceLabel->text(), "kal-dor KIVO-T V2.10   Ser.Nr.00317C0415");
    d.Anzeigen();
    ASSERT_TRUE(Warten([&] { return d.isVisible(); }));
    // Row 3 is slot 2, filled with type 50 and the serial bytes 0x20 and 0x42.
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 1, 3), "Dalvet");
    EXPECT_EQ(TfmDevInfo::Zelle(d.IOgrid, 3, 3), "2042");
    Bildschirmfoto(d.grab().toImage(), "devinfo_geraet.png");

    // The parameter set asks for another board in slot 2 and for the serial interface the device lacks.
    d.SetEAParametrierung(Param({32, 49, 53, 52, 0, 54}));
    // 0x50 is the earlier 0x52 without the serial bit 0x02. Together with 53 against 50 in slot 2
    // both kinds of difference occur, hence text 9036.
    d.SetSchnittstellenGeraet(0x50, 0x0200);
    d.SetSchnittstellenParametrierung(true, true, true);
    EXPECT_FALSE(d.AusstattungPruefen());
    EXPECT_EQ(d.WarnLabel->text().toStdString(), Text(9036));
    // Lets Qt handle pending layout events, so the picture shows the panels as the check arranged
    // them.
    QCoreApplication::processEvents();
    Bildschirmfoto(d.grab().toImage(), "devinfo_pruefung.png");
}

} // namespace kommtest
