#pragma once
// Host-side proxies of a plug-in's parameters, parameter objects and export data
// points, and the link check.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

class TDLLModul;
struct TDatensatz;
class TDLLParameter;
class TParameterKind;

// Where the rows of a parameter grid go (the module window's grid).
class TZeilenZiel {
public:
    virtual ~TZeilenZiel() = default;
    virtual void ZeileHinzufuegen(int zeile, int tiefe, const std::string& bezeichnung,
                                  const std::string& inhalt, TDLLParameter* parameter) = 0;
};

// The children of a proxy, in the storage of its module's proxy tree: made once, while
// their parent is built, and freed with the tree as a whole (no child moves or is
// destroyed on its own).
class TKinderListe {
public:
    TParameterKind* begin() const { return p_; }
    TParameterKind* end() const;
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    TParameterKind& operator[](std::size_t i) const;

private:
    friend class TDLLParameter;
    TParameterKind* p_ = nullptr;
    std::size_t n_ = 0;
};

class TDLLParameter {
public:
    // Builds the proxy and its subtree, the children in speicher; takes the counter as
    // Kennung and counts on.
    TDLLParameter(TDLLModul* modul, std::int32_t& zaehler, std::int32_t pNr, std::pmr::memory_resource& speicher);

    std::uint8_t Zustand = 2;  // 0 open, 1 closed, 2 nothing to open
    int Tiefe = 0;
    std::int32_t PNr = 0;
    TDLLModul* Modul = nullptr;
    // The children, each used as a pointer to it.
    TKinderListe Kinder;
    std::int32_t Kennung = 0;

    std::string Bezeichnung() const;
    std::string Inhalt() const;
    void SetInhalt(std::string_view text);
    std::uint8_t Bearbeitungsart() const;
    std::string Registerseite() const;
    bool DialogAusfuehren(bool nurLesen);
    bool Sichtbar() const;
    bool HatVerweis() const;
    bool Zugriffsflag(int bit) const;
    void SetZugriffsflag(int bit, bool wert);
    std::int32_t HilfeKontext() const;
    std::int32_t ItemRefNr() const;
    bool OnlineGeaendert() const;
    void SetOnlineGeaendert(bool wert);
    bool OnlineSetzen(const std::uint8_t* puffer, std::uint16_t laenge);
    void VerknuepfterExport(std::uint16_t& modulId, std::uint16_t& dpId, std::uint16_t& einheit) const;
    void MoeglicheInhalte(std::vector<std::string>& liste) const;
    // The plug-in's own lines of GetMoeglicheInhalte: an import's criteria query.
    std::vector<std::string> EigeneInhalte() const;
    int BaumZustand();
    void SetBaumZustand(int zustand);
    void BaumZustandRekursiv(int zustand);
    bool HatSichtbareKinder() const;
    void ZeilenFuellen(TZeilenZiel& ziel, int& zeile, int tiefe);
    void SeitenSammeln(std::vector<std::string>& liste) const;
    void DruckZeilenSammeln(const std::string& modulName, const std::string& pfad,
                            std::vector<TDatensatz>& liste) const;

    // Whether the entry is hidden under the current user profile.
    bool Uebersprungen() const;
};

// A child proxy in its parent's list, used as the owning pointer it stands for
// (k->, *k, k.get()).
class TParameterKind {
public:
    TParameterKind(TDLLModul* modul, std::int32_t& zaehler, std::int32_t pNr, std::pmr::memory_resource& speicher)
        : p_(modul, zaehler, pNr, speicher) {}
    TDLLParameter* get() const { return &p_; }
    TDLLParameter* operator->() const { return &p_; }
    TDLLParameter& operator*() const { return p_; }

private:
    mutable TDLLParameter p_;
};

inline TParameterKind* TKinderListe::end() const { return p_ + n_; }
inline TParameterKind& TKinderListe::operator[](std::size_t i) const { return p_[i]; }

// Nothing of a proxy tree needs destroying one by one: its storage goes as a whole.
static_assert(std::is_trivially_destructible_v<TDLLParameter>);

class TDLLPObjekt {
public:
    TDLLPObjekt(TDLLModul* modul, std::int32_t nummer) : Modul(modul), Nummer(nummer) {}
    TDLLModul* Modul;
    std::int32_t Nummer;
    bool Zugriffsflag(int bit) const;
    void SetZugriffsflag(int bit, bool wert);
    std::string Bezeichnung() const;
};

class TDLLPExportDP {
public:
    TDLLPExportDP(TDLLModul* modul, std::int32_t nummer) : Modul(modul), Nummer(nummer) {}
    TDLLModul* Modul;
    std::int32_t Nummer;
    bool Zugriffsflag(int bit) const;
    void SetZugriffsflag(int bit, bool wert);
    std::string Bezeichnung() const;
};

// Link check of one module: repairs or deletes links whose export vanished, changed
// its unit or no longer meets the import's criteria, and reports the deleted ones
// in one box.
void VerknuepfungenPruefen(TDLLModul& modul);

// A link text "<module>.<dp>[.<unit>]" resolved to the export's name (kind 1)
// or a reference "<module>.<ref>" (kind 3); "<unbelegt>" for 0.0, string 215 for
// a module that is not loaded, the text itself without a ".".
std::string VerweisAufloesen(const TDLLModul& modul, const std::string& text, int art);

} // namespace host
