#pragma once
// The name dialog of a new record is the framework's.

#include "framework/fdlg_neu.h"

namespace gaszaehler {
using fw::TfrmDlgNeu;
} // namespace gaszaehler
