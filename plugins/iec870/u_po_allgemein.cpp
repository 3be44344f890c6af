/*
 * Builds the item list of the general record for one edition. kItems holds the rows in record
 * order, ItemsDerEdition leaves out those whose flag the edition lacks, and the constructor hands
 * the remaining ones to the record base.
 */
#include "plugins/iec870/u_po_allgemein.h"

#include "plugins/iec870/edition.h"

namespace iec870 {
namespace {

using namespace fw::tabelle;

const TEditionsItem kItems[] = {
    {Imp("ImpTcpSocket", 7, 0)},
    {Imp("ImpTcpSocket2", 7, 0), &TIEC870Edition::ZweiterSocket},
    {I("TcpPort", A::Word)},
    {I("ProtTyp", A::Byte)},
    {FeldGrenzen(I("W", A::Word), 1, 128)},
    {FeldGrenzen(I("K", A::Word), 1, 128)},
    {Grenzen(I("T1", A::DWord), 1, 255)},
    {Grenzen(I("T2", A::DWord), 1, 255)},
    {FeldGrenzen(I("T3", A::Word), 0, 10000)},
    {Grenzen(I("FileTimeout", A::Byte), 3, 255)},
    {Grenzen(I("CmdTimeout", A::Byte), 0, 60)},
    {Grenzen(I("BefehlKurz", A::Byte), 1, 60), &TIEC870Edition::Befehlszeiten},
    {Grenzen(I("BefehlLang", A::Byte), 1, 255), &TIEC870Edition::Befehlszeiten},
    {I("ObjLen", A::Byte)},
    {I("StatLen", A::Byte)},
    {I("UebLen", A::Byte)},
    {Grenzen(I("Hochlaufzeit", A::DWord), 5, 255)},
    {I("TKMesswert", A::Byte)},
    {I("TKZaehlwert", A::Byte)},
    {I("TKBitleiste", A::Byte)},
    {I("TKMeldung", A::Byte)},
    {MitLaenge(I("DSfGABS", A::String), 25)},
    {I("InstanzRef", A::Ref)},
};

} // namespace

// A row without Merkmal is taken before the member pointer is used, since a null one must not be
// applied to Edition. The order is kept: without ZweiterSocket the list goes from ImpTcpSocket
// straight to TcpPort.
std::vector<fw::TItemDef> ItemsDerEdition(const TIEC870Edition& Edition, std::span<const TEditionsItem> Zeilen) {
    std::vector<fw::TItemDef> v;
    for (const TEditionsItem& z : Zeilen)
        if (!z.Merkmal || Edition.*z.Merkmal) v.push_back(z.Def);
    return v;
}

TPO_Allgemein::TPO_Allgemein(const TIEC870Edition& Edition)
    : fw::TPO_Datensatz("Allgemein", 1, ItemsDerEdition(Edition, kItems)) {}

} // namespace iec870
