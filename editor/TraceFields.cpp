// Entering and leaving a field of the trace window: the enter/commit cycle, the
// commit-first rule, activation and closing; the fields as other windows show and read them.
#include "DialogControls.h"
#include "EditorState.h"
#include "TraceForm.h"

#include "core/DesktopSettings.h"
#include "core/FieldCommit.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/TextCompare.h"
#include "platform/Colors.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

void TTraceForm::SetIdleLook(QLineEdit* edit) { SetIdleEditLook(edit); }

void TTraceForm::SetActiveLook(QLineEdit* edit) { SetActiveEditLook(edit); }

void TTraceForm::FocusEdit(QLineEdit* edit) {
    // Giving the focus back to a refused edit is neither an exit of the edit that was
    // about to get it nor a new entry: the user's text stays as typed.
    ++focusGuard_;
    edit->setFocus(Qt::OtherFocusReason);
    --focusGuard_;
}

int TTraceForm::FieldOf(QObject* watched) const {
    for (int n = 1; n <= 23; ++n)
        if (edits_[static_cast<std::size_t>(n)] == watched) return n;
    return 0;
}

void TTraceForm::EditEnter(int n) {
    if (Editing && EditedField == n) return;
    if (n == fn::BarrelTwist) twistUnitButton_->setAutoRaise(false);
    if (n == fn::BulletLength) bulletLenUnitButton_->setAutoRaise(false);
    BeginFieldEdit(n);
}

void TTraceForm::EditExit(int n) {
    if (n == fn::FindText && FindListOpen) return;
    if (n == fn::Category && CategoryListOpen) return;
    if (n == fn::BarrelTwist) twistUnitButton_->setAutoRaise(true);
    if (n == fn::BulletLength) bulletLenUnitButton_->setAutoRaise(true);
    CommitField(n);
}

void TTraceForm::EditChanged(int n) {
    if (!Edit(n)->hasFocus() || Editing) return;
    // Typing into an edit whose last commit passed begins it again; the keystroke stays.
    const QString typed = Edit(n)->text();
    const int cursor = Edit(n)->cursorPosition();
    BeginFieldEdit(n);
    Edit(n)->setText(typed);
    Edit(n)->setCursorPosition(cursor);
}

bool TTraceForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A box or a menu taking the focus for a while neither enters nor leaves a field.
        const bool ignored =
            focusGuard_ > 0 || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!ignored) {
            if (watched == ListBox1) {
                if (type == QEvent::FocusOut && FindListOpen) ListBox1Exit();
            } else if (const int n = FieldOf(watched); n > 0) {
                if (type == QEvent::FocusIn) EditEnter(n);
                else EditExit(n);
            }
        }
    } else if (type == QEvent::MouseButtonRelease) {
        if (const int n = FieldOf(watched); n > 0 && !Editing) BeginFieldEdit(n);
    }
    return QWidget::eventFilter(watched, event);
}

void TTraceForm::BeginFieldEdit(int n) {
    const int t = TraceNo;
    EditedField = n;
    Editing = true;
    QLineEdit* e = Edit(n);
    if (n >= 19) {
        e->setText(FromAnsi(SharedState.SpinDriftInputs[t][n - 18].str()));
    } else {
        const TTraceInputRec& rec = SharedState.TraceInputs[t];
        switch (n) {
        case 1: SavedName = rec[tf::TraceName]; break;
        case 2: ShowZeroOffsetInFind(); break;
        case 5: e->setText(FromAnsi(SightText())); break;
        case 18:
            if (SameTextNoCase(TrimBlanks(rec[tf::ZeroOffset].str()), "Zeroed"))
                e->setText(FromAnsi(FormatFixed(0, 3, 1) + " " + SharedState.LblCmOrIn.str()));
            break;
        default: e->setText(FromAnsi(rec[n - 1].str())); break;
        }
    }
    SetActiveLook(e);
    e->setFocus(Qt::OtherFocusReason);
    SharedState.ResultsStale = 1;
}

void TTraceForm::RefuseField(int n, const std::string& message) {
    EditorState.FieldCheckFailed = 1;
    RangeMessageShown = true;
    Host().ProcessMessages();
    Host().MessageDlg(message, TMsgDlgType::mtWarning, mbOK);
    // Leaving the window already took the user elsewhere; activating it again begins the field anew.
    if (!committingOnDeactivate_) FocusEdit(Edit(n));
}

void TTraceForm::CommitField(int n) {
    const int t = TraceNo;
    RangeMessageShown = false;
    QLineEdit* e = Edit(n);
    const TFieldCommit c = CommitTraceField(t, n, ToAnsi(e->text()));
    EditorState.FieldCheckFailed = 0;
    if (c.Refused) {
        RefuseField(n, c.Message);
        return;
    }
    if (c.WriteBack) e->setText(FromAnsi(c.Shown));
    if (n == fn::ZeroOffset) ShowZeroOffsetInFind();
    if (n <= fn::LastRecordField) {
        HideList(ListBox1, fn::FindText, FindListOpen);
        HideList(ListBox2, fn::Category, CategoryListOpen);
    }
    SetIdleLook(e);
    StoreTraceField(t, n, c.Stored);
    Editing = false;
    const TTraceInputRec& rec = SharedState.TraceInputs[t];
    if (n == fn::TraceName && TrimBlanks(SavedName.str()) != TrimBlanks(rec[tf::TraceName].str())) {
        SharedState.TraceLegends[t] = rec[tf::TraceName].str();
        SharedState.TraceNeedsRecalc[t] = 1;
    }
}

void TTraceForm::ShowFieldText(int n, const std::string& text) {
    if (n >= fn::TraceName && n <= fn::LastField) Edit(n)->setText(FromAnsi(text));
}

std::string TTraceForm::FieldText(int n) const {
    return n >= fn::TraceName && n <= fn::LastField ? ToAnsi(Edit(n)->text()) : std::string();
}

void TTraceForm::RelabelRangeUnit() {
    units_[fn::ZeroRange]->setText(FromAnsi(SharedState.LblRange.str()));
}

void TTraceForm::ApplyColors() {
    TTraceWindow::ApplyColors();
    for (int n = fn::TraceName; n <= fn::LastField; ++n) SetEditColor(Edit(n), DesktopSettings.TraceWindowColor);
}

bool TTraceForm::CommitFirst() {
    if (EditedField >= 0) CommitField(EditedField);
    else EditorState.FieldCheckFailed = 0; // a refusal in a dialog closed since then blocks nothing here
    return EditorState.FieldCheckFailed == 0;
}

void TTraceForm::CommitFocusedEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused)) return;
    if (focused == ListBox1) {
        if (FindListOpen) ListBox1Exit();
    } else if (const int n = FieldOf(focused); n > 0) {
        EditExit(n);
    }
}

void TTraceForm::HideList(QListWidget* list, int n, bool& openFlag) {
    if (list->isHidden()) return;
    const bool hadFocus = list->hasFocus();
    // Hiding a focused list would pass the focus on to whichever edit comes next.
    ++focusGuard_;
    if (hadFocus) Edit(n)->setFocus(Qt::OtherFocusReason);
    list->hide();
    --focusGuard_;
    if (hadFocus) openFlag = false;
}

void TTraceForm::FormActivate() {
    if (EditedField >= 0) BeginFieldEdit(EditedField);
}

void TTraceForm::FormDeactivate() {
    if (EditedField < 0) return;
    committingOnDeactivate_ = true;
    CommitField(EditedField);
    committingOnDeactivate_ = false;
}

void TTraceForm::closeEvent(QCloseEvent* event) {
    if (!SharedState.ClosingAllWindows) {
        if (EditedField >= 0) {
            CommitField(EditedField);
            if (EditorState.FieldCheckFailed != 0) {
                event->ignore();
                return;
            }
        }
    }
    TTraceWindow::closeEvent(event);
}
