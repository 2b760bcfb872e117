// The desktop: the placement and state of the main window, the trace windows and the
// views, recorded when the program closes, restored at the next start, and put back to
// their defaults on request.
#include "Calculator.h"
#include "MainForm.h"
#include "WindowBounds.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "tracefiles/RestartFile.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

const TViewPlacement& DesktopOf(TViewId id) { return ViewRow(id).Desktop; }

bool& RecordedOpen(const TViewPlacement& d) {
    return d.RecordIndex >= 0 ? DesktopSettings.ViewWasOpen[static_cast<std::size_t>(d.RecordIndex)] : *d.OwnOpenAtRestore;
}
int& RecordedState(const TViewPlacement& d) {
    return d.RecordIndex >= 0 ? DesktopSettings.ViewWinStates[static_cast<std::size_t>(d.RecordIndex)] : *d.OwnWindowState;
}

TPlacement TraceDefault(int t) { return {216 * t - 214, 1, 214, 414}; }

// The available area of the screen that shows the rectangle, or should show it.
QRect ScreenAreaOf(const TPlacement& bounds) {
    // The screen under the rectangle's centre; for a rectangle off every screen, the
    // screen it overlaps most, or else the primary one.
    const QRect r(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    const QScreen* screen = QGuiApplication::screenAt(r.center());
    const QScreen* most = nullptr;
    int best = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(r);
        if (common.width() * common.height() > best) {
            best = common.width() * common.height();
            most = s;
        }
    }
    if (!screen) screen = most ? most : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, bounds.Width, bounds.Height);
}

} // namespace

void TMainForm::SetFrameColor() { mdiArea_->setBackground(ColorToQColor(DesktopSettings.FrameWindowColor)); }

void TMainForm::MakeNormal() {
    if (windowState() == Qt::WindowNoState) return;
    const QSize formerSize = size();
    setWindowState(Qt::WindowNoState);
    WaitForNormalFrame(this, formerSize);
}

void TMainForm::PlaceMainWindow() {
    // A shown window is placed in the normal state: a maximized one given a rectangle
    // would keep its state with the window manager while its inside takes the rectangle's
    // size, and the rest of the frame would stay unpainted.
    if (isVisible()) MakeNormal();
    if (DesktopSettings.MainWindowState == 1) {
        setWindowState(Qt::WindowNoState);
        SetBounds(this, DesktopSettings.MainPlacement);
    } else {
        // The window manager keeps a maximized window on the screen; its normal
        // rectangle, which comes back when it is restored, is kept there beforehand.
        SetBounds(this, KeptInside(DesktopSettings.MainPlacement, ScreenAreaOf(DesktopSettings.MainPlacement)));
        setWindowState(Qt::WindowMaximized);
    }
}

void TMainForm::KeepOnDesktop(QWidget* form) {
    if (form->isWindow()) {
        if (form->isMaximized() || form->isMinimized()) return;
        const TPlacement b = BoundsOf(form);
        const TPlacement kept = KeptInside(b, ScreenAreaOf(b));
        if (kept.Left != b.Left || kept.Top != b.Top) SetBounds(form, kept);
    } else if (form->parentWidget()) {
        const TPlacement b = BoundsOf(form);
        const TPlacement kept = KeptInside(b, form->parentWidget()->rect());
        if (kept.Left != b.Left || kept.Top != b.Top) SetBounds(form, kept);
    }
}

// ---- Closing ----------------------------------------------------------------------------

void TMainForm::RecordClosedViewPlacement(TViewForm* view) {
    const TViewPlacement& d = DesktopOf(view->ViewId());
    QMdiSubWindow* window = view->Window();
    // The settings-block views store their bounds with their settings.
    if (d.RecordIndex < 0 || !window || WindowStateCode(window) != 1) return;
    *d.Placement = d.ClientSize ? ClientBoundsOf(window) : BoundsOf(window);
}

void TMainForm::FormClose() { RecordDesktop(true); }

void TMainForm::RecordDesktop(bool closing) {
    DesktopSettings.MainWindowState = 2;
    if (WindowStateCode(this) == 1) {
        DesktopSettings.MainPlacement = BoundsOf(this);
        if (DesktopSettings.MainPlacement.Width < 100) DesktopSettings.MainPlacement.Width = 639;
        if (DesktopSettings.MainPlacement.Height < 100) DesktopSettings.MainPlacement.Height = 479;
        DesktopSettings.MainWindowState = 1;
    }
    const TPlacement main = BoundsOf(this);
    for (TViewId id : ViewsInOrder(TViewOrder::RecordDesktop)) {
        const TViewPlacement& d = DesktopOf(id);
        RecordedOpen(d) = false;
        TViewForm* view = View(id);
        if (!view) continue;
        QMdiSubWindow* window = view->Window();
        RecordedOpen(d) = true;
        RecordedState(d) = WindowStateCode(window);
        if (RecordedState(d) == 1) {
            // The settings-block views store their own bounds: at the end of the run the
            // drag analyzer and the boresight view do so as they close.
            const bool ownSettings = d.RecordIndex < 0;
            if (closing && ViewRow(id).ClosesAtEnd) view->CloseView();
            else if (ownSettings) view->SaveSettings();
            else *d.Placement = d.ClientSize ? ClientBoundsOf(window) : BoundsOf(window);
            TPlacement& p = *d.Placement;
            if (p.Left > main.Width - d.Margin) p.Left = d.Corrected.Left;
            if (p.Top > main.Height - d.Margin) p.Top = d.Corrected.Top;
            if (p.Width < 60) p.Width = d.Corrected.Width;
            if (p.Height < 60) p.Height = d.Corrected.Height;
        }
        if (closing) view->ReleaseView();
    }
    const int frameExtra = main.Height - mdiArea_->height();
    for (int t = 1; t <= 3; ++t) {
        DesktopSettings.TraceWasOpen[t] = SharedState.TraceActive[t];
        if (!SharedState.TraceActive[t] || !TraceForms[t]) continue;
        QMdiSubWindow* window = TraceForms[t]->Window();
        const bool minimized = window->isMinimized();
        DesktopSettings.TraceNotMinimized[t] = minimized ? 0 : 1;
        DesktopSettings.TraceWinPlacement[t] = BoundsOf(window);
        if (minimized) DesktopSettings.TraceWinPlacement[t].Top += frameExtra;
    }
}

void TMainForm::FormDestroy() {
    WriteRestartFile(std::string());
    QApplication::processEvents();
}

// ---- Restoring ------------------------------------------------------------------------

void TMainForm::RestoreDesktop() {
    if (!DesktopSettings.AutoRestoreDesktop) return;
    FocusTmpPanelAndWait();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EnableMenus(false);
    for (int t = 1; t <= 3; ++t) {
        if (!DesktopSettings.TraceWasOpen[t]) continue;
        OpenTraceWindow(t);
        if (TraceForms[t]) SetWindowStateCode(TraceForms[t]->Window(), DesktopSettings.TraceNotMinimized[t] != 0 ? 1 : 0);
    }
    for (TViewId id : ViewsInOrder(TViewOrder::Restore)) {
        const TViewPlacement& d = DesktopOf(id);
        if (!RecordedOpen(d)) continue;
        ViewCommand(id);
        if (TViewForm* view = View(id)) SetWindowStateCode(view->Window(), RecordedState(d));
    }
    EnableMenus(true);
    EndBusy(0);
}

// ---- Window defaults ----------------------------------------------------------------------

void TMainForm::PlaceViewAtDefault(TViewId id) {
    const TViewPlacement& d = DesktopOf(id);
    *d.Placement = d.Default;
    TViewForm* view = View(id);
    if (!view) return;
    QMdiSubWindow* window = view->Window();
    window->showNormal();
    if (d.ClientSize) {
        SetClientBounds(window, d.Default);
        QApplication::processEvents();
        SetClientBounds(window, d.Default);
    } else {
        SetBounds(window, d.Default);
    }
    window->show();
}

void TMainForm::DisplayDefaults1Click() {
    const std::span<const TViewId> order = ViewsInOrder(TViewOrder::Defaults);
    for (TViewId id : order.first(DefaultsBeforeTraceWindows)) PlaceViewAtDefault(id);
    for (int t = 1; t <= 3; ++t) {
        DesktopSettings.TraceWinPlacement[t] = TraceDefault(t);
        if (SharedState.TraceActive[t]) PlaceTraceWindow(t);
    }
    for (TViewId id : order.subspan(DefaultsBeforeTraceWindows)) PlaceViewAtDefault(id);
}

void TMainForm::FrameDefault1Click() {
    MakeNormal();
    SetBounds(this, {0, 0, 639, 479});
}

void TMainForm::Calculator1Click() {
    if (!SharedState.CalculatorOpen || !FormCalculator) {
        FormCalculator = new TFormCalculator;
        QMdiSubWindow* window = AddMdiChild(FormCalculator);
        window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    MdiChildOf(FormCalculator)->showNormal();
}
