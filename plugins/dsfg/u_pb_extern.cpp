/*
 * Builds the blocks for external query jobs and external settings jobs from one shared parameter
 * table and one export table per kind. The two derived constructors supply only the key stem,
 * texts, object meaning, help context and exports; the shared base constructor does the building.
 * Both export tables hold ExpGruppe, the export GetTelegrammId reads when the print code gathers a
 * job's elements.
 */
#include "plugins/dsfg/u_pb_extern.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"


namespace dsfg {

namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {".BEZEICHNUNG", Param, 10, "Bezeichnung"},
    {.Name = ".GESPERRT", .Art = JaNein, .Bezeichnung = 68, .Item = "Gesperrt", .Hilfe = 8, .Sichtbar = false},
    {".DEL_ANFRAGE", Param, 16, "AnfrageDEL"},
};

constexpr TExportZeile kGruppeExporte[] = {
    {.Item = "ExpGruppe", .Name = 20, .Datentyp = 7, .Kriterien = "Art=3", .Format = 21,
     .Namensparameter = ".BEZEICHNUNG"},
};
constexpr TExportZeile kEinstellExporte[] = {
    {.Item = "ExpOrdNrBis", .Name = 18, .Datentyp = 5, .Format = 19, .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpGruppe", .Name = 20, .Datentyp = 7, .Kriterien = "Art=9", .Format = 21,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpZeitstempel", .Name = 90, .Datentyp = 5, .Format = 91, .Namensparameter = ".BEZEICHNUNG"},
};

} // namespace

TPB_Job::TPB_Job(const std::string& Stamm, int n, const TBlockTexte& Texte, std::int32_t Bedeutung, int Hilfe,
                 const TDSfGEdition& Edition, std::span<const TExportZeile> Exporte)
    : TPB_Nummeriert(Stamm, n, Texte) {
    // bauen copies objekt_ into its build plan, so the object name has to be set before that call.
    objekt_ = ObjektName(Bedeutung, n);
    bauen(Edition, kZeilen, Hilfe, Exporte);
}

TPB_GruppeExtern::TPB_GruppeExtern(int n, const TDSfGEdition& Edition)
    : TPB_Job("GRUPPE_EXTERN", n, {95, 96, 122}, B_GruppeExtern, 9, Edition, kGruppeExporte) {}

TPB_EinstellExtern::TPB_EinstellExtern(int n, const TDSfGEdition& Edition)
    : TPB_Job("EINSTELL_EXTERN", n, {100, 119, 124}, B_EinstellungExtern, 11, Edition, kEinstellExporte) {}

} // namespace dsfg
