#include "plugins/dsfg/u_pb_einstell.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_pb_gruppe.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparakennwort.h"

namespace dsfg {

TPB_Einstell::TPB_Einstell(int n) : TPB_Nummeriert("EINSTELL", n, {S_EinstellTelegramm, 23, 22}) {
    objekt_ = ObjektName(B_Einstellung, n);
    bezeichnung_ = neu<fw::TParameter>(".BEZEICHNUNG", Text(10), fw::BearbeitungEdit, objekt_, "Bezeichnung", "Inhalt");
    neu<fw::TJaNeinParameter>(".GESPERRT", Text(68), objekt_, "Gesperrt", "Inhalt");
    EadrAuflisten(*neu<fw::TAufzaehlParameter>(".EADR", Text(11), objekt_, "Eadr", "Inhalt"));
    neu<fw::TEinheitParameter>(".ZYKLUS", Text(14), 30, fw::BearbeitungEdit, objekt_, "Zyklus", "Inhalt")
        ->OnInhaltGesetzt = [this](const std::string& t) { ZyklusGesetzt(t); };
    auto* trigger = neu<fw::TImportParameter>(".TRIGGER", Text(S_Ausloesen), objekt_, "Imp_Trigger", "");
    trigger->MoeglicheInhalte = {"Datentyp=5"};
    trigger->OnInhaltGesetzt = [this](const std::string&) { TriggerGesetzt(); };
    neu<fw::TKennwortParameter>(".PW1", Text(S_Zugangscode1), objekt_, "PW1", "Inhalt");
    neu<fw::TKennwortParameter>(".PW2", Text(S_Zugangscode2), objekt_, "PW2", "Inhalt");
    hilfeSetzen(6);
    exportNeu(18, "ExpOrdNrBis", 19, {{"Datentyp", "5"}});
    exportNeu(20, "ExpGruppe", 21, {{"Datentyp", "7"}, {"Art", "5"}});
}

void TPB_Einstell::TriggerGesetzt() {
    if (wechsel_) return;
    if (!static_cast<fw::TImportParameter*>(Parameter(".TRIGGER"))->IstVerknuepft()) return;
    wechsel_ = true;
    Parameter(".ZYKLUS")->SetInhalt("0");
    wechsel_ = false;
}

void TPB_Einstell::ZyklusGesetzt(const std::string& Inhalt) {
    if (wechsel_ || Inhalt == "0") return;
    wechsel_ = true;
    Parameter(".TRIGGER")->SetInhalt("0.0.0");
    wechsel_ = false;
}

} // namespace dsfg
