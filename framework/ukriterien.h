#pragma once
// The criteria of an export data point and their matching against a query of
// lines "<name>=<value>,<value>...".

#include "framework/ukriterium.h"
#include "framework/ulisten.h"

#include <string>
#include <vector>

namespace fw {

class TKriterien {
public:
    // The first criterion of exactly that name takes Wert; without one a new
    // criterion is appended.
    void SetKriterium(const std::string& Name, const std::string& Wert);
    // The first criterion of exactly that name takes Wert; without one nothing.
    void WertSetzen(const std::string& Name, const std::string& Wert);
    // The value of the first criterion of exactly that name; empty without one.
    std::string GetWert(const std::string& Name) const;
    // Whether every own criterion that the query names has one of the values the
    // query lists for it (trimmed, letters a-z compared without case).
    bool Erfuellt(const TStringListe& Abfrage) const;

    // Splits a comma list into trimmed parts (a trailing empty part is dropped).
    static TStringListe ListeZerlegen(const std::string& Text);

    const std::vector<TKriterium>& Liste() const { return liste_; }

private:
    std::vector<TKriterium> liste_;
};

} // namespace fw
