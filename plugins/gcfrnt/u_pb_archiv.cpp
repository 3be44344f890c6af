#include "plugins/gcfrnt/u_pb_archiv.h"

#include "plugins/gcfrnt/u_po_datensaetze.h"

#include "framework/uimportpara.h"
#include "framework/urefparameter.h"

namespace gcfrnt {

TPB_Archiv::TPB_Archiv() : TGcBlock("ARCHIV", Text(64), 0) {
    for (char s : {'A', 'B'})
        for (std::size_t g = 0; g < ArchivGruppen; ++g) {
            const bool logbuch = g + 1 == ArchivGruppen;
            // Captions 65-73 and 83 for stream A, 74-82 and 84 for stream B.
            const int text = logbuch ? (s == 'A' ? 83 : 84) : (s == 'A' ? 65 : 74) + static_cast<int>(g);
            const std::string gruppe = std::string(ArchivGruppenNamen[g]) + "_" + s;
            auto* p = Neu<fw::TParameter>(Name + "." + (logbuch ? "Name" : "") + gruppe, Text(text),
                                          fw::BearbeitungEdit, "Archiv", "Name" + gruppe, "Inhalt");
            Kinder.push_back(p);
            fw::TExportwert* x = Export(Text(text), "Archiv", "Exp" + gruppe, 7);
            x->Kriterien.SetKriterium("Art", "1");
            x->SetBezeichnungsParameter(p, "");
        }
}

TPB_Meldungen::TPB_Meldungen() : TGcBlock("MELDUNGEN", Text(91), 0) {
    for (int n = 1; n <= 11; ++n) {
        const std::string nr = std::to_string(n);
        auto* p = Neu<fw::TImportParameter>(Name + ".IMP_MELDUNG" + nr, fw::TextFormatiert(92, {n}), "Meldungen",
                                            "ImpMeldung" + nr, "Inhalt");
        p->MoeglicheInhalte = {"Datentyp=4"};
        Kinder.push_back(p);
    }
}

TPB_DSfG::TPB_DSfG() : TGcBlock("DSFG_REFERENZEN", Text(61), 0) {
    for (auto [schluessel, text, item] : {std::tuple{"INSTANZ_REF_A", 62, "InstanzRefA"},
                                         std::tuple{"INSTANZ_REF_B", 63, "InstanzRefB"},
                                         std::tuple{"INSTANZ_REF_FREMD", 88, "InstanzRefFremd"}}) {
        auto* p = Neu<fw::TRefParameter>(Name + "." + schluessel, Text(text), "DSfG", item, "Inhalt");
        p->SetSichtbar(false);
        Kinder.push_back(p);
    }
}

bool TPB_DSfG::GetSichtbar() { return false; }

} // namespace gcfrnt
