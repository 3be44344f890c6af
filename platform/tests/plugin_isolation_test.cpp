/*
 * Loads small test plug-ins at run time through DynLib and calls their exports through typed
 * function pointers, to check what is private to a library and what the process shares. The
 * plug-ins count calls in their own globals, so a returned number shows whether a library kept its
 * data or was mapped afresh. Counts that start at 1 rely on earlier tests having released the same
 * plug-in at the end of their scope.
 */
#include "platform/dynlib.h"
#include "platform/paths.h"
#include "platform/winmsg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using GetModulIDFn = std::uint16_t (*)();
using ModuleLoadedFn = void (*)();
using GetIECInfoFn = std::int32_t (*)(std::int32_t, std::int32_t);
using HandleFn = void* (*)();

std::string pluginPath(int id) {
    return platform::joinPath(KIVO_TEST_PLUGIN_DIR, "testplug_" + std::to_string(id) + ".so");
}

TEST(PluginIsolation, GlobalsOfTwoPluginsDoNotMix) {
    platform::DynLib a(pluginPath(1)), b(pluginPath(2));
    ASSERT_TRUE(a.isLoaded()) << a.error();
    ASSERT_TRUE(b.isLoaded()) << b.error();
    auto idA = a.function<GetModulIDFn>("GetModulID");
    auto idB = b.function<GetModulIDFn>("GetModulID");
    ASSERT_TRUE(idA && idB);
    // GetModulID gives the plug-in's id times 1000 plus its count of calls: 1 * 1000 + 1 for the
    // first call here.
    EXPECT_EQ(idA(), 1001);
    EXPECT_EQ(idA(), 1002);
    EXPECT_EQ(idB(), 2001);  // its own counter, not the one of plug-in 1
    EXPECT_EQ(idA(), 1003);

    // Inline statics stay per library too.
    a.function<ModuleLoadedFn>("ModuleLoaded")();
    a.function<ModuleLoadedFn>("ModuleLoaded")();
    // The upper half holds the ModuleLoaded count, the lower half the message id: 2 * 0x10000 +
    // id. The id fits 16 bits, so it never carries into the count.
    const auto iecA = a.function<GetIECInfoFn>("GetIECInfo")(0, 0);
    const auto iecB = b.function<GetIECInfoFn>("GetIECInfo")(0, 0);
    EXPECT_EQ(iecA >> 16, 2);
    EXPECT_EQ(iecB >> 16, 0);
    // The message registry is one per process, shared by both.
    EXPECT_EQ(iecA & 0xFFFF, KivoRegisterMessage("KIVO_DLL_OWNER"));
    EXPECT_EQ(iecB & 0xFFFF, KivoRegisterMessage("KIVO_DLL_OWNER"));

    auto hA = a.function<HandleFn>("GetInstanzHandle")();
    auto hB = b.function<HandleFn>("GetInstanzHandle")();
    EXPECT_NE(hA, nullptr);
    // The handle is the address of a variable within each library, so two libraries loaded
    // together cannot give the same one.
    EXPECT_NE(hA, hB);
}

TEST(PluginIsolation, OnlyBoundaryNamesAreExported) {
    platform::DynLib a(pluginPath(1));
    ASSERT_TRUE(a.isLoaded()) << a.error();
    // The source marks this function KIVO_EXPORT like the others; being left out of the export
    // list is what hides it.
    EXPECT_EQ(a.symbol("NichtExportiert"), nullptr);
    EXPECT_EQ(a.symbol("gZaehler"), nullptr);
    // Shows that the lookup works at all, so the two nulls above mean hidden names.
    EXPECT_NE(a.symbol("GetModulID"), nullptr);
}

TEST(PluginIsolation, UnloadUnmapsAndReloadStartsFresh) {
    const std::string path = pluginPath(1);
    {
        platform::DynLib a(path);
        ASSERT_TRUE(a.isLoaded()) << a.error();
        a.function<ModuleLoadedFn>("ModuleLoaded")();
        EXPECT_EQ(a.function<GetModulIDFn>("GetModulID")(), 1001);
        EXPECT_EQ(a.function<GetModulIDFn>("GetModulID")(), 1002);
        EXPECT_TRUE(platform::DynLib::isMapped(path));
    }
    EXPECT_FALSE(platform::DynLib::isMapped(path));
    platform::DynLib again(path);
    ASSERT_TRUE(again.isLoaded());
    // Had the old data survived, this third call would give 1003.
    EXPECT_EQ(again.function<GetModulIDFn>("GetModulID")(), 1001);
    EXPECT_EQ(again.function<GetIECInfoFn>("GetIECInfo")(0, 0) >> 16, 0);
}

// What a plug-in brought along stays loaded when it unloads: the reload starts the
// plug-in fresh and finds the library it needs as it was.
TEST(PluginIsolation, WhatAPluginNeedsStaysLoaded) {
    const std::string path = pluginPath(3);
    const std::string bedarf = platform::joinPath(KIVO_TEST_PLUGIN_DIR, "testplug_bedarf.so");
    // Holds only until plug-in 3 is first loaded in this process, because the library then stays
    // mapped.
    ASSERT_FALSE(platform::DynLib::isMapped(bedarf));
    {
        platform::DynLib a(path);
        ASSERT_TRUE(a.isLoaded()) << a.error();
        EXPECT_TRUE(platform::DynLib::isMapped(bedarf));
        EXPECT_EQ(a.function<GetModulIDFn>("GetModulID")(), 3001);
        EXPECT_EQ(a.function<GetIECInfoFn>("GetIECInfo")(0, 0), 1);
    }
    EXPECT_FALSE(platform::DynLib::isMapped(path));
    EXPECT_TRUE(platform::DynLib::isMapped(bedarf));
    platform::DynLib again(path);
    ASSERT_TRUE(again.isLoaded());
    EXPECT_EQ(again.function<GetModulIDFn>("GetModulID")(), 3001);
    // The count lives in the needed library, which was not unloaded: the second call gives 2,
    // while the plug-in's own count above began again at 3001.
    EXPECT_EQ(again.function<GetIECInfoFn>("GetIECInfo")(0, 0), 2);
}

// A hold keeps every loaded library but the excepted ones: those unload and load
// fresh, the others stay mapped until the hold ends.
TEST(PluginIsolation, HoldKeepsAllButTheExceptedLoaded) {
    const std::string pfadA = pluginPath(1), pfadB = pluginPath(2);
    {
        auto a = std::make_unique<platform::DynLib>(pfadA);
        auto b = std::make_unique<platform::DynLib>(pfadB);
        ASSERT_TRUE(a->isLoaded() && b->isLoaded());
        EXPECT_EQ(a->function<GetModulIDFn>("GetModulID")(), 1001);
        // Must be taken while both are loaded and before the resets, or plug-in 2 would unload
        // with its DynLib.
        const platform::LoadedLibrariesHold halten({a.get()});
        a.reset();
        b.reset();
        EXPECT_FALSE(platform::DynLib::isMapped(pfadA));
        EXPECT_TRUE(platform::DynLib::isMapped(pfadB));
        platform::DynLib neu(pfadA);
        EXPECT_EQ(neu.function<GetModulIDFn>("GetModulID")(), 1001);
    }
    // Leaving the scope destroyed the hold, the last thing that kept plug-in 2 mapped.
    EXPECT_FALSE(platform::DynLib::isMapped(pfadB));
}

TEST(PluginIsolation, MissingLibraryReportsError) {
    platform::DynLib x("/nonexistent/nothing.so");
    EXPECT_FALSE(x.isLoaded());
    EXPECT_FALSE(x.error().empty());
    // A lookup on a library that failed to load gives null.
    EXPECT_EQ(x.symbol("GetModulID"), nullptr);
}

} // namespace
