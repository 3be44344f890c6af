/*
 * Creates the export values of the gas quality from two constant tables, one for the main values
 * and one for the single components. QuellExporteErzeugen selects rows by layout for a source
 * block, while TPB_Gasqua_Exports builds a complete group of its own. Both go through neu, which
 * leaves ownership with the given container.
 */
#include "plugins/qalink/u_pb_gasqua_exports.h"

#include "plugins/qalink/u_gasqua_layout.h"

namespace qalink {
namespace {

struct TWertZeile {
    const char* Item;
    int Text;
    int Datentyp;
    // Marks rows that QuellExporteErzeugen creates only when the layout has N2DV.
    bool N2DV = false;
};

// In the order of the strings; the export groups list Revision before Alarm.
constexpr TWertZeile kWerte[] = {
    {"Exp_Hon", 13, 3}, {"Exp_Rhon", 14, 3}, {"Exp_CO2", 15, 3},      {"Exp_H2", 16, 3},     {"Exp_N2", 17, 3, true},
    {"Exp_DV", 18, 3, true}, {"Exp_Alarm", 19, 4}, {"Exp_Revision", 20, 4}, {"Exp_Status", 21, 5},
};
// Positions in kWerte; 7 before 6 puts Revision ahead of Alarm. Inserting or moving a row there
// means adjusting these numbers.
constexpr int kGruppenFolge[] = {0, 1, 2, 3, 4, 5, 7, 6, 8};
constexpr TWertZeile kKomponenten[] = {
    {"Exp_CH4", 83, 3},    {"Exp_C2H6", 84, 3},     {"Exp_C3H8", 85, 3},     {"Exp_nC4H10", 86, 3},
    {"Exp_isoC4H10", 87, 3}, {"Exp_nC5H12", 88, 3}, {"Exp_isoC5H12", 89, 3}, {"Exp_nC6H14", 90, 3},
    {"Exp_O2", 91, 3},     {"Exp_Ethen", 102, 3},   {"Exp_Propen", 103, 3},  {"Exp_neoC5H12", 104, 3},
};

// The returned pointer stays valid when ziel grows, since only the unique_ptr moves and not the
// export. An art of 0 sets no "Art" criterion.
fw::TExportwert* neu(TExporte& ziel, const std::string& name, const std::string& objekt, const std::string& item,
                     int datentyp, int art = 0) {
    ziel.push_back(std::make_unique<fw::TExportwert>(name, objekt, item));
    fw::TExportwert* e = ziel.back().get();
    e->Kriterien.SetKriterium("Datentyp", std::to_string(datentyp));
    if (art) e->Kriterien.SetKriterium("Art", std::to_string(art));
    return e;
}

std::string mitZusatz(int text, const std::string& zusatz) { return zusatz.empty() ? Text(text) : Text(text) + " " + zusatz; }

} // namespace

// The result points into Ziel, so Ziel must live as long as it is used. Without N2DV and
// components it holds 7 values and 4 groups, with both 9 values, 12 components and 6 groups.
std::vector<TGasquaExport> QuellExporteErzeugen(const TGasquaLayout& Layout, TExporte& Ziel, const std::string& Objekt,
                                                const std::string& Zusatz) {
    const TGasquaLayout& l = Layout;
    std::vector<TGasquaExport> out;
    for (const TWertZeile& z : kWerte)
        if (!z.N2DV || l.N2DV)
            out.push_back({neu(Ziel, mitZusatz(z.Text, Zusatz), Objekt, z.Item, z.Datentyp), TExportArt::Wert});
    if (l.Einzelkomponenten)
        for (const TWertZeile& z : kKomponenten)
            out.push_back({neu(Ziel, mitZusatz(z.Text, Zusatz), Objekt, z.Item, z.Datentyp), TExportArt::Komponente});
    for (const TWertZeile& z : kWerte) {
        // Only values of Datentyp 3 get a group, so alarm, revision and status have none.
        if (z.Datentyp != 3 || (z.N2DV && !l.N2DV)) continue;
        out.push_back({neu(Ziel, mitZusatz(z.Text, Zusatz), Objekt, std::string(z.Item) + "_Gruppe", 7, 4),
                       TExportArt::Gruppe});
    }
    return out;
}

// Uses the block's name as object and asks no layout: all values and components are created and
// marked as present at once.
TPB_Gasqua_Exports::TPB_Gasqua_Exports(int Gruppe, std::string Bezeichnung_)
    : fw::TParameterBlock(fw::Formatieren("Gasqualitaet Exports %d", {Gruppe}), Bezeichnung_, fw::BearbeitungKeine) {
    const std::string objekt = Name;
    neu(exporte_, Text(112 + Gruppe), objekt, "Exp_Gruppe", 7, 11);
    for (int i : kGruppenFolge) {
        const TWertZeile& z = kWerte[i];
        neu(exporte_, Text(z.Text) + " " + Bezeichnung, objekt, z.Item, z.Datentyp)->Kriterien.WertSetzen("vorhanden", "1");
    }
    for (const TWertZeile& z : kKomponenten)
        neu(exporte_, Text(z.Text) + " " + Bezeichnung, objekt, z.Item, z.Datentyp)->Kriterien.WertSetzen("vorhanden", "1");
}

} // namespace qalink
