#pragma once
// The fixed gas-quality values of the SGERG-88 method (object "SGerg88").
#include "plugins/legalconv/u_tabellenblock.h"

namespace legalconv {

class TPB_Gasbeschaffenheit : public TTabellenBlock {
public:
    TPB_Gasbeschaffenheit(const TLegalconvEdition& Edition, const std::string& Eltern);
};

} // namespace legalconv
