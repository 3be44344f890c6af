#pragma once
// The RMG9000 protocol's record with its values: each value a record of its
// own, nested in the protocol's, written in key order (column code, then the
// row with two digits) while the list keeps the order of creation.

#include "plugins/fxlink/u_po_protokoll.h"

#include "framework/u_itemtabelle.h"

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fxlink {

struct TFxlinkEdition;

inline constexpr std::int32_t kWertBedeutung = 6;

class TPO_RMGWert : public fw::TPO_Datensatz {
public:
    TPO_RMGWert(int Nummer, const TFxlinkEdition& Edition);

    // The decimal code of the column followed by the row with two digits.
    std::string SortierSchluessel();
    // The items from the values' defaults section (mode 5), when the edition
    // has one.
    bool LeseVorgaben(const platform::IniFile& IniFile) override;

private:
    const TFxlinkEdition& edition_;
};

class TPO_ProtRMG : public TPO_Protokoll {
public:
    TPO_ProtRMG(const TProtokollArt& Art, int Nummer, const TFxlinkEdition& Edition);
    ~TPO_ProtRMG() override;

    // Adds a value to the protocol being read (the module's value creation).
    std::function<TPO_RMGWert*()> WertNeu;

    // The items, then the values in key order; equal keys the later one first.
    fw::TParamKinder GetKinder() override;
    // The protocol's own keys, then every section "<own section>_<name>" of
    // meaning 6 in file order, each read into a new value.
    bool LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                 int Modus) override;
    // The protocol's section, then one section per value in key order.
    void SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) override;

    TPO_RMGWert& WertAnlegen(int Nummer, bool Interaktiv);
    void WertLoeschen(int Index);
    // One value record at the stream position: false when its head cannot be
    // read or it is no value record (the stream stays), else whether a new
    // value read it.
    bool WertLesenBinaer(fw::TStream& Stream);
    const std::vector<std::unique_ptr<TPO_RMGWert>>& Werte() const { return werte_; }

private:
    const TFxlinkEdition& edition_;
    std::vector<std::unique_ptr<TPO_RMGWert>> werte_;  // creation order
    bool nurItems_ = false;
    // Grows with every value made or deleted.
    std::uint64_t werteStand_ = 0;
    // The values in key order, kept while no item value and no value changed.
    struct TReihe {
        std::uint64_t ItemWerte, Werte;
        std::vector<TPO_RMGWert*> Folge;
    };
    std::optional<TReihe> reihe_;
};

} // namespace fxlink
