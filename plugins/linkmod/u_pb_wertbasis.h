#pragma once
// What import and export values of a channel share: the value block (name,
// registers and register type bound to the record of the same number, the
// register check, text and caption under the channel's protocol) and the
// channel's sorted list of them, index for index with the records.

#include "plugins/linkmod/u_register.h"

#include "plugins/linkmod/fdlg_teile.h"
#include "plugins/linkmod/u_pb_datenpunktliste.h"
#include "plugins/linkmod/u_pb_gebunden.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw {
class TAufzaehlParameter;
class TEinheitParameter;
class TParameter;
} // namespace fw

namespace linkmod {

class TFmNeuerWert;
class TPB_Kanal;
class TPB_Werte;
struct TLinkEdition;

// Kind index of a value: 0 Meldung, 1 DWordInt (Bitleiste), 2 Messwert, 3 Zaehler.
constexpr int WertartAnzahl = 4;
// The Datentyp criterion of a kind's values, by Wertart.
inline constexpr int WertDatentyp[WertartAnzahl] = {4, 5, 3, 1};

// The scaling choices -4 to 4 of a counter.
inline constexpr fw::TWertZeile SkalierungsWerte[] = {{-4, 150}, {-3, 151}, {-2, 152}, {-1, 153}, {0, 154},
                                                      {1, 155},  {2, 156},  {3, 157},  {4, 158}};

// The register type choices of the kinds, "<unbelegt>" first: of messages
// and bit fields; of measured values (the last, the S5 floating point, only
// where the edition has it); of export and import counters (only the BCD
// ones, the first four, where the edition takes no others).
inline constexpr fw::TWertZeile RegistertypenBits[] = {{0, 54}, {1, 55}, {2, 57}};
inline constexpr fw::TWertZeile RegistertypenMesswert[] = {{0, 54}, {1, 55}, {2, 57}, {3, 59}, {4, 60}, {8, 259}};
inline constexpr fw::TWertZeile RegistertypenExportZaehler[] = {{0, 54}, {5, 61}, {6, 62}, {7, 63}, {2, 57}, {4, 60}};
inline constexpr fw::TWertZeile RegistertypenImportZaehler[] = {{0, 54}, {5, 61}, {6, 62}, {7, 63}, {2, 57}};
inline constexpr std::size_t RegistertypenBCD = 4;

// A row of a value in the newer layout: hidden behind the display line,
// which edits the value in its dialog, and of that edit kind; the older
// layout shows and edits it in the grid (AlteWerteAenderungen).
constexpr TLinkZeile VerdeckteWertZeile(TLinkZeile Zeile, std::uint8_t Bearbeitung) {
    Zeile.Bearbeitung = Bearbeitung;
    Zeile.Sichtbar = false;
    return Zeile;
}
// The rows of a value before its kind's: the display line, then the
// designation and the registers, of that edit kind.
constexpr std::array<TLinkZeile, 4> WertZeilen(std::uint8_t Bearbeitung) {
    using enum fw::TZeilenArt;
    return {{
        {.Name = ".ANZEIGE", .Art = Unterblock, .Bezeichnung = 0, .Ohne = &TLinkEdition::AlteWerte},
        VerdeckteWertZeile({.Name = ".BEZEICHNUNG", .Art = Param, .Bezeichnung = 93, .Item = "Bezeichnung"}, Bearbeitung),
        VerdeckteWertZeile({.Name = ".REGISTER_DB", .Art = Param, .Bezeichnung = 68, .Item = "RegisterDB"}, Bearbeitung),
        VerdeckteWertZeile({.Name = ".REGISTER_DW", .Art = Param, .Bezeichnung = 69, .Item = "RegisterDW"}, Bearbeitung),
    }};
}
// The register type row of a value with those choices, in the editions
// whose Nur flag is set and Ohne flag cleared.
constexpr TLinkZeile RegistertypZeile(std::span<const fw::TWertZeile> Werte, std::uint8_t Bearbeitung,
                                      bool TLinkEdition::*Nur = nullptr, bool TLinkEdition::*Ohne = nullptr) {
    return VerdeckteWertZeile({.Name = ".REGISTERTYP", .Art = fw::TZeilenArt::Aufzaehl, .Bezeichnung = 53,
                               .Item = "Registertyp", .Werte = Werte, .Nur = Nur, .Ohne = Ohne},
                              Bearbeitung);
}
// The register type rows of one side's kinds, of that edit kind: messages
// and bit fields, measured values, and counters with the side's choices.
struct TRegistertypZeilen {
    TLinkZeile Bits[1];
    TLinkZeile Messwert[2];
    TLinkZeile Zaehler[2];
};
constexpr TRegistertypZeilen RegistertypZeilen(std::uint8_t Bearbeitung, std::span<const fw::TWertZeile> Zaehler) {
    using L = TLinkEdition;
    return {{RegistertypZeile(RegistertypenBits, Bearbeitung)},
            {RegistertypZeile(RegistertypenMesswert, Bearbeitung, &L::S5Gleitpunkt),
             RegistertypZeile(std::span(RegistertypenMesswert).first(5), Bearbeitung, nullptr, &L::S5Gleitpunkt)},
            {RegistertypZeile(Zaehler, Bearbeitung, nullptr, &L::ZaehlerNurBCD),
             RegistertypZeile(Zaehler.first(RegistertypenBCD), Bearbeitung, &L::ZaehlerNurBCD)}};
}

// What differs between the import and the export side of a kind.
struct TWertSeite {
    const char* Schluessel;   // block name before the number
    const char* Satz;         // record name before the number
    int Titel;                // caption format with the number
    int TitelMitName;         // caption format with the name, in the older layout
    int Hilfe;
    // The rows before the register type (WertZeilen).
    std::span<const TLinkZeile> Zeilen;
};

class TPB_WertBasis : public TPB_Gebunden, public TRegisterWert {
public:
    // Typ: the kind's register type rows (RegistertypZeile), one present in
    // each edition.
    TPB_WertBasis(TPB_Werte& Liste, int Nummer, int Wertart, const TWertSeite& Seite,
                  std::span<const TLinkZeile> Typ);
    ~TPB_WertBasis() override;

    const int Nummer;
    const int Wertart;
    std::uint16_t MaxRegisterNr = 255;
    int Basisbreite = 0;
    bool Gueltig = false;

    std::string GetInhalt() override;
    std::string GetBezeichnung() override;

    virtual bool RegisterPruefen();
    void ProtokollAnwenden(int Protokoll);
    int RegisterAnzahl() const;
    std::string RegisterText() const;
    bool WertLoeschen(bool NurLesen);
    // The value dialog: edits or deletes the value.
    bool WertBearbeiten(bool NurLesen);
    TPB_Kanal& Kanal() const;

    // TRegisterWert
    std::string WertName() const override { return Name; }
    int RegisterDB() const override;
    int RegisterDW() const override;
    int Registeranzahl() const override { return RegisterAnzahl(); }
    int Laufnummer() const override { return Nummer; }
    int Registertyp() const;

    fw::TParameter* Bezeichnung_ = nullptr;
    fw::TParameter* DB = nullptr;
    fw::TParameter* DW = nullptr;
    fw::TAufzaehlParameter* Typ = nullptr;

protected:
    // The register rule of the older layout, asked of the channel.
    virtual bool alteRegel() const = 0;
    // The clip bounds of a measured value (after the rows before them), each
    // refused out of order.
    void grenzenAnlegen();
    // Converts the clip bounds to that unit: lower, upper, lower again.
    void grenzenUmrechnen(int Einheit);
    fw::TEinheitParameter* clipUnten_ = nullptr;
    fw::TEinheitParameter* clipOben_ = nullptr;
    const TLinkEdition& edition_;
    TPB_Werte& liste_;
    const TWertSeite& seite_;

private:
    // The older layout's caption with what it was made from.
    struct TTitel {
        TRegisterStand Stand;
        std::string Basis, Text;
    };
    std::optional<TTitel> titel_;
};

// What the dialogs show for a search result.
TKonflikt KonfliktVon(const TRegisterTreffer& Treffer);

// Gives the dialog the channel's overlap search.
void SucheSetzen(TFmNeuerWert& Form, TPB_Kanal& Kanal);

// Order of a sorted list: DB, then DW, as numbers; not a number: equal.
bool WertVergleich(const TPB_WertBasis& A, const TPB_WertBasis& B);

// "Import-Werte" or "Export-Werte" of a channel.
class TPB_Werte : public TPB_Datenpunktliste<TPB_WertBasis, TRegisterWert> {
public:
    TPB_Werte(TPB_Kanal& Kanal, std::int32_t Bedeutung, int Titel, int Inhalt);
    ~TPB_Werte() override;

    // The records' meaning of kind 0.
    const std::int32_t Bedeutung;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    // A new block of that kind and number (the record must exist).
    virtual std::unique_ptr<TPB_WertBasis> BlockErzeugen(int Nummer, int Wertart) = 0;
    int WertHinzufuegen(std::unique_ptr<TPB_WertBasis> Block);
    void WertEntfernen(TPB_WertBasis* Block);
    void ProtokollAnwenden(int Protokoll);
    void AlleLoeschen();
    // The value dialog: creates a value.
    bool NeuerWert(bool NurLesen);

private:
    // A new value of that kind and name through the module; null when none was made.
    TPB_WertBasis* wertAnlegen(int Art, const std::string& Name);
    int inhalt_;
};

// The block of kind Art (0 to 3 in kind order) for a list; null for another kind.
template <class Meldung, class DWordInt, class Messwert, class Zaehler>
std::unique_ptr<TPB_WertBasis> BlockNachArt(TPB_Werte& Liste, int Nummer, int Art) {
    switch (Art) {
    case 0: return std::make_unique<Meldung>(Liste, Nummer);
    case 1: return std::make_unique<DWordInt>(Liste, Nummer);
    case 2: return std::make_unique<Messwert>(Liste, Nummer);
    case 3: return std::make_unique<Zaehler>(Liste, Nummer);
    default: return nullptr;
    }
}

} // namespace linkmod
