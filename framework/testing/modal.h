#pragma once
// Answers for the modal windows a plug-in opens while a test drives it. An
// answer is armed before the call that opens the window and runs on the next
// modal window found on the event loop. It gives up after its deadline, and
// whatever is still armed when a test ends fails that test and is disarmed,
// so a window that never opened fails its own test and nothing is left for
// the next one (TModalWaechter, installed by the test kit's main).

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace fwtest {

inline constexpr int kModalFrist = 10000;  // ms

// Runs Antwort on the next modal window (polled on the event loop, as a user
// would find it).
void ModalBeantworten(std::function<void(QWidget*)> Antwort, int FristMs = kModalFrist);

// Chooses the line Text in the choice dialog's list and presses OK; Liste
// receives what the list offered and OkAktiv whether OK was enabled. With
// Abbrechen, or when OK is disabled, the dialog is cancelled.
void AuswahlTreffen(const std::string& Text, std::vector<std::string>* Liste = nullptr, bool* OkAktiv = nullptr,
                    bool Abbrechen = false);

// Closes the next message box with its first button; Text receives its text.
void MeldungBestaetigen(std::string* Text = nullptr);

// How many answers are armed and have not run.
int OffeneAntworten();
// Disarms every answer; the number that had not run.
int AntwortenZuruecksetzen();

} // namespace fwtest
