#include "plugins/dsfg/u_pb_extern.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/upara_JaNein.h"

namespace dsfg {

TPB_Job::TPB_Job(const std::string& Stamm, int n, const TBlockTexte& Texte, std::int32_t Bedeutung, int Hilfe)
    : TPB_Nummeriert(Stamm, n, Texte) {
    objekt_ = ObjektName(Bedeutung, n);
    bezeichnung_ = neu<fw::TParameter>(".BEZEICHNUNG", Text(10), fw::BearbeitungEdit, objekt_, "Bezeichnung", "Inhalt");
    auto* gesperrt = neu<fw::TJaNeinParameter>(".GESPERRT", Text(68), objekt_, "Gesperrt", "Inhalt");
    neu<fw::TParameter>(".DEL_ANFRAGE", Text(16), fw::BearbeitungEdit, objekt_, "AnfrageDEL", "Inhalt");
    hilfeSetzen(Hilfe);
    gesperrt->HilfeKontext = 8;
    gesperrt->SetSichtbar(false);
}

TPB_GruppeExtern::TPB_GruppeExtern(int n) : TPB_Job("GRUPPE_EXTERN", n, {95, 96, 122}, B_GruppeExtern, 9) {
    exportNeu(20, "ExpGruppe", 21, {{"Datentyp", "7"}, {"Art", "3"}});
}

TPB_EinstellExtern::TPB_EinstellExtern(int n) : TPB_Job("EINSTELL_EXTERN", n, {100, 119, 124}, B_EinstellungExtern, 11) {
    exportNeu(18, "ExpOrdNrBis", 19, {{"Datentyp", "5"}});
    exportNeu(20, "ExpGruppe", 21, {{"Datentyp", "7"}, {"Art", "9"}});
    exportNeu(90, "ExpZeitstempel", 91, {{"Datentyp", "5"}});
}

} // namespace dsfg
