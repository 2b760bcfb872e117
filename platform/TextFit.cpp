// Widens controls laid out for one font to what their texts need in the font shown.
#include "TextFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QProxyStyle>
#include <QTabBar>
#include <algorithm>

namespace {

class TCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void FitListToItems(QListWidget* list, int minWidth, int minHeight) {
    int width = 0;
    int height = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QSize item = list->sizeHintForIndex(list->model()->index(row, 0));
        width = std::max(width, item.width());
        height += item.height() + 2 * list->spacing();
    }
    // The frame on both sides, and the room the view keeps beside its items.
    const int frame = 2 * list->frameWidth();
    width += frame + 2 * list->spacing() + 4;
    height += frame;
    list->resize(std::max(width, minWidth), std::max(height, minHeight));
}

void FitPanelWidthToLayout(QWidget* panel, int designedWidth) {
    // A layout gives a widget of fixed policy its size hint, raised to its minimum size;
    // the hint follows the layout's controls whenever their font or captions change.
    panel->setMinimumWidth(designedWidth);
    panel->setSizePolicy(QSizePolicy::Fixed, panel->sizePolicy().verticalPolicy());
}

void UseCompactTabs(QTabBar* tabs) {
    static TCompactTabStyle* style = [] {
        auto* s = new TCompactTabStyle;
        s->setParent(qApp);
        return s;
    }();
    tabs->setStyle(style);
}

int WidthForCaption(const QString& caption) {
    QFont title = QApplication::font();
    title.setBold(true);
    // The icon, up to three buttons and the frame's margins beside the text.
    constexpr int Decorations = 100;
    return QFontMetrics(title).horizontalAdvance(caption) + Decorations;
}
