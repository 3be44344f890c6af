/*
 * Passes fixed measures to TFmAuswahl and makes cLKanal alias its Liste.
 */
#include "plugins/basis/fdlg_kanaleinstellen.h"

namespace basis {

TFmKanalEinstellen::TFmKanalEinstellen(QWidget* parent)
    : TFmAuswahl({358, 186, 241, 267, 1, 2, "cLKanal"}, parent), cLKanal(Liste) {}

} // namespace basis
