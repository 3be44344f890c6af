// The binary image reader and the ini reader of parameter objects that hold one
// item of every kind. Any input reads without a crash, and whatever state it
// leaves is written as an image and an ini section that read back to the same
// bytes.

#include "framework/uidverwaltung.h"
#include "framework/umeldung.h"
#include "framework/umemstream.h"
#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamitem_string.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"
#include "framework/uparamobjekt.h"
#include "platform/inifile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Innen : fw::TParamObjekt {
    Innen() : TParamObjekt("Innen", 3) {}
    fw::TParamItemRef ref{"Ref"};
    fw::TParamItemFestpunkt fest{"Fest2"};
    fw::TParamKinder GetKinder() override { return {&ref, &fest}; }
};

struct Satz : fw::TParamObjekt {
    Satz() : TParamObjekt("Satz", 14) {
        byte.Max = 200;
        word.Min = 3;
        fest.MaxNachkommastellen = 3;
        text.MaxLaenge = 16;
    }
    fw::TParamItemByte byte{"Byte"};
    fw::TParamItemWord word{"Word"};
    fw::TParamItemWordSpecial spezial{"Spezial"};
    fw::TParamItemDWord dword{"DWord"};
    fw::TParamItemInt ganz{"Int"};
    fw::TParamItemBool bool_{"Bool"};
    fw::TParamItemFestpunkt fest{"Fest"};
    fw::TParamItemString text{"Text"};
    fw::TParamItemLongString lang{"Lang"};
    fw::TParamItemImport imp{"Imp", 9, 3};
    fw::TParamItemExport exp{"Exp", 4, 1};
    fw::TParamItemExport archiv{"Archiv", 35, 7};
    Innen innen;
    fw::TParamKinder GetKinder() override {
        return {&byte, &word, &spezial, &dword, &ganz, &bool_, &fest, &text, &lang, &imp, &exp, &archiv, &innen};
    }
};

struct Frei : fw::TParamObjekt {
    Frei() : TParamObjekt("Frei", 0) {}
    fw::TParamItemByte byte{"Byte"};
    fw::TParamKinder GetKinder() override { return {&byte}; }
};

// One module's objects, brought back to the same state before every input.
struct Modul {
    Satz satz;
    Frei frei;
    std::vector<std::uint8_t> anfang;

    Modul() { anfang = bild(); }
    std::vector<fw::TParamObjekt*> liste() { return {&satz, &frei}; }
    std::vector<std::uint8_t> bild() {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(fw::BinaerbildLaenge(liste())));
        fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
        fw::BinaerbildSchreiben(s, liste());
        if (s.GetPosition() != static_cast<std::int64_t>(b.size())) std::abort();
        return b;
    }
    bool lesen(std::vector<std::uint8_t> b) {
        fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
        return fw::BinaerbildLesen(s, [this] { return liste(); });
    }
    void zuruecksetzen() {
        satz.Bedeutung = 14;
        satz.innen.Bedeutung = 3;
        frei.Bedeutung = 0;
        satz.archiv.DPTyp = 7;
        satz.archiv.Einheit = 35;
        if (!lesen(anfang)) std::abort();
    }
    // An ini read may change the record types; the other module matches them.
    void typenVon(Modul& m) {
        satz.Bedeutung = m.satz.Bedeutung;
        satz.innen.Bedeutung = m.satz.innen.Bedeutung;
        frei.Bedeutung = m.frei.Bedeutung;
    }
    bool iniLesen(const platform::IniFile& ini, int modus) {
        for (fw::TParamObjekt* o : liste())
            if (!o->LeseIniSektion("Fz", ini, modus)) return false;
        return true;
    }
    std::string iniText(int modus) {
        auto ini = platform::IniFile::emptyOn("para.kvp");
        for (fw::TParamObjekt* o : liste()) o->SchreibeIni("Fz", ini, modus);
        return ini.toBytes();
    }
};

Modul& a() {
    static Modul m;
    return m;
}
Modul& b() {
    static Modul m;
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const bool ruhig = (fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; }), true);
    (void)ruhig;
    fw::IdVerwaltungZuruecksetzen();
    fw::ExpDPIdAenderungenLoeschen();
    a().zuruecksetzen();
    b().zuruecksetzen();

    const std::uint8_t wahl = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    bool gelesen;
    if (wahl & 1) {
        gelesen = a().lesen(std::vector<std::uint8_t>(rest.begin(), rest.end()));
    } else {
        static const char* const namen[] = {"para.kvp", "konvert.kvp", "variabel.kvp"};
        static const int modi[] = {1, 4, 5};
        const auto ini = platform::IniFile::fromBytes(rest, namen[(wahl >> 1) % 3]);
        gelesen = a().iniLesen(ini, modi[(wahl >> 3) % 3]);
    }
    fw::ExpDPIdAenderungenLoeschen();

    // Whatever was read: its image reads back to the same image.
    const std::vector<std::uint8_t> bild = a().bild();
    b().typenVon(a());
    if (!b().lesen(bild) || b().bild() != bild) std::abort();

    // Whatever was read is saved as a file that reads without failure; a file
    // read completely is saved again as the same file.
    for (int modus : {4, 5, 6}) (void)a().iniText(modus);
    const std::string datei = a().iniText(1);
    b().zuruecksetzen();
    if (!b().iniLesen(platform::IniFile::fromBytes(datei, "para.kvp"), 1)) std::abort();
    if (!(wahl & 1) && gelesen && b().iniText(1) != datei) std::abort();
    return 0;
}
