#include "u_pb_archiv.h"

#include "u_intervalle.h"
#include "u_pb_zvergleich.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr const char* kSeite = "&Archivierung";

std::string gruppe(int n) { return "Archiv" + std::to_string(n); }
std::string k(const char* Text, int n) { return Text + std::to_string(n); }

} // namespace

TPO_Archiv::TPO_Archiv(int Nummer, const TSupvEdition& Edition)
    : fw::TPO_Datensatz(gruppe(Nummer), 14, Edition.ArchivGruppe) {
    for (int i = 0; i < 8; ++i) kanaele_[static_cast<std::size_t>(i)].Items.Erzeugen(Edition.ArchivKanal, i + 1);
}

fw::TParamKinder TPO_Archiv::GetKinder() {
    fw::TParamKinder kinder = fw::TPO_Datensatz::GetKinder();
    for (const auto& kanal : kanaele_) kanal.Items.KinderAnhaengen(kinder);
    return kinder;
}

TPB_ArchivKanal::TPB_ArchivKanal(const std::string& Gruppe, int Nummer, const TSupvEdition& Edition)
    : fw::TParameterBlock(Gruppe, fw::TextFormatiert(228, {std::to_string(Nummer)}), fw::BearbeitungKeine),
      RefString(Edition.ArchivKanalnamenMitNummer ? Gruppe + k(".Kanal_", Nummer) : Gruppe + ".REFSTRING",
                fw::LadeString(229), fw::BearbeitungEdit, Gruppe, k("Kanal_", Nummer), "Inhalt"),
      Archivtyp(Gruppe + ".ARCHIVTYP", fw::LadeString(237), "", "", "Inhalt"),
      Messwert(Edition.ArchivKanalnamenMitNummer ? Gruppe + k(".ImpMesswert_", Nummer) : Gruppe + ".ImpMesswert",
               fw::LadeString(230), Gruppe, k("ImpMesswert_", Nummer), "Inhalt"),
      Mitteln(Gruppe + k(".Mitteln_", Nummer), fw::LadeString(231), Gruppe, k("Mitteln_", Nummer), "Inhalt"),
      MaxAenderung(Gruppe + k(".MaxAenderung_", Nummer), fw::LadeString(232), 0, fw::BearbeitungEdit, Gruppe,
                   k("MaxAenderung_", Nummer), "Inhalt"),
      Del(Gruppe + k(".DEL_", Nummer), fw::LadeString(280), fw::BearbeitungEdit, Gruppe, k("DEL_", Nummer), "Inhalt"),
      OhneNK(Gruppe + k(".OHNE_NK", Nummer), fw::LadeString(407), Gruppe, Edition.ArchivMitOhneNK ? k("OhneNK_", Nummer) : "",
             "Inhalt"),
      nummer_(Nummer), mitOhneNK_(Edition.ArchivMitOhneNK), mitMeldung_(Edition.ArchivMitMeldungsarchiv) {
    SetRegisterseite(fw::LadeString(220));
    for (auto* p : std::initializer_list<fw::TBasisParam*>{&RefString, &Archivtyp, &Messwert, &Mitteln, &MaxAenderung,
                                                           &Del, &OhneNK})
        p->HilfeKontext = 9;
    Archivtyp.WertHinzufuegen("0=" + fw::LadeString(238));
    Archivtyp.WertHinzufuegen("1=" + fw::LadeString(239));
    if (mitMeldung_) Archivtyp.WertHinzufuegen("2=" + fw::LadeString(343));
    Archivtyp.OnGetInhalt = [this](std::string& t) { t = ArchivtypAbleiten(); };
    Archivtyp.OnInhaltGesetzt = [this](const std::string& t) { typRegel(t); };
    Messwert.MoeglicheInhalte = {"Datentyp=3"};
    Messwert.OnInhaltGesetzt = [this](const std::string& t) { einheitRegel(t); };
    Mitteln.WertHinzufuegen("0=" + fw::LadeString(10034));
    Mitteln.WertHinzufuegen("1=" + fw::LadeString(10033));
}

fw::TParamListe TPB_ArchivKanal::GetKinder() {
    fw::TParamListe l{&RefString, &Archivtyp};
    if (mitOhneNK_) l.push_back(&OhneNK);
    for (auto* p : std::initializer_list<fw::TBasisParam*>{&Messwert, &Mitteln, &MaxAenderung, &Del}) l.push_back(p);
    return l;
}

std::string TPB_ArchivKanal::ArchivtypAbleiten() {
    const std::string t = Messwert.GetDPTyp();
    if (t == "1") return "1";
    if (t == "4" && mitMeldung_) return "2";
    return "0";
}

void TPB_ArchivKanal::typRegel(const std::string& Typ) {
    if (Typ != ArchivtypAbleiten()) Messwert.SetInhalt("0.0.0");
    Mitteln.WerteLoeschen();
    Messwert.MoeglicheInhalte.clear();
    const bool zaehler = Typ == "1";
    const bool meldung = Typ == "2" && mitMeldung_;
    const char* dpTyp = zaehler ? "1" : meldung ? "4" : "3";
    Messwert.MoeglicheInhalte = {std::string("Datentyp=") + dpTyp};
    Messwert.SetDPTyp(dpTyp);
    if (zaehler) {
        Mitteln.WertHinzufuegen("0=" + fw::LadeString(305));
        Mitteln.WertHinzufuegen("1=" + fw::LadeString(306));
        Mitteln.Bezeichnung = fw::LadeString(303);
    } else {
        Mitteln.WertHinzufuegen("0=" + fw::LadeString(10034));
        Mitteln.WertHinzufuegen("1=" + fw::LadeString(10033));
        Mitteln.Bezeichnung = fw::LadeString(231);
    }
    if (mitOhneNK_) OhneNK.SetSichtbar(!zaehler && !meldung);
}

void TPB_ArchivKanal::einheitRegel(const std::string& Link) {
    if (const auto e = EinheitAusLink(Link)) MaxAenderung.SetEinheit(*e);
}

std::string TPB_ArchivKanal::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(228, {std::to_string(nummer_)}));
}

void TPB_ArchivKanal::Aktualisieren() {
    einheitRegel(Messwert.GetInhalt());
    typRegel(ArchivtypAbleiten());
}

TPB_ArchivGruppe::TPB_ArchivGruppe(int Nummer, const TSupvEdition& Edition)
    : fw::TParameterBlock(gruppe(Nummer), fw::TextFormatiert(219, {Nummer}), fw::BearbeitungKeine),
      RefString(gruppe(Nummer) + ".REFSTRING", fw::LadeString(221), fw::BearbeitungEdit, gruppe(Nummer), "RefString",
                "Inhalt"),
      Intervall(gruppe(Nummer) + ".INTERVALL", fw::LadeString(222), gruppe(Nummer), "Intervall", "Inhalt"),
      Trigger(gruppe(Nummer) + ".TRIGGERGRUPPEN", fw::LadeString(225), gruppe(Nummer), "TriggerGruppen", "Inhalt"),
      Einfriertiefe(gruppe(Nummer) + ".EINFRIERTIEFE", fw::LadeString(233), fw::BearbeitungEdit, gruppe(Nummer),
                    "EinfrierTiefe", "Inhalt"),
      Eadr(gruppe(Nummer) + ".EADR", fw::LadeString(393), gruppe(Nummer), Edition.ArchivMitEadr ? "Eadr" : "", "Inhalt"),
      Einfrieren(gruppe(Nummer) + ".IMP_EINFRIEREN", fw::LadeString(226), gruppe(Nummer), "ImpEinfrieren", "Inhalt"),
      StartenBei(gruppe(Nummer) + ".IMP_STARTEN_BEI", fw::LadeString(310), gruppe(Nummer),
                 Edition.ArchivMitStartenBei ? "ImpStartenBei" : "", "Inhalt"),
      nummer_(Nummer), mitEadr_(Edition.ArchivMitEadr), mitStartenBei_(Edition.ArchivMitStartenBei) {
    SetRegisterseite(fw::LadeString(220));
    for (auto* p : std::initializer_list<fw::TBasisParam*>{&RefString, &Trigger, &Einfriertiefe, &Eadr, &Einfrieren,
                                                           &StartenBei})
        p->HilfeKontext = 8;
    Intervall.HilfeKontext = 4;
    PeriodenFuellen(Intervall, false);
    for (int g = 0; g < 32; ++g) Trigger.BitHinzufuegen(std::to_string(g) + "=" + fw::LadeString(161) + std::to_string(g + 1));
    AdressListeFuellen(Eadr);
    Einfrieren.MoeglicheInhalte = {"Datentyp=4"};
    StartenBei.MoeglicheInhalte = {"Datentyp=4"};
    auto& e = ExportAnlegen(Exporte, fw::TextFormatiert(227, {std::to_string(Nummer)}), gruppe(Nummer), "Exp_Archiv",
                            7, &RefString);
    e.Kriterien.SetKriterium("Art", "1");
    e.Kriterien.SetKriterium("vorhanden", "1");
    for (int i = 1; i <= 8; ++i) kanaele_.push_back(std::make_unique<TPB_ArchivKanal>(gruppe(Nummer), i, Edition));
}

fw::TParamListe TPB_ArchivGruppe::GetKinder() {
    fw::TParamListe l{&RefString, &Intervall, &Trigger};
    if (mitStartenBei_) l.push_back(&StartenBei);
    if (mitEadr_) l.push_back(&Eadr);
    l.push_back(&Einfrieren);
    l.push_back(&Einfriertiefe);
    for (auto& kanal : kanaele_) l.push_back(kanal.get());
    return l;
}

std::string TPB_ArchivGruppe::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::TextFormatiert(219, {nummer_}));
}

void TPB_ArchivGruppe::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    GetBezeichnung();
}

void TPB_ArchivGruppe::ExportVorhandenSetzen(bool Wert) { VorhandenSetzen(Exporte, Wert); }

TPD_Archivgruppe::TPD_Archivgruppe(int Nummer) : fw::TDruckblock(gruppe(Nummer), true) {
    UnterblockKlasse = [] { return std::make_unique<TPD_Archivkanal>(); };
}

bool TPD_Archivgruppe::IstDruckbar() {
    auto* g = dynamic_cast<TPB_ArchivGruppe*>(Block);
    if (!g) return false;
    return g->Intervall.GetInhalt() != "0" || !g->Trigger.InhaltZuText(g->Trigger.GetInhalt()).empty();
}

std::string TPD_Archivgruppe::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    return c.empty() ? c : fw::TextFormatiert(322, {c});
}

fw::TDruckEintraege TPD_Archivgruppe::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "REFSTRING");
    return e;
}

namespace {
TPB_ArchivKanal* verknuepfterKanal(fw::TBasisParam* Block) {
    auto* k = dynamic_cast<TPB_ArchivKanal*>(Block);
    return k && k->Messwert.IstVerknuepft() ? k : nullptr;
}
} // namespace

bool TPD_Archivkanal::IstDruckbar() { return verknuepfterKanal(Block) != nullptr; }

std::string TPD_Archivkanal::GetBezeichnung() {
    const std::string c = fw::TDruckblock::GetBezeichnung();
    auto* k = verknuepfterKanal(Block);
    return k ? fw::Formatieren("%s (###IMPORT%sENDE###)", {c, k->Messwert.GetInhalt()}) : c;
}

fw::TDruckEintraege TPD_Archivkanal::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Name, type and value are in the caption (the older builds number them).
    if (auto* k = dynamic_cast<TPB_ArchivKanal*>(Block))
        std::erase_if(e, [k](const std::unique_ptr<fw::TDruckEintrag>& x) {
            auto* z = dynamic_cast<fw::TDruckParameter*>(x.get());
            return z && (z->Parameter == &k->RefString || z->Parameter == &k->Messwert || z->Parameter == &k->Archivtyp);
        });
    return e;
}

} // namespace supvmod
