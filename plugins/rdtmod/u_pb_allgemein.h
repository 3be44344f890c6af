#pragma once
// The general block: the connection type and the channel, which decide whether
// the transmission is active, and the bus identifier.

#include "framework/uparamblock.h"

#include <memory>

namespace fw {
class TAufzaehlParameter;
class TImportParameter;
class TJaNeinParameter;
class TParameter;
class TRefParameter;
} // namespace fw

namespace rdtmod {

struct TRdtEdition;

class TPB_Allgemein : public fw::TParameterBlock {
public:
    explicit TPB_Allgemein(const TRdtEdition& Edition);
    ~TPB_Allgemein() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    bool IstAktiv();
    void AnschlusstypPruefen(const std::string& Text, bool& Abgelehnt);
    void AnschlusstypGesetzt();
    void ImportGesetzt();

    std::unique_ptr<fw::TAufzaehlParameter> Anschlusstyp;
    std::unique_ptr<fw::TImportParameter> ImpSerKanal;
    std::unique_ptr<fw::TRefParameter> TestInstanz;
    std::unique_ptr<fw::TParameter> Buskennung;
    std::unique_ptr<fw::TJaNeinParameter> LedsAnsteuern;

private:
    const TRdtEdition& edition_;
};

// The criteria of the channel import when it is not chosen by connection type.
void SerKanalKriterienSetzen(fw::TImportParameter& Import);

} // namespace rdtmod
