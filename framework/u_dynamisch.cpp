/*
 * Defers work while dialogs run, empties the registry slots of deleted records, and makes objects
 * from file sections or binary records of a known meaning. The dialog depth and the queue of
 * waiting work are shared by all dialogs. Registry sizes noted around a record's making give the
 * range that is emptied later. LesenBeginnen comes before IniLesen or AusBinaer, since called
 * afterwards it could drop the objects just read.
 */
#include "framework/u_dynamisch.h"

#include "framework/ubinaer.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"
#include "framework/ustream.h"
#include "platform/inifile.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace fw {
namespace {

int dialogTiefe = 0;

std::vector<std::function<void()>>& wartend() {
    static std::vector<std::function<void()>> w;
    return w;
}

// Called from a destructor, where an escaping exception would end the program; catching here also
// lets the remaining queued work run.
void ausfuehren(std::function<void()>& Arbeit) {
    try {
        Arbeit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "module plug-in: work after the dialog failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "module plug-in: work after the dialog failed\n");
    }
}

// The order is fixed: Austragen takes index 0 for parameters, 1 for references, 2 for export
// values and 3 for objects.
std::array<std::size_t, 4> registerGroessen() {
    return {BasisParamRegister().size(), ReferenzListe().size(), ExportwertListe().size(),
            ParamObjektListe().size()};
}

} // namespace

TDialogLauf::TDialogLauf() { ++dialogTiefe; }

TDialogLauf::~TDialogLauf() {
    // The end of an inner dialog, say depth 2 to 1, leaves the queue to the outer one.
    if (--dialogTiefe > 0) return;
    // Work may queue more work; with no dialog running that runs at once.
    std::vector<std::function<void()>> arbeit;
    // Swapping first empties the shared queue, so a dialog opened by this work can queue and run
    // its own without disturbing the loop.
    arbeit.swap(wartend());
    for (std::function<void()>& a : arbeit) ausfuehren(a);
}

bool DialogLaeuft() { return dialogTiefe > 0; }

void NachDemDialog(std::function<void()> Arbeit) {
    if (!Arbeit) return;
    if (DialogLaeuft()) wartend().push_back(std::move(Arbeit));
    else ausfuehren(Arbeit);
}

TRegisterMessung::TRegisterMessung() : von_(registerGroessen()) {}

TRegisterSpur TRegisterMessung::Spur() const { return {von_, registerGroessen()}; }

// In the three lists trimmed here, used, empty, used, empty, empty shrinks from 5 slots to 3. The
// inner gap stays, since closing it would shift the numbers of live entries.
void RegisterKuerzen() {
    auto& param = BasisParamRegister();
    while (!param.empty() && !param.back().Eintrag) param.pop_back();
    auto& referenzen = ReferenzListe();
    while (!referenzen.empty() && !referenzen.back()) referenzen.pop_back();
    auto& exporte = ExportwertListe();
    while (!exporte.empty() && !exporte.back()) exporte.pop_back();
    ParamObjektListeKuerzen();
}

void Austragen(const TRegisterSpur& Spur) {
    ParameterbaumGeaendert();
    auto& param = BasisParamRegister();
    // Bis is exclusive, and the list may have been shortened since the measurement: 5 to 8 on a
    // list of 6 empties just slot 5.
    for (std::size_t i = Spur.Von[0]; i < Spur.Bis[0] && i < param.size(); ++i) param[i] = TRegisterEintrag{};
    auto& referenzen = ReferenzListe();
    for (std::size_t i = Spur.Von[1]; i < Spur.Bis[1] && i < referenzen.size(); ++i) referenzen[i] = nullptr;
    auto& exporte = ExportwertListe();
    for (std::size_t i = Spur.Von[2]; i < Spur.Bis[2] && i < exporte.size(); ++i) exporte[i] = nullptr;
    ParamObjekteAustragen(Spur.Von[3], Spur.Bis[3]);
}

std::vector<TDynamischeSektion> DynamischeSektionen(const platform::IniFile& IniFile, std::string_view Prefix,
                                                    const std::function<bool(std::int32_t)>& Bekannt) {
    const std::string prefix = std::string(Prefix) + "_";
    std::vector<TDynamischeSektion> liste;
    for (const std::string& sektion : IniFile.sections()) {
        // The underscore is part of the comparison: with prefix AB, section AB_3 yields the name
        // 3, while ABC_3 is skipped.
        if (sektion.compare(0, prefix.size(), prefix) != 0) continue;
        const std::int32_t bedeutung = IniFile.readInteger(sektion, "Bedeutung", 0);
        if (Bekannt && !Bekannt(bedeutung)) continue;
        liste.push_back({sektion, sektion.substr(prefix.size()), bedeutung});
    }
    return liste;
}

bool SektionMitPrefix(const platform::IniFile& IniFile, std::string_view Prefix) {
    const std::string prefix = std::string(Prefix) + "_";
    for (const std::string& sektion : IniFile.sections())
        if (sektion.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

std::optional<TBinaerKopf> BinaerKopfLesen(TStream& Stream) {
    const std::int64_t start = Stream.GetPosition();
    TBinaerKopf kopf{};
    const bool ok = BinaerLesen(Stream, kopf.RefNr) && BinaerLesen(Stream, kopf.Bedeutung);
    Stream.SetPosition(start);
    if (!ok) return std::nullopt;
    return kopf;
}

namespace {

// The object carries another name while it lives; its own one comes back.
class TLeihname {
public:
    // After the swap name_ holds the object's own name, which the destructor puts back even when
    // reading or writing throws.
    TLeihname(TParamObjekt& Objekt, std::string Name) : objekt_(Objekt), name_(std::move(Name)) {
        std::swap(name_, objekt_.Name);
    }
    ~TLeihname() { std::swap(name_, objekt_.Name); }
    TLeihname(const TLeihname&) = delete;
    TLeihname& operator=(const TLeihname&) = delete;

private:
    TParamObjekt& objekt_;
    std::string name_;
};

} // namespace

bool AusSektionLesen(TParamObjekt& Objekt, std::string_view Prefix, const TDynamischeSektion& Sektion,
                     const platform::IniFile& IniFile, int Modus) {
    const TLeihname leihname(Objekt, Sektion.Name);
    return Objekt.LeseIniSektion(Prefix, IniFile, Modus);
}

void UnterNamenSchreiben(TParamObjekt& Objekt, std::string Name, std::string_view Prefix, platform::IniFile& IniFile,
                         int Modus) {
    const TLeihname leihname(Objekt, std::move(Name));
    Objekt.SchreibeIni(Prefix, IniFile, Modus);
}

// AusBinaer calls Bekannt and Neu unchecked, so both must be callable; Leeren may be empty, and
// then nothing is dropped.
TDynamischeRecords::TDynamischeRecords(std::string Prefix, TDynamischLesen Art, TBekannt Bekannt, TNeu Neu,
                                       std::function<void()> Leeren)
    : prefix_(std::move(Prefix)), art_(Art), bekannt_(std::move(Bekannt)), neu_(std::move(Neu)),
      leeren_(std::move(Leeren)) {}

void TDynamischeRecords::LesenBeginnen() {
    if (art_ == TDynamischLesen::Ersetzen && leeren_) leeren_();
}

void TDynamischeRecords::LesenBeginnen(const platform::IniFile& IniFile, int) {
    if (SektionMitPrefix(IniFile, prefix_)) LesenBeginnen();
}

bool TDynamischeRecords::IniLesen(const platform::IniFile& IniFile, int Modus) {
    for (const TDynamischeSektion& s : DynamischeSektionen(IniFile, prefix_, bekannt_)) {
        TParamObjekt* neu = neu_(s.Bedeutung);
        // A null from Neu skips the section; a failed read ends the loop, and this method does not
        // remove the objects already made.
        if (neu && !AusSektionLesen(*neu, prefix_, s, IniFile, Modus)) return false;
    }
    return true;
}

std::optional<bool> TDynamischeRecords::AusBinaer(TStream& Stream) {
    const std::optional<TBinaerKopf> kopf = BinaerKopfLesen(Stream);
    if (!kopf || !bekannt_(kopf->Bedeutung)) return std::nullopt;
    TParamObjekt* neu = neu_(kopf->Bedeutung);
    // The head was only peeked at, so LeseBinaer starts at the record's beginning. Failure gives
    // false, which still counts as an answer, unlike nullopt.
    return neu && neu->LeseBinaer(Stream) && neu->Gefuellt;
}

} // namespace fw
