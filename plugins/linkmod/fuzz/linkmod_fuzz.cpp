// Fresh modules of linkmod_403 and of the edition without channels (hxlnk)
// reading the same binary image from outside: records cut short, of another
// size, meaning or edition, data points before any channel, overlapping
// registers. Nothing crashes, and an image that reads is written as an image
// that reads back to the same bytes (else abort); its print is collected too.
#include "plugins/linkmod/edition_tabellen.h"
#include "linkmod/strings.h"
#include "plugins/linkmod/u_hxlnkmodul.h"

#include "framework/fuzz/u_modulfuzz.h"

#include <memory>
#include <string_view>

namespace {

std::unique_ptr<fw::TModul> neuesModul(std::string_view Deliverable) {
    fw::IdVerwaltungZuruecksetzen();
    fw::ExpDPIdAenderungenLoeschen();
    return fwfuzz::DeliverableModul(linkmod::Familie(), Deliverable, linkmod::DeliverableErzeugen,
                                    {linkmod::StringsDeutsch, linkmod::StringsDeutschAnzahl});
}

void einlesen(std::unique_ptr<fw::TModul>& m, std::string_view Deliverable, const std::uint8_t* data, std::size_t size) {
    m.reset();
    m = neuesModul(Deliverable);
    if (!m->SetBinaerdaten(data, static_cast<std::int64_t>(size))) return;
    m->Aktualisieren();
    fw::ExpDPIdAenderungenLoeschen();
    const std::vector<std::uint8_t> b = fwfuzz::Bild(*m);
    m.reset();
    m = neuesModul(Deliverable);
    if (!m->SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()))) fwfuzz::Fehler("the image written does not read");
    m->Aktualisieren();
    if (fwfuzz::Bild(*m) != b) fwfuzz::Fehler("the image does not read back the same");
    fwfuzz::Drucken(*m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last module stays at exit: the framework's registers it uses go first.
    static std::unique_ptr<fw::TModul>& m = *new std::unique_ptr<fw::TModul>;
    for (std::string_view d : {"linkmod_403", "hxlnk"}) einlesen(m, d, data, size);
    return 0;
}
