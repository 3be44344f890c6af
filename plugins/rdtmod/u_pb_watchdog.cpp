/*
 * Creates the three watchdog parameters, a telephone number, a call interval and a call duration,
 * and hands them out in that order. The block owns them and binds each to an item of the
 * "WATCHDOG" record.
 */
#include "plugins/rdtmod/u_pb_watchdog.h"

#include "plugins/rdtmod/u_texte.h"

#include "framework/ueinheitparameter.h"
#include "framework/uparaaufzaehl.h"

namespace rdtmod {

TPB_Watchdog::TPB_Watchdog() : fw::TParameterBlock("WATCHDOG", Text(42), fw::BearbeitungKeine) {
    kinder_.push_back(std::make_unique<fw::TParameter>(Name + ".TELEFONNR", Text(16), fw::BearbeitungEdit, "WATCHDOG",
                                                       "Telefonnr", "Inhalt"));
    auto abstand =
        std::make_unique<fw::TAufzaehlParameter>(Name + ".ANRUF_ABSTAND", Text(43), "WATCHDOG", "AnrufAbstand", "Inhalt");
    const int minuten[] = {0, 5, 10, 15, 20, 30, 60};
    // Values and texts run in parallel: 15 is at index 3 and gets text 48. A new interval needs a
    // text in the same place and a higher loop limit.
    for (int i = 0; i < 7; ++i) abstand->WertHinzufuegen(std::to_string(minuten[i]) + "=" + Text(45 + i));
    kinder_.push_back(std::move(abstand));
    kinder_.push_back(std::make_unique<fw::TEinheitParameter>(Name + ".ANRUF_DAUER", Text(44), 30, fw::BearbeitungEdit,
                                                              "WATCHDOG", "AnrufDauer", "Inhalt"));
    for (const auto& p : kinder_) p->HilfeKontext = 5;
}

TPB_Watchdog::~TPB_Watchdog() = default;

fw::TParamListe TPB_Watchdog::GetKinder() {
    fw::TParamListe kinder;
    for (const auto& p : kinder_) kinder.push_back(p.get());
    return kinder;
}

} // namespace rdtmod
