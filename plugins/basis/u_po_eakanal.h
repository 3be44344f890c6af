#pragma once
// The parameter object of one I/O channel: RefString, Busadresse and Kanal,
// then the items of its kind (from the edition's kind table). The kinds whose
// record is only their item list are the thin classes below; the HART input
// with its four devices is in u_po_harteingang.

#include "plugins/basis/edition.h"

#include <memory>

namespace basis {

class TPO_EAKanal : public fw::TParamObjekt {
public:
    // RefFormat: the kind's default channel name, filled with the slot and the
    // channel counted from 1. Items: the kind's own items.
    TPO_EAKanal(const TBasisEdition& Edition, std::string_view Name, fw::Word Bedeutung, int Karte, int Kanal,
                const std::string& RefFormat, TItemTabelle Items);

    fw::TParamKinder GetKinder() override;
    // The defaults of every channel of this kind: section "<prefix>_<name stem>", mode 5.
    bool LeseVorgaben(const platform::IniFile& IniFile) override;

    int GetBusadresse() const;
    int GetKanal() const;
    // The object name up to its first blank ("Impulseingang").
    std::string NamensStamm() const;

protected:
    const TBasisEdition& edition_;
    int Karte_;
    int Kanal_;
    TItemListe Basis;
    TItemListe Items;
};

#define BASIS_KANALOBJEKT(Klasse)                 \
    class Klasse : public TPO_EAKanal {           \
    public:                                       \
        using TPO_EAKanal::TPO_EAKanal;           \
    }

BASIS_KANALOBJEKT(TPO_Meldeausgang);
BASIS_KANALOBJEKT(TPO_Pulsbreitenausgang);
BASIS_KANALOBJEKT(TPO_Impulsausgang);
BASIS_KANALOBJEKT(TPO_Stromausgang);
BASIS_KANALOBJEKT(TPO_Hartausgang);
BASIS_KANALOBJEKT(TPO_Meldeeingang);
BASIS_KANALOBJEKT(TPO_Impulseingang);
BASIS_KANALOBJEKT(TPO_Stromeingang);
BASIS_KANALOBJEKT(TPO_Widerstandseingang);
BASIS_KANALOBJEKT(TPO_Protokoll);
BASIS_KANALOBJEKT(TPO_Plivex);
BASIS_KANALOBJEKT(TPO_Sick);

#undef BASIS_KANALOBJEKT

class TPO_EZWEingang : public TPO_EAKanal {
public:
    using TPO_EAKanal::TPO_EAKanal;
    // Where the edition asks for it, CP takes the reference number 104 after
    // the section was read.
    bool LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                 int Modus) override;
};

// The channel object of a kind's record code; null for a code the edition
// does not know. Not yet filled with defaults.
std::unique_ptr<TPO_EAKanal> KanalObjektNeu(const TBasisEdition& Edition, int Code, int Karte, int Kanal);

} // namespace basis
