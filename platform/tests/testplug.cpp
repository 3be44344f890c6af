// A throwaway module plug-in: globals of the same names in every copy.
#include "platform/boundary.h"
#include "platform/winmsg.h"

#include <cstdint>

extern void* __dso_handle;

int gZaehler = 0;

struct Treffer {
    static inline int anzahl = 0;  // an inline static: unique per process unless -fno-gnu-unique
};

KIVO_EXPORT std::uint16_t GetModulID() {
    return static_cast<std::uint16_t>(TESTPLUG_ID * 1000 + ++gZaehler);
}

KIVO_EXPORT void ModuleLoaded() { ++Treffer::anzahl; }

#ifdef TESTPLUG_BEDARF
int TestplugBedarf();

// The count of the library it needs.
KIVO_EXPORT std::int32_t GetIECInfo(std::int32_t, std::int32_t) { return TestplugBedarf(); }
#else
KIVO_EXPORT std::int32_t GetIECInfo(std::int32_t, std::int32_t) {
    return Treffer::anzahl * 0x10000 + KivoRegisterMessage("KIVO_DLL_OWNER");
}
#endif

KIVO_EXPORT void* GetInstanzHandle() { return &__dso_handle; }

// Not in the export list: must stay hidden.
KIVO_EXPORT std::int32_t NichtExportiert() { return 42; }
