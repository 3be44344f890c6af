/*
 * Sets up the module's records from their item tables and gives some items a class of their own.
 * The two item functions return null for a line they do not claim.
 */
#include "plugins/rdtmod/u_po_datensaetze.h"

#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/uparamitem_modemstring.h"
#include "plugins/rdtmod/uparamitem_pin.h"

#include "framework/uparamitem.h"

namespace rdtmod {
namespace {

std::unique_ptr<fw::TParamItem> pinItem(const fw::TItemZeile& z) {
    if (!fw::NameGleich(z.Name, "PIN")) return nullptr;
    return std::make_unique<TParamItemPIN>(z.Name);
}

std::unique_ptr<fw::TParamItem> modemItem(const fw::TItemZeile& z) {
    if (z.Def->Art != fw::TItemArt::String || fw::NameGleich(z.Name, "Modemname")) return nullptr;
    return std::make_unique<TParamItemModemString>(z.Name);
}

} // namespace

TPO_Dfue::TPO_Dfue(const fw::TRecordDef& Def) : fw::TPO_Datensatz(Def, pinItem) {}

// The record name comes from the number, so one definition serves several participants.
TPO_SAP::TPO_SAP(const fw::TRecordDef& Def, int Nummer)
    : fw::TPO_Datensatz("SAP" + std::to_string(Nummer), static_cast<fw::Word>(Def.Bedeutung), Def.Items) {}

TPO_Modem::TPO_Modem(const fw::TRecordDef& Def) : fw::TPO_Datensatz(Def, modemItem) {}

// Without a "Modemname" item there is nothing to look up, and that counts as success.
bool TPO_Modem::LeseVorgaben(const platform::IniFile& IniFile) {
    const fw::TParamItem* name = Items.Suche("Modemname");
    if (!name) return true;
    const std::string sektion = DfueModul(Modul()).GetSektionsPrefix() + "_" + name->AttributText("Inhalt");
    // A key the section lacks leaves the item as it is, also the previous modem's value.
    bool ok = true;
    // The read stands before "&& ok" so that later items are still read after one has failed.
    for (const auto& i : Items.Liste()) ok = i->LeseIniSektion(sektion, IniFile, fw::ModusVorgaben) && ok;
    return ok;
}

} // namespace rdtmod
