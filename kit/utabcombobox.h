#pragma once

// Combo box that keeps Tab for itself; Enter and Escape reach it while its
// list is open.

#include "ModernButtons.h"

#include <QComboBox>

namespace kit {

class TTabCombobox : public QComboBox
{
    Q_OBJECT
public:
    explicit TTabCombobox(QWidget* parent = nullptr);

    int DialogCode() const;
    bool ListeOffen() const { return m_listeOffen; }

    // Every key press that reaches the combo box; set key to 0 to consume.
    TKeyEvent OnKeyDown;

    void showPopup() override;
    void hidePopup() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_listeOffen = false;
};

} // namespace kit
