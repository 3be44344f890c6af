#pragma once
// The host's binding of one module plug-in: found through the catalogue, loaded
// from the program folder, its 85 exports bound by name.

#include "platform/dynlib.h"
#include "platform/exports.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class TDatei;
class TDLLParameter;
class TDLLPObjekt;
class TDLLPExportDP;
class TZeilenZiel;

// The entry points of one plug-in; each is null when the library lacks it.
using TDLLExporte = boundary::Exports;

class TDLLModul {
public:
    // Builds and binds; the caller tests Geladen. datei is the parameter set the
    // module belongs to (links and ids are resolved among its modules).
    TDLLModul(std::string_view name, std::string_view version, TDatei* datei = nullptr);
    ~TDLLModul();
    TDLLModul(const TDLLModul&) = delete;
    TDLLModul& operator=(const TDLLModul&) = delete;

    std::string DLLName;
    std::string HilfeDatei;
    std::string Name;
    std::uint16_t ModulId = 0;
    std::string Version;        // cleaned
    std::string Bezeichnung;
    std::vector<std::unique_ptr<TDLLParameter>> Parameter;
    std::vector<std::unique_ptr<TDLLPObjekt>> Objekte;
    std::vector<std::unique_ptr<TDLLPExportDP>> ExportDPs;
    bool Geladen = false;
    // Why the module did not load (empty once it did): the failed step.
    std::string Fehlergrund;
    std::unique_ptr<std::vector<std::string>> EichListe;
    TDLLExporte E;
    TDatei* Datei = nullptr;

    const platform::DynLib& Bibliothek() const { return lib_; }
    // The library file the catalogue names for the module (empty when it
    // names none, or no plain file name).
    static std::string BibliothekFuer(std::string_view name, std::string_view version);

    // Module-level operations (one export each).
    void Lesen(const std::string& datei);             // mode 1
    void LesenKonvertiert(const std::string& datei);  // mode 4
    // False when the plug-in reported that it could not write the file.
    bool Speichern(const std::string& datei, int modus);
    std::string MenueBezeichnung() const;
    void* InstanzHandle() const;
    bool StrukturGeaendert() const;
    void StrukturGeaendertPruefen();
    void ObjTextLesen(std::vector<std::string>& liste) const;
    void ListenAufbauen();
    std::string DPBezeichnung(int art, int id) const;
    void BaumZustandSetzen(int zustand);
    std::string ParamBezeichnungVonName(std::string_view name, bool formatiert) const;
    std::string ParamInhaltVonName(std::string_view name) const;
    void OnlineGeaendertModulSetzen(bool wert);
    bool OnlineGeaendertModul() const;
    std::uint16_t OnlineLaenge() const;
    void OnlineLesen(std::uint8_t* puffer, std::uint16_t laenge) const;
    std::int32_t BildLaenge() const;
    // False when the library cannot pass an image of that length.
    bool BildLesen(std::uint8_t* puffer, std::int32_t laenge) const;
    bool BildSetzen(const std::uint8_t* puffer, std::int32_t laenge);
    void GeraetUndVersionBekanntgeben(std::string_view geraet, std::string_view version,
                                      bool umsetzen);
    void ChangeEinheit(int alt, int neu);
    void EAKartenLesen(std::uint8_t* puffer, int anzahl) const;
    void SchnittstellenInfo(bool& a, bool& b, bool& c) const;
    void EichListeLesen();
    int EichListeErweitern(int index, const std::vector<std::string>& texte);
    int EichListeAnzahl() const;
    std::string EichListeZeile(std::string_view index) const;
    void SubListeLesen(int id, std::vector<std::string>& liste);
    void ModuleLoadedMelden();
    void LesenKonvertiertAnkuendigen();
    void LandSpecBekanntgeben(std::string_view landSpec);
    std::string LandSpecLesen() const;
    void DruckdatenSchreiben(std::string_view datei, int modus);
    void ChangeExportDPId(int modulId, int alt, int neu);
    void ChangeExportDPIdFesteImports(int modulId, int alt, int neu);
    void DPIdsKorrigieren();
    void GeaenderteExportDPidsAbarbeiten();
    bool IstAbgeschaltet() const;
    std::int32_t IECInfo(int art, int dpId) const;
    void ExportWerteLesen(const std::vector<std::string>& kriterien,
                          std::vector<std::string>& liste) const;
    // Fills rows of the top-level entries on that register page; gives the row count.
    int SeiteFuellen(TZeilenZiel& ziel, std::string_view seite);

    // A list text fetched by the length-then-fill protocol (Windows-1252 to UTF-8).
    template <typename Laenge, typename Fuellen>
    static std::string ListeHolen(Laenge laenge, Fuellen fuellen);

private:
    void Laden();
    bool Binden();
    // Notes why loading failed, in the program log too.
    void Fehlschlag(std::string grund);
    platform::DynLib lib_;
    // Where the children of the proxies in Parameter live.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> Proxyspeicher_;
};

template <typename Laenge, typename Fuellen>
std::string TDLLModul::ListeHolen(Laenge laenge, Fuellen fuellen) {
    const long long n = static_cast<long long>(laenge());
    if (n <= 0) {
        char leer[1] = {0};
        fuellen(leer);
        return {};
    }
    std::string puffer(static_cast<std::size_t>(n) + 1, '\0');
    fuellen(puffer.data());
    puffer.resize(std::char_traits<char>::length(puffer.c_str()));
    return puffer;
}

// Short strings across the boundary.
std::string AusShort(const std::uint8_t* s);
struct ShortPuffer {
    std::uint8_t b[256] = {0};
    std::string text() const { return AusShort(b); }
};
struct ShortText {
    explicit ShortText(std::string_view utf8);
    std::uint8_t b[256] = {0};
};

} // namespace host
