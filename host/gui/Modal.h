#pragma once
// Modal host dialogs go through one replaceable runner, so that tests can
// drive a dialog's widgets and answer it without a person.

#include <QDialog>

#include <functional>

namespace host {

// Gives the dialog's result (QDialog::Accepted or Rejected, or the done() code).
using ModalRunner = std::function<int(QDialog& dialog)>;

// Installs a runner; an empty one restores exec(). Gives the one before.
ModalRunner SetModalRunner(ModalRunner runner);
int ModalAusfuehren(QDialog& dialog);

// The dialog opens centred on its screen, whatever its owner's place.
void BildschirmMitte(QDialog& dialog);

} // namespace host
