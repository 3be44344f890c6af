/*
 * Translates between value and display text by searching the lines of Werte from the front, each
 * split at its first equals sign. What no line matches passes through unchanged in both
 * directions. Adding and clearing treat Werte and MoeglicheInhalte together, so that both keep the
 * same order and length.
 */
#include "framework/uparaaufzaehl.h"

#include "framework/ustrings.h"

namespace fw {
namespace {

// For "2=a=b" this gives "2" and textVon gives "a=b"; a line without "=" is all value and has an
// empty text.
std::string wertVon(const std::string& zeile) { return zeile.substr(0, zeile.find('=')); }

std::string textVon(const std::string& zeile) {
    const std::size_t p = zeile.find('=');
    return p == std::string::npos ? std::string() : zeile.substr(p + 1);
}

} // namespace

TAufzaehlParameter::TAufzaehlParameter(std::string Name_, std::string Bezeichnung_,
                                       std::string ObjektName_, std::string ItemName_,
                                       std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), BearbeitungListe, std::move(ObjektName_),
                 std::move(ItemName_), std::move(Attribut_)) {
    OnSetInhalt = [this](const std::string& text, bool& abgelehnt) { UngueltigPruefen(text, abgelehnt); };
}

std::string TAufzaehlParameter::InhaltZuText(const std::string& Inhalt) {
    for (const std::string& zeile : Werte)
        if (NameGleich(wertVon(zeile), Inhalt)) return textVon(zeile);
    return Inhalt;
}

std::string TAufzaehlParameter::TextZuInhalt(const std::string& Text) {
    for (const std::string& zeile : Werte) {
        // With the lines "1=A" and "1=B", the text B finds no value, since 1 is shown as A.
        const std::string wert = wertVon(zeile);
        // The text of the first line with this value is the one shown for it.
        if (InhaltZuText(wert) == Text) return wert;
    }
    return Text;
}

void TAufzaehlParameter::WertHinzufuegen(const std::string& Zeile) {
    Werte.push_back(Zeile);
    MoeglicheInhalte.push_back(wertVon(Zeile));
}

void TAufzaehlParameter::WerteLoeschen() {
    Werte.clear();
    MoeglicheInhalte.clear();
}

void TAufzaehlParameter::UngueltigPruefen(const std::string& Text, bool& Abgelehnt) {
    if (InhaltZuText(Text) == LadeString(10036)) Abgelehnt = true;
}

} // namespace fw
