#pragma once
// The period lists of the archive groups (interval list) and of the drag
// pointers (reset list): one bit each, with composed texts.
#include "framework/uparaaufzaehl.h"

namespace supvmod {

// Interval list of the archives; with Ruecksetzen the reset list, which also
// has 4 seconds and 4 minutes.
void PeriodenFuellen(fw::TAufzaehlParameter& Parameter, bool Ruecksetzen);

} // namespace supvmod
