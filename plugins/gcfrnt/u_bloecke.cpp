/*
 * Gives the family's blocks their common base and helpers: extra export data points with criteria,
 * value lists in "code=text" form and the structure-changed mark. The block owns the exports it
 * makes and hands out plain pointers, through which a caller can set further criteria.
 */
#include "plugins/gcfrnt/u_bloecke.h"

#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace gcfrnt {

TGcBlock::TGcBlock(std::string Name_, std::string Bezeichnung_, int Hilfe)
    : fw::TZeilenBlock(std::move(Name_), std::move(Bezeichnung_)) {
    HilfeKontext = Hilfe;
}

TGcBlock::~TGcBlock() = default;

fw::TExportwert* TGcBlock::Export(std::string Name_, std::string Objekt, std::string Item, int Datentyp,
                                  int Einheit) {
    auto w = std::make_unique<fw::TExportwert>(std::move(Name_), std::move(Objekt), std::move(Item));
    w->Kriterien.SetKriterium("Datentyp", std::to_string(Datentyp));
    // A negative unit, the default, sets no criterion at all; 0 counts as a unit.
    if (Einheit >= 0) w->Kriterien.SetKriterium("Einheit", std::to_string(Einheit));
    Exporte.push_back(std::move(w));
    return Exporte.back().get();
}

void CodeWerte(fw::TAufzaehlParameter& Parameter, std::span<const TCodeText> Werte) {
    for (const TCodeText& w : Werte) Parameter.WertHinzufuegen(std::to_string(w.Code) + "=" + Text(w.Text));
}

void ZahlWerte(fw::TAufzaehlParameter& Parameter, int Von, int Bis) {
    // Bis is included; with Von above Bis nothing is added.
    for (int i = Von; i <= Bis; ++i) Parameter.WertHinzufuegen(std::to_string(i) + "=" + std::to_string(i));
}

void Vorhanden(fw::TExportwert& Export, bool Wert) { Export.Kriterien.WertSetzen("vorhanden", Wert ? "1" : "0"); }

void StrukturGeaendert(const fw::TBasisParam& Block) {
    // A block without a module is passed over.
    if (fw::TModul* m = Block.Modul()) m->StrukturGeaendert = true;
}

} // namespace gcfrnt
