#pragma once
// The group dialog: name, whether a trigger register makes the device fetch
// the group, and that register's DB or slave id, number and type, checked
// while typing against the channel's values and base widths.

#include "plugins/linkmod/fdlg_teile.h"

#include <functional>
#include <string>

namespace linkmod {

struct TLinkEdition;

class TFmNeueGruppe : public TFmRegisterDialog {
public:
    using TSuche = std::function<TKonflikt(int DB, int Nr, int Typ)>;

    // The register types offered are those of the edition.
    explicit TFmNeueGruppe(const TLinkEdition& Edition, QWidget* parent = nullptr);

    void NeuVorbereiten(int Protokoll, bool Master);
    void BearbeitenVorbereiten(int Protokoll, bool Master, int Registertyp, const std::string& RegisterNr,
                               const std::string& DB, const std::string& Name, bool TriggerAn);
    void TriggerBoxClick();
    void WertChange();

    TSuche UeberlappungSuchen;

    QLabel* lblTriggerbox;
    kit::TModernSpeedBtn* TriggerBox;

private:
    const TLinkEdition& edition_;
};

} // namespace linkmod
