#pragma once
// The choice of a slot's board type.

#include "plugins/basis/fdlg_auswahl.h"

namespace basis {

class TFmKarteEinstellen : public TFmAuswahl {
public:
    explicit TFmKarteEinstellen(QWidget* parent = nullptr);
    QListWidget* cLKarte;
};

} // namespace basis
