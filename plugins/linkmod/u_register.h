#pragma once
// The register questions of a channel: how many 16-bit registers a register
// type takes, which base width applies at a register, which value collides
// with a new one, which value or triggered group occupies a range, and
// whether the channel addresses more than one slave. The blocks of a channel
// answer through the small interfaces below.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace linkmod {

struct TLinkEdition;

// A number in a content text; 0 when it is none.
int ZahlOder0(const std::string& Text);

// Whether the inclusive ranges [s1, e1] and [s2, e2] collide: an end point of
// one lies inside the other.
bool Kollidiert(int s1, int e1, int s2, int e2);

// Whether the edition has that register type (the S5 floating point, code 8,
// is missing in some).
bool RegistertypVorhanden(const TLinkEdition& Edition, int Registertyp);

// 16-bit registers of a register type code; 0 for an unknown code and for a
// type the edition does not have.
int RegisterAnzahl(const TLinkEdition& Edition, int Registertyp);

// Whether the DB or slave number takes part in register comparisons: for
// RK512, and for the Modbus protocols when the channel is master.
bool DBRegel(const TLinkEdition& Edition, int Protokoll, bool Master);
bool IstModbus(const TLinkEdition& Edition, int Protokoll);

// An import or export value as the searches see it.
class TRegisterWert {
public:
    virtual ~TRegisterWert() = default;
    virtual std::string WertName() const = 0;
    virtual int RegisterDB() const = 0;
    virtual int RegisterDW() const = 0;
    // Registers of its type within its base width.
    virtual int Registeranzahl() const = 0;
    // The running number: a lower one was created earlier.
    virtual int Laufnummer() const = 0;
};

// An import group with its trigger.
class TTriggerGruppe {
public:
    virtual ~TTriggerGruppe() = default;
    virtual bool TriggerAn() const = 0;
    virtual int TriggerDB() const = 0;
    virtual int TriggerDW() const = 0;
    virtual int TriggerRegisteranzahl() const = 0;
};

// A base-width range: a register range of 32 (code 1) or 64 (code 2) bits.
class TBasisbreitenBereich {
public:
    virtual ~TBasisbreitenBereich() = default;
    // Whether the range holds (DB, Register), under the channel's DB rule.
    virtual bool Umfasst(int DB, int Register) const = 0;
    virtual int Breite() const = 0;
    virtual int RangeDB() const = 0;
};

// The item values, the parameter tree, the data-point ids and the ranges
// the values of a channel took, each as a growing count.
struct TRegisterStand {
    std::uint64_t Werte = 0, Baum = 0, DPIds = 0, Bereiche = 0;
    bool operator==(const TRegisterStand&) const = default;
};

// The data points of one channel, in list order.
struct TRegisterBelegung {
    std::vector<const TBasisbreitenBereich*> Basisbreiten;
    std::vector<const TTriggerGruppe*> Gruppen;
    std::vector<const TRegisterWert*> Importe;
    std::vector<const TRegisterWert*> Exporte;

    bool Leer() const { return Basisbreiten.empty() && Gruppen.empty() && Importe.empty() && Exporte.empty(); }
};

// What a search found: a base width, a value or a group; nothing when all are null.
struct TRegisterTreffer {
    const TBasisbreitenBereich* Basisbreite = nullptr;
    const TRegisterWert* Wert = nullptr;
    const TTriggerGruppe* Gruppe = nullptr;
    explicit operator bool() const { return Basisbreite || Wert || Gruppe; }
};

// The width code of the last range covering (DB, Register); 0 = 16 bit.
int BasisbreiteAn(const TRegisterBelegung& Belegung, int DB, int Register);
// The first base width a value at (DB, Start) of that type runs out of or
// into; null when it fits. Ende becomes the value's last register.
const TBasisbreitenBereich* BasisbreiteVerletzt(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, int DB,
                                               int Start, int Registertyp, int& Ende);
// The first base width or value a value at (DB, Start) of that type runs into;
// the value named Ausschluss is skipped.
TRegisterTreffer UeberlappungSuchen(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, bool MitDB,
                                    const std::string& Ausschluss, int DB, int Start, int Registertyp);
// The first value or triggered group holding a register of [Von, Bis].
TRegisterTreffer BelegungSuchen(const TRegisterBelegung& Belegung, bool MitDB, int DB, int Von, int Bis);
// The register ranges of a channel's values, for checking all of them in one
// pass: the ranges are kept by DB (when it counts) and start register, so that
// whether one collides with a range looks at the few starts near it only.
class TRegisterBereiche {
public:
    explicit TRegisterBereiche(bool MitDB) : mitDB_(MitDB) {}
    // Takes the value's range as it is now; Austragen drops what was taken.
    void Eintragen(const TRegisterWert& Wert);
    void Austragen(const TRegisterWert& Wert);
    // Whether a range taken collides with [Start, Ende] (in DB when it counts).
    bool Kollidiert(int DB, int Start, int Ende) const;

private:
    struct TBereich {
        int DB, Start, Anzahl;
    };
    static std::int64_t schluessel(int DB, int Start);
    void zaehlen(const TBereich& B, int Um);

    bool mitDB_;
    int hoechsteAnzahl_ = 0;
    std::unordered_map<const TRegisterWert*, TBereich> werte_;
    // How many ranges of each register count begin at a DB and start.
    std::unordered_map<std::int64_t, std::vector<std::pair<int, int>>> anfaenge_;
};

// The older layout's collision rule: whether a value created before Wert
// shares a register with it, searching the import values first or, with
// ExporteZuerst, the export values; values of another DB count only unless MitDB.
bool AelterKollidiert(const TRegisterBelegung& Belegung, bool MitDB, const TRegisterWert& Wert, bool ExporteZuerst);
// The values of the lists for which AelterKollidiert holds, all found in one
// pass in the order of creation.
std::unordered_set<const TRegisterWert*> AelterKollidierende(const TRegisterBelegung& Belegung, bool MitDB);
// Whether an import value starts exactly at (DB, DW).
bool ImportAnRegister(const TRegisterBelegung& Belegung, int DB, int DW);
// Whether the data points of a Modbus channel use more than one slave number.
bool MehrereSlaves(const TLinkEdition& Edition, const TRegisterBelegung& Belegung, int Protokoll);

} // namespace linkmod
