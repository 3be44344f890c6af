/*
 * Sets up the shared name-and-kind dialog with three conversion kinds.
 */
#include "plugins/linkmod/fdlg_neueumsetzung.h"

namespace linkmod {

TFmNeueUmsetzung::TFmNeueUmsetzung(QWidget* parent) : TFmNameArt(479, 236, 130, 131, 132, {133, 134, 135}, parent) {}

} // namespace linkmod
