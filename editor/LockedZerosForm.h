#pragma once
// The small notice the exploration view shows when its zero lock is on: shall every
// explored trace get the zeroed range being set? It returns the answer and whether to stop
// asking for the rest of the run; what follows from them is the caller's.
#include "shell/LockedZerosNotice.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

class TfrmLockedZeros : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmLockedZeros(QWidget* owner = nullptr);

    bool GetDontShowAgain() const;
    // Screen coordinates of the calling view's bottom and right edges, set before showing.
    void SetAnchor(int bottom, int right) {
        AnchorBottom = bottom;
        AnchorRight = right;
    }
    // True after "&Yes", false after "&No" or Escape.
    bool AnsweredYes() const { return Answer; }

    // Places the notice by its anchors and sets its question; run at every activation.
    void FormActivate();
    void btnYesClick();
    void btnNoClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

  private:
    // Screen coordinates of the calling view's bottom and right edges, set before showing.
    int AnchorBottom = 0;
    int AnchorRight = 0;
    // True after "&Yes", false after "&No" or Escape.
    bool Answer = false;
    QFrame* pnlBody = nullptr;
    QFrame* pnlTop = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnYes = nullptr;
    QCheckBox* cbShowMessage = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* btnPadlock = nullptr;
};

// Shows the notice for a view and returns its reply; the asker the editor registers.
TLockedZerosReply ShowLockedZerosNotice(QWidget* view, int anchorBottom, int anchorRight);
