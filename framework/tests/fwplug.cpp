// A throwaway plug-in carrying its own framework, for the isolation test.
#include "framework/data.h"
#include "platform/ansi.h"
#include "platform/boundary.h"

KIVO_EXPORT void LandSpecBekanntgeben(boundary::ConstShortString landSpec) {
    fw::LandSpecBekanntgeben(platform::fromShortString(landSpec));
}

KIVO_EXPORT void GetLandSpec(boundary::ShortString out) { platform::toShortString(out, fw::GetLandSpec()); }

KIVO_EXPORT void* GetInstanzHandle() { return reinterpret_cast<void*>(fw::InstanzHandle()); }

// Here: asks the host the owner question and answers whether it said yes.
KIVO_EXPORT boundary::Integer GetIECInfo(boundary::Integer, boundary::Integer) {
    return fw::DllBesitzerFragen(fw::HostFensterSuchen()) ? 1 : 0;
}
