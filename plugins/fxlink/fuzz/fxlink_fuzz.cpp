// The module of fxlink_105 reading outside input: a parameter file (protocols
// and RMG9000 values, junk keys, value sections without their protocol or
// meaning), a binary image (records cut short, value records of other
// meanings) and texts set on the entries of a set with values. Nothing
// crashes; what a file or an image leaves, once written, reads back to the
// same. Values of equal key swap places on every save (the later one is
// written first), so a set is compared with the one two saves before.

#include "plugins/fxlink/u_improzess.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Kept for the whole run (never freed: the framework's registries would go
// before it at exit).
fxlink::TFxLinkModul& modul() {
    static fxlink::TFxLinkModul* m = fxlink::ModulImProzess().release();
    return *m;
}

void nachDemLesen(fw::TModul& m) {
    fwfuzz::NachDemLesen(m);
    m.Aufloesen();
}

// Reads the image, writes it, twice more: the third image is the first.
void bildPruefen(fw::TModul& m) {
    std::vector<std::vector<std::uint8_t>> bilder{fwfuzz::Bild(m)};
    for (int mal = 0; mal < 2; ++mal) {
        const std::vector<std::uint8_t>& b = bilder.back();
        if (!m.SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()))) fwfuzz::Fehler("the image written does not read");
        nachDemLesen(m);
        bilder.push_back(fwfuzz::Bild(m));
    }
    if (bilder[2] != bilder[0]) fwfuzz::Fehler("the image does not read back the same");
}

const char* const kSatz = "[FX-LINK_RMG9000Protokoll 1]\r\nBedeutung=5\r\n"
                          "[FX-LINK_RMG9000Protokoll 1_RMG9000Wert 2]\r\nBedeutung=6\r\nZeile_Inhalt=7\r\n"
                          "[FX-LINK_RMG9000Protokoll 1_RMG9000Wert 3]\r\nBedeutung=6\r\nExpWert_DPTyp=3\r\n"
                          "[FX-LINK_EGOProtokoll 4]\r\nBedeutung=2\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge) {
    if (Laenge == 0) return 0;
    fxlink::TFxLinkModul& m = modul();
    fw::IdVerwaltungZuruecksetzen();
    fw::ExpDPIdAenderungenLoeschen();
    const std::string rest(reinterpret_cast<const char*>(Daten) + 1, Laenge - 1);
    switch (Daten[0] % 3) {
    case 0: {
        platform::IniFile ini = platform::IniFile::fromBytes(rest);
        std::vector<std::string> texte;
        for (int mal = 0; mal < 4; ++mal) {
            m.LeseIni(ini, 1);
            nachDemLesen(m);
            texte.push_back(fwfuzz::DateiText(m));
            ini = platform::IniFile::fromBytes(texte.back());
        }
        if (texte[3] != texte[1]) {
            std::fprintf(stderr, "written:\n%s\ntwo saves later:\n%s\n", texte[1].c_str(), texte[3].c_str());
            fwfuzz::Fehler("the file does not read back the same");
        }
        break;
    }
    case 1:
        (void)m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
        nachDemLesen(m);
        break;
    default: {
        platform::IniFile ini = platform::IniFile::fromBytes(kSatz);
        m.LeseIni(ini, 1);
        nachDemLesen(m);
        if (rest.empty()) return 0;
        fwfuzz::EintragSetzen(rest);
        m.Aktualisieren();
        break;
    }
    }
    bildPruefen(m);
    fwfuzz::Drucken(m);
    return 0;
}
