#pragma once
// The job blocks of the DSfG representation: external query jobs (standard
// queries) and external settings jobs.

#include "plugins/dsfg/u_pb_sammlung.h"

namespace dsfg {

// .BEZEICHNUNG, .GESPERRT (invisible) and .DEL_ANFRAGE of a job.
class TPB_Job : public TPB_Nummeriert {
protected:
    TPB_Job(const std::string& Stamm, int Nummer, const TBlockTexte& Texte, std::int32_t Bedeutung, int Hilfe,
            const TDSfGEdition& Edition, std::span<const TExportZeile> Exporte);
};

class TPB_GruppeExtern : public TPB_Job {
public:
    TPB_GruppeExtern(int Nummer, const TDSfGEdition& Edition);
};

class TPB_EinstellExtern : public TPB_Job {
public:
    TPB_EinstellExtern(int Nummer, const TDSfGEdition& Edition);
};

} // namespace dsfg
