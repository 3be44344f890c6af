#include "inifile.h"

#include "ansi.h"
#include "fileio.h"


namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A line holding control characters other than tab is binary junk (an old CRC
// trailer left inside the text), never a key or a section.
bool isJunk(std::string_view s) {
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t') return true;
    }
    return false;
}

bool isTrailerAt(std::string_view bytes) {
    const auto n = bytes.size();
    return n >= 6 && static_cast<unsigned char>(bytes[n - 6]) == 0x06 &&
           static_cast<unsigned char>(bytes[n - 5]) == 0x0D;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::string bytes;
    if (readFileIfExists(path_, bytes)) parse(bytes);
}

IniFile IniFile::emptyOn(std::string path) {
    IniFile f;
    f.path_ = std::move(path);
    return f;
}

IniFile IniFile::fromBytes(std::string_view bytes, std::string path) {
    IniFile f;
    f.path_ = std::move(path);
    f.parse(bytes);
    return f;
}

IniFile::Line IniFile::makeLine(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view t = line.text;
    if (isJunk(t)) return line;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return line;
    std::size_t b = 0;
    while (b < eq && isBlank(t[b])) ++b;
    if (t[b] == ';') return line;  // comment
    std::size_t e = eq;
    while (e > b && isBlank(t[e - 1])) --e;
    if (e == b) return line;  // no key name
    line.keyPos = b;
    line.keyLen = e - b;
    line.valuePos = eq + 1;
    return line;
}

void IniFile::Section::reindex() {
    keyIndex.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isKey()) keyIndex.try_emplace(ansiUpper(lines[i].key()), i);
}

const IniFile::Line* IniFile::Section::find(std::string_view upperKey) const {
    const auto it = keyIndex.find(std::string(upperKey));
    return it == keyIndex.end() ? nullptr : &lines[it->second];
}

void IniFile::parse(std::string_view bytes) {
    preamble_.clear();
    sections_.clear();
    sectionIndex_.clear();
    if (isTrailerAt(bytes)) bytes.remove_suffix(6);

    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        std::string_view raw = bytes.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\x06' && end + 4 < bytes.size() && bytes[end] == '\r') {
            // An old 06 0D + CRC trailer inside the text: its four CRC bytes may hold
            // line ends, so they stay with the marker as one junk line.
            end += 5;
            raw = bytes.substr(pos, end - pos);
        }
        pos = end;
        if (pos < bytes.size()) {
            if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') pos += 2;
            else pos += 1;
        }
        const std::string_view t = trim(raw);
        if (!isJunk(raw) && t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            Section s;
            s.name = std::string(trim(t.substr(1, t.size() - 2)));
            s.header = std::string(raw);
            sections_.push_back(std::move(s));
            current = &sections_.back();
            sectionIndex_.try_emplace(ansiUpper(current->name), sections_.size() - 1);
            continue;
        }
        if (!current) {
            preamble_.emplace_back(raw);
            continue;
        }
        current->lines.push_back(makeLine(std::string(raw)));
        if (current->lines.back().isKey())
            current->keyIndex.try_emplace(ansiUpper(current->lines.back().key()),
                                          current->lines.size() - 1);
    }
}

const IniFile::Section* IniFile::findSection(std::string_view rawName) const {
    const auto it = sectionIndex_.find(ansiUpper(trim(rawName)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section* IniFile::findSection(std::string_view rawName) {
    const auto it = sectionIndex_.find(ansiUpper(trim(rawName)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

void IniFile::reindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.try_emplace(ansiUpper(sections_[i].name), i);
}

IniFile::Section& IniFile::sectionForWrite(std::string_view rawName) {
    if (Section* s = findSection(rawName)) return *s;
    // Sections are separated by a blank line, as the files are written.
    if (!sections_.empty()) {
        auto& prev = sections_.back().lines;
        if (prev.empty() || !trim(prev.back().text).empty()) prev.push_back(Line{});
    } else if (!preamble_.empty() && !trim(preamble_.back()).empty()) {
        preamble_.emplace_back();
    }
    Section s;
    s.name = std::string(trim(rawName));
    s.header = "[" + s.name + "]";
    s.lines.push_back(Line{});
    sections_.push_back(std::move(s));
    sectionIndex_.try_emplace(ansiUpper(sections_.back().name), sections_.size() - 1);
    return sections_.back();
}

bool IniFile::sectionExists(std::string_view section) const {
    return findSection(utf8ToAnsi(section)) != nullptr;
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    std::string v;
    return readRaw(utf8ToAnsi(section), utf8ToAnsi(key), v);
}

bool IniFile::readRaw(std::string_view section, std::string_view key, std::string& value) const {
    const Section* s = findSection(section);
    if (!s) return false;
    const Line* l = s->find(ansiUpper(trim(key)));
    if (!l) return false;
    value = std::string(l->value());
    return true;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    std::string v;
    if (!readRaw(utf8ToAnsi(section), utf8ToAnsi(key), v)) return std::string(def);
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
    std::string v;
    if (!readRaw(utf8ToAnsi(section), utf8ToAnsi(key), v)) return def;
    std::int32_t out;
    return parseInteger(v, out) ? out : def;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const auto it = sectionIndex_.find(ansiUpper(sections_[i].name));
        if (it != sectionIndex_.end() && it->second == i) out.push_back(ansiToUtf8(sections_[i].name));
    }
    return out;
}

std::vector<std::string> IniFile::sectionKeys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = findSection(utf8ToAnsi(section)))
        for (const auto& l : s->lines)
            if (l.isKey()) out.push_back(ansiToUtf8(l.key()));
    return out;
}

std::vector<std::string> IniFile::sectionLines(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = findSection(utf8ToAnsi(section)))
        for (const auto& l : s->lines)
            if (l.isKey()) out.push_back(ansiToUtf8(l.text));
    return out;
}

std::vector<std::string> IniFile::sectionRawLines(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = findSection(utf8ToAnsi(section)))
        for (const auto& l : s->lines) {
            const std::string_view t = trim(l.text);
            if (!t.empty() && t.front() != ';' && !isJunk(l.text)) out.push_back(ansiToUtf8(l.text));
        }
    return out;
}

void IniFile::writeRaw(std::string_view section, std::string_view key, std::string_view value) {
    Section& s = sectionForWrite(section);
    const std::string_view k = trim(key);
    const std::string upper = ansiUpper(k);
    std::string text;
    text.reserve(k.size() + 1 + value.size());
    text.append(k).append("=").append(value);
    const auto it = s.keyIndex.find(upper);
    if (it != s.keyIndex.end()) {
        // Replaced in place, keeping the key as the file spells it.
        Line& l = s.lines[it->second];
        l.text = l.text.substr(0, l.valuePos) + std::string(value);
    } else {
        // Before the blank lines that end the section; only blank lines move, so
        // the indexes of all keys stay valid.
        std::size_t at = s.lines.size();
        while (at > 0 && trim(s.lines[at - 1].text).empty()) --at;
        s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), makeLine(std::move(text)));
        s.keyIndex.emplace(upper, at);
    }
    flushIfAuto();
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    writeRaw(utf8ToAnsi(section), utf8ToAnsi(key), utf8ToAnsi(value));
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
    const auto it = sectionIndex_.find(ansiUpper(trim(utf8ToAnsi(section))));
    if (it == sectionIndex_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    reindexSections();
    flushIfAuto();
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    Section* s = findSection(utf8ToAnsi(section));
    if (!s) return;
    const auto it = s->keyIndex.find(ansiUpper(trim(utf8ToAnsi(key))));
    if (it == s->keyIndex.end()) return;
    s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(it->second));
    s->reindex();
    flushIfAuto();
}

void IniFile::clear() {
    preamble_.clear();
    sections_.clear();
    sectionIndex_.clear();
    flushIfAuto();
}

std::string IniFile::toBytes() const {
    // Junk lines end with LF alone, so that a written file reads back the same:
    // their 06 bytes must not be taken for a trailer marker followed by CR.
    auto put = [](std::string& out, const std::string& text) {
        out.append(text).append(isJunk(text) ? "\n" : "\r\n");
    };
    std::size_t size = 0;
    for (const auto& l : preamble_) size += l.size() + 2;
    for (const auto& s : sections_) {
        size += s.header.size() + 2;
        for (const auto& l : s.lines) size += l.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const auto& l : preamble_) put(out, l);
    for (const auto& s : sections_) {
        out.append(s.header).append("\r\n");
        for (const auto& l : s.lines) put(out, l.text);
    }
    return out;
}

void IniFile::updateFile() const {
    if (path_.empty()) throw FileError("Cannot write an ini file without a file name");
    writeFileAtomic(path_, toBytes());
}

void IniFile::flushIfAuto() const {
    if (autoFlush_) updateFile();
}

} // namespace platform
