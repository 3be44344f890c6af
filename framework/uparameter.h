#pragma once
// A parameter: an entry of the parameter tree bound by names to one attribute of
// one typed item of a parameter object; and the list of parameters that other
// modules may reference.

#include "framework/uparabasis.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class TParamItem;
class TParamObjekt;

using TGetInhaltEreignis = std::function<void(std::string& Text)>;
using TSetInhaltEreignis = std::function<void(const std::string& Text, bool& Abgelehnt)>;
using TInhaltGesetztEreignis = std::function<void(const std::string& Text)>;
using TAbgelehntEreignis = std::function<void()>;

class TParameter : public TBasisParam {
public:
    TParameter(std::string Name, std::string Bezeichnung, std::uint8_t Bearbeitungsart,
               std::string ObjektName, std::string ItemName, std::string Attribut);
    ~TParameter() override;

    std::int32_t ListenIndex = -1;
    std::string LangBezeichnung;
    TBasisParam* BezeichnungsParameter = nullptr;
    std::string BezeichnungsFormat = "%s";
    std::string ObjektName;
    std::string ItemName;
    std::string Attribut;
    TParamObjekt* Objekt = nullptr;
    TParamItem* Item = nullptr;
    TGetInhaltEreignis OnGetInhalt;
    TSetInhaltEreignis OnSetInhalt;
    TInhaltGesetztEreignis OnInhaltGesetzt;
    TAbgelehntEreignis OnRessourcenAbgelehnt;
    bool OnlineGeaendert = false;

    std::string GetInhalt() override;
    void SetInhalt(const std::string& Text) override;
    bool GetZugriffsflag(int Bit) override;
    void SetZugriffsflag(int Bit, bool Wert) override;
    void SetOnlineGeaendert(bool Wert) override;
    bool GetOnlineGeaendert() override;
    void Aufloesen() override;
    std::string GetDPBezeichnung(std::uint16_t DPId) override;
    void SchreibeOnlineBinaer(TStream& Stream) override;
    std::uint16_t GetOnlineLaenge() override;
    TBasisParam* SucheNachName(const std::string& Name) override;

    virtual std::string GetBezeichnungFormatiert();
    virtual void SetMin(long double Wert);
    virtual void SetMax(long double Wert);
    // Stores limits of the bound item without moving its content into them.
    void SetGrenzen(std::optional<long double> Min, std::optional<long double> Max);
    virtual long double GetMin();
    virtual long double GetMax();
    virtual bool SetOnlineBinaer(const void* Puffer, std::uint16_t Laenge);
    virtual void SetInhaltDirekt(const std::string& Text);

    // The content the bound item would hold after SetInhalt(Text), nothing
    // changed: for checks that run before the set. Text itself when unbound or
    // when the item's kind cannot tell.
    std::string InhaltNachSetzen(const std::string& Text) const;

    void InListeEintragen();
    std::int32_t GetItemRefNr() const;
    bool HatItem() const { return Item != nullptr; }
    void SetBezeichnungsParameter(TBasisParam* Parameter, const std::string& Format);

protected:
    // SetInhalt without the check before the set (OnSetInhalt); false when the
    // item refused the text.
    bool SetInhaltUngeprueft(const std::string& Text);
    // The bound item's attribute Name as text; empty when unbound.
    std::string ItemAttribut(const std::string& Name) const;
    void ItemAttributSetzen(const std::string& Name, const std::string& Text);
    // The attribute as a number; 0 when unbound or not a number.
    std::int32_t ItemZahl(const std::string& Name) const;
};

// The referable parameters; an emptied slot stays.
std::vector<TParameter*>& ReferenzListe();

} // namespace fw
