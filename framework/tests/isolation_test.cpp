/*
 * Loads two copies of a plug-in library and checks that each keeps its own globals and instance
 * handle, and that a library which was unloaded starts afresh. The plug-ins are reached through
 * exported functions looked up by name, and text crosses that boundary as short strings in
 * 256-byte buffers. A FakeHost in the test process records the owner question of each plug-in, so
 * the handles can be compared.
 */
#include "framework/testing/fakehost.h"
#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

using LandSpecSetzenFn = void (*)(const std::uint8_t*);
using LandSpecFn = void (*)(std::uint8_t*);
using HandleFn = void* (*)();
using FrageFn = std::int32_t (*)(std::int32_t, std::int32_t);

std::string plugin(int id) {
    return platform::joinPath(KIVO_TEST_PLUGIN_DIR, "fwplug_" + std::to_string(id) + ".so");
}

// A short string is one length byte plus at most 255 characters, hence the 256 bytes.
std::string landSpec(platform::DynLib& lib) {
    std::uint8_t puffer[256] = {};
    lib.function<LandSpecFn>("GetLandSpec")(puffer);
    return platform::fromShortString(puffer);
}

TEST(FrameworkIsolation, EveryPlugInHasItsOwnGlobalsAndHandle) {
    platform::DynLib a(plugin(1)), b(plugin(2));
    ASSERT_TRUE(a.isLoaded()) << a.error();
    ASSERT_TRUE(b.isLoaded()) << b.error();

    std::uint8_t ch[256];
    platform::toShortString(ch, "CH");
    a.function<LandSpecSetzenFn>("LandSpecBekanntgeben")(ch);
    EXPECT_EQ(landSpec(a), "CH");
    EXPECT_EQ(landSpec(b), "");

    // The owner question carries the asking library's own handle.
    fakehost::FakeHost host;
    // The call order matters below: the first recorded question belongs to a, the second to b.
    EXPECT_EQ(a.function<FrageFn>("GetIECInfo")(0, 0), 1);
    EXPECT_EQ(b.function<FrageFn>("GetIECInfo")(0, 0), 1);
    const auto fragen = host.nachrichten("KIVO_DLL_OWNER");
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].lParam, reinterpret_cast<std::intptr_t>(a.function<HandleFn>("GetInstanzHandle")()));
    EXPECT_EQ(fragen[1].lParam, reinterpret_cast<std::intptr_t>(b.function<HandleFn>("GetInstanzHandle")()));
    EXPECT_NE(fragen[0].lParam, fragen[1].lParam);
}

TEST(FrameworkIsolation, AReloadedPlugInStartsWithFreshGlobals) {
    const std::string pfad = plugin(1);
    {
        platform::DynLib a(pfad);
        ASSERT_TRUE(a.isLoaded()) << a.error();
        std::uint8_t ch[256];
        platform::toShortString(ch, "AT");
        a.function<LandSpecSetzenFn>("LandSpecBekanntgeben")(ch);
        EXPECT_EQ(landSpec(a), "AT");
    }
    // Leaving the block must really unmap the library; if it stayed mapped, the reload would get
    // the old globals back.
    EXPECT_FALSE(platform::DynLib::isMapped(pfad));
    platform::DynLib wieder(pfad);
    ASSERT_TRUE(wieder.isLoaded()) << wieder.error();
    EXPECT_EQ(landSpec(wieder), "");
}

} // namespace
