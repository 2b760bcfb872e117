#pragma once
// The controls the parts of the Explore window make alike: the bars, labels and check
// boxes with their object names, the caption written up a vertical bar, and the help
// page every control of the window carries.
#include "platform/HelpContext.h"

#include <QColor>
#include <QLabel>
#include <QRect>
#include <initializer_list>

class QCheckBox;
class QSlider;

inline constexpr THelpContext HelpContextExplore = 132_help;

// The wind panel's green, 0x02B37D as blue-green-red.
inline const QColor WindPanelColor{0x7D, 0xB3, 0x02};
// A rectangle from two corners, as the drawing routines give their ellipses.
inline QRect Corners(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1, y2 - y1}; }

// A caption written upward along a vertical slider.
class TVerticalLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A bar from `min` to `max` with its hint; a vertical one reads position 0 at the top.
QSlider* NewTrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max,
                     const char* hint);
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString());
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const char* hint = nullptr);

class QAction;
class QMenu;

// A menu item carrying the window's help page.
QAction* NewMenuItem(QMenu* menu, const char* name, const char* caption);
// A right-click menu of the window.
QMenu* NewPopupMenu(QWidget* owner, const char* name);
// The menu pops up on a right click of each control.
void AttachMenu(QMenu* menu, std::initializer_list<QWidget*> controls);
