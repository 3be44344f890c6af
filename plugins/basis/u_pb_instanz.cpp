#include "plugins/basis/u_pb_instanz.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_dsfg.h"
#include "plugins/basis/u_texte.h"

#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"

namespace basis {

void DSfGAdressenEintragen(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + Text(33));
    for (int c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(c) + "=" + std::string(1, static_cast<char>(c)));
    p.WertHinzufuegen("91=" + Text(10117));
    p.WertHinzufuegen("92=" + Text(10118));
    p.WertHinzufuegen("93=" + Text(10119));
    p.WertHinzufuegen("94=^");
    p.WertHinzufuegen("95=" + Text(34));
}

TPB_Instanz::TPB_Instanz(const TBasisEdition& Edition, int n, TPB_DSfG* DSfG_)
    : fw::TParameterBlock("DSFG.INSTANZ" + std::to_string(n), TextFormatiert(155, {std::to_string(n)}),
                          fw::BearbeitungKeine),
      Nummer(n), DSfG(DSfG_), edition_(Edition) {
    const std::string b = Name;
    const std::string nr = std::to_string(n);

    RefString = std::make_unique<fw::TParameter>(b + ".REFSTRING", Text(9), fw::BearbeitungEdit, "DSfGConfig",
                                                 "RefString" + nr, "Inhalt");
    RefString->HilfeKontext = 5;
    RefString->SetSichtbar(false);

    Eadr = std::make_unique<fw::TAufzaehlParameter>(b + ".EADR", Text(32), "DSfGConfig", "Eadr" + nr, "Inhalt");
    DSfGAdressenEintragen(*Eadr);
    Eadr->HilfeKontext = 14;
    Eadr->LangBezeichnung = TextFormatiert(157, {n});
    Eadr->SetBezeichnungsParameter(RefString.get(), Text(172));
    Eadr->InListeEintragen();
    Eadr->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) { EadrPruefen(Eadr->InhaltNachSetzen(t), abgelehnt); };
    Eadr->OnInhaltGesetzt = [this](const std::string&) { EadrGesetzt(); };

    if (edition_.DSfGCrcJeInstanz) {
        CrcEinAus = std::make_unique<fw::TJaNeinParameter>(b + ".CRC_EINAUS", Text(164), "", "", "Inhalt");
        CrcEinAus->HilfeKontext = 14;
        CrcEinAus->SetSichtbar(false);
        CrcEinAus->OnGetInhalt = [this](std::string& t) { CrcEinAusLesen(t); };
        CrcEinAus->OnInhaltGesetzt = [this](const std::string& t) { CrcEinAusGesetzt(t); };

        Crc = std::make_unique<fw::TParameter>(b + ".CRC", Text(109), fw::BearbeitungEdit, "DSfGConfig",
                                               "CRCStartwert" + nr, "Inhalt");
        Crc->HilfeKontext = 14;
        Crc->SetSichtbar(false);
        Crc->OnInhaltGesetzt = [this](const std::string& t) { CrcGesetzt(t); };

        InstKenner = std::make_unique<fw::TAufzaehlParameter>(b + ".INSTKENNER", Text(263), "DSfGConfig",
                                                              "InstKenner" + nr, "Inhalt");
        InstKenner->WertHinzufuegen("0=" + Text(33));
        for (char c : std::string(edition_.InstKennerMitE ? "URSMDEXGQP" : "URSMDXGQP"))
            InstKenner->WertHinzufuegen(std::to_string(static_cast<int>(c)) + "=" + std::string(1, c));
        InstKenner->HilfeKontext = 33;
        InstKenner->SetSichtbar(false);
    }

    for (int k = 1; k <= 8; ++k) {
        const std::string c(1, AttBuchstabe(k - 1));
        auto& p = AttTelegramme[k - 1];
        p = std::make_unique<fw::TJaNeinParameter>(b + ".ATT_TELEGRAMME_" + c, TextFormatiert(156, {c}), "DSfGConfig",
                                                   "AttTelegramme" + nr + std::to_string(k), "Inhalt");
        p->HilfeKontext = 14;
        p->SetSichtbar(false);
    }
}

TPB_Instanz::~TPB_Instanz() = default;

fw::TParamListe TPB_Instanz::GetKinder() {
    fw::TParamListe kinder{RefString.get(), Eadr.get()};
    if (CrcEinAus) kinder.insert(kinder.end(), {CrcEinAus.get(), Crc.get(), InstKenner.get()});
    for (const auto& p : AttTelegramme) kinder.push_back(p.get());
    return kinder;
}

std::string TPB_Instanz::GetBezeichnung() {
    const std::string name = RefString->GetInhalt();
    return TextFormatiert(155, {name.empty() ? std::to_string(Nummer) : name});
}

char TPB_Instanz::AttBuchstabe(int k) { return "YILWHPMF"[k & 7]; }

std::string TPB_Instanz::Adresse() { return Eadr->GetInhalt(); }

bool TPB_Instanz::IstMaster() { return Adresse() == "95"; }

void TPB_Instanz::EadrPruefen(const std::string& Text_, bool& Abgelehnt) {
    if (Text_ == "0") return;
    if (DSfG && DSfG->AdresseBelegt(Text_, Nummer)) Abgelehnt = true;
}

void TPB_Instanz::EadrGesetzt() {
    if (DSfG) DSfG->MasterParameterZeigen();
    const bool belegt = Adresse() != "0";
    for (const auto& p : AttTelegramme) p->SetSichtbar(belegt);
    if (!CrcEinAus) return;
    CrcEinAus->SetSichtbar(belegt);
    Crc->SetSichtbar(CrcEinAus->GetSichtbar() && CrcEinAus->GetInhalt() == "1");
    InstKenner->SetSichtbar(belegt);
}

void CrcSchalterLesen(fw::TParameter& Crc, std::string& Text_) { Text_ = Crc.GetInhalt() != "0" ? "1" : "0"; }

void CrcSchalterGesetzt(const TBasisEdition& Edition, fw::TParameter& Crc, const std::string& Text_, bool Zeigen) {
    if (Text_ != "0") {
        Crc.SetInhalt(std::to_string(Edition.CrcStartwertVorgabe));
        Crc.SetSichtbar(Zeigen);
    } else {
        Crc.SetInhalt("0");
        Crc.SetSichtbar(false);
    }
}

void CrcWertGesetzt(fw::TParameter& Crc, fw::TParameter& Schalter, const std::string& Text_) {
    std::int32_t wert = 0;
    if (!fw::TextZuInteger(Text_, wert)) return;
    if ((wert & 0xFFFF) == 0) Crc.SetSichtbar(false);
    else Crc.SetSichtbar(Schalter.GetSichtbar());
}

void TPB_Instanz::CrcEinAusLesen(std::string& Text_) { CrcSchalterLesen(*Crc, Text_); }

void TPB_Instanz::CrcEinAusGesetzt(const std::string& Text_) {
    CrcSchalterGesetzt(edition_, *Crc, Text_, Adresse() != "0");
}

void TPB_Instanz::CrcGesetzt(const std::string& Text_) { CrcWertGesetzt(*Crc, *CrcEinAus, Text_); }

void TPB_Instanz::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    EadrGesetzt();
    if (Crc) CrcGesetzt(Crc->GetInhalt());
}

} // namespace basis
