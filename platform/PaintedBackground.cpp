// Fills a widget's background from an event filter, so that the widget stays non-opaque.
#include "PaintedBackground.h"

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class TBackgroundFiller : public QObject {
public:
    explicit TBackgroundFiller(QWidget* widget) : QObject(widget) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            const QBrush brush = widget->palette().brush(widget->backgroundRole());
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) painter.fillRect(r, brush);
        }
        return false;
    }
};

} // namespace

void PaintOwnBackground(QWidget* widget) {
    widget->setAutoFillBackground(false);
    widget->installEventFilter(new TBackgroundFiller(widget));
}
