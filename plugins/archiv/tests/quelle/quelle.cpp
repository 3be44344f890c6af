// A test-only module that offers three archive-group exports, each with an
// entry length in its unit field, as a module that keeps archives does.
#include "quelle.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/uexportwert.h"
#include "framework/umodul.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <vector>

namespace archivquelle {

// The %d of string 2 is filled when the exports are built, so their captions read "Archiv 1" to
// "Archiv 3"; an assigned group shows such a caption as its content.
const fw::TStringEintrag StringsDeutsch[] = {{1, "Archivquelle"}, {2, "Archiv %d"}};
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

namespace {

using namespace fw::tabelle;

// The run 1 to 3 has to match the loop in the constructor, which names the same items Archiv1 to
// Archiv3. The 20 is the entry length that comes back as the last part of a link text such as
// "12.2.20".
constexpr fw::TItemDef kArchive[] = {
    Lauf(ExpEintragslaenge("Archiv%d", 7, 20), 1, 3),
};

class TQuellModul : public fw::TModul {
public:
    // The 12 is the module id that opens each link text.
    TQuellModul() : fw::TModul(12), archive_("Archive", 1, kArchive) {
        for (int i = 1; i <= 3; ++i) {
            auto e = std::make_unique<fw::TExportwert>(fw::TextFormatiert(2, {i}), "Archive",
                                                       "Archiv" + std::to_string(i));
            // These three criteria equal the ones the archive group's import asks for; an export
            // that differs in one of them would not fit the assignment.
            e->Kriterien.SetKriterium("Datentyp", "7");
            e->Kriterien.SetKriterium("Art", "1");
            e->Kriterien.SetKriterium("Auswaehlbar", "Ja");
            exporte_.push_back(std::move(e));
        }
    }
    std::string GetSektionsPrefix() override { return "QUELLE"; }
    std::string GetModulBezeichnung() override { return fw::LadeString(1); }
    fw::TObjektListe GetObjektListe() override { return {&archive_}; }

private:
    fw::TPO_Datensatz archive_;
    std::vector<std::unique_ptr<fw::TExportwert>> exporte_;
};

TQuellEdition bauen(TEdition) { return {}; }

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::unique_ptr<fw::TModul> Erzeugen(const TQuellEdition&, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TQuellModul>();
}

} // namespace archivquelle
