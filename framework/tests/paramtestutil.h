#pragma once
// Set-up of the item and object tests: fresh globals and id maps, no module
// object, and small helpers for ini files and byte images in memory.

#include "framework/uSection.h"
#include "framework/umemstream.h"
#include "framework/uidverwaltung.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"
#include "platform/inifile.h"
#include "testutil.h"

#include <cstdint>
#include <string>
#include <vector>

class FrameworkParamTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fw::IdVerwaltungZuruecksetzen();
        fw::ModulBezug() = {};
    }
    void TearDown() override {
        fw::ModulBezug() = {};
        FrameworkTest::TearDown();
    }
};

// An object whose children a test sets.
struct TestObjekt : fw::TParamObjekt {
    TestObjekt(std::string_view name, fw::Word bedeutung, fw::TParamKinder kinder = {})
        : TParamObjekt(name, bedeutung), kinder(std::move(kinder)) {}
    fw::TParamKinder GetKinder() override { return kinder; }
    fw::TParamKinder kinder;
};

// An ini file in memory named name (only the name matters to the readers).
inline platform::IniFile iniAus(const std::string& text, const std::string& name = "test.kvp") {
    return platform::IniFile::fromBytes(text, name);
}

using Bytes = std::vector<std::uint8_t>;

inline Bytes hexBytes(const std::string& hex) {
    Bytes b;
    std::string ziffern;
    for (char c : hex)
        if (c != ' ') ziffern += c;
    for (std::size_t i = 0; i + 1 < ziffern.size(); i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoi(ziffern.substr(i, 2), nullptr, 16)));
    return b;
}

inline std::string hexText(const Bytes& b) {
    static const char* z = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i) s += ' ';
        s += z[b[i] >> 4];
        s += z[b[i] & 15];
    }
    return s;
}

// The binary (or online) form of an item.
inline Bytes itemBytes(const fw::TParamItem& item, bool online = false) {
    Bytes b(static_cast<std::size_t>(item.GetBinaerLaenge(online)));
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    item.SchreibeBinaer(s, online);
    EXPECT_EQ(s.GetPosition(), static_cast<std::int64_t>(b.size()));
    return b;
}

inline Bytes objektBytes(fw::TParamObjekt& o) {
    Bytes b(static_cast<std::size_t>(o.GetBinaerLaenge()));
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    o.SchreibeBinaer(s);
    EXPECT_EQ(s.GetPosition(), static_cast<std::int64_t>(b.size()));
    return b;
}

// Reads bytes into an item; answers LeseBinaer and reports the bytes consumed.
inline bool itemLesen(fw::TParamItem& item, Bytes b, bool online = false, std::int64_t* gelesen = nullptr) {
    fw::TKivoMemoryStream s(b.data(), static_cast<std::int64_t>(b.size()));
    const bool ok = item.LeseBinaer(s, online);
    if (gelesen) *gelesen = s.GetPosition();
    return ok;
}

// Reads an item from the keys of one section.
inline bool itemAusIni(fw::TParamItem& item, const std::string& zeilen, int modus,
                       const std::string& name = "test.kvp") {
    const auto ini = iniAus("[S]\r\n" + zeilen, name);
    return item.LeseIniSektion("S", ini, modus);
}

// The "key=value" lines an item writes into an empty section.
inline std::vector<std::string> itemIniZeilen(const fw::TParamItem& item, int modus) {
    auto ini = platform::IniFile::emptyOn("x.kvp");
    item.SchreibeIni("S", ini, modus);
    return ini.sectionLines("S");
}
