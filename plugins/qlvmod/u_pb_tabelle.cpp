/*
 * Connects the blocks of this module with the framework's row builder: it supplies the edition,
 * the block's name and the record, and looks up finished parameters by row name.
 */
#include "plugins/qlvmod/u_pb_tabelle.h"

#include "framework/ustrings.h"

namespace qlvmod {

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

// The edition is kept as a reference and read again later, so it has to outlive the block.
TPB_Tabelle::TPB_Tabelle(const TQlvEdition& Edition_, std::string Name_, int Text_, std::uint8_t Bearbeitungsart_)
    : fw::TZeilenBlock(std::move(Name_), Text(Text_), Bearbeitungsart_), Edition(Edition_) {}

TPB_Tabelle::~TPB_Tabelle() = default;

void TPB_Tabelle::SeiteSetzen(int Text_) { SetRegisterseite(Text(Text_)); }

void TPB_Tabelle::ParameterErzeugen(std::span<const TZeile> Zeilen, const std::string& Objekt, int Hilfe) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Hilfe = Hilfe}, Zeilen);
}

// Takes no help context, unlike ParameterErzeugen.
void TPB_Tabelle::ExporteErzeugen(std::span<const TExportZeile> Zeilen, const std::string& Objekt) {
    Eintraege.ExporteBauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Objekt}, Zeilen);
}

fw::TParameter* TPB_Tabelle::Param(std::string_view Name_) const { return Eintraege.P(Name_); }

} // namespace qlvmod
