#pragma once
// The job blocks of the DSfG representation: external query jobs (standard
// queries) and external settings jobs.

#include "plugins/dsfg/u_pb_sammlung.h"

namespace dsfg {

// .BEZEICHNUNG, .GESPERRT (invisible) and .DEL_ANFRAGE of a job.
class TPB_Job : public TPB_Nummeriert {
protected:
    TPB_Job(const std::string& Stamm, int Nummer, const TBlockTexte& Texte, std::int32_t Bedeutung, int Hilfe);
};

class TPB_GruppeExtern : public TPB_Job {
public:
    explicit TPB_GruppeExtern(int Nummer);
};

class TPB_EinstellExtern : public TPB_Job {
public:
    explicit TPB_EinstellExtern(int Nummer);
};

} // namespace dsfg
