/*
 * Holds the replaceable factory for the save service; while none is set, a TTLSpeichern is made.
 */
#include "host/gui/Speicherdienst.h"

#include "host/gui/Fsavetl.h"

namespace host {

// Dateiname and Versionen keep their values here.
void TSpeicherDienst::Init() {
    Bezeichnung.clear();
    Version.clear();
    OnSpeichern = nullptr;
    Praefix = "XXX";
}

namespace {
SpeicherDienstFabrik& Fabrik() {
    static SpeicherDienstFabrik f;
    return f;
}
} // namespace

void SetSpeicherDienstFabrik(SpeicherDienstFabrik fabrik) { Fabrik() = std::move(fabrik); }

std::unique_ptr<TSpeicherDienst> SpeicherDienstErzeugen() {
    if (Fabrik()) return Fabrik()();
    return std::make_unique<TTLSpeichern>();
}

} // namespace host
