// A test module: the newest base system with the channel-kind features of
// basis_401 (no output condition, meter groups without Gebertyp, Plivex and
// FLOWSIC without diagnostics), English texts.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/usystemmodul.h"

std::unique_ptr<fw::TModul> fw::ModulErzeugen() {
    static const basis::TBasisEdition edition = [] {
        basis::TBasisEdition e = basis::EditionNeueste;
        e.Name = "kanaltest_401";
        basis::TKanalMerkmale& m = e.Kanalmerkmale;
        m.AusgangsBedingung = false;
        m.GruppeMitGebertyp = false;
        m.PlivexDiagnose = false;
        m.PlivexQualitaet = false;
        m.SickPfade = false;
        m.SickFRAuswahl = false;
        m.SickOhneStoermengen = false;
        return e;
    }();
    return basis::SystemModulErzeugen(edition, fw::TSprache::Englisch,
                                      {basis::StringsEnglisch, basis::StringsEnglischAnzahl});
}
