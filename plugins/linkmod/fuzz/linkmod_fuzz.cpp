// A fresh module of linkmod_403 reading a binary image from outside: records
// cut short, of another size or meaning, data points before any channel,
// overlapping registers. Nothing crashes, and an image that reads is written
// as an image that reads back to the same bytes (else abort); its print is
// collected too.
#include "plugins/linkmod/edition_tabellen.h"
#include "plugins/linkmod/strings/linkmod_strings.h"
#include "plugins/linkmod/u_hxlnkmodul.h"

#include "framework/fuzz/u_modulfuzz.h"
#include "framework/umeldung.h"

#include <memory>

namespace {

std::unique_ptr<fw::TModul> neuesModul() {
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    fw::FrageAnzeigeSetzen([](const std::string&) { return fw::FrageNein; });
    fw::IdVerwaltungZuruecksetzen();
    fw::ExpDPIdAenderungenLoeschen();
    auto m = linkmod::HxLnkModulErzeugen(linkmod::EditionVon(linkmod::TEdition::linkmod_403), fw::TSprache::Deutsch,
                                         {linkmod::StringsDeutsch, linkmod::StringsDeutschAnzahl});
    fw::AktuellesModul = m.get();
    m->Aufloesen();
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last module stays at exit: the framework's registers it uses go first.
    static std::unique_ptr<fw::TModul>& m = *new std::unique_ptr<fw::TModul>;
    m.reset();
    m = neuesModul();
    if (!m->SetBinaerdaten(data, static_cast<std::int64_t>(size))) return 0;
    m->Aktualisieren();
    fw::ExpDPIdAenderungenLoeschen();
    const std::vector<std::uint8_t> b = fwfuzz::Bild(*m);
    m.reset();
    m = neuesModul();
    if (!m->SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()))) fwfuzz::Fehler("the image written does not read");
    m->Aktualisieren();
    if (fwfuzz::Bild(*m) != b) fwfuzz::Fehler("the image does not read back the same");
    for (const auto& block : m->GetDruckbloecke(1)) {
        fw::TStringListe zeilen;
        block->ZeilenSammeln("", zeilen);
    }
    return 0;
}
