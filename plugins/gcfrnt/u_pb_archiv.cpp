/*
 * Describes the archive, message and DSfG reference blocks as constant tables and builds them from
 * these. Each constructor passes a plan with block name, record object and text function, together
 * with its table, to Eintraege, which makes the rows. The archive block adds a second table of
 * exports that point back to its rows by name. The message captions depend on a row's position in
 * its table, so the order there matters.
 */
#include "plugins/gcfrnt/u_pb_archiv.h"

namespace gcfrnt {
namespace {

using enum fw::TZeilenArt;

// Per stream the archive groups in record order, each named by its row and
// offered as an archive-group export captioned by that name.
constexpr TZeile kArchiv[] = {
    {.Name = ".StundenZiel_A", .Art = Param, .Bezeichnung = 65, .Item = "NameStundenZiel_A"},
    {.Name = ".Einzelanalysen_A", .Art = Param, .Bezeichnung = 66, .Item = "NameEinzelanalysen_A"},
    {.Name = ".StundenKomp_A", .Art = Param, .Bezeichnung = 67, .Item = "NameStundenKomp_A"},
    {.Name = ".Tag_A", .Art = Param, .Bezeichnung = 68, .Item = "NameTag_A"},
    {.Name = ".Monat_A", .Art = Param, .Bezeichnung = 69, .Item = "NameMonat_A"},
    {.Name = ".Kalib_A", .Art = Param, .Bezeichnung = 70, .Item = "NameKalib_A"},
    {.Name = ".Pruef_A", .Art = Param, .Bezeichnung = 71, .Item = "NamePruef_A"},
    {.Name = ".PTB_A", .Art = Param, .Bezeichnung = 72, .Item = "NamePTB_A"},
    {.Name = ".StundenErw_A", .Art = Param, .Bezeichnung = 73, .Item = "NameStundenErw_A"},
    {.Name = ".NameLogbuch_A", .Art = Param, .Bezeichnung = 83, .Item = "NameLogbuch_A"},
    {.Name = ".StundenZiel_B", .Art = Param, .Bezeichnung = 74, .Item = "NameStundenZiel_B"},
    {.Name = ".Einzelanalysen_B", .Art = Param, .Bezeichnung = 75, .Item = "NameEinzelanalysen_B"},
    {.Name = ".StundenKomp_B", .Art = Param, .Bezeichnung = 76, .Item = "NameStundenKomp_B"},
    {.Name = ".Tag_B", .Art = Param, .Bezeichnung = 77, .Item = "NameTag_B"},
    {.Name = ".Monat_B", .Art = Param, .Bezeichnung = 78, .Item = "NameMonat_B"},
    {.Name = ".Kalib_B", .Art = Param, .Bezeichnung = 79, .Item = "NameKalib_B"},
    {.Name = ".Pruef_B", .Art = Param, .Bezeichnung = 80, .Item = "NamePruef_B"},
    {.Name = ".PTB_B", .Art = Param, .Bezeichnung = 81, .Item = "NamePTB_B"},
    {.Name = ".StundenErw_B", .Art = Param, .Bezeichnung = 82, .Item = "NameStundenErw_B"},
    {.Name = ".NameLogbuch_B", .Art = Param, .Bezeichnung = 84, .Item = "NameLogbuch_B"},
};

// Runs parallel to kArchiv, with the same order and the same text numbers. Namensparameter must
// match the row's Name exactly: ExpTag_A points to ".Tag_A", but ExpLogbuch_A to ".NameLogbuch_A",
// because the logbook rows carry the longer name. Text numbers run 65 to 73 for stream A and 74 to
// 82 for stream B; the logbooks stand outside that run with 83 and 84. A new group needs an entry
// in both tables, and also changes the item counts and entry lengths the golden test expects.
constexpr TExportZeile kArchivExporte[] = {
    {.Item = "ExpStundenZiel_A", .Name = 65, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenZiel_A"},
    {.Item = "ExpEinzelanalysen_A", .Name = 66, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Einzelanalysen_A"},
    {.Item = "ExpStundenKomp_A", .Name = 67, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenKomp_A"},
    {.Item = "ExpTag_A", .Name = 68, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Tag_A"},
    {.Item = "ExpMonat_A", .Name = 69, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Monat_A"},
    {.Item = "ExpKalib_A", .Name = 70, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Kalib_A"},
    {.Item = "ExpPruef_A", .Name = 71, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Pruef_A"},
    {.Item = "ExpPTB_A", .Name = 72, .Datentyp = 7, .Archiv = true, .Namensparameter = ".PTB_A"},
    {.Item = "ExpStundenErw_A", .Name = 73, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenErw_A"},
    {.Item = "ExpLogbuch_A", .Name = 83, .Datentyp = 7, .Archiv = true, .Namensparameter = ".NameLogbuch_A"},
    {.Item = "ExpStundenZiel_B", .Name = 74, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenZiel_B"},
    {.Item = "ExpEinzelanalysen_B", .Name = 75, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Einzelanalysen_B"},
    {.Item = "ExpStundenKomp_B", .Name = 76, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenKomp_B"},
    {.Item = "ExpTag_B", .Name = 77, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Tag_B"},
    {.Item = "ExpMonat_B", .Name = 78, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Monat_B"},
    {.Item = "ExpKalib_B", .Name = 79, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Kalib_B"},
    {.Item = "ExpPruef_B", .Name = 80, .Datentyp = 7, .Archiv = true, .Namensparameter = ".Pruef_B"},
    {.Item = "ExpPTB_B", .Name = 81, .Datentyp = 7, .Archiv = true, .Namensparameter = ".PTB_B"},
    {.Item = "ExpStundenErw_B", .Name = 82, .Datentyp = 7, .Archiv = true, .Namensparameter = ".StundenErw_B"},
    {.Item = "ExpLogbuch_B", .Name = 84, .Datentyp = 7, .Archiv = true, .Namensparameter = ".NameLogbuch_B"},
};

// Shared by all eleven message rows. It sits at namespace scope because a constexpr table can only
// hold the address of an object with static storage.
const char* const kMeldung[] = {"Datentyp=4"};

// Captioned "... %d" with the message number.
constexpr TZeile kMeldungen[] = {
    {.Name = ".IMP_MELDUNG1", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung1", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG2", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung2", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG3", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung3", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG4", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung4", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG5", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung5", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG6", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung6", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG7", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung7", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG8", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung8", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG9", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung9", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG10", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung10", .Kriterien = kMeldung},
    {.Name = ".IMP_MELDUNG11", .Art = Import, .Bezeichnung = 92, .Item = "ImpMeldung11", .Kriterien = kMeldung},
};

// Never shown.
constexpr TZeile kDSfG[] = {
    {.Name = ".INSTANZ_REF_A", .Art = Ref, .Bezeichnung = 62, .Item = "InstanzRefA", .Sichtbar = false},
    {.Name = ".INSTANZ_REF_B", .Art = Ref, .Bezeichnung = 63, .Item = "InstanzRefB", .Sichtbar = false},
    {.Name = ".INSTANZ_REF_FREMD", .Art = Ref, .Bezeichnung = 88, .Item = "InstanzRefFremd", .Sichtbar = false},
};

} // namespace

TPB_Archiv::TPB_Archiv(const TGcFrntEdition& Edition) : TGcBlock("ARCHIV", Text(64), 0) {
    // Name is already "ARCHIV" here, set by the base class. The row names begin with a dot and are
    // completed by it, so ".StundenZiel_A" is found as "ARCHIV.StundenZiel_A".
    const fw::TBauplan plan{.Block = Name, .Objekt = "Archiv", .Text = &Text};
    Eintraege.Bauen(Edition, plan, std::span(kArchiv));
    // Comes after the rows, since each export refers to one of them for its caption.
    Eintraege.ExporteBauen(Edition, plan, std::span(kArchivExporte));
}

TPB_Meldungen::TPB_Meldungen(const TGcFrntEdition& Edition) : TGcBlock("MELDUNGEN", Text(91), 0) {
    // Has to be set before Bauen, which creates the parameters. Set later, the rule would miss
    // them and the captions would keep the bare pattern of text 92.
    Eintraege.Parameterregel = [](const void* Zeile, fw::TParameter& p) {
        // The message number is the row's position in kMeldungen plus one: ".IMP_MELDUNG3" lies at
        // index 2 and gives 3. The subtraction is valid only while Zeile points into that very
        // array, so this rule must not be used with another table or a copy of the rows. A row
        // moved within the table would get a number that no longer fits its name.
        const auto n = static_cast<const TZeile*>(Zeile) - kMeldungen + 1;
        // Short and long caption are both replaced, so the number appears in either.
        p.Bezeichnung = p.LangBezeichnung = fw::TextFormatiert(92, {static_cast<int>(n)});
    };
    // The span refers to the table itself and copies no rows, which the pointer arithmetic above
    // depends on.
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Meldungen", .Text = &Text}, std::span(kMeldungen));
}

// The references are built although they are never shown: every front end edition still has three
// DSfG items in its saved file, as the layout test expects. Dropping the block or a row would
// change the file.
TPB_DSfG::TPB_DSfG(const TGcFrntEdition& Edition) : TGcBlock("DSFG_REFERENZEN", Text(61), 0) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "DSfG", .Text = &Text}, std::span(kDSfG));
}

// Hides the block as a whole, whatever the edition; the rows are marked invisible in their table
// as well. Showing a reference would need a change in both places.
bool TPB_DSfG::GetSichtbar() { return false; }

} // namespace gcfrnt
