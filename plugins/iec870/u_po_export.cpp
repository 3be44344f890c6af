/*
 * Defines the record of one information object and the key it is sorted by. The item table is
 * built per object because its import and export items carry the object type. The key is made from
 * the current item contents at each call, so an edited address changes it.
 */
#include "plugins/iec870/u_po_export.h"

#include "framework/uparamitem.h"

#include <cstdio>
#include <vector>

namespace iec870 {
namespace {

using namespace fw::tabelle;

std::vector<fw::TItemDef> items(int t) {
    return {
        MitLaenge(I("Bezeichnung", A::String), 23),
        I("Objekttyp", A::Byte),
        I("Writable", A::Bool),
        Imp("ImpWert", t, 0),
        Exp("ExpWert", t, 0),
        Grenzen(I("ObjektAdresse", A::DWord), 0, 16777215),
        Grenzen(I("StationsAdresse", A::Word), 0, 65535),
        I("Autosend", A::Bool),
        I("AenderungsSchwelle", A::Festpunkt),
        I("Zyklus", A::DWord),
        I("ClipUnten", A::Festpunkt),
        I("ClipOben", A::Festpunkt),
        I("QMax", A::Festpunkt),
    };
}

std::string zahl(fw::TParamItem* item) { return item ? item->AttributText("Inhalt") : std::string(); }

// Empty, non-numeric or overflowing text gives 0 instead of an exception; leading digits are
// enough, so "12x" gives 12.
long long alsZahl(const std::string& s) {
    try {
        return std::stoll(s);
    } catch (...) {
        return 0;
    }
}

} // namespace

TPO_Export::TPO_Export(int Nummer_, int Objekttyp)
    : fw::TPO_Datensatz("Export " + std::to_string(Nummer_), kBedeutungExport, items(Objekttyp)), Nummer(Nummer_) {
    if (fw::TParamItem* typ = Items.Suche("Objekttyp")) typ->SetAttribut("Inhalt", std::to_string(Objekttyp));
}

// Padding to the width of the largest addresses, 65535 and 16777215, lets text order follow number
// order: station 1, type 3, object 100 give "00001300000100".
std::string TPO_Export::Sortierschluessel() {
    char s[64];
    std::snprintf(s, sizeof s, "%.5lld%s%.8lld", alsZahl(zahl(Items.Suche("StationsAdresse"))),
                  zahl(Items.Suche("Objekttyp")).c_str(), alsZahl(zahl(Items.Suche("ObjektAdresse"))));
    return s;
}

bool TPO_Export::LeseVorgaben(const platform::IniFile& IniFile) {
    return fw::TPO_Datensatz::LeseVorgaben(IniFile) && fw::VorlageLesen(Items, IniFile, "IEC870_Export");
}

} // namespace iec870
