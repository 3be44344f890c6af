/*
 * Declares the six revision totals as exports of data type 1 and builds them into a block without
 * parameter rows.
 */
#include "u_pb_revision.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr TExportZeile kExporte[] = {
    {.Item = "Exp_VngRevision1", .Name = 55, .Datentyp = 1}, {.Item = "Exp_VmgRevision1", .Name = 56, .Datentyp = 1},
    {.Item = "Exp_VegRevision1", .Name = 46, .Datentyp = 1}, {.Item = "Exp_VngRevision2", .Name = 72, .Datentyp = 1},
    {.Item = "Exp_VmgRevision2", .Name = 73, .Datentyp = 1}, {.Item = "Exp_VegRevision2", .Name = 74, .Datentyp = 1},
};

} // namespace

TPB_Revision::TPB_Revision(const TSupvEdition& Edition)
    : fw::TZeilenBlock("REVISION", fw::LadeString(36), fw::BearbeitungKeine) {
    Eintraege.ExporteBauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Revision"}, std::span(kExporte));
    // ExportListe gathers what ExporteBauen has put into Eintraege, so the order of these two
    // calls matters.
    Exporte = ExportListe(Eintraege);
}

} // namespace supvmod
