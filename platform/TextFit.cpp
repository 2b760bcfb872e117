#include "TextFit.h"

#include <QListWidget>
#include <algorithm>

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
