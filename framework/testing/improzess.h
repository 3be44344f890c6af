#pragma once
// A module built in the caller's own process (a test, benchmark or fuzz target
// that links the family library) as its deliverable makes it, and snapshots of
// it: its records with their items and sizes, and every export data point with
// its criteria.

#include "framework/u_editionen.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparabasis.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace fwtest {

// Whether a module made in process answers its messages OK from then on or
// leaves them to the display the caller set.
enum class TMeldungen : bool { Lassen, Ok };

// The module of Deliverable made exactly as its library makes it
// (fw::FamilienModul: its edition current, the string table Strings set with
// the edition's text changes, then Erzeugen), as the family's module class M
// (checked: stops the program when the creator makes another), with every
// entry bound and the module current. One module at a time: the one made
// before must be gone.
template <class M = fw::TModul, class Desc, class E, std::size_t N, class Erzeugen>
std::unique_ptr<M> ModulImProzess(fw::TFamilie<Desc, E, N>& Familie, const fw::TDeliverable& Deliverable,
                                  std::span<const fw::TStringEintrag> Strings, Erzeugen Neu,
                                  TMeldungen Meldungen = TMeldungen::Ok) {
    if (Meldungen == TMeldungen::Ok) fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    std::unique_ptr<fw::TModul> m = fw::FamilienModul(Familie, Deliverable, Strings, Neu);
    if (!dynamic_cast<M*>(m.get())) {
        std::fprintf(stderr, "%s: the creator makes another module class\n", Deliverable.Name);
        std::abort();
    }
    std::unique_ptr<M> modul(static_cast<M*>(m.release()));
    fw::AktuellesModul = modul.get();
    modul->Aufloesen();
    return modul;
}

// Each object of the module's list: name, meaning, size, then its children.
inline std::string RecordsText(fw::TModul& Modul) {
    std::string out;
    for (fw::TParamObjekt* o : Modul.GetObjektListe()) {
        out += o->Name + " (" + std::to_string(o->Bedeutung) + "): " + std::to_string(o->GetBinaerLaenge()) + " bytes\n";
        for (const fw::TParamKind& k : o->GetKinder())
            out += "  " + (k.Item() ? k.Item()->Name : "[" + k.Objekt()->Name + "]") + "\n";
    }
    return out;
}

// Every export data point: its number counted from the first one still
// listed (the list keeps the blanked slots of modules made before), name,
// record and item, and its criteria.
inline std::string ExportwerteText() {
    std::string out;
    int erster = -1;
    for (fw::TExportwert* e : fw::ExportwertListe())
        if (e && erster < 0) erster = e->ListenIndex;
    for (fw::TExportwert* e : fw::ExportwertListe()) {
        if (!e) continue;
        out += std::to_string(e->ListenIndex - erster) + " " + e->GetBezeichnung() + " [" + e->ObjektName + "." +
               e->ItemName + "]";
        for (const fw::TKriterium& k : e->Kriterien.Liste()) out += " " + k.Name + "=" + k.Wert;
        out += "\n";
    }
    return out;
}

// What the host sees of the module: every entry of its tree (name, caption,
// content, visibility, edit kind, possible contents), then every export data
// point with its id text and criteria.
inline std::string ModulZustand(fw::TModul& Modul) {
    std::string out;
    std::function<void(fw::TBasisParam*, int)> gehen = [&](fw::TBasisParam* b, int tiefe) {
        out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + b->Name + " | " + b->GetBezeichnung() + " = " +
               b->GetInhalt() + (b->GetSichtbar() ? "" : " (hidden)") + " [" + std::to_string(b->Bearbeitungsart) + "]";
        for (const std::string& z : b->MoeglicheInhalte) out += " " + z;
        out += "\n";
        for (fw::TBasisParam* k : b->GetKinder()) gehen(k, tiefe + 1);
    };
    for (fw::TBasisParam* b : Modul.GetParameterListe()) gehen(b, 0);
    for (fw::TExportwert* e : fw::ExportwertListe()) {
        if (!e) continue;
        out += e->GetBezeichnung() + " " + e->GetIdText();
        for (const fw::TKriterium& k : e->Kriterien.Liste()) out += " " + k.Name + "=" + k.Wert;
        out += "\n";
    }
    return out;
}

} // namespace fwtest
