#pragma once
// Text items in a fixed device field. The device uses a 7-bit character set in
// which eight characters stand for the degree sign and the German letters;
// NachGeraet and VonGeraet translate on the way to and from the binary image.

#include "framework/uparamitem.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fw {

// The common part of TParamItemString and TParamItemLongString.
class TParamItemTextFeld : public TParamItem {
public:
    // Windows-1252 bytes, at most MaxLaenge characters when set by text. A text
    // read from the binary image is kept as the device had it (up to the field size).
    std::string Text;
    // The most characters SetAttribut keeps; at most the field size less one.
    std::uint8_t MaxLaenge;

    // Bytes of the device field.
    std::size_t Feldgroesse() const { return feldgroesse_; }

    // "Inhalt": the text; other names leave Text as it is.
    void GetAttribut(std::string_view Attribut, std::string& Text) const override;
    // "Inhalt": the text cut to MaxLaenge, German letters spelt out ("Grüße" gives
    // "Gruesse"), other characters outside 32..126 removed, and so are the eight
    // the device reads as letters ("$ [ \ ] { | } ~").
    TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;

    // Windows-1252 text to the device's character set and back.
    virtual std::string NachGeraet(std::string_view Text) const;
    virtual std::string VonGeraet(std::string_view Text) const;

protected:
    TParamItemTextFeld(std::string_view Name, std::size_t Feldgroesse, std::uint8_t MaxLaenge);

    // A text read from a file keeps the characters the device can show.
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    // Control characters (possible in a text from a binary image) are not written:
    // a line end would end the key's line and start keys of its own.
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
    std::int32_t WertLaenge() const override { return static_cast<std::int32_t>(feldgroesse_); }
    void WertSchreiben(TStream& Stream) const override;
    bool WertLesen(TStream& Stream) override;

    // Cuts and cleans a Windows-1252 text as SetAttribut does; AusDatei keeps the
    // characters of the device table instead of spelling them out or removing them.
    // A character the device would give back as another one ("$" comes back as
    // the degree sign) is removed in both cases.
    std::string Bereinigen(std::string_view Ansi, bool AusDatei) const;
    // Whether the character comes back from the device as itself.
    bool GeraetGibtZurueck(char Zeichen) const;

private:
    std::size_t feldgroesse_;
};

// A text in a 32-byte field (at most 25 characters by default, 31 at most).
class TParamItemString : public TParamItemTextFeld {
public:
    explicit TParamItemString(std::string_view Name) : TParamItemTextFeld(Name, 32, 25) {}
};

} // namespace fw
