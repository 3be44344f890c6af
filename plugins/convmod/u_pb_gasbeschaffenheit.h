#pragma once
// The gas quality of the conversion (object "SGerg88"): the AGA8-92DC limits,
// live values from another module or fixed ones, per flow direction. What is
// shown follows the k-number method, the two flow directions and a mass
// (Coriolis) meter.
#include "plugins/convmod/u_pb_umwertung.h"
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/u_zeilen.h"
#include "framework/uparamblock.h"

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace convmod {

inline constexpr int TextAga8Titel = 30000;
inline constexpr int TextAga8Bis = 30001;  // "%s bis %s"

// What an AGA8 limit row carries: the caption of its component's print line.
struct TAga8Zusatz {
    int Druckzeile;
};
// The AGA8-92DC limit rows, made from the component list: per component the
// maximum, then the minimum (display order; the minimum is created first),
// both carrying the component's print line.
std::span<const TParamZeile> Aga8Zeilen();

class TPB_Aga8Grenzwerte : public fw::TZeilenBlock {
public:
    explicit TPB_Aga8Grenzwerte(const TConvmodEdition& Edition);
};

// The rows of the constant values and of the live imports (flow direction 1).
std::span<const TParamZeile> GbhWerteZeilen();
std::span<const TParamZeile> GbhImportZeilen();

// A table's rows for one flow direction: in direction 2 the names and items
// end in "FR2". The rows live as long as the block built from them.
class TRichtungsZeilen {
public:
    TRichtungsZeilen(std::span<const TParamZeile> Zeilen, int Richtung);
    std::span<const TParamZeile> Zeilen() const { return zeilen_; }

private:
    std::deque<std::string> texte_;
    std::vector<TParamZeile> zeilen_;
};

class TPB_GBHFesteWerte : public fw::TParameterBlock {
public:
    TPB_GBHFesteWerte(const TConvmodEdition& Edition, int Richtung);
    fw::TParamListe GetKinder() override;

    void ZusammensetzungZeigen(bool Haupt, bool Zusatz);
    // Live values: the three extra components shown on their own; constant
    // ones are entered merged with their partners.
    void ErsatzwerteAnzeigen(bool Lebend);
    // The value of that suffix (".HO", ".xCH4", ...).
    fw::TParameter* Wert(std::string_view Suffix) const;

private:
    std::string suffix_;
    TRichtungsZeilen zeilen_;
    fw::TEintraege werte_;
};

class TPB_GBHLebendeWerte : public fw::TParameterBlock {
public:
    TPB_GBHLebendeWerte(const TConvmodEdition& Edition, int Richtung);
    fw::TParamListe GetKinder() override;
    // The twelve composition imports of the single-import builds.
    void ZusammensetzungZeigen(bool Wert);

private:
    TRichtungsZeilen zeilen_;
    fw::TEintraege werte_;
};

class TPB_Gasbeschaffenheit : public fw::TParameterBlock {
public:
    explicit TPB_Gasbeschaffenheit(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    void VerfahrenAnwenden(const std::string& Verfahren);
    void SetMassezaehler(bool Coriolis, const std::string& Verfahren);
    void LebendeGBHGesetzt();

    bool ZweiFahrtrichtungen = false;
    bool Coriolis = false;

    // Null for direction 2 in a build with one flow direction.
    TPB_GBHFesteWerte* Feste(int Richtung) const;
    // Null for direction 2 in a build with one live block.
    TPB_GBHLebendeWerte* Lebende(int Richtung) const;
    TPB_Aga8Grenzwerte& Aga8() const;
    const fw::TEintraege& Eintraege() const { return eintraege_; }

private:
    const TConvmodEdition& edition_;
    fw::TEintraege eintraege_;
};

} // namespace convmod
