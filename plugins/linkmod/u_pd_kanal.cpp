/*
 * Turns a channel into nested print entries: protocol, base widths, import groups, then import and
 * export values. Each print block is bound to its parameter block first and takes its entries from
 * there, and the classes here reshape what the framework's print block returns. Values drop
 * entries at their defaults, base widths become caption and range, and groups list the import
 * values linked to them. Much of this works on displayed texts, so captions and string numbers
 * must stay in step with the blocks that are printed.
 */
#include "plugins/linkmod/u_pd_kanal.h"

#include "plugins/linkmod/u_pb_basisbreite.h"
#include "plugins/linkmod/u_pb_expbasis.h"
#include "plugins/linkmod/u_pb_impbasis.h"
#include "plugins/linkmod/u_pb_impgruppe.h"
#include "plugins/linkmod/u_po_pb_kanal.h"

#include "framework/ulisten.h"
#include "framework/ustrings.h"

#include <algorithm>

namespace linkmod {
namespace {

std::unique_ptr<fw::TDruckParameter> zeile(std::string Bezeichnung, std::string Inhalt) {
    auto z = std::make_unique<fw::TDruckParameter>("");
    z->Bezeichnung = std::move(Bezeichnung);
    z->Inhalt = std::move(Inhalt);
    return z;
}

std::string inAnfuehrung(const std::string& Text) { return "\"" + Text + "\""; }

// Only these spellings count as zero, with point or comma; "0.00" would count as a set value.
bool null(const std::string& Text) { return Text == "0" || Text == "0.0" || Text == "0,0"; }

// The entries of a value without those at their defaults; the clip bounds as
// one line when one of them is set. Import values also drop the group link and
// the unit (which their caption shows).
fw::TDruckEintraege wertEintraege(fw::TDruckEintraege Eintraege, bool Import) {
    std::string untenText, obenText;
    bool gesetzt = false;
    // The predicate also collects: it stores the texts of both clip bounds while removing their
    // entries, so the line below can be built after the originals are gone.
    std::erase_if(Eintraege, [&](const std::unique_ptr<fw::TDruckEintrag>& e) {
        auto* p = dynamic_cast<fw::TDruckParameter*>(e.get());
        if (!p) return false;
        if (Import && (p->IstParameter("ImpGruppe") || p->IstParameter("EINHEIT"))) return true;
        if (p->IstParameter("SKALIERUNG")) {
            const std::string t = p->GetInhalt();
            return t == "1" || t == "1.0" || t == "1,0";
        }
        if (p->IstParameter("SKAL_BASIS")) return null(p->GetInhalt());
        // This compares the displayed choice, not its number: string 154 is the text of scaling 0
        // in SkalierungsWerte.
        if (p->IstParameter("EXP_SHIFT")) return p->GetInhalt() == fw::LadeString(154);
        for (auto [schluessel, text] : {std::pair{"CLIP_UNTERGRENZE", &untenText}, std::pair{"CLIP_OBERGRENZE", &obenText}})
            if (p->IstParameter(schluessel)) {
                *text = p->GetInhalt();
                // The printed text comes from the print entry, but the test for zero reads the
                // bound parameter itself.
                if (!null(p->Parameter->GetInhalt())) gesetzt = true;
                return true;
            }
        return false;
    });
    // One bound other than zero is enough to print both: 0 and 100 give a line with both numbers,
    // 0 and 0 give none. The line goes to the end, wherever the bounds stood.
    if (gesetzt) Eintraege.push_back(zeile(fw::LadeString(250), fw::TextFormatiert(251, {untenText, obenText})));
    return Eintraege;
}

} // namespace

// --- The channel ----------------------------------------------------------------

fw::TDruckEintraege TPD_Kanal::GetEintraege() {
    auto* kanal = dynamic_cast<TPB_Kanal*>(Block);
    // Bound to something other than a channel, the block prints as a plain one.
    if (!kanal) return fw::TDruckblock::GetEintraege();
    fw::TDruckEintraege e;
    const auto dazu = [&](std::unique_ptr<fw::TDruckblock> b, fw::TBasisParam* Gebunden) {
        b->SetBlock(Gebunden);
        e.push_back(std::move(b));
    };
    dazu(std::make_unique<fw::TDruckblock>("", true), kanal->Protokoll.get());
    dazu(std::make_unique<TPD_Basisbreiten>("", true), kanal->Basisbreiten.get());
    // The channel's groups in the order of their running numbers.
    std::vector<TPB_ImpGruppe*> gruppen;
    // A copy of the pointers is sorted, as the list itself must keep its order to match the group
    // records index for index.
    for (const auto& g : kanal->Gruppen->Bloecke) gruppen.push_back(g.get());
    std::stable_sort(gruppen.begin(), gruppen.end(), [](auto* a, auto* b) { return a->Nummer < b->Nummer; });
    for (TPB_ImpGruppe* g : gruppen) {
        auto b = std::make_unique<TPD_Importgruppe>("", false);
        // Binding comes first, because both the entries and the caption are read from the bound
        // group.
        b->SetBlock(g);
        // A group without member values still prints its caption line.
        if (b->GetEintraege().empty()) e.push_back(zeile(b->GetBezeichnung(), ""));
        else e.push_back(std::move(b));
    }
    for (const auto& w : kanal->Importe->Bloecke) dazu(std::make_unique<TPD_Wert>(true), w.get());
    for (const auto& w : kanal->Exporte->Bloecke) dazu(std::make_unique<TPD_Wert>(false), w.get());
    return e;
}

// --- Base widths --------------------------------------------------------------

std::string TPD_Basisbreiten::GetBezeichnung() { return fw::LadeString(241); }

fw::TDruckEintraege TPD_Basisbreiten::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    for (auto& eintrag : e) {
        std::string text;
        if (auto* b = dynamic_cast<fw::TDruckblock*>(eintrag.get())) text = b->GetBezeichnung();
        else if (auto* p = dynamic_cast<fw::TDruckParameter*>(eintrag.get())) text = p->GetBezeichnung();
        // "A [10-20]" becomes the caption "A" and string 244 followed by "10-20": the bracket
        // opens at 2 and closes at 8, which leaves 8 - 2 - 1 = 5 characters. Without a closing
        // bracket the rest of the text is taken, and an entry without an opening one stays as it
        // is.
        const std::size_t auf = text.find('[');
        if (auf == std::string::npos) continue;
        const std::size_t zu = text.find(']', auf);
        eintrag = zeile(fw::Trimmen(text.substr(0, auf)),
                        fw::LadeString(244) + text.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1));
    }
    // The closing line is added only when there are base widths, so an empty block stays empty.
    if (!e.empty()) e.push_back(zeile(fw::LadeString(242), fw::LadeString(243)));
    return e;
}

// --- A group ------------------------------------------------------------------

bool TPD_Importgruppe::IstGruppeVon(const TPB_ImpGruppen* GruppenListe) const {
    auto* g = dynamic_cast<TPB_ImpGruppe*>(Block);
    // Channels are compared by address, so a group belongs to the list when both hang on the same
    // channel object. A block that is not a group gives false.
    return g && &g->Kanal() == &GruppenListe->Kanal;
}

std::string TPD_Importgruppe::GetBezeichnung() {
    std::string text = fw::TextFormatiert(245, {fw::TDruckblock::GetBezeichnung()});
    auto* g = dynamic_cast<TPB_ImpGruppe*>(Block);
    if (g && g->TriggerAn()) {
        // A colon in the trigger text shows that the DB counts under the present protocol; it
        // chooses between the format with DW alone and the one with DB and DW.
        if (g->TriggerText().find(':') == std::string::npos)
            text += fw::TextFormatiert(246, {g->DW->GetInhalt()});
        else
            text += fw::TextFormatiert(247, {g->DB->GetInhalt(), g->DW->GetInhalt()});
    }
    return text;
}

fw::TDruckEintraege TPD_Importgruppe::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    auto* g = dynamic_cast<TPB_ImpGruppe*>(Block);
    if (!g) return e;
    // Import values are tied to a group by the id of its export data point, not by name or index,
    // so the channel's whole import list is searched for it.
    const std::int32_t id = g->GetExportDPId();
    for (const auto& w : g->Kanal().Importe->Bloecke) {
        auto* imp = dynamic_cast<TPB_ImpBasis*>(w.get());
        if (!imp || !imp->GehoertZuGruppe(id)) continue;
        // In the newer layout the first row is the display line, which supplies the kind as well
        // as the registers and type. The call to at needs a value with at least one child.
        fw::TBasisParam* anzeige = imp->GetKinder().at(0);
        e.push_back(zeile(anzeige->GetBezeichnung() + " " + inAnfuehrung(imp->GetBezeichnung()), anzeige->GetInhalt()));
    }
    return e;
}

// --- Values -------------------------------------------------------------------

std::string TPD_Wert::GetBezeichnung() {
    std::string text = fw::LadeString(import_ ? 248 : 249) + " " + inAnfuehrung(fw::TDruckblock::GetBezeichnung());
    if (import_ && Block)
        for (fw::TBasisParam* p : Block->GetKinder()) {
            // The rows are recognised by their displayed captions. Their contents go into the
            // heading because wertEintraege removes the group link and the unit from the entries
            // of import values.
            const std::string b = p->GetBezeichnung();
            if (b == fw::LadeString(125) || b == fw::LadeString(165)) text += " [" + fw::InhaltAlsText(*p) + "]";
        }
    return text;
}

fw::TDruckEintraege TPD_Wert::GetEintraege() { return wertEintraege(fw::TDruckblock::GetEintraege(), import_); }

} // namespace linkmod
