/*
 * Turns the stored number of a mask into letters for display, going from the lowest bit up.
 * Contents that are no valid number show as an empty text.
 */
#include "plugins/rdtmod/upara_maske.h"

#include "plugins/rdtmod/u_texte.h"

#include <QString>

namespace rdtmod {

TMaskeParameter::TMaskeParameter(std::string Name_, std::string Bezeichnung_, std::string ObjektName_,
                                 std::string ItemName_, std::string Attribut_)
    : fw::TParameter(std::move(Name_), std::move(Bezeichnung_), fw::BearbeitungDialog, std::move(ObjektName_),
                     std::move(ItemName_), std::move(Attribut_)) {}

std::string TMaskeParameter::Buchstabe(int Bit) {
    if (Bit >= 0 && Bit <= 25) return std::string(1, static_cast<char>('A' + Bit));
    if (Bit >= 26 && Bit <= 28) {
        const QString t = QString::fromStdString(Text(10117 + Bit - 26));
        // Taking the first character from a QString keeps a letter whole that needs several bytes
        // in UTF-8. An empty string gives no letter, so Buchstaben skips that participant.
        return t.isEmpty() ? std::string() : QString(t.at(0)).toStdString();
    }
    if (Bit == 29) return "^";
    if (Bit == 30) return "_";
    return {};
}

std::string TMaskeParameter::Buchstaben(std::uint32_t Maske) {
    std::string text;
    // For 5, bits 0 and 2 are set and the text is "AC".
    for (int i = 0; i < MaskeBits; ++i)
        if (Maske & (1u << i)) text += Buchstabe(i);
    return text;
}

std::string TMaskeParameter::InhaltZuText(const std::string& Inhalt) { return Buchstaben(MaskeWert(Inhalt)); }

} // namespace rdtmod
