/*
 * Looks up a tree entry by name once, at construction, and later builds its semicolon-separated
 * print line; with no entry bound, the line uses the object's own caption and content.
 */
#include "framework/u_druckparameter.h"

#include "framework/uimportpara.h"
#include "framework/umodul.h"
#include "framework/urefparameter.h"

namespace fw {

TDruckEintrag::TDruckEintrag() : modul_(AktuellesModul) {}

TDruckParameter::TDruckParameter(const std::string& ParameterName) {
    // Needs a current module; otherwise Parameter stays null.
    if (!ParameterName.empty() && Modul()) Parameter = Modul()->SucheParameter(ParameterName);
}

std::string TDruckParameter::GetBezeichnung() {
    return Parameter ? Parameter->GetBezeichnung() : Bezeichnung;
}

std::string TDruckParameter::GetInhalt() {
    if (!Parameter) return Inhalt;
    const std::string text = InhaltAlsText(*Parameter);
    if (dynamic_cast<TImportParameter*>(Parameter)) return "###IMPORT" + text + "ENDE###";
    if (dynamic_cast<TRefParameter*>(Parameter)) return "###REF" + text + "ENDE###";
    return text;
}

void TDruckParameter::ZeileAnhaengen(const std::string& Pfad, TStringListe& Liste) {
    Liste.push_back(KurzText(Pfad + ";" + GetBezeichnung() + ";" + GetInhalt()));
}

bool TDruckParameter::IstParameter(const std::string& Schluessel) const {
    if (!Parameter) return false;
    const std::string& name = Parameter->Name;
    const std::string s = "." + Schluessel;
    // With key Ort, A.Ort matches: found at 1, and 1 + 4 is its length 5. A.Ort2.Ort does not, as
    // its first hit also lies at 1.
    const std::size_t p = name.find(s);
    if (p == std::string::npos) return name == Schluessel;
    return p + s.size() == name.size();
}

} // namespace fw
