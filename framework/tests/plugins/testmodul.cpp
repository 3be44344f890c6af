/*
 * Builds two parallel trees: records that hold the stored items, and parameter blocks that present
 * them. Parameters and exports are tied to items by object name and item name, not by pointer, so
 * those strings must change together with the records. Erzeugen sets the string table first,
 * because the constructors already load texts from it. At run time a new channel mode changes the
 * criteria of the counter export, and each update passes that export's ID to the channel block.
 */
#include "testmodul.h"

#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/u_ipparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/upara_pin.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparakennwort.h"
#include "framework/uparamblock.h"
#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamitem_string.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"
#include "framework/urefparameter.h"

namespace testmodul {
namespace {

using namespace fw;

// The number is the key that LadeString gets, so the order of the rows does not follow the
// numbers. The %s in text 6 is a placeholder in the counter's label.
constexpr TStringEintrag kDeutsch[] = {
    {1, "Testmodul"}, {2, "Allgemein"}, {5, "Kanal 1"}, {6, "Zählwert %s"},
    {3, "Ok"}, {4, "Abbruch"},
    {168, "<nicht definiert>"}, {169, "Kennwort ändern"}, {173, "Kennwort"}, {174, "Kontrolle"},
    {175, "Kennwort und Kontroll-Kennwort sind nicht identisch!"},
    {176, "Kennwort darf nur numerische Zeichen und keine führenden Nullen enthalten!"},
    {177, "Kennwort muss mindestens ein Zeichen lang sein!"}, {178, "Kennwort ist definiert"},
    {428, "Die beiden Eingaben sind nicht identisch."}, {429, "Es sind nur numerische Ziffern zulässig."},
    {430, "Passwort / PIN eingeben"}, {431, "Passwort / PIN"}, {432, "Kontrolle"},
};

// Holds the same numbers as the German table. Code asks by number whatever the language, so an
// entry added to one table belongs in the other as well.
constexpr TStringEintrag kEnglisch[] = {
    {1, "Test module"}, {2, "General"}, {5, "Channel 1"}, {6, "Count %s"},
    {3, "Ok"}, {4, "Cancel"},
    {168, "<not defined>"}, {169, "Change user lock"}, {173, "User lock"}, {174, "Check"},
    {175, "User lock and check input are not identic!"},
    {176, "User lock has to be a numerical expression without leading zeros!"},
    {177, "User lock cannot be empty!"}, {178, "User lock is defined"},
    {428, "The two entries do not match."}, {429, "Only numerical digits are allowed."},
    {430, "Enter Password / PIN"}, {431, "Password / PIN"}, {432, "Control"},
};

// The channel record, nested in the general record.
class TPO_Kanal : public TParamObjekt {
public:
    // Parameters refer to this record by the name "Kanal 1", with the space, and not by the member
    // name Kanal.
    TPO_Kanal() : TParamObjekt("Kanal 1", 2) {}
    TParamItemWord Modus{"Modus"};
    TParamItemExport Zaehler{"Zaehler", 9, 1};
    TParamItemImport Wert{"Wert", 0, 3};
    // Hands out addresses of members, so the record has to stay in place while the list is in use.
    TParamKinder GetKinder() override { return {&Modus, &Zaehler, &Wert}; }
};

// The general record: one item of every kind.
class TPO_Allgemein : public TParamObjekt {
public:
    TPO_Allgemein() : TParamObjekt("Allgemein", 1) { Druck.MaxNachkommastellen = 3; }
    TParamItemByte Byte1{"Byte1"};
    TParamItemWord Word1{"Word1"};
    TParamItemWordSpecial WordS{"WordS"};
    TParamItemDWord Adresse{"Adresse"};
    TParamItemInt Anzahl{"Anzahl"};
    TParamItemBool Aktiv{"Aktiv"};
    TParamItemFestpunkt Druck{"Druck"};
    TParamItemString Name{"Name"};
    TParamItemLongString Text{"Text"};
    TParamItemString Kennwort{"Kennwort"};
    TParamItemString Pin{"Pin"};
    TParamItemExport ExpDruck{"ExpDruck", 1, 3};
    TParamItemImport ImpTemp{"ImpTemp", 3, 3};
    TParamItemRef Ref{"Ref"};
    // Listed among the children below, which is how the channel record is reached from the one
    // object that the module returns.
    TPO_Kanal Kanal;
    TParamKinder GetKinder() override {
        return {&Byte1, &Word1, &WordS, &Adresse, &Anzahl, &Aktiv, &Druck, &Name, &Text,
                &Kennwort, &Pin, &ExpDruck, &ImpTemp, &Ref, &Kanal};
    }
};

// The channel block; it is the sub list of its counter export.
class TPB_Kanal : public TParameterBlock {
public:
    // LadeString runs during construction, so the block's label keeps the language that was set at
    // that moment.
    TPB_Kanal()
        : TParameterBlock("KANAL1", LadeString(5), BearbeitungKeine),
          Modus("KANAL1.Modus", "Modus", "Kanal 1", "Modus", "Inhalt"),
          Wert("KANAL1.Wert", "Wert", "Kanal 1", "Wert", ""),
          Intern("KANAL1.Intern", "Intern", BearbeitungEdit, "Allgemein", "Byte1", "Inhalt") {
        // The value stands before the equals sign and its label after it. Value 0 is the one that
        // TTestModul compares against to withdraw the counter export.
        Modus.WertHinzufuegen("0=Aus");
        Modus.WertHinzufuegen("1=Ein");
        Modus.WertHinzufuegen("2=" + LadeString(10036));
        Wert.MoeglicheInhalte = {"Datentyp=3"};
        // Intern is hidden and bound to Byte1 of the general record, so this block also covers a
        // parameter whose item lies outside the channel record.
        Intern.SetSichtbar(false);
    }
    TAufzaehlParameter Modus;
    TImportParameter Wert;
    TParameter Intern;
    TParamListe GetKinder() override { return {&Modus, &Wert, &Intern}; }
    // Holds -1 until TTestModul::Aktualisieren stores the ID of the counter export; before that,
    // IstSubListe matches -1 alone.
    std::int32_t SubListeDPId = -1;
    bool IstSubListe(int SubListeId) override { return SubListeId == SubListeDPId; }
};

// Presents the items of the general record and carries the channel block as its last child, so the
// nesting follows that of the records.
class TPB_Allgemein : public TParameterBlock {
public:
    TPB_Allgemein()
        : TParameterBlock("ALLGEMEIN", LadeString(2), BearbeitungKeine),
          Name("ALLGEMEIN.Name", "Name", BearbeitungEdit, "Allgemein", "Name", "Inhalt"),
          Aktiv("ALLGEMEIN.Aktiv", "Aktiv", "Allgemein", "Aktiv", "Inhalt"),
          Druck("ALLGEMEIN.Druck", "Druck", 1, BearbeitungEdit, "Allgemein", "Druck", "Inhalt"),
          Adresse("ALLGEMEIN.Adresse", "Adresse", "Allgemein", "Adresse", "Inhalt"),
          Kennwort("ALLGEMEIN.Kennwort", "Kennwort", "Allgemein", "Kennwort", "Inhalt"),
          Pin("ALLGEMEIN.Pin", "PIN", "Allgemein", "Pin", "Inhalt"),
          Anzahl("ALLGEMEIN.Anzahl", "Anzahl", BearbeitungEdit, "Allgemein", "Anzahl", "Inhalt"),
          ImpTemp("ALLGEMEIN.ImpTemp", "Temperatur", "Allgemein", "ImpTemp", ""),
          Ref("ALLGEMEIN.Ref", "Verweis", "Allgemein", "Ref", "") {
        Druck.LangBezeichnung = "Druck Allgemein";
        // Links the label to the sibling Name by pointer, so both must live in the same block
        // object.
        Druck.SetBezeichnungsParameter(&Name, "Druck %s");
        // Datentyp=3 is the value that ExpDruck carries as its criterion, while ExpZaehler carries
        // 1.
        ImpTemp.MoeglicheInhalte = {"Datentyp=3", "Einheit=3,31"};
        // Each counted record costs four bytes of RAM.
        Anzahl.RessourcenRelevant = true;
        // The content arrives as text: "12" gives a count of 12 at 4 bytes, so 48 bytes. Text that
        // does not start with a number, or is empty, counts as 0 through atoi.
        Anzahl.OnRessourcen = [](const std::string& inhalt, TRessourcen& bedarf) {
            bedarf.RamGroesse = 4;
            bedarf.RamAnzahl = std::atoi(inhalt.c_str());
        };
        Name.InListeEintragen();
        Druck.InListeEintragen();
    }
    TParameter Name;
    TJaNeinParameter Aktiv;
    TEinheitParameter Druck;
    TIPParameter Adresse;
    TKennwortParameter Kennwort;
    TPinParameter Pin;
    TParameter Anzahl;
    TImportParameter ImpTemp;
    TRefParameter Ref;
    TPB_Kanal Kanal;
    TParamListe GetKinder() override {
        return {&Name, &Aktiv, &Druck, &Adresse, &Kennwort, &Pin, &Anzahl, &ImpTemp, &Ref, &Kanal};
    }
};

// The I/O print of mode 2: one line of its own.
class TPD_Belegung : public TDruckblock {
public:
    TPD_Belegung() : TDruckblock("", false) { Bezeichnung = "Belegung"; }
    // Builds fresh entries on each call and passes their ownership to the caller. The line is
    // fixed text and reads no parameter.
    TDruckEintraege GetEintraege() override {
        TDruckEintraege e;
        auto zeile = std::make_unique<TDruckParameter>("");
        zeile->Bezeichnung = "Steckplatz 0";
        zeile->Inhalt = "leer";
        e.push_back(std::move(zeile));
        return e;
    }
};

// Members are built in declaration order, so the records and blocks exist before the exports and
// are destroyed after them. The exports keep a pointer into Allgemein and the callback keeps this,
// so the module must not move; Erzeugen therefore creates it on the heap.
class TTestModul : public TModul {
public:
    TTestModul()
        : TModul(testmodul::ModulId),
          ExpDruck("Druck", "Allgemein", "ExpDruck"),
          ExpZaehler("Zaehler", "kanal 1", "ZAEHLER"),
          Bezeichnung("Bezeichnung", "Bezeichnung", BearbeitungEdit, "Allgemein", "Text", "Inhalt") {
        ExpDruck.Kriterien.SetKriterium("Datentyp", "3");
        ExpDruck.SetBezeichnungsParameter(&Allgemein.Name, "Druck %s");
        ExpZaehler.Kriterien.SetKriterium("Datentyp", "1");
        ExpZaehler.Kriterien.SetKriterium("Art", "Zaehler");
        // No parameter is attached here, unlike ExpDruck; the pattern alone is given, in the
        // language set at construction.
        ExpZaehler.SetBezeichnungsParameter(nullptr, LadeString(6));
        // The channel switched off offers no counter.
        Allgemein.Kanal.Modus.OnInhaltGesetzt = [this](const std::string& text) {
            // Text "0" sets the criterion to "0"; anything else, such as "1", "2" or an empty
            // text, sets it to "1". The flag beside it records that the structure changed.
            ExpZaehler.Kriterien.WertSetzen("vorhanden", text == "0" ? "0" : "1");
            StrukturGeaendert = true;
        };
    }

    std::string GetSektionsPrefix() override { return "Testmodul"; }
    std::string GetModulBezeichnung() override { return LadeString(1); }
    // The channel block is not listed here because it is reached as a child of Allgemein.
    TParamListe GetParameterListe() override { return {&Allgemein, &Bezeichnung}; }
    TObjektListe GetObjektListe() override { return {&Objekt}; }
    // Mode 1 gives the general block and mode 2 the I/O print; for other modes the list is empty.
    TDruckbloecke DruckbloeckeBauen(int Modus) override {
        TDruckbloecke b;
        if (Modus == 1) b.push_back(std::make_unique<TDruckblock>("ALLGEMEIN", true));
        if (Modus == 2) b.push_back(std::make_unique<TPD_Belegung>());
        return b;
    }
    void Aktualisieren() override {
        // The ID is stored before the base update, so any question about sub lists during that
        // update is answered with the current ID.
        Allgemein.Kanal.SubListeDPId = ExpZaehler.GetDPId();
        TModul::Aktualisieren();
    }

    TPO_Allgemein Objekt;
    TPB_Allgemein Allgemein;
    TExportwert ExpDruck;
    TExportwert ExpZaehler;
    TParameter Bezeichnung;
};

} // namespace

// The spans view constant arrays with static lifetime, so a TEdition may keep them without
// copying.
std::span<const TStringEintrag> StringsDeutsch() { return kDeutsch; }
std::span<const TStringEintrag> StringsEnglisch() { return kEnglisch; }

std::unique_ptr<TModul> Erzeugen(const TEdition& Edition) {
    // Must come before the module is created: the constructors load labels such as texts 2, 5 and
    // 6 and would otherwise take them from the table set before.
    StringTabelleSetzen(Edition.Sprache, Edition.Strings);
    return std::make_unique<TTestModul>();
}

} // namespace testmodul
