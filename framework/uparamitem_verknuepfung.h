#pragma once
// The common part of the link items (import, export, reference): named 32-bit
// fields, each an attribute in decimal and 4 bytes little-endian in the images;
// and the data-point part that import and export items share (own id, unit,
// data-point type, the id maps).

#include "framework/uidverwaltung.h"
#include "framework/uparamitem.h"

#include <cstdint>
#include <span>

namespace fw {

class TParamItemVerknuepfung : public TParamItem {
public:
    // A known field in decimal; an unknown name gives the empty text.
    void GetAttribut(std::string_view Attribut, std::string& Text) const override;
    // A non-empty text must be an integer (a conversion failure otherwise); an
    // empty text sets "DPId" to 0 and changes nothing else. Unknown names are ignored.
    TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;

protected:
    using TParamItem::TParamItem;

    // The field of an attribute; nullptr for an unknown name.
    virtual std::int32_t* Feld(std::string_view Attribut) = 0;
    // Attribute names in the order of the binary field.
    virtual std::span<const char* const> BinaerFolge() const = 0;

    std::int32_t WertLaenge() const override;
    void WertSchreiben(TStream& Stream) const override;
    bool WertLesen(TStream& Stream) override;

    // Writes key "<Name>_<Attribut>" with a number.
    void ZahlSchreiben(std::string_view SectionName, std::string_view Attribut, std::int64_t Wert,
                       platform::IniFile& IniFile) const;

private:
    const std::int32_t* feldWert(std::string_view Attribut) const;
};

class TParamItemDatenpunkt : public TParamItemVerknuepfung, public TDPIdItem {
public:
    std::int32_t DPId = 0;
    std::int32_t Einheit;
    std::int32_t DPTyp;
    // The unit field holds an entry length (of an archive group, say): a
    // module-wide unit change leaves it alone.
    bool Eintragslaenge = false;

    // Gives the item a new id from its map when it has none.
    void RefNrVergeben() override;
    // The unit follows a module-wide unit change (not an entry length).
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    std::int32_t GetDPId() const override { return DPId; }
    void SetDPId(std::int32_t Id) override {
        DPId = Id;
        DPIdGeaendert();
    }
    bool IstFest() const override { return GetZugriffsflag(ZugriffFest); }
    bool IdAusDatei() const override { return IdAusDatei_; }
    void SetIdAusDatei(bool Wert) override { IdAusDatei_ = Wert; }

protected:
    TParamItemDatenpunkt(std::string_view Name, Word Einheit, Word DPTyp)
        : TParamItemVerknuepfung(Name), Einheit(Einheit), DPTyp(DPTyp) {}

    // An id read from a file or record goes into its map; an id outside
    // 0..65535 cannot index it and counts as none (a new one is given later).
    void IdGelesen();
    // After a record cut short: an id outside 0..65535 counts as none.
    void IdBegrenzen();
    // The id as written: plus 30000 in a standard parametrization.
    static std::int64_t IdFuerModus(std::int32_t Id, int Modus);
    // Whether the section holds the item's id.
    bool IdInSektion(const TSection& Sektion) const;

private:
    bool IdAusDatei_ = false;
};

} // namespace fw
