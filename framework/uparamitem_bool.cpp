/*
 * Reads and sets the flag as text through one attribute name, leaving Text untouched for other
 * names, and moves its byte to and from the stream.
 */
#include "framework/uparamitem_bool.h"

#include "framework/ubinaer.h"

namespace fw {

void TParamItemBool::GetAttribut(std::string_view Attribut, std::string& Text) const {
    if (Attribut == "Inhalt") Text.assign(1, Wert != 0 ? '1' : '0');
}

TSetzErgebnis TParamItemBool::SetAttribut(std::string_view Attribut, std::string_view Text) {
    if (Attribut != "Inhalt") return TSetzErgebnis::Abgelehnt;
    Wert = Text == "1" ? 1 : 0;
    // Called even when the new value equals the old one.
    ItemWertGeaendert();
    return TSetzErgebnis::Gesetzt;
}

void TParamItemBool::WertSchreiben(TStream& Stream) const { BinaerSchreiben(Stream, Wert); }

bool TParamItemBool::WertLesen(TStream& Stream) { return BinaerLesen(Stream, Wert); }

} // namespace fw
