#include "WindowBounds.h"

#include <QMdiSubWindow>

TPlacement BoundsOf(const QWidget* window) {
    const QRect r = window->isWindow() ? window->frameGeometry() : window->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void SetBounds(QWidget* window, const TPlacement& bounds) {
    if (!window->isWindow()) {
        window->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        return;
    }
    // A top-level window moves by its frame, but is sized by its inside.
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    window->move(bounds.Left, bounds.Top);
    window->resize(bounds.Width - frameExtra.width(), bounds.Height - frameExtra.height());
}

TPlacement ClientBoundsOf(const QMdiSubWindow* window) {
    const QWidget* contents = window->widget();
    const QSize size = contents ? contents->size() : window->size();
    return {window->x(), window->y(), size.width(), size.height()};
}

void SetClientBounds(QMdiSubWindow* window, const TPlacement& bounds) {
    const QWidget* contents = window->widget();
    const QSize extra = contents ? window->size() - contents->size() : QSize();
    window->setGeometry(bounds.Left, bounds.Top, bounds.Width + extra.width(), bounds.Height + extra.height());
}

int WindowStateCode(const QWidget* window) {
    if (window->isMinimized()) return 0;
    if (window->isMaximized()) return 2;
    return 1;
}

void SetWindowStateCode(QWidget* window, int state) {
    if (state == 0) window->showMinimized();
    else if (state == 2) window->showMaximized();
    else window->showNormal();
}
