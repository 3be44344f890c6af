#include "host/gui/Modal.h"

namespace host {
namespace {

ModalRunner& Aktuell() {
    static ModalRunner r;
    return r;
}

} // namespace

ModalRunner SetModalRunner(ModalRunner runner) {
    ModalRunner alt = std::move(Aktuell());
    Aktuell() = std::move(runner);
    return alt;
}

int ModalAusfuehren(QDialog& dialog) {
    if (Aktuell()) return Aktuell()(dialog);
    return dialog.exec();
}

} // namespace host
