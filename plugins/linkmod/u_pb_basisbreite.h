#pragma once
// Register base widths of a channel: ranges of 32-bit or 64-bit registers in
// which the values count their registers in that width, and the channel's
// list of them, index for index with the records.

#include "plugins/linkmod/u_pb_datenpunktliste.h"
#include "plugins/linkmod/u_pb_gebunden.h"
#include "plugins/linkmod/u_register.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace linkmod {

class TPB_Basisbreiten;
class TPB_Kanal;

class TPB_Basisbreite : public TPB_Gebunden, public TBasisbreitenBereich {
public:
    TPB_Basisbreite(TPB_Basisbreiten& Sammlung, int Nummer);

    const int Nummer;
    std::uint16_t MaxRegister = 255;
    bool Gueltig = false;

    std::string GetInhalt() override;
    // "32 Bit [ 1 : 100-149 ]", the DB only for a master.
    std::string GetBezeichnung() override;
    // 1 = 32 bit, 2 = 64 bit, otherwise 0.
    int GetBreite() const;
    int RangeDW() const;
    int Anzahl() const;
    void ProtokollSetzen(int Protokoll);
    // False without registers or when another range overlaps.
    bool Pruefen();
    bool Bearbeiten(bool NurLesen);
    bool Loeschen(bool NurLesen);

    // TBasisbreitenBereich
    bool Umfasst(int DB, int Register) const override;
    int Breite() const override { return GetBreite(); }
    int RangeDB() const override;

    fw::TParameter* DB = nullptr;
    fw::TParameter* DW = nullptr;
    fw::TParameter* Weite = nullptr;
    fw::TAufzaehlParameter* Id = nullptr;

private:
    TPB_Basisbreiten& sammlung_;
};

// "Basisbreiten": shown for the Modbus protocols only; ordered by DB, then first
// register, as numbers (not a number: equal).
class TPB_Basisbreiten : public TPB_Datenpunktliste<TPB_Basisbreite, TBasisbreitenBereich> {
public:
    explicit TPB_Basisbreiten(TPB_Kanal& Kanal);
    ~TPB_Basisbreiten() override;

    // The base-width range the conflict search skips.
    std::string AusschlussName;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    void BlockAnlegen(int Nummer, bool Interaktiv);
    // Removes a base-width range with its record.
    void SpezifikationEntfernen(TPB_Basisbreite* Block);
    void AlleLoeschen();
    void ProtokollSetzen(int Protokoll);
    // The first other base-width range overlapping [Von, Bis], else the first
    // value or triggered group holding a register of it.
    TRegisterTreffer KonfliktSuchen(int DB, int Von, int Bis) const;
    bool NeueSpezifikation(bool NurLesen);
};

} // namespace linkmod
