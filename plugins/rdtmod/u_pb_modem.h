#pragma once
// The modem block: the modem is picked by name; its type, baud rates, times
// and command strings come from the modem's section of the defaults file.

#include "framework/uparamblock.h"

#include <memory>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
} // namespace fw

namespace rdtmod {

struct TRdtEdition;

class TPB_Modem : public fw::TParameterBlock {
public:
    explicit TPB_Modem(const TRdtEdition& Edition);
    ~TPB_Modem() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    bool IstGSM();
    void ModemlisteFuellen();
    void ModemnameGesetzt();
    void ModemtypGesetzt();

    fw::TAufzaehlParameter* Modemname = nullptr;
    fw::TAufzaehlParameter* Modemtyp = nullptr;
    fw::TParameter* TimeoutOnline = nullptr;

private:
    const TRdtEdition& edition_;
    std::vector<std::unique_ptr<fw::TParameter>> kinder_;
};

} // namespace rdtmod
