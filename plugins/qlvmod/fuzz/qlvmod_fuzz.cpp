// The analyser controller module made in process, fed with outside input: a
// binary image, a parameter file's text, or display texts set into every
// entry and read as component values of the analysis dialog. Any input gives
// a result without a crash, and the module then still writes an image of its
// own length.
#include "plugins/qlvmod/edition_tabellen.h"
#include "plugins/qlvmod/fdlg_analyse.h"
#include "qlvmod/strings.h"
#include "plugins/qlvmod/u_qlv_ctr.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One module per process, as in a plug-in library.
fw::TModul& modul() {
    static const std::unique_ptr<fw::TModul> m = fwfuzz::DeliverableModul(
        qlvmod::Familie(), "qlvmod_301", qlvmod::DeliverableErzeugen, {qlvmod::StringsDeutsch, qlvmod::StringsDeutschAnzahl});
    return *m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int wahl = data[0] % 3;
    fw::TModul& m = modul();
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (wahl == 0) {
        m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
    } else if (wahl == 1) {
        auto ini = platform::IniFile::fromBytes(rest, "para.kvp");
        m.LeseIni(ini, fw::ModusOeffnen);
        m.Aktualisieren();
    } else {
        for (const fw::TRegisterEintrag& e : fw::BasisParamRegister())
            if (e.Eintrag && e.Eintrag->Bearbeitungsart != fw::BearbeitungDialog) fw::InhaltAusTextSetzen(*e.Eintrag, rest);
        bool zahl = false;
        qlvmod::WertLesen(QString::fromLatin1(rest.data(), static_cast<int>(rest.size())), &zahl);
    }
    fwfuzz::Bild(m);
    return 0;
}
