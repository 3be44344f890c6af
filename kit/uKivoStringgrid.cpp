#include "uKivoStringgrid.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace kit {

namespace {
// Vertical scroll bar that tells the grid when the mouse lets go of it,
// after its own handling of the release.
class GridScrollBar : public QScrollBar
{
public:
    explicit GridScrollBar(TKivoStringgrid* grid) : QScrollBar(Qt::Vertical), m_grid(grid) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && m_grid->OnScrolling)
            m_grid->OnScrolling(true);
    }

private:
    TKivoStringgrid* m_grid;
};
} // namespace

TKivoStringgrid::TKivoStringgrid(QWidget* parent) : QTableWidget(parent) { init(); }

TKivoStringgrid::TKivoStringgrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    init();
}

void TKivoStringgrid::init()
{
    auto* bar = new GridScrollBar(this);
    setVerticalScrollBar(bar);
    // actionTriggered comes before the new position is applied.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this](int) {
        if (OnScrolling)
            OnScrolling(false);
    });
}

} // namespace kit
