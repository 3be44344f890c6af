#pragma once
// The typed item: one value of a device parameter record, with its attributes
// as texts, its keys in the object's ini section and its field in the binary and
// online images.
//
// A kind derives from TParamItem and provides its attributes and its value
// field (WertLaenge, WertSchreiben, WertLesen); its value keys default to
// "<Name>_Inhalt" (WerteLesen, WerteSchreiben). The base keys, the read and
// write modes and the base part of the binary form are the base's.

#include "framework/data.h"
#include "framework/ustream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class IniFile;
}

namespace fw {

class TSection;

// Read modes: 1 a parameter set is opened; 4 a converted set or a module file is
// read into existing objects (object keys and fixed items untouched); 5 defaults.
// Write modes: 1 save, 3 save after reading a binary container, 4 values of
// non-fixed items only, 5 single-module save, 6 standard parametrization.
constexpr int ModusOeffnen = 1;
constexpr int ModusBinaerContainer = 3;
constexpr int ModusKonvertiert = 4;
constexpr int ModusVorgaben = 5;
constexpr int ModusEinzelmodul = 5;
constexpr int ModusStandard = 6;

// Access-flag bits.
constexpr int ZugriffFest = 0;
constexpr int ZugriffEichschalter = 1;
constexpr int ZugriffKennwort = 2;
constexpr int ZugriffOnline = 3;
constexpr int ZugriffErweitert = 4;

// Outcome of setting an attribute from a text.
enum class TSetzErgebnis {
    Gesetzt,            // the value was taken
    Abgelehnt,          // refused (invalid, out of limits, unknown attribute); the value stays
    Umwandlungsfehler,  // a raw attribute whose text is no integer: ends an ini read
};

// Why the last ini read failed. The item fills the key, the object the section;
// the module reader shows Meldung(). The value itself is not kept: it may be a
// PIN or a lock.
struct TLeseFehler {
    std::string Sektion;
    std::string Schluessel;
    std::string Meldung() const;
};
const TLeseFehler& LeseFehler();
void LeseFehlerSetzen(std::string_view Schluessel);
// Names the section of a failure that has none yet.
void LeseFehlerSektionSetzen(std::string_view Sektion);

// The module object as the records see it: set by the module object while it
// exists (its id is written into links and compared in single-module saves).
struct TModulBezug {
    bool Vorhanden = false;
    Word ModulId = 0;
};
TModulBezug& ModulBezug();

// Integer texts of attributes: leading blanks, an optional sign, decimal digits
// or "$" and hexadecimal digits, nothing after them. The 32-bit form takes
// hexadecimal texts as a 32-bit pattern ("$FFFFFFFF" is -1).
bool TextZuInt64(std::string_view Text, std::int64_t& Wert);
bool TextZuInteger(std::string_view Text, std::int32_t& Wert);

// Marks that an item took a value (set from a text, read from a file or an
// image, a link moved to a new id); tables built from item values compare
// ItemWertStand with the value they were made at.
void ItemWertGeaendert();
std::uint64_t ItemWertStand();

// Names of items and objects are compared without case.
bool NameGleich(std::string_view a, std::string_view b);

// Whether the ini file's name without its folder is Name, compared in lower case.
bool IniDateiNameIst(const platform::IniFile* IniFile, std::string_view Name);

class TParamItem {
public:
    explicit TParamItem(std::string_view Name);
    virtual ~TParamItem() = default;

    std::string Name;
    std::int32_t RefNr = 0;
    std::uint16_t Zugriffsflags = 0;

    // The attribute's text; for an unknown attribute the kind decides whether
    // Text stays as passed or is emptied.
    virtual void GetAttribut(std::string_view Attribut, std::string& Text) const = 0;
    virtual TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) = 0;
    // GetAttribut starting from an empty text.
    std::string AttributText(std::string_view Attribut) const;
    // The text Attribut would have after SetAttribut(Attribut, Text), the item
    // left as it is; none when the kind cannot tell beforehand.
    virtual std::optional<std::string> AttributNachSetzen(std::string_view Attribut, std::string_view Text) const {
        return std::nullopt;
    }

    virtual long double GetMin() const { return 0; }
    virtual long double GetMax() const { return 0; }
    // A limit moves a content outside it onto the limit.
    virtual void SetMin(long double) {}
    virtual void SetMax(long double) {}
    // Stores the limits given without touching the content.
    virtual void SetGrenzen(std::optional<long double> Min, std::optional<long double> Max) {}

    // Reads the item's keys from the object's section snapshot; IniFile only
    // names the file. False when a raw attribute does not convert (LeseFehler).
    virtual bool LeseIni(const TSection& Sektion, const platform::IniFile* IniFile, int Modus);
    virtual bool LeseIniSektion(std::string_view SectionName, const platform::IniFile& IniFile, int Modus);
    virtual void SchreibeIni(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const;

    virtual void SchreibeBinaer(TStream& Stream, bool Online) const;
    virtual std::int32_t GetBinaerLaenge(bool Online) const;
    // True when every field was read whole.
    virtual bool LeseBinaer(TStream& Stream, bool Online);

    virtual void RefNrVergeben();
    virtual void ChangeEinheit(int AlteEinheit, int NeueEinheit) {}

    // Key "<Name>_<Attribut>" of the snapshot; when missing the current text
    // (MitVorgabe) or the empty text.
    std::string LeseAttribut(const TSection& Sektion, std::string_view Attribut, bool MitVorgabe) const;
    // The same through the ini file itself.
    std::string LeseAttributIni(std::string_view SectionName, std::string_view Attribut,
                                const platform::IniFile& IniFile, bool MitVorgabe) const;
    void SchreibeAttribut(std::string_view SectionName, std::string_view Attribut,
                          platform::IniFile& IniFile) const;

    bool GetZugriffsflag(int Bit) const;
    void SetZugriffsflag(int Bit, bool Wert);
    bool IstFest() const { return GetZugriffsflag(ZugriffFest); }

    std::string Schluessel(std::string_view Attribut) const;

protected:
    // The value keys after the base keys. Default: "<Name>_Inhalt".
    virtual bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus);
    virtual void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const;

    // The value field of the binary and online forms.
    virtual std::int32_t WertLaenge() const = 0;
    virtual void WertSchreiben(TStream& Stream) const = 0;
    virtual bool WertLesen(TStream& Stream) = 0;

    // Reads attribute Attribut from the snapshot (with the current text as
    // default) and sets it; false, with LeseFehler set, on a conversion failure.
    bool AttributLesen(const TSection& Sektion, std::string_view Attribut, bool MitVorgabe = true);
    // Sets an attribute from a text read under key Attribut; false on a conversion failure.
    bool AttributSetzen(std::string_view Attribut, std::string_view Text);
    static bool SchluesselVorhanden(const TSection& Sektion, std::string_view Schluessel);

private:
    void BasisLesen(const TSection& Sektion, int Modus);
};

} // namespace fw
