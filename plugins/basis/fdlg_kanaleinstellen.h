#pragma once
// The choice of a channel's kind.

#include "plugins/basis/fdlg_auswahl.h"

namespace basis {

class TFmKanalEinstellen : public TFmAuswahl {
public:
    explicit TFmKanalEinstellen(QWidget* parent = nullptr);
    QListWidget* cLKanal;
};

} // namespace basis
