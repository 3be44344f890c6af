/*
 * Expands one export list twice, first into function pointer fields and then into lookups by name,
 * so the two cannot drift apart. The constructor fills the pointers; the methods below call
 * through them, passing UTF-8 strings in and out through stack buffers for short strings and heap
 * buffers for lists. They test no pointer themselves, so they count on a plug-in that loaded and
 * bound completely.
 */
#pragma once
// Loads a module plug-in the way the host does (dlopen, RTLD_LOCAL) and binds
// all 85 exports, with small helpers for short strings and the two-call lists.

#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/exports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

struct TPlugin {
    platform::DynLib Lib;
// Field and type share the export's name, so the type has to stay qualified as boundary::fn::name.
// The null start value holds until the binding step.
#define KIVO_FN_FIELD(ord, name, req, ret, params) boundary::fn::name name = nullptr;
    KIVO_PLUGIN_EXPORTS(KIVO_FN_FIELD)
#undef KIVO_FN_FIELD

    // Loads <KIVO_TEST_PLUGIN_DIR>/<name>.so; every export must be there.
    explicit TPlugin(const std::string& name) {
        const std::string pfad = std::string(KIVO_TEST_PLUGIN_DIR) + "/" + name + ".so";
        // ADD_FAILURE records a failure without throwing, so the constructor returns normally here
        // and the export pointers stay null.
        if (!Lib.open(pfad)) {
            ADD_FAILURE() << Lib.error();
            return;
        }
// A missing export does not stop the binding, so one run reports all the missing names.
#define KIVO_FN_BIND(ord, name, req, ret, params)                  \
    name = Lib.function<boundary::fn::name>(#name);                \
    if (!name) ADD_FAILURE() << "missing export " #name;
        KIVO_PLUGIN_EXPORTS(KIVO_FN_BIND)
#undef KIVO_FN_BIND
    }

    // Short strings as UTF-8.
    struct Kurz {
        std::uint8_t b[256];
        // If an export writes nothing, the length byte stays 0xAA, so the result reads as 170
        // filler characters and cannot pass for an empty string.
        Kurz() { std::memset(b, 0xAA, sizeof b); }
        explicit Kurz(const std::string& utf8) { platform::toShortString(b, utf8); }
        std::string text() const { return platform::fromShortString(b); }
    };

    // A list fetched by its length call and its fill call; checks that the fill
    // call wrote exactly the announced length plus its zero and nothing beyond.
    template <class L, class F>
    static std::string liste(L laenge, F fuellen) {
        const long n = static_cast<long>(laenge());
        EXPECT_GE(n, 0);
        // For n = 5 the buffer has 21 bytes: index 5 must become zero and 6 to 20 must keep the
        // filler. The filler is not zero, so a forgotten terminator shows up too.
        std::vector<char> puffer(static_cast<std::size_t>(n) + 16, '\x55');
        fuellen(puffer.data());
        EXPECT_EQ(puffer[static_cast<std::size_t>(n)], '\0') << "the text is not " << n << " bytes long";
        for (std::size_t i = static_cast<std::size_t>(n) + 1; i < puffer.size(); ++i)
            EXPECT_EQ(puffer[i], '\x55') << "written beyond the announced length";
        // Takes n bytes rather than stopping at the first zero, so a zero inside the text stays
        // visible to the test.
        return platform::ansiToUtf8(std::string(puffer.data(), static_cast<std::size_t>(n)));
    }

    std::string ModulPListe() { return liste(GetLaengeModulPListe, GetModulPListe); }
    std::string BlockPListe(int pnr) {
        return liste([&] { return GetLaengePBlockPListe(pnr); }, [&](char* p) { GetPBlockPListe(pnr, p); });
    }
    std::string Moegliche(int pnr) {
        return liste([&] { return GetLaengeMoeglicheInhalte(pnr); }, [&](char* p) { GetMoeglicheInhalte(pnr, p); });
    }
    std::string Exports(const std::string& kriterien) {
        // The converted text must outlive both calls, as each lambda passes a pointer into it.
        const std::string k = platform::utf8ToAnsi(kriterien);
        return liste([&] { return GetLaengeExports(k.c_str()); }, [&](char* p) { GetExportWerte(k.c_str(), p); });
    }
    std::string Imports() { return liste(GetLaengeImportPListe, GetImportPListe); }
    std::string Referenzen() { return liste(GetLaengeParameterRef, GetParameterRef); }
    std::string EichListe() { return liste(GetLaengeEichPListe, GetEichPListe); }
    std::string SubListe(int id) {
        return liste([&] { return GetLaengeSubPListe(id); }, [&](char* p) { GetSubPListe(id, p); });
    }
    std::string ObjText() { return liste(GetLaengeObjText, GetModulObjText); }
    std::string Objekte() { return liste(GetLaengeModulPListeLaufzeit, GetModulPListeLaufzeit); }
    std::string ExportNummern() { return liste(GetLaengeModulPExportDPs, GetModulPExportDPs); }

    std::string Bezeichnung(int pnr, bool formatiert = false) {
        Kurz s;
        GetBezeichnung(pnr, formatiert, s.b);
        return s.text();
    }
    std::string Inhalt(int pnr) {
        Kurz s;
        GetInhalt(pnr, s.b);
        return s.text();
    }
    void Setzen(int pnr, const std::string& text) {
        Kurz s(text);
        SetInhalt(pnr, s.b);
    }
    std::string InhaltVonName(const std::string& name) {
        Kurz n(name), s;
        GetParamInhaltFromName(n.b, s.b);
        return s.text();
    }
    std::string BezeichnungVonName(const std::string& name, bool formatiert) {
        Kurz n(name), s;
        GetParamBezeichnungFromName(n.b, formatiert, s.b);
        return s.text();
    }
    std::string DPBezeichnung(int art, int id) {
        Kurz s;
        GetDPBezeichnung(art, id, s.b);
        return s.text();
    }
};
