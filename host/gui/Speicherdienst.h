#pragma once
// The save service the main window saves through: it knows the current file,
// its record name and the target version, asks for a name when none is known
// and calls the main window back to write the file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class TSpeicherDienst {
public:
    virtual ~TSpeicherDienst() = default;

    std::string Praefix = "XXX";
    std::string Bezeichnung;
    std::string Dateiname;
    std::string Version;
    std::vector<std::string> Versionen;
    // Writes the file; the version is empty or the one chosen for it.
    std::function<bool(const std::string& version)> OnSpeichern;

    virtual void Init();
    // Saves under the known name; asks for one when none is known.
    virtual bool DateiSpeichern() = 0;
    virtual bool DateiSpeichernUnter() = 0;
    virtual void Freigeben() {}
};

// Makes the service of the main window (TTLSpeichern unless set otherwise).
using SpeicherDienstFabrik = std::function<std::unique_ptr<TSpeicherDienst>()>;
void SetSpeicherDienstFabrik(SpeicherDienstFabrik fabrik);
std::unique_ptr<TSpeicherDienst> SpeicherDienstErzeugen();

} // namespace host
