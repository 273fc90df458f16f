#include "common/WindowPlacement.h"

#include <algorithm>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {

// The start of a span of `length` placed at `wanted`, moved back within [first, first +
// room), which `length` does not exceed.
int keptWithin(int wanted, int length, int first, int room)
{
    return std::clamp(wanted, first, first + room - length);
}

// The frame around a window's client area, or around the main window's where the window
// has none yet (before it is first shown the window system has not framed it).
QMargins frameMargins(const QWidget* window, const QWidget* main)
{
    const QWidget* framed = window->frameGeometry() != window->geometry() ? window : main;
    const QRect frame = framed->frameGeometry();
    const QRect client = framed->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void placeBesideParent(QWidget* window)
{
    const QWidget* main = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!screen)
        return;
    const QMargins frame = frameMargins(window, main);
    const QRect placed = placeBeside(window->size().grownBy(frame), main->frameGeometry(),
                                     screen->availableGeometry());
    window->resize(placed.size().shrunkBy(frame));
    window->move(placed.topLeft()); // a window's position is its frame's
}

// Places its window on the window's first showing, before the window system maps it, then
// goes.
class FirstShowPlacement : public QObject
{
public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            placeBesideParent(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

QRect placeBeside(QSize frameSize, const QRect& mainFrame, const QRect& available)
{
    const QSize size = frameSize.boundedTo(available.size());
    const int w = size.width();
    const int y = keptWithin(mainFrame.top(), size.height(), available.top(), available.height());
    const auto fits = [&](int x) {
        return x >= available.left() && x + w <= available.left() + available.width();
    };
    const int right = mainFrame.left() + mainFrame.width();
    const int left = mainFrame.left() - w;
    int x = 0;
    if (fits(right))
        x = right;
    else if (fits(left))
        x = left;
    else
        x = keptWithin(mainFrame.left() + (mainFrame.width() - w) / 2, w, available.left(),
                       available.width());
    return {QPoint(x, y), size};
}

void placeBesideParentWhenFirstShown(QWidget* window)
{
    new FirstShowPlacement(window);
}
