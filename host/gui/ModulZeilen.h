#pragma once
// The rows of the module window: the shown parameters of one page of a module
// in tree order, each with its depth and tree state, built from the module's
// proxies, and the texts and symbols drawn for each row, fetched once.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace host {

class TDLLModul;
class TDLLParameter;

class TModulZeilen {
public:
    struct TZeile {
        TDLLParameter* P = nullptr;
        int Tiefe = 0;
        int Zustand = 2;          // tree state: 0 open, 1 closed, 2 no children
        bool Geladen = false;     // the drawn texts below are fetched
        QString Bez, Inhalt;
        bool Sichtbar = true, Online = false;
        std::array<bool, 5> Flags{};
    };

    // The rows of the top-level parameters on page seite; none without a
    // module (null: not loaded).
    void Aufbauen(TDLLModul* modul, const QString& seite);
    void Leeren();

    int Anzahl() const { return static_cast<int>(zeilen_.size()); }
    bool Leer() const { return zeilen_.empty(); }
    bool Enthaelt(int r) const { return r >= 0 && r < Anzahl(); }
    TZeile& operator[](int r) { return zeilen_[static_cast<std::size_t>(r)]; }
    const TZeile& operator[](int r) const { return zeilen_[static_cast<std::size_t>(r)]; }
    // The page the rows were built for.
    const QString& Seite() const { return seite_; }

    // True while the rows stand on the module's present proxies: a rebuilt
    // proxy tree leaves them pointing at freed ones.
    bool Gueltig(const TDLLModul* modul) const;
    // The drawn texts are fetched again on their next use.
    void Verwerfen();
    // The row of the proxy with this running number, -1 when none.
    int ZeileMitKennung(std::int32_t kennung) const;

private:
    void Sammeln(TDLLParameter& p, int tiefe);

    std::vector<TZeile> zeilen_;
    std::vector<TDLLParameter*> stand_;  // top-level proxies the rows were built from
    QString seite_;
};

} // namespace host
