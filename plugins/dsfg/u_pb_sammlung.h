#pragma once
// The blocks of the dynamic pairs: a numbered block (key stem and number,
// caption from its .BEZEICHNUNG, delete dialog) and the collection block that
// owns the pairs of one kind (object and numbered block) in creation order.

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/u_dynamisch.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dsfg {

// The rows of a numbered block: parameters in display order (Rang the
// creation order), bound to the block's object with its help context, a row
// without item to nothing. A Unterblock row is an access code. An export is
// named by string Name until .BEZEICHNUNG holds a text, then by string
// Format of that text.
using TZeile = fw::TParamZeile<TDSfGEdition>;
using TExportZeile = fw::TExportZeile<TDSfGEdition>;

struct TBlockTexte {
    int Caption;   // "... %d"
    int Inhalt;    // the delete entry
    int Frage;     // the delete question
};

// What tells the kinds of a data-element class apart.
struct TElementArt {
    std::int32_t Bedeutung;
    const char* Stamm;          // block key stem
    TBlockTexte Texte;
    int Hilfe;
    // The element's rows: ElementKopf, then its own.
    std::span<const TZeile> Zeilen;
};

inline constexpr fw::TWertZeile kFormate[] = {{0, S_FormatText},     {2, S_FormatText + 2}, {3, S_FormatText + 3},
                                              {4, S_FormatText + 4}, {5, S_FormatText + 5}, {6, S_FormatText + 6},
                                              {7, S_FormatText + 7}};

// A data element's first four rows: name, the telegram it belongs to
// (caption string Telegramm, the group export's criteria Kriterien), DEL and
// format.
constexpr std::array<TZeile, 4> ElementKopf(int Telegramm, std::span<const char* const> Kriterien) {
    using enum fw::TZeilenArt;
    return {{
        {".BEZEICHNUNG", Param, 10, "Bezeichnung"},
        {.Name = ".IMP_GEHOERTZU", .Art = Import, .Bezeichnung = Telegramm, .Item = "GehoertZu",
         .Kriterien = Kriterien, .Attribut = ""},
        {".DEL", Param, S_DEL, "DEL"},
        {.Name = ".Format", .Art = Aufzaehl, .Bezeichnung = S_Format, .Item = "Format", .Werte = kFormate},
    }};
}

// The rows of a data element: its head, then Rest.
template <std::size_t N>
constexpr std::array<TZeile, 4 + N> ElementZeilen(int Telegramm, std::span<const char* const> Kriterien,
                                                  const std::array<TZeile, N>& Rest) {
    std::array<TZeile, 4 + N> z{};
    const std::array<TZeile, 4> kopf = ElementKopf(Telegramm, Kriterien);
    for (std::size_t i = 0; i < 4; ++i) z[i] = kopf[i];
    for (std::size_t i = 0; i < N; ++i) z[4 + i] = Rest[i];
    return z;
}

class TPB_Nummeriert : public fw::TZeilenBlock {
public:
    TPB_Nummeriert(const std::string& Stamm, int Nummer, const TBlockTexte& Texte);
    ~TPB_Nummeriert() override;

    const int Nummer;
    // Deletes the pair through the module; set by the collection.
    std::function<void(TPB_Nummeriert&)> Loeschen;

    std::string GetInhalt() override;
    std::string GetBezeichnung() override;
    bool LoeschenDialog(bool NurLesen);

    fw::TParameter* Parameter(const std::string& Suffix) const;
    // The export bound to that item; null when there is none.
    fw::TExportwert* Export(const std::string& Item) const;
    // The DPId of the ExpGruppe export as 16-bit unsigned; 0 without one.
    int GetTelegrammId() const;
    // The group export id (16 bits) the element's .IMP_GEHOERTZU links; none
    // without one bound.
    std::optional<int> TelegrammVon() const;

protected:
    // The parameters of the rows present in the edition (of the block's
    // object, help context Hilfe), then the exports.
    void bauen(const TDSfGEdition& Edition, std::span<const TZeile> Zeilen, int Hilfe,
               std::span<const TExportZeile> Exporte = {});
    // A data element's rows, its object and name set by its kind.
    void elementBauen(const TDSfGEdition& Edition, const TElementArt& Art, int Nummer,
                      std::span<const TExportZeile> Exporte = {});

    std::string objekt_;
    fw::TParameter* bezeichnung_ = nullptr;
    bool bezeichnungFormat_ = true;  // the caption goes through "%s"

private:
    TBlockTexte texte_;
};

class TPB_Sammlung : public fw::TParameterBlock {
public:
    using TNeu = std::function<std::unique_ptr<TPB_Nummeriert>(int Nummer)>;
    TPB_Sammlung(int Caption, int Seite, int Hilfe, int Inhalt, TNeu Neu);
    ~TPB_Sammlung() override;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;

    // Appends a pair: the object NeuesObjekt makes, then the block of its number.
    TPB_Nummeriert& SatzAnlegen(const std::function<std::unique_ptr<TPO_Dynamisch>()>& NeuesObjekt);
    std::vector<TPB_Nummeriert*> Bloecke() const { return Saetze.Bloecke(); }

    std::function<void(TPB_Nummeriert&)> Loeschen;
    // Object and numbered block, index for index.
    fw::TDynamischeSammlung<TPO_Dynamisch, TPB_Nummeriert> Saetze;

private:
    int inhalt_;
    int seite_;
    TNeu neu_;
};

} // namespace dsfg
