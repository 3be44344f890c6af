#include "inifile.h"

#include "ansi.h"
#include "fileio.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include <dlfcn.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A name as trim() gives it, without a call for one that has no blanks at its ends.
inline std::string_view trimName(std::string_view s) {
    return s.empty() || (!isBlank(s.front()) && !isBlank(s.back())) ? s : trim(s);
}

// Whether any byte below 0x20 other than tab is among the n bytes at p, eight at a
// time (a tab is looked at byte by byte); n < 16.
bool controlIn(const char* p, std::size_t n) {
    if (n >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, p + n - 8, 8);
        const std::uint64_t below = ((x - 0x2020202020202020ull) & ~x) | ((y - 0x2020202020202020ull) & ~y);
        if ((below & 0x8080808080808080ull) == 0) return false;
    }
    for (; n > 0; ++p, --n) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0x20 && b != '\t') return true;
    }
    return false;
}

// A line holding control characters other than tab is binary junk (an old CRC
// trailer left inside the text), never a key or a section.
bool isJunk(std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
#if defined(__SSE2__)
    if (n >= 16) {
        // Sixteen bytes at a time, the last sixteen overlapping: bytes up to 0x1F
        // that are no tab.
        const __m128i top = _mm_set1_epi8(0x1F), tab = _mm_set1_epi8('\t');
        auto bad = [&](const char* q) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            return _mm_andnot_si128(_mm_cmpeq_epi8(x, tab), _mm_cmpeq_epi8(_mm_min_epu8(x, top), x));
        };
        __m128i any = bad(p + n - 16);
        for (std::size_t i = 0; i + 16 < n; i += 16) any = _mm_or_si128(any, bad(p + i));
        return _mm_movemask_epi8(any) != 0;
    }
    return controlIn(p, n);
#else
    for (std::size_t i = 0; i < n; i += 15)
        if (controlIn(p + i, std::min<std::size_t>(15, n - i))) return true;
    return false;
#endif
}

bool isTrailerAt(std::string_view bytes) {
    const auto n = bytes.size();
    return n >= 6 && static_cast<unsigned char>(bytes[n - 6]) == 0x06 &&
           static_cast<unsigned char>(bytes[n - 5]) == 0x0D;
}

const std::array<std::uint8_t, 256>& foldTable() {
    static const std::array<std::uint8_t, 256> t = [] {
        std::array<std::uint8_t, 256> a{};
        for (int i = 0; i < 256; ++i) a[i] = ansiUpper(static_cast<std::uint8_t>(i));
        return a;
    }();
    return t;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// ASCII letters of a word without high bits folded by a mask.
inline std::uint64_t foldAscii(std::uint64_t w) {
    const std::uint64_t fromA = w + 0x1F1F1F1F1F1F1F1Full;  // high bit: byte >= 'a'
    const std::uint64_t pastZ = w + 0x0505050505050505ull;  // high bit: byte > 'z'
    return w - ((fromA & ~pastZ & kHighBits) >> 2);
}

// Eight bytes folded as foldTable() does: ASCII letters by a mask, other bytes
// through the table.
std::uint64_t foldWord(std::uint64_t w) {
    if (w & kHighBits) {
        const auto& f = foldTable();
        std::uint64_t out = 0;
        for (int i = 0; i < 64; i += 8) out |= std::uint64_t{f[(w >> i) & 0xFF]} << i;
        return out;
    }
    return foldAscii(w);
}

// The bytes of a name shorter than eight in one word: two overlapping four-byte
// loads, or for up to three bytes the first, middle and last byte. Equal names of
// the same length give equal words.
inline std::uint64_t shortWord(const char* p, std::size_t n) {
    if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        return a | (std::uint64_t{b} << 32);
    }
    if (n == 0) return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (std::uint64_t{u[n / 2]} << 8) | (std::uint64_t{u[n - 1]} << 16);
}

inline std::uint32_t finishHash(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::uint32_t>(h ^ (h >> 33));
}

inline std::uint64_t twoWordHash(std::uint64_t a, std::uint64_t b, std::size_t n) {
    return (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ n;
}

// Hash of a name as compared without case (the length is part of it). Up to 16
// bytes, the most names, as two words, the first and the last eight (overlapping);
// longer ones eight bytes at a time, the last eight overlapping.
[[gnu::noinline]] std::uint32_t foldHashAny(std::string_view s) {
    const char* p = s.data();
    std::size_t n = s.size();
    if (n <= 16) {
        std::uint64_t a = 0, b = 0;
        if (n >= 8) {
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + n - 8, 8);
        } else {
            a = shortWord(p, n);
        }
        return finishHash(twoWordHash(foldWord(a), foldWord(b), n));
    }
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    std::uint64_t w;
    for (; n > 8; p += 8, n -= 8) {
        std::memcpy(&w, p, 8);
        mix(foldWord(w));
    }
    std::memcpy(&w, p + n - 8, 8);
    mix(foldWord(w));
    return finishHash(h);
}

// The same, inline for ASCII names of 4 to 16 bytes.
[[gnu::always_inline]] inline std::uint32_t foldHash(std::string_view s) {
    const std::size_t n = s.size();
    if (n >= 4 && n <= 16) {
        std::uint64_t a, b = 0;
        if (n >= 8) {
            std::memcpy(&a, s.data(), 8);
            std::memcpy(&b, s.data() + n - 8, 8);
        } else {
            a = shortWord(s.data(), n);
        }
        if (((a | b) & kHighBits) == 0) return finishHash(twoWordHash(foldAscii(a), foldAscii(b), n));
    }
    return foldHashAny(s);
}

// Whether the n bytes at a and b are the same, a word at a time (the last overlapping).
[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    if (n < 8) return shortWord(a, n) == shortWord(b, n);
    std::uint64_t x, y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
}

bool foldEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    std::size_t n = a.size();
    // Eight bytes at a time, the last eight overlapping, folded only where they differ.
    auto same = [](std::uint64_t x, std::uint64_t y) { return x == y || foldWord(x) == foldWord(y); };
    if (n < 8) return same(shortWord(p, n), shortWord(q, n));
    std::uint64_t x, y;
    for (; n > 8; p += 8, q += 8, n -= 8) {
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        if (!same(x, y)) return false;
    }
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return same(x, y);
}

// Open-addressing table of item numbers by folded-name hash; the first item of a
// name is kept. The items themselves live elsewhere (sections, lines); each slot
// keeps its item's hash, so that a probe looks at an item only when the hash matches.
class FoldIndex {
public:
    struct Slot {
        std::uint32_t item = 0;  // item + 1; 0: free
        std::uint32_t hash = 0;
    };
    template <class Eq>
    std::size_t find(std::uint32_t hash, Eq eq) const {
        if (slots_.empty()) return npos;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.item == 0) return npos;
            if (s.hash == hash && eq(s.item - 1)) return s.item - 1;
        }
    }
    // Adds item unless an equal name is present; true when it was added.
    template <class Eq>
    bool insert(std::uint32_t hash, std::size_t item, Eq eq) {
        Slot& s = slotFor(hash, eq);
        if (s.item != 0) return false;
        set(s, hash, item);
        return true;
    }
    // The slot holding the item of an equal name, or the free one where it goes (then
    // call set()). Room for one more is made first.
    template <class Eq>
    Slot& slotFor(std::uint32_t hash, Eq eq) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.item == 0 || (s.hash == hash && eq(s.item - 1))) return s;
        }
    }
    void set(Slot& s, std::uint32_t hash, std::size_t item) {
        s.item = static_cast<std::uint32_t>(item + 1);
        s.hash = hash;
        ++count_;
    }
    void clear() {
        slots_.clear();
        count_ = 0;
        mask_ = 0;
    }
    // An empty table with room for n items.
    void clearFor(std::size_t n) {
        std::size_t size = 16;
        while (size < 2 * n + 2) size *= 2;
        slots_.assign(size, Slot{});
        count_ = 0;
        mask_ = size - 1;
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.item == 0) continue;
            std::size_t i = s.hash & mask_;
            while (slots_[i].item != 0) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::size_t mask_ = 0;
};

// Text storage of a document: the file's bytes as read, then the texts written
// later in blocks that never move. Lines point into it; copies of a document
// share it.
class Store {
public:
    explicit Store(std::string original) : original_(std::move(original)) {}
    std::string_view original() const { return original_; }
    std::string_view put(std::string_view a, std::string_view b = {}) {
        const std::size_t n = a.size() + b.size();
        if (n == 0) return {};
        char* out = room(n);
        copy(out, a);
        copy(out + a.size(), b);
        return {out, n};
    }
    // "key=value".
    std::string_view putLine(std::string_view key, std::string_view value) {
        const std::size_t n = key.size() + 1 + value.size();
        char* out = room(n);
        copy(out, key);
        out[key.size()] = '=';
        copy(out + key.size() + 1, value);
        return {out, n};
    }

private:
    // Names and short values without a call: two overlapping words.
    static void copy(char* to, std::string_view from) {
        const std::size_t n = from.size();
        if (n >= 8 && n <= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, from.data(), 8);
            std::memcpy(&b, from.data() + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n != 0) {  // an empty view may carry no pointer
            std::memcpy(to, from.data(), n);
        }
    }
    char* room(std::size_t n) {
        if (n > left_) {
            const std::size_t size = std::max<std::size_t>(n, 64 * 1024);
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            cur_ = blocks_.back().get();
            left_ = size;
        }
        char* out = cur_;
        cur_ += n;
        left_ -= n;
        return out;
    }
    std::string original_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* cur_ = nullptr;
    std::size_t left_ = 0;
};

struct Line {
    const char* p = nullptr;     // the whole line, without its line end
    std::uint32_t len = 0;
    std::uint32_t keyPos = 0;    // offset of the key name (blanks before it skipped)
    std::uint32_t keyLen = 0;
    std::uint32_t valuePos = 0;  // offset of the value; 0 when the line holds no key
    mutable std::uint32_t hash = 0;  // folded hash of the key, once asked for
    mutable bool hashed = false;
    bool junk = false;           // holds control characters: written with LF alone
    bool hidden = false;         // a written key the reader would not take: not listed
    mutable bool first = false;  // the first key of its name in the section (once indexed)
    bool isKey() const { return valuePos != 0; }
    bool listed() const { return valuePos != 0 && !hidden; }
    std::uint32_t keyHash() const {
        if (!hashed) {
            hash = foldHash(key());
            hashed = true;
        }
        return hash;
    }
    std::string_view text() const { return {p, len}; }
    std::string_view key() const { return {p + keyPos, keyLen}; }
    std::string_view value() const { return {p + valuePos, len - valuePos}; }
};

// A line of text whose first '=' (npos: none) and junk are known.
Line makeLine(std::string_view t, std::size_t eq, bool junk) {
    Line line;
    line.p = t.data();
    line.len = static_cast<std::uint32_t>(t.size());
    line.junk = junk;
    if (eq == std::string_view::npos || junk) return line;
    std::size_t b = 0;
    while (b < eq && isBlank(t[b])) ++b;
    if (t[b] == ';') return line;  // comment
    std::size_t e = eq;
    while (e > b && isBlank(t[e - 1])) --e;
    if (e == b) return line;  // no key name
    line.keyPos = static_cast<std::uint32_t>(b);
    line.keyLen = static_cast<std::uint32_t>(e - b);
    line.valuePos = static_cast<std::uint32_t>(eq + 1);
    return line;
}

Line makeLine(std::string_view t) { return makeLine(t, t.find('='), isJunk(t)); }

// What one pass over a line of the text [p, e) finds: where it ends (its first CR
// or LF, or e), its first '=', and whether it holds control characters other than tab.
struct LineScan {
    const char* end;
    const char* eq = nullptr;
    bool junk = false;
};

LineScan scanLine(const char* p, const char* e) {
    LineScan r{e};
    auto at = [&r](const char* h) {  // a byte up to 0x1F or '='; true at the line end
        const char c = *h;
        if (c == '\r' || c == '\n') {
            r.end = h;
            return true;
        }
        if (c == '=') {
            if (!r.eq) r.eq = h;
        } else if (c != '\t') {
            r.junk = true;
        }
        return false;
    };
    const char* q = p;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the bytes up to 0x1F, and '=' until the first is found.
    const __m128i top = _mm_set1_epi8(0x1F), equals = _mm_set1_epi8('=');
    for (; e - q >= 16; q += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(x, top), x);
        auto m = static_cast<unsigned>(
            _mm_movemask_epi8(r.eq ? control : _mm_or_si128(control, _mm_cmpeq_epi8(x, equals))));
        for (; m != 0; m &= m - 1)
            if (at(q + __builtin_ctz(m))) return r;
    }
#endif
    for (; q < e; ++q)
        if ((static_cast<unsigned char>(*q) < 0x20 || *q == '=') && at(q)) return r;
    return r;
}

// A UTF-8 name or value as Windows-1252 bytes, converted only when it is not ASCII.
class Ansi {
public:
    explicit Ansi(std::string_view utf8) {
        if (isAscii(utf8)) {
            view_ = utf8;
        } else {
            own_ = utf8ToAnsi(utf8);
            view_ = own_;
        }
    }
    Ansi(const Ansi&) = delete;
    Ansi& operator=(const Ansi&) = delete;
    operator std::string_view() const { return view_; }

private:
    std::string own_;
    std::string_view view_;
};

// Sections of up to this many lines are searched line by line.
constexpr std::size_t kScanLines = 24;

} // namespace

struct IniFile::Doc {
    struct Section {
        std::string_view name;    // raw, trimmed
        std::string_view header;  // raw header line
        std::uint32_t hash = 0;
        std::vector<Line> lines;
        mutable FoldIndex keys;  // built on the first look-up of a long section
        mutable bool indexed = false;
        mutable std::size_t next = 0;  // the line after the last one a reader found

        void addToIndex(std::size_t i) const {
            const std::uint32_t h = lines[i].keyHash();
            lines[i].first = keys.insert(h, i, [&](std::size_t j) { return foldEqual(lines[j].key(), lines[i].key()); });
        }
        bool scanned() const { return lines.size() <= kScanLines; }
        const Line* scan(std::string_view key) const {
            for (const Line& l : lines)
                if (l.isKey() && l.keyLen == key.size() && foldEqual(l.key(), key)) return &l;
            return nullptr;
        }
        void index() const {
            if (indexed) return;
            keys.clearFor(lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].isKey()) addToIndex(i);
            indexed = true;
        }
        auto equalTo(std::string_view key) const {
            return [this, key](std::size_t j) { return foldEqual(lines[j].key(), key); };
        }
        const Line* find(std::string_view key, std::uint32_t hash) const {
            if (scanned()) return scan(key);
            index();
            const std::size_t i = keys.find(hash, equalTo(key));
            return i == FoldIndex::npos ? nullptr : &lines[i];
        }
        Line* find(std::string_view key, std::uint32_t hash) {
            return const_cast<Line*>(static_cast<const Section*>(this)->find(key, hash));
        }
        // For readers, who mostly ask for the keys in file order: the line after the
        // last one found is tried before the key is hashed.
        const Line* findNext(std::string_view key) const {
            if (scanned()) return scan(key);
            index();
            if (next < lines.size()) {
                const Line& l = lines[next];
                if (l.first && l.keyLen == key.size() && l.isKey() &&
                    (sameBytes(l.p + l.keyPos, key.data(), key.size()) || foldEqual(l.key(), key))) {
                    ++next;
                    return &l;
                }
            }
            const std::uint32_t hash = foldHash(key);
            const std::size_t i = keys.find(hash, equalTo(key));
            if (i == FoldIndex::npos) return nullptr;
            next = i + 1;
            return &lines[i];
        }
    };

    std::shared_ptr<Store> store = std::make_shared<Store>(std::string());
    bool namesOnly = false;      // writes make their section and keep no key
    std::vector<Line> preamble;  // lines before the first section
    std::vector<Section> sections;
    FoldIndex sectionIndex;      // first section of each name
    // The last name asked for, as given, and the section it found: callers ask
    // for one section many times in a row.
    mutable std::string lastName;
    mutable std::size_t lastSection = FoldIndex::npos;

    void indexSection(std::size_t i) {
        sectionIndex.insert(sections[i].hash, i,
                            [&](std::size_t j) { return foldEqual(sections[j].name, sections[i].name); });
    }
    void reindexSections() {
        lastSection = FoldIndex::npos;
        sectionIndex.clear();
        for (std::size_t i = 0; i < sections.size(); ++i) indexSection(i);
    }
    const Section* findSection(std::string_view rawName) const {
        if (isLast(rawName)) return &sections[lastSection];
        const std::string_view name = trim(rawName);
        const std::uint32_t h = foldHash(name);
        const std::size_t i = sectionIndex.find(h, [&](std::size_t j) {
            return sections[j].hash == h && foldEqual(sections[j].name, name);
        });
        if (i == FoldIndex::npos) return nullptr;
        // A later section of the same name never takes the place of this one.
        lastName.assign(rawName);
        lastSection = i;
        return &sections[i];
    }
    Section* findSection(std::string_view rawName) {
        return const_cast<Section*>(static_cast<const Doc*>(this)->findSection(rawName));
    }
    // Whether rawName is the name asked for last (its section then is lastSection).
    bool isLast(std::string_view rawName) const {
        return lastSection != FoldIndex::npos && rawName.size() == lastName.size() &&
               sameBytes(rawName.data(), lastName.data(), rawName.size());
    }
    bool find(std::string_view section, std::string_view key, std::string_view& value) const {
        const Section* s = isLast(section) ? &sections[lastSection] : findSection(section);
        if (!s) return false;
        const Line* l = s->findNext(trimName(key));
        if (!l) return false;
        value = l->value();
        return true;
    }

    void parse(std::string bytes);
    Section& sectionForWrite(std::string_view rawName);
};

void IniFile::Doc::parse(std::string bytes) {
    preamble.clear();
    sections.clear();
    sectionIndex.clear();
    lastSection = FoldIndex::npos;
    store = std::make_shared<Store>(std::move(bytes));
    std::string_view all = store->original();
    if (isTrailerAt(all)) all.remove_suffix(6);

    std::vector<Line>* lines = &preamble;
    std::size_t guess = 16;  // lines of a section, as the one before had
    const char* p = all.data();
    const char* const e = p + all.size();
    while (p < e) {
        const LineScan scan = scanLine(p, e);
        const char* end = scan.end;
        bool junk = scan.junk;
        if (end > p && end[-1] == '\x06' && e - end > 4 && *end == '\r') {
            // An old 06 0D + CRC trailer inside the text: its four CRC bytes may hold
            // line ends, so they stay with the marker as one junk line.
            end += 5;
            junk = true;
        }
        const std::string_view raw(p, static_cast<std::size_t>(end - p));
        const std::size_t eq = scan.eq && scan.eq < end ? static_cast<std::size_t>(scan.eq - p) : std::string_view::npos;
        p = end;
        if (p < e) p += (*p == '\r' && p + 1 < e && p[1] == '\n') ? 2 : 1;

        if (!raw.empty() && !junk && (raw.front() == '[' || isBlank(raw.front()))) {
            const std::string_view t = trim(raw);
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
                Section s;
                s.name = trim(t.substr(1, t.size() - 2));
                s.header = raw;
                s.hash = foldHash(s.name);
                if (!sections.empty()) guess = std::max<std::size_t>(sections.back().lines.size(), 4);
                s.lines.reserve(guess);
                sections.push_back(std::move(s));
                lines = &sections.back().lines;
                continue;
            }
        }
        lines->push_back(makeLine(raw, eq, junk));
    }
    reindexSections();
}

IniFile::Doc::Section& IniFile::Doc::sectionForWrite(std::string_view rawName) {
    if (Section* s = findSection(rawName)) return *s;
    // Sections are separated by a blank line, as the files are written.
    if (!sections.empty()) {
        auto& prev = sections.back().lines;
        if (prev.empty() || !trim(prev.back().text()).empty()) prev.push_back(Line{});
    } else if (!preamble.empty() && !trim(preamble.back().text()).empty()) {
        preamble.push_back(Line{});
    }
    const std::string_view name = trim(rawName);
    // A writer mostly writes as many keys as into the section before: room for them,
    // and the key index made at once, so that it never grows on the way.
    const std::size_t guess = sections.empty() ? 16 : std::min<std::size_t>(sections.back().lines.size() + 1, 1 << 16);
    Section s;
    s.header = store->put("[" + std::string(name), "]");
    s.name = s.header.substr(1, name.size());
    s.hash = foldHash(s.name);
    s.lines.reserve(guess);
    s.lines.push_back(Line{});
    if (guess > kScanLines) {
        s.keys.clearFor(guess);
        s.indexed = true;
    }
    sections.push_back(std::move(s));
    indexSection(sections.size() - 1);
    return sections.back();
}

IniFile::IniFile() : doc_(std::make_shared<Doc>()) {}

namespace {

// The documents scopes share, by file name, and the libraries that take them.
struct Shared {
    const IniFile* owner = nullptr;
    IniDocumentScope::Use use = IniDocumentScope::Use::Reading;
    int attachments = 0;
};

struct Registry {
    std::mutex lock;
    std::unordered_map<std::string, Shared> documents;
    std::unordered_map<const void*, int> users;  // library base -> registrations
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every library's static destructors
    return *r;
}

// Where the library that holds an address is mapped (the same as dladdr's dli_fbase,
// without dladdr's search for the nearest symbol).
const void* libraryBase(const void* address) {
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 35)
    dl_find_object found{};
    return ::_dl_find_object(const_cast<void*>(address), &found) == 0 ? found.dlfo_map_start : nullptr;
#else
    Dl_info info{};
    return ::dladdr(address, &info) ? info.dli_fbase : nullptr;
#endif
}

} // namespace

void registerIniDocumentUser(const void* address) {
    const void* base = libraryBase(address);
    std::lock_guard g(registry().lock);
    ++registry().users[base];
}

void unregisterIniDocumentUser(const void* address) {
    const void* base = libraryBase(address);
    std::lock_guard g(registry().lock);
    auto& users = registry().users;
    if (auto it = users.find(base); it != users.end() && --it->second <= 0) users.erase(it);
}

bool usesIniDocuments(const void* address) {
    const void* base = libraryBase(address);
    std::lock_guard g(registry().lock);
    return base && registry().users.count(base) != 0;
}

IniDocumentScope::IniDocumentScope(IniFile& document, Use use) : path_(document.fileName()) {
    std::lock_guard g(registry().lock);
    registry().documents[path_] = Shared{&document, use, 0};
}

IniDocumentScope::~IniDocumentScope() {
    std::lock_guard g(registry().lock);
    registry().documents.erase(path_);
}

int IniDocumentScope::attachments() const {
    std::lock_guard g(registry().lock);
    const auto it = registry().documents.find(path_);
    return it == registry().documents.end() ? 0 : it->second.attachments;
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    {
        std::lock_guard g(registry().lock);
        const auto it = registry().documents.find(path_);
        if (it != registry().documents.end()) {
            doc_ = it->second.owner->doc_;
            writeThrough_ = it->second.use == IniDocumentScope::Use::Writing;
            ++it->second.attachments;
            return;
        }
    }
    doc_ = std::make_shared<Doc>();
    std::string bytes;
    if (readFileIfExists(path_, bytes)) doc_->parse(std::move(bytes));
}

void IniFile::reread() {
    Doc fresh;
    fresh.parse(readFile(path_));
    fresh.namesOnly = doc_->namesOnly;
    *doc_ = std::move(fresh);
}

IniFile IniFile::emptyOn(std::string path) {
    IniFile f;
    f.path_ = std::move(path);
    return f;
}

IniFile IniFile::fromBytes(std::string_view bytes, std::string path) {
    return fromBuffer(std::string(bytes), std::move(path));
}

IniFile IniFile::fromBuffer(std::string bytes, std::string path) {
    IniFile f;
    f.path_ = std::move(path);
    f.doc_->parse(std::move(bytes));
    return f;
}

IniFile::Doc& IniFile::doc() {
    if (doc_.use_count() > 1 && !writeThrough_) [[unlikely]] {
        // Out of line: the writers' path stays a few instructions.
        [](std::shared_ptr<Doc>& d) __attribute__((noinline)) { d = std::make_shared<Doc>(*d); }(doc_);
    }
    return *doc_;
}

inline void IniFile::flushIfAuto() const {
    if (autoFlush_) [[unlikely]] updateFile();
}

bool IniFile::sectionExists(std::string_view section) const {
    return doc_->findSection(Ansi(section)) != nullptr;
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    std::string_view v;
    return doc_->find(Ansi(section), Ansi(key), v);
}

bool IniFile::readRaw(std::string_view section, std::string_view key, std::string& value) const {
    std::string_view v;
    if (!doc_->find(section, key, v)) return false;
    value.clear();  // appending into the buffer it has needs fewer checks than assign
    value.append(v);
    return true;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    std::string_view v;
    if (!doc_->find(Ansi(section), Ansi(key), v)) return std::string(def);
    return ansiToUtf8(v);
}

bool IniFile::parseInteger(std::string_view text, std::int32_t& out) {
    std::string_view t = text;
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    bool neg = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    bool hex = false;
    if (!t.empty() && t.front() == '$') {
        hex = true;
        t.remove_prefix(1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        hex = true;
        t.remove_prefix(2);
    }
    if (t.empty()) return false;
    std::uint64_t v = 0;
    for (char c : t) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        v = v * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        // Hexadecimal texts name the 32-bit pattern ("$FFFFFFFF" is -1).
        auto u = static_cast<std::uint32_t>(v);
        if (neg) u = 0u - u;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (neg) {
        if (v > 0x80000000ull) return false;
        out = static_cast<std::int32_t>(-static_cast<std::int64_t>(v));
    } else {
        if (v > 0x7FFFFFFFull) return false;
        out = static_cast<std::int32_t>(v);
    }
    return true;
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t def) const {
    std::string_view v;
    if (!doc_->find(Ansi(section), Ansi(key), v)) return def;
    std::int32_t out;
    return parseInteger(v, out) ? out : def;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    const auto& all = doc_->sections;
    out.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (doc_->findSection(all[i].name) == &all[i]) out.push_back(ansiToUtf8(all[i].name));
    return out;
}

std::vector<std::string> IniFile::sectionKeys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Doc::Section* s = doc_->findSection(Ansi(section)))
        for (const auto& l : s->lines)
            if (l.listed()) out.push_back(ansiToUtf8(l.key()));
    return out;
}

std::vector<std::string> IniFile::sectionLines(std::string_view section) const {
    std::vector<std::string> out;
    if (const Doc::Section* s = doc_->findSection(Ansi(section)))
        for (const auto& l : s->lines)
            if (l.listed()) out.push_back(ansiToUtf8(l.text()));
    return out;
}

std::vector<std::string> IniFile::sectionRawLines(std::string_view section) const {
    std::vector<std::string> out;
    if (const Doc::Section* s = doc_->findSection(Ansi(section)))
        for (const auto& l : s->lines) {
            const std::string_view t = trim(l.text());
            if (!t.empty() && t.front() != ';' && !l.junk) out.push_back(ansiToUtf8(l.text()));
        }
    return out;
}

void IniFile::writeRaw(std::string_view section, std::string_view key, std::string_view value) {
    Doc& d = doc();
    if (d.namesOnly) [[unlikely]] {
        if (!d.isLast(section)) d.sectionForWrite(section);
        return;
    }
    // Writers write one section many times in a row.
    Doc::Section& s = d.isLast(section) ? d.sections[d.lastSection] : d.sectionForWrite(section);
    const std::string_view k = trimName(key);
    const std::uint32_t h = foldHash(k);
    // A long section is probed once: the slot found is the key's or the one it takes.
    Line* l = nullptr;
    FoldIndex::Slot* slot = nullptr;
    if (s.scanned()) {
        l = const_cast<Line*>(s.scan(k));
    } else {
        s.index();
        slot = &s.keys.slotFor(h, s.equalTo(k));
        if (slot->item != 0) l = &s.lines[slot->item - 1];
    }
    if (l) {
        // Replaced in place, keeping the key as the file spells it.
        const std::string_view text = d.store->put(l->text().substr(0, l->valuePos), value);
        l->p = text.data();
        l->len = static_cast<std::uint32_t>(text.size());
        l->junk = isJunk(text);
        flushIfAuto();
        return;
    }
    // Before the blank lines that end the section; only blank lines move, so
    // the indexes of all keys stay valid.
    std::size_t at = s.lines.size();
    auto blank = [](const Line& line) { return line.len == 0 || (isBlank(*line.p) && trim(line.text()).empty()); };
    while (at > 0 && blank(s.lines[at - 1])) --at;
    const std::string_view text = d.store->putLine(k, value);
    Line made;
    // A trimmed key without '=', ';' in front or control characters is read back as
    // it stands: its line is made without a search. Key and value are looked at where
    // they come from, not in the copy just written.
    if (!k.empty() && k.front() != ';' && !std::memchr(k.data(), '=', k.size()) && !isJunk(k) && !isJunk(value)) {
        made.p = text.data();
        made.len = static_cast<std::uint32_t>(text.size());
        made.keyLen = static_cast<std::uint32_t>(k.size());
        made.valuePos = static_cast<std::uint32_t>(k.size() + 1);
    } else {
        made = makeLine(text);
    }
    made.hash = h;  // the key is k: its hash is known
    made.hashed = true;
    if (!made.isKey() || made.keyLen != k.size()) {
        // A key the reader would not take (junk, '=' or ';' in it): found by its
        // writer, not listed.
        made.hidden = true;
        made.keyPos = 0;
        made.keyLen = static_cast<std::uint32_t>(k.size());
        made.valuePos = static_cast<std::uint32_t>(k.size() + 1);
    }
    made.first = slot != nullptr;
    // Placed before the blank lines; mostly one blank line ends the section, and it
    // moves one on.
    if (at == s.lines.size()) {
        s.lines.push_back(made);
    } else if (at + 1 == s.lines.size()) {
        s.lines.push_back(s.lines[at]);
        s.lines[at] = made;
    } else {
        s.lines.push_back(made);
        std::rotate(s.lines.begin() + static_cast<std::ptrdiff_t>(at), s.lines.end() - 1, s.lines.end());
    }
    if (slot) s.keys.set(*slot, h, at);
    else if (s.indexed) s.addToIndex(at);
    flushIfAuto();
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    writeRaw(Ansi(section), Ansi(key), Ansi(value));
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    const Doc::Section* found = doc_->findSection(Ansi(section));
    if (!found) return;
    const auto i = static_cast<std::ptrdiff_t>(found - doc_->sections.data());
    Doc& d = doc();
    d.sections.erase(d.sections.begin() + i);
    d.reindexSections();
    flushIfAuto();
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    const Doc::Section* found = doc_->findSection(Ansi(section));
    if (!found) return;
    const Ansi ansiKey(key);
    const std::string_view k = trim(ansiKey);
    const Line* l = found->find(k, foldHash(k));
    if (!l) return;
    const auto si = found - doc_->sections.data();
    const auto li = l - found->lines.data();
    Doc& d = doc();
    Doc::Section& s = d.sections[static_cast<std::size_t>(si)];
    s.lines.erase(s.lines.begin() + li);
    s.indexed = false;
    flushIfAuto();
}

void IniFile::clear() {
    const bool namesOnly = doc_->namesOnly;
    if (writeThrough_) *doc_ = Doc{};
    else doc_ = std::make_shared<Doc>();
    doc_->namesOnly = namesOnly;
    flushIfAuto();
}

void IniFile::keepSectionNamesOnly() { doc().namesOnly = true; }

namespace {

// Appends the document's text to a sink: lines end with CR LF; junk lines with
// LF alone, so that a written file reads back the same (their 06 bytes must not
// be taken for a trailer marker followed by CR).
template <class Sink>
void emitDocument(const std::vector<Line>& preamble, const auto& sections, Sink& sink) {
    auto put = [&sink](const Line& l) {
        sink.append(l.p, l.len);
        if (!l.junk) sink.append("\r\n", 2);
        else sink.append("\n", 1);
    };
    for (const auto& l : preamble) put(l);
    for (const auto& s : sections) {
        sink.append(s.header.data(), s.header.size());
        sink.append("\r\n", 2);
        for (const auto& l : s.lines) put(l);
    }
}

} // namespace

std::string IniFile::toBytes() const {
    std::size_t size = 0;
    for (const auto& l : doc_->preamble) size += l.len + 2;
    for (const auto& s : doc_->sections) {
        size += s.header.size() + 2;
        for (const auto& l : s.lines) size += l.len + 2;
    }
    std::string out;
    out.reserve(size);
    emitDocument(doc_->preamble, doc_->sections, out);
    return out;
}

void IniFile::writeBytes(const std::function<void(std::string_view)>& out) const {
    // Lines are copied into a plain buffer (the line end without a call), handed on
    // when full.
    constexpr std::size_t kPiece = 64 * 1024;
    struct Chunks {
        const std::function<void(std::string_view)>& out;
        std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kPiece);
        std::size_t used = 0;
        void append(const char* p, std::size_t n) {
            if (n == 0) return;  // an empty view may carry no pointer
            if (used + n > kPiece) {
                flush();
                if (n > kPiece) {
                    out({p, n});
                    return;
                }
            }
            std::memcpy(buffer.get() + used, p, n);
            used += n;
        }
        void flush() {
            if (used != 0) out({buffer.get(), used});
            used = 0;
        }
    } sink{out};
    emitDocument(doc_->preamble, doc_->sections, sink);
    sink.flush();
}

void IniFile::updateFile() const {
    if (writeThrough_) {
        // The scope's owner writes the document; once the scope is gone, this object
        // writes its own file again.
        std::lock_guard g(registry().lock);
        const auto it = registry().documents.find(path_);
        if (it != registry().documents.end() && it->second.owner->doc_ == doc_) return;
    }
    if (path_.empty()) throw FileError("Cannot write an ini file without a file name");
    writeFileAtomic(path_, toBytes());
}

void IniFile::updateFileIfChanged(std::string_view vorher) const {
    std::error_code ec;
    if (toBytes() == vorher && !path_.empty() && std::filesystem::is_regular_file(path_, ec)) return;
    updateFile();
}

} // namespace platform
