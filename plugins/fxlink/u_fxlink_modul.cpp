/*
 * Keeps one collection per protocol kind the edition builds, and creates, lists, reads and deletes
 * the protocols in them. Each protocol is a record object and a block made together under one
 * number; the values of an RMG9000 protocol draw theirs from the same counter. Both ways of
 * reading call LesenBeginnen first, and records found in the input come back through the callbacks
 * given in the constructor. New exports stay unbound until Aufloesen runs, so whoever calls
 * ProtokollAnlegen directly has to call it afterwards.
 */
#include "plugins/fxlink/u_fxlink_modul.h"

#include "plugins/fxlink/u_pb_protrmg.h"

#include "framework/ustrings.h"

namespace fxlink {

// The callbacks read edition_, which is set only after the base class is built, so they must not
// run before that. edition_ is a reference: the edition passed in has to outlive the module.
TFxLinkModul::TFxLinkModul(const TFxlinkEdition& Edition)
    : fw::TDynamischesModul(19, fw::TDynamischeRecords(
                                    kPrefix, fw::TDynamischLesen::Ersetzen,
                                    [this](std::int32_t b) { return ArtVonBedeutung(b, edition_) != nullptr; },
                                    [this](std::int32_t b) -> fw::TParamObjekt* {
                                        const TProtokollArt* a = ArtVonBedeutung(b, edition_);
                                        return a ? ProtokollAnlegen(ArtIndex(*a), false) : nullptr;
                                    },
                                    [this] { alleEntfernen(); })),
      edition_(Edition) {
    // The slot of a kind the edition lacks stays null, so code that walks sammlungen_ has to test
    // each entry.
    for (int i = 0; i < ArtAnzahl; ++i)
        if (ArtVorhanden(edition_, i)) sammlungen_[i] = std::make_unique<TPB_Protokolle>(Art(i));
}

TFxLinkModul::~TFxLinkModul() {
    for (auto& s : sammlungen_) s.reset();
}

fw::TParamListe TFxLinkModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    for (const auto& s : sammlungen_)
        if (s) l.push_back(s.get());
    return l;
}

fw::TObjektListe TFxLinkModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    for (const auto& s : sammlungen_)
        if (s)
            for (TPO_Protokoll* o : s->Saetze.Objekte()) l.push_back(o);
    return l;
}

fw::TDruckbloecke TFxLinkModul::DruckbloeckeBauen(int Modus) {
    if (!edition_.MitDruckbloecken) return fw::TModul::DruckbloeckeBauen(Modus);
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(1);
    if (Modus != 1) return {};
    for (const auto& s : sammlungen_)
        if (s) s->DruckbloeckeAnhaengen(l);
    return l;
}

bool TFxLinkModul::NeuesObjektAusBinaer(fw::TStream& Stream) {
    // A record of no protocol kind behind an RMG9000 protocol: one of its values.
    const std::optional<fw::TBinaerKopf> kopf = fw::BinaerKopfLesen(Stream);
    // The value goes to the last RMG9000 protocol read so far, so in an image values have to
    // follow their own protocol. The test for an empty collection must come before LetztesObjekt.
    if (kopf && !ArtVonBedeutung(kopf->Bedeutung, edition_) && sammlungen_[ArtRMG] && !sammlungen_[ArtRMG]->Saetze.Leer())
        if (static_cast<TPO_ProtRMG&>(sammlungen_[ArtRMG]->Saetze.LetztesObjekt()).WertLesenBinaer(Stream)) return true;
    return fw::TDynamischesModul::NeuesObjektAusBinaer(Stream);
}

// A set read onto a module that already holds protocols (a standard it is
// converted onto) replaces them, numbered from 1 again.
void TFxLinkModul::alleEntfernen() {
    // The read binds everything once it is done.
    for (int i = 0; i < ArtAnzahl; ++i) {
        // Blocks are taken from the end until none is left; the loop ends only because each call
        // of entfernen removes one.
        if (!sammlungen_[i]) continue;
        while (!sammlungen_[i]->Saetze.Leer())
            if (entfernen(i, &sammlungen_[i]->Saetze.LetzterBlock())) StrukturGeaendert = true;
    }
    laufnummer_ = 1;
}

bool TFxLinkModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    Dynamisch.LesenBeginnen(IniDatei, Modus);
    bool ok = fw::TModul::LeseIni(IniDatei, Modus);
    // IniLesen stands in front of && so that it runs even when the base class has reported a
    // failure.
    ok = Dynamisch.IniLesen(IniDatei, Modus) && ok;
    Aufloesen();
    return ok;
}

bool TFxLinkModul::SetBinaerdaten(const void* Puffer, std::int64_t Laenge) {
    Dynamisch.LesenBeginnen();
    return fw::TModul::SetBinaerdaten(Puffer, Laenge);
}

std::string TFxLinkModul::GetModulBezeichnung() { return fw::LadeString(1); }

TPO_Protokoll* TFxLinkModul::ProtokollAnlegen(int Art_, bool Interaktiv) {
    const TProtokollArt& a = Art(Art_);
    if (!a.Gebaut() || !sammlungen_[Art_]) return nullptr;
    // The number is raised only after the object and block exist, so both get the same n. Art_
    // indexes the array unchecked and must lie between 0 and ArtAnzahl - 1.
    const int n = laufnummer_;
    sammlungen_[Art_]->SatzAnlegen(n, edition_, [&]() -> std::unique_ptr<TPO_Protokoll> {
        if (Art_ != ArtRMG) return std::make_unique<TPO_Protokoll>(a, n, edition_);
        auto rmg = std::make_unique<TPO_ProtRMG>(a, n, edition_);
        // Passing null adds the value to the last protocol, which is the one being read at that
        // time.
        rmg->WertNeu = [this] { return RMGWertAnlegen(nullptr, false); };
        return rmg;
    });
    TPO_Protokoll* o = &sammlungen_[Art_]->Saetze.LetztesObjekt();
    StrukturGeaendert = true;
    ++laufnummer_;
    o->VorgabenLesen();
    if (Interaktiv) o->RefNrVergeben();
    return o;
}

bool TFxLinkModul::entfernen(int Art_, const fw::TBasisParam* Block) {
    return sammlungen_[Art_] && sammlungen_[Art_]->SatzLoeschen(Block) >= 0;
}

void TFxLinkModul::ProtokollLoeschen(int Art_, const fw::TBasisParam* Block) {
    if (!entfernen(Art_, Block)) return;
    Aufloesen();
    StrukturGeaendert = true;
}

// Without a block the last protocol is meant: three protocols give 2, and an empty collection
// gives -1, the same as for none.
int TFxLinkModul::rmgIndex(const TPB_Protokoll* Block) const {
    if (!sammlungen_[ArtRMG]) return -1;
    const auto& saetze = sammlungen_[ArtRMG]->Saetze;
    if (!Block) return static_cast<int>(saetze.Anzahl()) - 1;
    return saetze.IndexVon(Block);
}

TPO_RMGWert* TFxLinkModul::RMGWertAnlegen(const TPB_Protokoll* Block, bool Interaktiv) {
    const int i = rmgIndex(Block);
    if (i < 0) return nullptr;
    // Object and block are fetched with the same index, so the two lists of the collection must
    // stay in step.
    auto& objekt = static_cast<TPO_ProtRMG&>(sammlungen_[ArtRMG]->Saetze.Objekt(static_cast<std::size_t>(i)));
    auto& block = static_cast<TPB_ProtRMG&>(sammlungen_[ArtRMG]->Saetze.Block(static_cast<std::size_t>(i)));
    const int n = laufnummer_;
    const fw::TRegisterMessung messung;
    TPO_RMGWert& w = objekt.WertAnlegen(n, Interaktiv);
    block.Werte().WertBlockAnlegen(n).Spur = messung.Spur();
    ++laufnummer_;
    StrukturGeaendert = true;
    return &w;
}

// The number of a dropped value is not given out again, since the counter stays as it is.
void TFxLinkModul::RMGWertLoeschen(const TPB_Protokoll& Block, int Index) {
    const int i = rmgIndex(&Block);
    if (i < 0) return;
    static_cast<TPO_ProtRMG&>(sammlungen_[ArtRMG]->Saetze.Objekt(static_cast<std::size_t>(i))).WertLoeschen(Index);
    StrukturGeaendert = true;
}

} // namespace fxlink
