/*
 * Builds the block of one numbered DSfG entity, with its bus address at the centre. Setting an
 * address first asks the owning TPB_DSfG whether another entity holds it, then shows or hides the
 * dependent rows. The CRC switch has no storage: reading derives it from the CRC start value, and
 * setting it writes that value. The CRC rows and the identifier exist only in editions with
 * DSfGCrcJeInstanz, so their pointers may stay null.
 */
#include "plugins/basis/u_pb_instanz.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_dsfg.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparaaufzaehl.h"

#include <array>

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;
using W = fw::TWertZeile;

// Each letter is followed by a zero byte, so a pointer to an even offset is a one-letter string:
// offset 4 reads as "C". The table keeps such pointers, which is why the letters need static
// storage.
constexpr char kBuchstaben[] = "A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0N\0O\0P\0Q\0R\0S\0T\0U\0V\0W\0X\0Y\0Z";
// 0 unassigned, 65-90 A-Z, 91-93 strings 10117-10119, 94 "^", 95 the master.
constexpr std::array<W, 32> kAdressen = [] {
    std::array<W, 32> w{};
    w[0] = {0, 33};
    // The last round, c = 25, puts value 90 with the text at offset 50, "Z", into slot 26. The
    // fixed entries continue at slot 27.
    for (int c = 0; c < 26; ++c) w[static_cast<std::size_t>(c + 1)] = {65 + c, 0, &kBuchstaben[2 * c]};
    w[27] = {91, 10117};
    w[28] = {92, 10118};
    w[29] = {93, 10119};
    w[30] = {94, 0, "^"};
    w[31] = {95, 34};
    return w;
}();

// The entity identifiers, with or without E; the character's code is the value.
constexpr char kMitE[] = "U\0R\0S\0M\0D\0E\0X\0G\0Q\0P";
constexpr char kOhneE[] = "U\0R\0S\0M\0D\0X\0G\0Q\0P";
template <std::size_t N>
constexpr std::array<W, N + 1> kenner(const char* Kenner) {
    // One slot more than there are letters, for the unassigned entry in front. With i = 1 slot 2
    // gets "R" and its code 82.
    std::array<W, N + 1> w{};
    w[0] = {0, 33};
    for (std::size_t i = 0; i < N; ++i) w[i + 1] = {Kenner[2 * i], 0, Kenner + 2 * i};
    return w;
}
// The argument must equal the number of letters, because the pointer passed in carries no length.
constexpr auto kKennerMitE = kenner<10>(kMitE);
constexpr auto kKennerOhneE = kenner<9>(kOhneE);

// The index k ties this list to the item list in att and to the letters in AttBuchstabe, so all
// three must keep the same order. For k = 2 they give ".ATT_TELEGRAMME_L", item digit 3 and 'L'.
constexpr const char* kAttNamen[] = {".ATT_TELEGRAMME_Y", ".ATT_TELEGRAMME_I", ".ATT_TELEGRAMME_L", ".ATT_TELEGRAMME_W",
                                     ".ATT_TELEGRAMME_H", ".ATT_TELEGRAMME_P", ".ATT_TELEGRAMME_M", ".ATT_TELEGRAMME_F"};
constexpr fw::TParamZeile<E> att(int k) {
    // The %d is left for the entity's number: entity 4 with k = 2 uses "AttTelegramme43".
    constexpr const char* kItems[] = {"AttTelegramme%d1", "AttTelegramme%d2", "AttTelegramme%d3", "AttTelegramme%d4",
                                      "AttTelegramme%d5", "AttTelegramme%d6", "AttTelegramme%d7", "AttTelegramme%d8"};
    return {.Name = kAttNamen[k], .Art = JaNein, .Bezeichnung = 156, .Item = kItems[k], .Sichtbar = false};
}

constexpr bool E::*kJeInstanz = &E::DSfGCrcJeInstanz;

// The entity's number fills the items; the switch "data with CRC" is bound to
// nothing. Help context 14 where a row gives none.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString%d", .Hilfe = 5, .Sichtbar = false},
    {.Name = ".EADR", .Art = Aufzaehl, .Bezeichnung = 32, .Item = "Eadr%d", .Referenzierbar = true, .Werte = kAdressen},
    {.Name = ".CRC_EINAUS", .Art = JaNein, .Bezeichnung = 164, .Sichtbar = false, .Nur = kJeInstanz},
    {.Name = ".CRC", .Art = Param, .Bezeichnung = 109, .Item = "CRCStartwert%d", .Sichtbar = false, .Nur = kJeInstanz},
    {.Name = ".INSTKENNER", .Art = Aufzaehl, .Bezeichnung = 263, .Item = "InstKenner%d", .Hilfe = 33, .Sichtbar = false,
     .Nur = kJeInstanz},
    att(0), att(1), att(2), att(3), att(4), att(5), att(6), att(7),
};

} // namespace

// Lets another parameter offer the same address choices as .EADR.
void DSfGAdressenEintragen(fw::TAufzaehlParameter& p) { fw::WerteSetzen(p, kAdressen, Text); }

std::span<const fw::TParamZeile<TBasisEdition>> InstanzZeilen() { return kZeilen; }

TPB_Instanz::TPB_Instanz(const TBasisEdition& Edition, int n, TPB_DSfG* DSfG_)
    : fw::TZeilenBlock("DSFG.INSTANZ" + std::to_string(n), TextFormatiert(155, {std::to_string(n)}),
                       fw::BearbeitungKeine),
      Nummer(n), DSfG(DSfG_), edition_(Edition) {
    Eintraege.Bauen(Edition,
                    fw::TBauplan{.Block = Name, .Objekt = "DSfGConfig", .Hilfe = 14, .Text = Text,
                                 .ObjektOhneItem = false, .Nummer = n},
                    std::span(kZeilen));
    const fw::TEintraege& e = Eintraege;
    RefString = e.P(".REFSTRING");
    Eadr = e.Aufzaehl(".EADR");
    Eadr->LangBezeichnung = TextFormatiert(157, {n});
    Eadr->SetBezeichnungsParameter(RefString, Text(172));
    // The check gets the content that setting the text would lead to, not the raw text.
    Eadr->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) { EadrPruefen(Eadr->InhaltNachSetzen(t), abgelehnt); };
    Eadr->OnInhaltGesetzt = [this](const std::string&) { EadrGesetzt(); };
    CrcEinAus = e.P(".CRC_EINAUS");
    // The three rows share one edition condition, so finding the switch proves that .CRC and
    // .INSTKENNER exist too.
    if (CrcEinAus) {
        CrcEinAus->OnGetInhalt = [this](std::string& t) { CrcEinAusLesen(t); };
        CrcEinAus->OnInhaltGesetzt = [this](const std::string& t) { CrcEinAusGesetzt(t); };
        Crc = e.P(".CRC");
        Crc->OnInhaltGesetzt = [this](const std::string& t) { CrcGesetzt(t); };
        InstKenner = e.Aufzaehl(".INSTKENNER");
        // The choices depend on the edition, so they are filled in here and not in the constant
        // row.
        fw::WerteSetzen(*InstKenner, edition_.InstKennerMitE ? std::span<const W>(kKennerMitE) : kKennerOhneE, Text);
    }
    // The attention telegrams are named by their letter.
    for (int k = 0; k < 8; ++k) {
        // The rows come out of the table with the same caption, which is replaced here by one
        // containing the letter.
        fw::TParameter* p = e.P(kAttNamen[k]);
        p->Bezeichnung = p->LangBezeichnung = TextFormatiert(156, {std::string(1, AttBuchstabe(k))});
        AttTelegramme[static_cast<std::size_t>(k)] = p;
    }
}

TPB_Instanz::~TPB_Instanz() = default;

// An entity without a name is shown by its number.
std::string TPB_Instanz::GetBezeichnung() {
    const std::string name = RefString->GetInhalt();
    return TextFormatiert(155, {name.empty() ? std::to_string(Nummer) : name});
}

// The mask keeps the index within the eight letters; 8 would wrap to 'Y'.
char TPB_Instanz::AttBuchstabe(int k) { return "YILWHPMF"[k & 7]; }

std::string TPB_Instanz::Adresse() { return Eadr->GetInhalt(); }

bool TPB_Instanz::IstMaster() { return Adresse() == "95"; }

// "0" means unassigned and may be held by several entities at once. The entity's own number goes
// along with the query so that it can be told apart from the others. Without an owning block no
// check takes place.
void TPB_Instanz::EadrPruefen(const std::string& Text_, bool& Abgelehnt) {
    if (Text_ == "0") return;
    if (DSfG && DSfG->AdresseBelegt(Text_, Nummer)) Abgelehnt = true;
}

// The owner is told first, because this entity may have become or ceased to be the master.
// Afterwards the rows that make sense only with an address follow it.
void TPB_Instanz::EadrGesetzt() {
    if (DSfG) DSfG->MasterParameterZeigen();
    const bool belegt = Adresse() != "0";
    for (fw::TParameter* p : AttTelegramme) p->SetSichtbar(belegt);
    if (!CrcEinAus) return;
    CrcEinAus->SetSichtbar(belegt);
    // Must come after the switch's visibility is set, since it reads it. The switch's content is
    // derived from the start value itself.
    Crc->SetSichtbar(CrcEinAus->GetSichtbar() && CrcEinAus->GetInhalt() == "1");
    InstKenner->SetSichtbar(belegt);
}

// A content other than "0" reads as on, so a start value of "1234" gives "1".
void CrcSchalterLesen(fw::TParameter& Crc, std::string& Text_) { Text_ = Crc.GetInhalt() != "0" ? "1" : "0"; }

// Switching on overwrites the start value with the edition's default, and switching off stores
// "0", which is what the switch later reads back. Visibility is set last, so that it overrides
// what a hook on the start value may have set.
void CrcSchalterGesetzt(const TBasisEdition& Edition, fw::TParameter& Crc, const std::string& Text_, bool Zeigen) {
    if (Text_ != "0") {
        Crc.SetInhalt(std::to_string(Edition.CrcStartwertVorgabe));
        Crc.SetSichtbar(Zeigen);
    } else {
        Crc.SetInhalt("0");
        Crc.SetSichtbar(false);
    }
}

// Only the low 16 bits count: 65536 has none of them set and hides the row just as 0 does. A text
// that is not a number leaves the visibility alone.
void CrcWertGesetzt(fw::TParameter& Crc, fw::TParameter& Schalter, const std::string& Text_) {
    std::int32_t wert = 0;
    if (!fw::TextZuInteger(Text_, wert)) return;
    if ((wert & 0xFFFF) == 0) Crc.SetSichtbar(false);
    else Crc.SetSichtbar(Schalter.GetSichtbar());
}

void TPB_Instanz::CrcEinAusLesen(std::string& Text_) { CrcSchalterLesen(*Crc, Text_); }

void TPB_Instanz::CrcEinAusGesetzt(const std::string& Text_) {
    // The start value may appear only while the entity has an address.
    CrcSchalterGesetzt(edition_, *Crc, Text_, Adresse() != "0");
}

void TPB_Instanz::CrcGesetzt(const std::string& Text_) { CrcWertGesetzt(*Crc, *CrcEinAus, Text_); }

void TPB_Instanz::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Runs before the CRC step, which takes over the switch's visibility.
    EadrGesetzt();
    if (Crc) CrcGesetzt(Crc->GetInhalt());
}

} // namespace basis
