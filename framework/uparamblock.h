#pragma once
// A parameter block: a tree node without a value of its own whose children come
// from the block class; its access flags derive from the children.

#include "framework/uparabasis.h"

namespace fw {

class TParameterBlock : public TBasisParam {
public:
    using TBasisParam::TBasisParam;

    bool GetZugriffsflag(int Bit) override;
    void SetZugriffsflag(int Bit, bool Wert) override;
    void Aufloesen() override;
    std::string GetDPBezeichnung(std::uint16_t DPId) override;
    void SchreibeOnlineBinaer(TStream& Stream) override;
    std::uint16_t GetOnlineLaenge() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    TBasisParam* SucheNachName(const std::string& Name) override;

    // Calibration lines of the visible children (sub-blocks recursively).
    virtual void EichListeSammeln(TStringListe& Liste, int SubListeId);
    virtual bool IstSubListe(int SubListeId);

    // The P-numbers of the children, one per line.
    std::string PListeText();

    void ImportSetzen(std::uint16_t DPId, const std::string& Text);
    bool ImportMagEinheit(std::uint16_t DPId, int Einheit);
    void SubListeSammeln(int SubListeId, TStringListe& Liste);
};

} // namespace fw
