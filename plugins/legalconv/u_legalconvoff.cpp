/*
 * Assembles the converter module from its data records and the parameter blocks shown for them,
 * and supplies the factory that the deliverables and the in-process tests use to make it. The
 * factory sets the framework profile, then the constructor creates the records and after them the
 * blocks, which also receive the edition.
 */
#include "plugins/legalconv/u_legalconvoff.h"

#include "plugins/legalconv/u_pb_archiv.h"
#include "plugins/legalconv/u_pb_druck.h"
#include "plugins/legalconv/u_pb_dsfg.h"
#include "plugins/legalconv/u_pb_gaszaehler.h"
#include "plugins/legalconv/u_pb_temp.h"
#include "plugins/legalconv/u_pb_umwertung.h"
#include "plugins/legalconv/u_po_archiv.h"
#include "plugins/legalconv/u_po_druck.h"
#include "plugins/legalconv/u_po_dsfg.h"
#include "plugins/legalconv/u_po_gz.h"
#include "plugins/legalconv/u_po_mu.h"
#include "plugins/legalconv/u_po_sgerg88.h"
#include "plugins/legalconv/u_po_temp.h"

#include "framework/uprofil.h"


namespace legalconv {

TLegalconvoffModul::TLegalconvoffModul(const TLegalconvEdition& Edition_) : TTeile(2) {
    Gaszaehler = std::make_unique<TPO_GZ>();
    Druck = std::make_unique<TPO_Druck>();
    Temperatur = std::make_unique<TPO_Temp>();
    SGerg88 = std::make_unique<TPO_SGerg88>();
    Mengenumwerter = std::make_unique<TPO_MU>();
    Archiv = std::make_unique<TPO_Archiv>();
    DSfG = std::make_unique<TPO_DSfG>();
    // The order of creation gives the P-numbers.
    BlockGaszaehler = std::make_unique<TPB_Gaszaehler>(Edition_);
    // Inserting or swapping a block here shifts the P-numbers of those that follow.
    BlockDruck = std::make_unique<TPB_Druck>(Edition_);
    BlockTemp = std::make_unique<TPB_Temp>(Edition_);
    BlockUmwertung = std::make_unique<TPB_Umwertung>(Edition_);
    BlockAllgemein = std::make_unique<TPB_Archiv>(Edition_);
    BlockDSfG = std::make_unique<TPB_DSfG>(Edition_);
}

TLegalconvoffModul::~TLegalconvoffModul() = default;

// Begins the section names of a saved parameter file, as in "L7_CV_Gaszaehler"; with another
// prefix, existing files would no longer match.
std::string TLegalconvoffModul::GetSektionsPrefix() { return "L7_CV"; }

std::string TLegalconvoffModul::GetModulBezeichnung() { return Text(61); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TLegalconvEdition& Edition_, const fw::TDeliverable&) {
    // Set before the module is constructed, so that its records and blocks are created under this
    // profile.
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TLegalconvoffModul>(Edition_);
}

} // namespace legalconv
