#pragma once

// String grid that reports vertical scrolling before it scrolls.

#include <QTableWidget>

#include <functional>

namespace kit {

// bEnde: the scrolling has ended (the mouse let go of the scroll bar).
using TScrollingEvent = std::function<void(bool bEnde)>;

class TKivoStringgrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TKivoStringgrid(QWidget* parent = nullptr);
    TKivoStringgrid(int rows, int columns, QWidget* parent = nullptr);

    // Called for every step of vertical scrolling by the scroll bar or the
    // wheel (false), before the grid moves, and once when the mouse lets go
    // of the scroll bar (true).
    TScrollingEvent OnScrolling;

private:
    void init();
};

} // namespace kit
