#pragma once
// The HART input channel object with its four HART devices (addresses 0 to 3),
// none in the editions without device blocks, and the device record.

#include "plugins/basis/u_po_eakanal.h"

#include <array>
#include <memory>

namespace basis {

class TPO_HartDevice : public fw::TParamObjekt {
public:
    TPO_HartDevice(const TBasisEdition& Edition, std::string_view Name, int Karte, int Kanal);
    fw::TParamKinder GetKinder() override;
    // Defaults from section "<prefix>_HARTdevice", mode 5.
    bool LeseVorgaben(const platform::IniFile& IniFile) override;

private:
    TItemListe Items;
};

class TPO_Harteingang : public TPO_EAKanal {
public:
    TPO_Harteingang(const TBasisEdition& Edition, std::string_view Name, fw::Word Bedeutung, int Karte, int Kanal,
                    const std::string& RefFormat, TItemTabelle Items);
    fw::TParamKinder GetKinder() override;
    bool LeseVorgaben(const platform::IniFile& IniFile) override;

private:
    std::array<std::unique_ptr<TPO_HartDevice>, 4> geraete_;
};

} // namespace basis
