// A window's hint switch: tooltips off for the window and everything in it.
#include "Hints.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

const char* const ShowHintProperty = "ShowHint";

// Swallows the tooltip of a control whose nearest window or panel with a hint switch
// has it off.
class THintFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType())
            return !ShowHintOf(static_cast<QWidget*>(watched));
        return false;
    }
};

void InstallHintFilter() {
    static THintFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new THintFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

void SetShowHint(QWidget* widget, bool show) {
    InstallHintFilter();
    widget->setProperty(ShowHintProperty, show);
}

bool ShowHintOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(ShowHintProperty);
        if (v.isValid()) return v.toBool();
    }
    return true;
}
