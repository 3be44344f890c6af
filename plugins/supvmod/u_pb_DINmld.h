#pragma once
// Single messages: the record of one message (its kind is its Bedeutung), its
// block, and the collection that keeps the blocks in priority order.
#include "edition.h"
#include "uparabitliste.h"

#include "framework/u_itemtabelle.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace supvmod {

// The five kinds; any other value is taken as a plain message.
int ArtNormieren(int Art);

class TPO_DINmld : public fw::TPO_Datensatz {
public:
    TPO_DINmld(std::string_view Name, const TSupvEdition& Edition);
    // Takes the kind and reads its defaults ("<key>_MLDTYP_<kind>").
    void SetMeldungsart(int Art);
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
    // Every kind of the edition: a file or image record of one gives the
    // message that kind.
    bool BedeutungMoeglich(std::int32_t Art) const override;
    std::string PrioText();
    std::string NameText();

private:
    const TSupvEdition& edition_;
};

class TPB_DINmld : public TSupvZeilenBlock {
public:
    TPB_DINmld(int Nummer, const TSupvEdition& Edition);
    int Nummer() const { return nummer_; }
    int Art() const { return art_; }
    void ArtAnzeigen(int Art);
    void ArtSetzen(int Art);
    int Prioritaet();
    bool IstBelegt();
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    // .PRIO without its check (priority moves).
    void PrioSchreiben(int Prio);
    std::string InGruppeText() { return InGruppe.GetInhalt(); }

    // Rows of Eintraege; the alternative flow and its limit (MitDurchfluss),
    // the DSfG representation (MitDSfG) made but not listed in the builds
    // without them.
    fw::TParameter& RefString;
    fw::TImportParameter& Quelle;
    fw::TParameter &Prio, &LogbuchNr;
    fw::TJaNeinParameter& Sperre;
    fw::TEinheitParameter& Anstehzeit;
    fw::TJaNeinParameter& LogStoer;
    TDINGruppenParameter& InGruppe;
    fw::TAufzaehlParameter &DSfGKarte, &DSfGKanal, &ObenGrenze;
    fw::TEinheitParameter &Grenzwert, &Hysterese;
    fw::TAufzaehlParameter& ObenZeitraum;
    fw::TEinheitParameter& GrenzwertOLP;
    fw::TImportParameter& Durchfluss;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    void prioPruefen(const std::string& Text, bool& Abgelehnt);
    void quelleGesetzt(const std::string& Text);
    void durchflussGesetzt(const std::string& Text);
    void obenGesetzt(const std::string& Text);
    bool loeschen(bool NurLesen);
    std::string artBezeichnung() const;

    int nummer_;
    int art_ = 10;
    bool mitDurchfluss_;
};

class TPB_DINmeldungen : public fw::TParameterBlock {
public:
    explicit TPB_DINmeldungen(const TSupvEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    int AnzahlSichtbar() const;
    void PrioritaetVerschieben(int Neu, int Alt);
    void ArtAnzeigen(int Nummer, int Art);
    std::string GruppenMeldungen(int Gruppe);
    TPB_DINmld* Meldung(int Nummer);
    const std::vector<TPB_DINmld*>& Sortiert() const { return sortiert_; }
    // Adds a message of that kind before list position Position (1-based;
    // AnzahlSichtbar()+1 puts it at the end). False when all are visible.
    bool MeldungEinfuegen(int Art, int Position);

private:
    void sortieren();
    bool neueMeldung(bool NurLesen);
    std::vector<std::unique_ptr<TPB_DINmld>> meldungen_;
    std::vector<TPB_DINmld*> sortiert_;
};

} // namespace supvmod
