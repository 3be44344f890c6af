/*
 * Manages trees of parameter objects whose GetKinder lists nested objects and items in a fixed
 * order; reading, writing, numbering and searching walk that order recursively. In an INI file an
 * object has a section of its own, while in a binary image a nested record lies inside its
 * parent's record. Constructed objects enter a shared list under their Laufzeit, which is their
 * index there. BinaerbildLesen assigns the records of an image to objects and uses Gefuellt to
 * tell which ones already have theirs.
 */
#include "framework/uparamobjekt.h"

#include "framework/uSection.h"
#include "framework/ubinaer.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_import.h"
#include "framework/uvariabeldatei.h"
#include "platform/inifile.h"

#include <cstdio>
#include <optional>

namespace fw {
namespace {

// The list is created on first use, so objects with static lifetime can register during start-up
// whatever the order of initialization. It is also complete before their constructors end and
// therefore outlives them.
std::vector<TParamObjekt*>& objektListe() {
    static std::vector<TParamObjekt*> liste;
    return liste;
}

// The object's flag word from a file: a text that is no 16-bit number counts as missing.
std::uint16_t flagWort(const TSection& s, std::uint16_t vorgabe) {
    const std::int32_t v = s.ReadInteger("Zugriffsflags", vorgabe);
    return v >= 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : vorgabe;
}

// 4 bytes RefNr, 4 bytes Bedeutung and 2 bytes flag word, as binaerSchreiben writes them and
// LeseBinaer reads them; the three must change together.
constexpr std::int32_t kKopfLaenge = 10;

} // namespace

const std::vector<TParamObjekt*>& ParamObjektListe() { return objektListe(); }

TParamObjekt* ParamObjekt(std::int32_t Laufzeit) {
    const auto& liste = objektListe();
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    // The result is also nullptr for a place whose object is gone.
    return Laufzeit >= 0 && static_cast<std::size_t>(Laufzeit) < liste.size() ? liste[static_cast<std::size_t>(Laufzeit)]
                                                                               : nullptr;
}

// Only empty places at the end are removed; a gap in the middle must stay because Laufzeit of the
// later objects is their index. From A, empty, B, empty the list becomes A, empty, B, and the next
// object gets Laufzeit 3.
void ParamObjektListeKuerzen() {
    auto& liste = objektListe();
    while (!liste.empty() && !liste.back()) liste.pop_back();
}

// Clears the places from Von up to but not including Bis. The objects themselves live on and keep
// their Laufzeit, but ParamObjekt no longer finds them.
void ParamObjekteAustragen(std::size_t Von, std::size_t Bis) {
    auto& liste = objektListe();
    for (std::size_t i = Von; i < Bis && i < liste.size(); ++i) liste[i] = nullptr;
}

// Laufzeit is the list size before the object is added, and so the index push_back gives it;
// nothing may register in between.
TParamObjekt::TParamObjekt(std::string_view Name, Word Bedeutung)
    : Laufzeit(static_cast<std::int32_t>(objektListe().size())), Name(Name), Bedeutung(Bedeutung),
      modul_(AktuellesModul) {
    objektListe().push_back(this);
}

TParamObjekt::~TParamObjekt() {
    // The place may have been cleared already or, after a shortening, belong to a newer object, so
    // it is emptied only if it still holds this one.
    if (ParamObjekt(Laufzeit) == this) objektListe()[static_cast<std::size_t>(Laufzeit)] = nullptr;
}

TParamKinder TParamObjekt::GetKinder() { return {}; }

bool TParamObjekt::LeseVorgaben(const platform::IniFile&) { return true; }

std::string TParamObjekt::SektionsName(std::string_view Prefix) const {
    std::string s(Prefix);
    s += '_';
    s += Name;
    return s;
}

bool TParamObjekt::LeseIni(std::string_view Prefix, const TSection& Sektion, const platform::IniFile* IniFile,
                           int Modus) {
    // In ModusKonvertiert the three head values stay as they are and only the children are read.
    if (Modus != ModusKonvertiert) {
        // A record type the class cannot be never replaces its own: the record
        // would be unreadable for every later image.
        const std::int32_t art = Sektion.ReadInteger("Bedeutung", Bedeutung);
        // An object whose Bedeutung is 0 takes over any type from the file; a missing key yields
        // the present value.
        if (Bedeutung == 0 || BedeutungMoeglich(art)) Bedeutung = art;
        Zugriffsflags = flagWort(Sektion, Zugriffsflags);
        // A missing number becomes 0, which RefNrVergeben later replaces by a new one; only with
        // konvert.kvp does the object keep the number it had.
        RefNr = Sektion.ReadInteger("RefNr", IniDateiNameIst(IniFile, "konvert.kvp") ? RefNr : 0);
    }
    ObjektRefNrGelesen(RefNr);
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) {
            // A nested object has its own section.
            const bool gelesen = IniFile ? o->LeseIniSektion(Prefix, *IniFile, Modus)
                                         : o->LeseIni(Prefix, TSection(nullptr, {}), nullptr, Modus);
            // The first failure ends the reading; values read up to then stay in the objects.
            if (!gelesen) return false;
        } else if (TParamItem* i = kind.Item()) {
            if (!i->LeseIni(Sektion, IniFile, Modus)) {
                LeseFehlerSektionSetzen(SektionsName(Prefix));
                return false;
            }
        }
    }
    return true;
}

bool TParamObjekt::LeseIniSektion(std::string_view Prefix, const platform::IniFile& IniFile, int Modus) {
    const std::string name = SektionsName(Prefix);
    const TSection sektion(&IniFile, name);
    if (LeseIni(Prefix, sektion, &IniFile, Modus)) return true;
    // On a failure deep in the tree this runs once per enclosing section on the way up, the
    // innermost first.
    LeseFehlerSektionSetzen(name);
    return false;
}

// Nested objects get the prefix and build their own section name from it, whereas items get the
// finished name and so write into this object's section.
void TParamObjekt::SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) {
    const std::string name = SektionsName(Prefix);
    IniFile.writeInteger(name, "RefNr", RefNr);
    IniFile.writeInteger(name, "Bedeutung", Bedeutung);
    IniFile.writeInteger(name, "Zugriffsflags", Zugriffsflags);
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) o->SchreibeIni(Prefix, IniFile, Modus);
        else if (TParamItem* i = kind.Item()) i->SchreibeIni(name, IniFile, Modus);
    }
}

namespace {

// Visits Kinder in order while memory is asked for what the next ones read:
// the records and items of a large module lie apart on the heap, and waiting
// for each in turn is most of a walk. Of the records ahead, the farthest are
// asked for, nearer ones the lists of their children, the nearest their items
// (MitItems: the write reads them; the length needs only the lists); and the
// plain items a few places ahead (MitItems, or when only the item knows its
// length). Reads nothing the walk would not.
template <class F>
void kinderBesuchen(const TParamKinder& Kinder, bool MitItems, F&& Besuch) {
    constexpr std::size_t kItemsVoraus = 8;
    const std::size_t n = Kinder.size();
    const auto objekt = [&](std::size_t j) { return j < n ? Kinder[j].Objekt() : nullptr; };
    // Asks for two blocks of 64 bytes. The second address may lie past the object, which is
    // harmless because a prefetch is only a hint and does not fault.
    const auto zeile = [](const void* p) {
        __builtin_prefetch(p);
        __builtin_prefetch(static_cast<const char*>(p) + 64);
    };
    const auto item = [&](std::size_t j) {
        if (j >= n || Kinder[j].Objekt() || !Kinder[j].Item()) return;
        if (MitItems || Kinder[j].BinaerLaenge() < 0) zeile(Kinder[j].Item());
    };
    constexpr std::size_t kSatz = 12, kListen = 8, kItems = 4;
    // The main loop looks 12, 8 and 4 places ahead, so it would not ask for the first ones: at j =
    // 0 it starts with record 12. These loops cover the places before that.
    for (std::size_t j = 0; j < kSatz; ++j)
        if (TParamObjekt* o = objekt(j)) zeile(o);
    for (std::size_t j = 0; j < kListen; ++j)
        if (TParamObjekt* o = objekt(j)) o->KinderVorab(0);
    for (std::size_t j = 0; j < kItems && MitItems; ++j)
        if (TParamObjekt* o = objekt(j)) o->KinderVorab(1);
    for (std::size_t j = 0; j < kItemsVoraus; ++j) item(j);
    for (std::size_t j = 0; j < n; ++j) {
        // The same record passes through these steps at decreasing distance: its own memory 12
        // visits ahead, its list 8 ahead, its items 4 ahead. The order matters because KinderVorab
        // needs the record itself to have arrived if it is not to wait.
        if (TParamObjekt* o = objekt(j + kSatz)) zeile(o);
        if (TParamObjekt* o = objekt(j + kListen)) o->KinderVorab(0);
        if (TParamObjekt* o = objekt(j + kItems); o && MitItems) o->KinderVorab(1);
        item(j + kItemsVoraus);
        Besuch(Kinder[j]);
    }
}

// Writes the record of Objekt and those below it in one pass; answers the
// switch and password bits of the items below.
std::uint16_t binaerSchreiben(TParamObjekt& Objekt, TStream& Stream) {
    // Of the own word only bit 0, the one an image gives back: a record reads
    // and writes the same whether the word came from a file or an image. The
    // switch and password bits are those of the items below (GetZugriffsflag),
    // gathered while they are written and put into the head afterwards.
    constexpr std::uint16_t kUnten = 1u << ZugriffEichschalter | 1u << ZugriffKennwort;
    BinaerSchreiben(Stream, Objekt.RefNr);
    BinaerSchreiben(Stream, Objekt.Bedeutung);
    const std::int64_t kopf = Stream.GetPosition();
    // Holds the place of the flag word, whose value is known only after the children are written;
    // the stream must therefore allow going back.
    BinaerSchreiben(Stream, std::uint16_t{0});
    std::uint16_t unten = 0;
    kinderBesuchen(Objekt.GetKinder(), true, [&](const TParamKind& kind) {
        if (TParamObjekt* o = kind.Objekt()) {
            unten |= binaerSchreiben(*o, Stream);
        } else if (TParamItem* i = kind.Item()) {
            unten |= i->Zugriffsflags & kUnten;
            i->SchreibeBinaer(Stream, false);
        }
    });
    // The end is remembered so that the next record continues there and not behind the head. An
    // own word of 7 with no flagged item below is written as 1.
    const std::int64_t ende = Stream.GetPosition();
    Stream.SetPosition(kopf);
    BinaerSchreiben(Stream, static_cast<std::uint16_t>((Objekt.Zugriffsflags & 1u) | unten));
    Stream.SetPosition(ende);
    return unten;
}

} // namespace

void TParamObjekt::SchreibeBinaer(TStream& Stream) { binaerSchreiben(*this, Stream); }

// Must give exactly the number of bytes SchreibeBinaer writes, so a change to the record format
// belongs in both. A negative BinaerLaenge means that the item itself has to be asked.
std::int32_t TParamObjekt::GetBinaerLaenge() {
    std::int32_t laenge = kKopfLaenge;
    kinderBesuchen(GetKinder(), false, [&](const TParamKind& kind) {
        if (TParamObjekt* o = kind.Objekt()) laenge += o->GetBinaerLaenge();
        else if (kind.BinaerLaenge() >= 0) laenge += kind.BinaerLaenge();
        else if (TParamItem* i = kind.Item()) laenge += i->GetBinaerLaenge(false);
    });
    return laenge;
}

// Has three outcomes: false for a failed read, true with Gefuellt set for a record taken over, and
// true without Gefuellt for a record of another type, with the stream back at its start. Callers
// can tell the last two apart only if Gefuellt was false before the call.
bool TParamObjekt::LeseBinaer(TStream& Stream) {
    const std::int64_t start = Stream.GetPosition();
    std::int32_t refNr = 0, bedeutung = 0;
    if (!BinaerLesen(Stream, refNr) || !BinaerLesen(Stream, bedeutung)) {
        // A header cut short is no record.
        Stream.SetPosition(start);
        return false;
    }
    // With a Bedeutung of 0 the type is not checked: the record is accepted and, unlike in
    // LeseIni, the 0 stays.
    if (Bedeutung != 0) {
        if (!BedeutungMoeglich(bedeutung)) {
            Stream.SetPosition(start);
            return true;
        }
        Bedeutung = bedeutung;
    }
    // From here on the object changes, so a later failure leaves it partly read.
    RefNr = refNr;
    ObjektRefNrGelesen(RefNr);
    std::uint16_t flags = 0;
    Zugriffsflags = 0;
    if (!BinaerLesen(Stream, flags)) return false;
    // Bits 1 and 2 follow from the items again.
    if (flags & 1u) Zugriffsflags = 1;
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) {
            // A nested record has a fixed place in its parent, so one of another type is an error
            // here and not a reason to try the next object.
            if (!o->LeseBinaer(Stream) || !o->Gefuellt) return false;
        } else if (TParamItem* i = kind.Item()) {
            if (!i->LeseBinaer(Stream, false)) return false;
        }
    }
    // Set last, so that a record broken off in the middle does not count as read.
    Gefuellt = true;
    return true;
}

void TParamObjekt::RefNrVergeben() {
    const TIdAktion aktion;
    // Existing numbers stay; only a 0 is replaced, so a second call changes no number given by the
    // first.
    if (RefNr == 0) RefNr = NeueObjektRefNr();
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) o->RefNrVergeben();
        else if (TParamItem* i = kind.Item()) i->RefNrVergeben();
    }
}

void TParamObjekt::FesteRefNrnMelden() {
    for (const TParamKind& kind : GetKinder()) {
        // Reports the numbers of fixed items only; objects on the way are passed through without
        // reporting their own.
        if (TParamObjekt* o = kind.Objekt()) o->FesteRefNrnMelden();
        else if (TParamItem* i = kind.Item(); i && i->IstFest()) ItemRefNrGelesen(i->RefNr);
    }
}

void TParamObjekt::DPIdsKorrigieren(KivoWnd Fenster) {
    const TIdAktion aktion;
    for (const TParamKind& kind : GetKinder()) {
        // A child without an item is skipped without a test of its own, because dynamic_cast turns
        // a null pointer into a null pointer.
        if (TParamObjekt* o = kind.Objekt()) o->DPIdsKorrigieren(Fenster);
        else if (auto* imp = dynamic_cast<TParamItemImport*>(kind.Item())) imp->DPIdKorrigieren();
        else if (auto* exp = dynamic_cast<TParamItemExport*>(kind.Item())) exp->DPIdKorrigieren(Fenster);
    }
}

void TParamObjekt::VorgabenLesen() {
    const std::string& pfad = VariabelDatei();
    if (pfad.empty()) return;
    std::optional<platform::IniFile> ini;
    try {
        // Only the opening lies inside the try block; an exception from LeseVorgaben below is not
        // swallowed.
        ini.emplace(pfad);
    } catch (...) {
        return;  // unreadable now: the object keeps the values of its constructor
    }
    if (!LeseVorgaben(*ini)) MeldungZeigen(LeseFehler().Meldung());
}

// Tests the object itself first and then its children in depth; with equal names the first in
// walking order wins.
TParamObjekt* TParamObjekt::SucheObjekt(std::string_view Name) {
    if (NameGleich(this->Name, Name)) return this;
    for (const TParamKind& kind : GetKinder())
        if (TParamObjekt* o = kind.Objekt())
            if (TParamObjekt* gefunden = o->SucheObjekt(Name)) return gefunden;
    return nullptr;
}

// Goes down into a nested object before looking at the items after it, so among items of the same
// name the one met first in that order is returned.
TParamItem* TParamObjekt::SucheItem(std::string_view Name) {
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) {
            if (TParamItem* gefunden = o->SucheItem(Name)) return gefunden;
        } else if (TParamItem* i = kind.Item()) {
            if (NameGleich(i->Name, Name)) return i;
        }
    }
    return nullptr;
}

// Only ZugriffFest comes from the object's own word. The switch and password bits are worked out
// from the items at each call, so a change to an item shows at once; other bits give false.
bool TParamObjekt::GetZugriffsflag(int Bit) {
    if (Bit == ZugriffFest) return Zugriffsflags & 1u;
    if (Bit != ZugriffEichschalter && Bit != ZugriffKennwort) return false;
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) {
            if (o->GetZugriffsflag(Bit)) return true;
        } else if (TParamItem* i = kind.Item()) {
            if (i->GetZugriffsflag(Bit)) return true;
        }
    }
    return false;
}

void TParamObjekt::SetZugriffsflag(int Bit, bool Wert) {
    // The derived bits can be changed only on the items, so a request for them has no effect here.
    if (Bit != ZugriffFest) return;
    Zugriffsflags = static_cast<std::uint16_t>(Wert ? Zugriffsflags | 1u : Zugriffsflags & ~1u);
}

// The base of the collecting and changing methods below: it visits the items of the whole tree in
// the order in which the image stores them.
void TParamObjekt::ItemsBesuchen(const std::function<void(TParamItem&)>& Besucher) {
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) o->ItemsBesuchen(Besucher);
        else if (TParamItem* i = kind.Item()) Besucher(*i);
    }
}

void TParamObjekt::DPIdItemsBesuchen(const TDPIdItemVisitor& Besucher) {
    ItemsBesuchen([&](TParamItem& i) {
        // TDPIdItem is not derived from TParamItem but stands beside it as a second base, so only
        // dynamic_cast can get from one to the other.
        if (auto* dp = dynamic_cast<TDPIdItem*>(&i)) Besucher(*dp);
    });
}

void TParamObjekt::importsBesuchen(const std::function<void(TParamItemImport&)>& Besucher) {
    ItemsBesuchen([&](TParamItem& i) {
        if (auto* imp = dynamic_cast<TParamItemImport*>(&i)) Besucher(*imp);
    });
}

void TParamObjekt::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    ItemsBesuchen([&](TParamItem& i) { i.ChangeEinheit(AlteEinheit, NeueEinheit); });
}

std::int32_t TParamObjekt::AnzahlImports() {
    std::int32_t n = 0;
    importsBesuchen([&](TParamItemImport&) { ++n; });
    return n;
}

void TParamObjekt::ImportZeilenSammeln(std::vector<std::string>& Liste) {
    importsBesuchen([&](TParamItemImport& imp) { Liste.push_back(imp.GetImportZeile()); });
}

void TParamObjekt::ObjTextSammeln(int Tiefe, std::vector<std::string>& Liste) {
    // A negative depth would become a huge length when converted, so it counts as 0. At depth 1
    // the name is indented by two spaces and its items by four.
    const std::string einzug(static_cast<std::size_t>(2 * std::max(Tiefe, 0)), ' ');
    Liste.push_back(einzug + "[" + Name + "]");
    for (const TParamKind& kind : GetKinder()) {
        if (TParamObjekt* o = kind.Objekt()) o->ObjTextSammeln(Tiefe + 1, Liste);
        else if (TParamItem* i = kind.Item()) Liste.push_back(einzug + "  " + i->Name);
    }
}

void TParamObjekt::ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId) {
    importsBesuchen([&](TParamItemImport& imp) { imp.ChangeExportDPId(ModulId, AlteId, NeueId); });
}

void TParamObjekt::ChangeExportDPIdFest(Word ModulId, Word AlteId, Word NeueId) {
    importsBesuchen([&](TParamItemImport& imp) { imp.ChangeExportDPIdFest(ModulId, AlteId, NeueId); });
}

// Nested objects must be reset as well, since LeseBinaer of the parent takes their Gefuellt as
// proof that they were read.
void TParamObjekt::GefuelltZuruecksetzen() {
    Gefuellt = false;
    for (const TParamKind& kind : GetKinder())
        if (TParamObjekt* o = kind.Objekt()) o->GefuelltZuruecksetzen();
}

std::int32_t BinaerbildLaenge(const std::vector<TParamObjekt*>& Objekte) {
    std::int32_t laenge = 0;
    for (TParamObjekt* o : Objekte)
        if (o) laenge += o->GetBinaerLaenge();
    return laenge;
}

void BinaerbildSchreiben(TStream& Stream, const std::vector<TParamObjekt*>& Objekte) {
    for (TParamObjekt* o : Objekte)
        if (o) o->SchreibeBinaer(Stream);
}

// Offers the record at the current position to the unfilled objects in list order; if none takes
// it, NeuesObjekt has to consume it. The result is true only if the stream is used up and no
// listed object is left without a record.
bool BinaerbildLesen(TStream& Stream, const std::function<std::vector<TParamObjekt*>()>& ObjektListe,
                     const std::function<bool(TStream&)>& NeuesObjekt) {
    const std::vector<TParamObjekt*> objekte = ObjektListe();
    // A second image is matched afresh, not against the records of the first.
    for (TParamObjekt* o : objekte)
        if (o) o->GefuelltZuruecksetzen();
    const std::int64_t laenge = Stream.GetSize();
    while (Stream.GetPosition() < laenge) {
        const std::int64_t start = Stream.GetPosition();
        bool beansprucht = false;
        for (TParamObjekt* o : objekte) {
            // Filled objects are passed over, so two objects of the same type receive the first
            // and the second such record in list order.
            if (!o || o->Gefuellt) continue;
            if (!o->LeseBinaer(Stream)) {
                MeldungZeigen("SetBinaer " + o->Name);
                return false;
            }
            if (o->Gefuellt) {
                beansprucht = true;
                break;
            }
            // Not its type: the object has put the stream back.
            Stream.SetPosition(start);
        }
        if (beansprucht) continue;
        // The last condition guards against an endless loop: a callback that reports success
        // without moving the stream forward would meet the same record again.
        if (!NeuesObjekt || !NeuesObjekt(Stream) || Stream.GetPosition() <= start) {
            char text[96];
            // A start of 26 in an image of 100 bytes gives "BinaerdatenToNeuesObjekt 0x001A, size
            // = 100".
            std::snprintf(text, sizeof text, "BinaerdatenToNeuesObjekt 0x%04llX, size = %lld",
                          static_cast<unsigned long long>(start), static_cast<long long>(laenge));
            MeldungZeigen(text);
            return false;
        }
    }
    // The list is fetched again because NeuesObjekt may have added objects since the first call. A
    // missing record gives false without a message.
    for (TParamObjekt* o : ObjektListe())
        if (o && !o->Gefuellt) return false;
    return true;
}

} // namespace fw
