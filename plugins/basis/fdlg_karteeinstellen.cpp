/*
 * Passes fixed measures to TFmAuswahl and makes cLKarte alias its Liste.
 */
#include "plugins/basis/fdlg_karteeinstellen.h"

namespace basis {

TFmKarteEinstellen::TFmKarteEinstellen(QWidget* parent)
    : TFmAuswahl({334, 187, 225, 244, 5, 6, "cLKarte"}, parent), cLKarte(Liste) {}

} // namespace basis
