#pragma once
// The value dialog: name, kind, DB or slave id, register number and register
// type of a new or an edited import or export value, checked while typing.

#include "plugins/linkmod/fdlg_teile.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace kit {
class TModernGroupBox;
} // namespace kit

namespace linkmod {

struct TLinkEdition;

class TFmNeuerWert : public TFmRegisterDialog {
public:
    // The kind word and caption of the block a value at (DB, register, type) collides with.
    using TSuche = std::function<std::optional<std::pair<std::string, std::string>>(int DB, int Nr, int Typ)>;

    // The register types offered are those of the edition.
    explicit TFmNeuerWert(const TLinkEdition& Edition, QWidget* parent = nullptr);

    void NeuVorbereiten(int Protokoll, bool Master);
    void BearbeitenVorbereiten(int Protokoll, bool Master, int Registertyp, const std::string& RegisterNr,
                               const std::string& DB, const std::string& Name, int Art);
    void cTypClick();
    void WertChange();
    // The pressed kind: 0 to 2, else 3.
    int Art() const;

    TSuche UeberlappungSuchen;

    kit::TModernGroupBox* cTyp;
    kit::TModernSpeedBtn* optTyp[4];

private:
    const TLinkEdition& edition_;
};

} // namespace linkmod
