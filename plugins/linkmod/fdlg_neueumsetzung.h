#pragma once
// "Neue Umsetzung anlegen": the name and one of the three conversion kinds.

#include "plugins/linkmod/fdlg_teile.h"

namespace linkmod {

class TFmNeueUmsetzung : public TFmNameArt {
public:
    explicit TFmNeueUmsetzung(QWidget* parent = nullptr);
};

} // namespace linkmod
