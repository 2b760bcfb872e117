#pragma once
// The library view's pick lists: a small modal list of the calibre names or of the
// maker, body, tip or shape names, from which the user picks a value or "*" (any) for a
// search field. The accepted item is the result of the list; Cancel, Esc or closing the
// window picks nothing. The list opens where the user last left one in the run, relative
// to the main window and the view (PickListPlacement).
#include "library/PickLists.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class TViewForm;

// The kinds of list, numbered as the view's five pick fields.
enum TPickListKind : int {
    PickCalibre = 1,
    PickMaker = 2,
    PickBody = 3,
    PickTip = 4,
    PickShape = 5,
};

// What a list is placed against: the main window's frame rectangle on the screen and
// its inside size, and the view's position on the main window.
struct TPickListFrame {
    QRect MainFrame;
    QSize MainClient;
    QPoint ViewPos;
};
// The frame of the view's main window and the view's place in it, as its host tells.
TPickListFrame PickListFrameOf(const TViewForm& view);

class TABListForm : public QDialog {
    Q_OBJECT

  public:
    // Places the window from PickListPlacement against the frame (the window is owned
    // by `owner`, the library view).
    TABListForm(QWidget* owner, const TPickListFrame& frame);

    // Fills the list of that kind (TPickListKind; the maker list of the library's mode)
    // with "*" and the names, sorted without regard to case, selects the item equal to
    // `text` (the first item when there is none) and gives the window its caption and
    // height.
    void FillList(int kind, const std::string& text);
    // The selected item becomes the picked one (its text cut to 25 characters) and the
    // window closes accepted; nothing happens while no item is selected.
    void AcceptSelection();
    // The window closes rejected.
    void bbtnCancelClick();
    // The item accepted last.
    const TPickedItem& Picked() const { return picked_; }
    // The list takes the focus when the window is activated the first time.
    void FormActivate();

    // The code an item of the list carries.
    static int ItemCode(int row, const QListWidget& list);
    // The list is the calibre list, whose height is kept.
    bool ListsCalibres() const { return IsCalibreList; }

  protected:
    // Every way of closing stores the window's place (and the calibre list's height).
    void done(int result) override;
    bool event(QEvent* event) override;

  private:
    QFrame* pnlTop = nullptr;
    QPushButton* bbtnCancel = nullptr;
    QPushButton* bbtnOK = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* pnlBody = nullptr;
    QListWidget* ListBox = nullptr;

    bool FirstActivation = false; // the first activation has been handled
    bool IsCalibreList = false;

    // Where the user left the last list, kept on the main window.
    void PlaceOnMainWindow();
    TPickListFrame frame_;
    TPickedItem picked_;
};

// The view's pick list of that kind: created on the view, filled, shown modally and
// freed. The item the user accepted; nothing when the list was cancelled or closed.
std::optional<TPickedItem> RunPickList(QWidget* owner, const TPickListFrame& frame, int kind,
                                       const std::string& text);
