#pragma once
// What the trace window and its parts build their controls from alike: the geometry of
// the field rows, the window's edits with their captions and unit labels, the units'
// texts, the flat buttons and panel buttons that leave the focus in the edit being
// edited, and the items of the window's menus.
#include "core/SharedState.h"
#include "platform/HelpContext.h"

#include <QRect>
#include <QString>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace TraceLayout {
inline constexpr int BarHeight = 24;
inline constexpr int ParamsHeight = 369;
inline constexpr int RowHeight = 21;
inline constexpr int EditHeight = 19;
inline constexpr int CaptionWidth = 98; // right edge of the caption column
inline constexpr int EditLeft = 100;
inline constexpr int EditWidth = 48;
inline constexpr int UnitLeft = 151;
inline constexpr int WideEditLeft = 50;
inline constexpr int WideEditWidth = 124;
inline constexpr int SideButtonLeft = 176;
// The top of the parameter panel's row of field n (1..17).
inline constexpr int RowTop(int n) { return 3 + (n - 1) * RowHeight; }
} // namespace TraceLayout

// The window's edits by field 1..23, with their captions and unit labels (nullptr where a
// row has none), entered as the window and its parts make them.
class TTraceFieldRows {
public:
    void Add(int n, QLabel* caption, QLineEdit* edit);
    void AddUnit(int n, QLabel* unit) { units_[Index(n)] = unit; }
    QLineEdit* Edit(int n) const { return edits_[Index(n)]; }
    QLabel* Caption(int n) const { return captions_[Index(n)]; }
    QLabel* Unit(int n) const { return units_[Index(n)]; }

private:
    static std::size_t Index(int n) { return static_cast<std::size_t>(n); }

    std::array<QLineEdit*, 24> edits_{};
    std::array<QLabel*, 24> captions_{};
    std::array<QLabel*, 24> units_{};
};

// A unit label's text as a row shows it, with the suffix.
QString UnitText(const UnitLabel& label, const char* suffix = "");
// A flat button that leaves the focus in the edit being edited.
QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption, const char* hint,
                        THelpContext help, const QRect& geometry);
// The "..." button at the right end of the parameter panel's row of field n.
QToolButton* SideButton(QWidget* panel, const char* name, const char* hint, int n);
// A button of a panel that keeps the focus in the edit being edited.
QPushButton* PanelButton(QWidget* panel, const char* name, const char* caption, const char* hint, bool toggle,
                         const QRect& geometry);
// The on/off switch and title of a panel.
QPushButton* PanelSwitch(QWidget* panel, const char* name, const char* hint, const char* title);
// An item of one of the window's menus.
QAction* MenuItem(QMenu* menu, const char* name, const char* caption, THelpContext help);
