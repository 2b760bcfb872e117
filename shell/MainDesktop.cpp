// The desktop: the placement and state of the main window, the trace windows and the
// views, recorded when the program closes, restored at the next start, and put back to
// their defaults on request.
#include "MainDesktop.h"

#include "MainForm.h"
#include "WindowBounds.h"

#include "core/DesktopSettings.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"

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

void TMainDesktop::SetFrameColor() {
    form_.MdiArea()->setBackground(ColorToQColor(DesktopSettings.FrameWindowColor));
}

void TMainDesktop::MakeNormal() {
    if (form_.windowState() == Qt::WindowNoState) return;
    const QSize formerSize = form_.size();
    form_.setWindowState(Qt::WindowNoState);
    WaitForNormalFrame(&form_, formerSize);
}

void TMainDesktop::PlaceMainWindow() {
    // A shown window is placed in the normal state: a maximized one given a rectangle
    // would keep its state with the window manager while its inside takes the rectangle's
    // size, and the rest of the frame would stay unpainted.
    if (form_.isVisible()) MakeNormal();
    if (DesktopSettings.MainWindowState == 1) {
        form_.setWindowState(Qt::WindowNoState);
        SetBounds(&form_, DesktopSettings.MainPlacement);
    } else {
        // The window manager keeps a maximized window on the screen; its normal
        // rectangle, which comes back when it is restored, is kept there beforehand.
        SetBounds(&form_, KeptInside(DesktopSettings.MainPlacement, ScreenAreaOf(DesktopSettings.MainPlacement)));
        form_.setWindowState(Qt::WindowMaximized);
    }
}

void TMainDesktop::KeepOnDesktop(QWidget* window) {
    if (window->isWindow()) {
        if (window->isMaximized() || window->isMinimized()) return;
        const TPlacement b = BoundsOf(window);
        const TPlacement kept = KeptInside(b, ScreenAreaOf(b));
        if (kept.Left != b.Left || kept.Top != b.Top) SetBounds(window, kept);
    } else if (window->parentWidget()) {
        const TPlacement b = BoundsOf(window);
        const TPlacement kept = KeptInside(b, window->parentWidget()->rect());
        if (kept.Left != b.Left || kept.Top != b.Top) SetBounds(window, kept);
    }
}

// ---- Recording ----------------------------------------------------------------------------

void TMainDesktop::RecordClosedViewPlacement(TViewForm& view) {
    const TViewPlacement& d = DesktopOf(view.ViewId());
    QMdiSubWindow* window = view.Window();
    // The settings-block views store their bounds with their settings.
    if (d.RecordIndex < 0 || !window || WindowStateCode(window) != 1) return;
    *d.Placement = d.ClientSize ? ClientBoundsOf(window) : BoundsOf(window);
}

void TMainDesktop::RecordDesktop(bool closing) {
    DesktopSettings.MainWindowState = 2;
    if (WindowStateCode(&form_) == 1) {
        DesktopSettings.MainPlacement = BoundsOf(&form_);
        if (DesktopSettings.MainPlacement.Width < 100) DesktopSettings.MainPlacement.Width = 639;
        if (DesktopSettings.MainPlacement.Height < 100) DesktopSettings.MainPlacement.Height = 479;
        DesktopSettings.MainWindowState = 1;
    }
    const TPlacement main = BoundsOf(&form_);
    for (TViewId id : ViewsInOrder(TViewOrder::RecordDesktop)) {
        const TViewPlacement& d = DesktopOf(id);
        RecordedOpen(d) = false;
        TViewForm* view = form_.View(id);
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
    const int frameExtra = main.Height - form_.MdiArea()->height();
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

// ---- Restoring ------------------------------------------------------------------------

void TMainDesktop::RestoreDesktop() {
    if (!DesktopSettings.AutoRestoreDesktop) return;
    form_.FocusTmpPanelAndWait();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form_.EnableMenus(false);
    restoring_ = true;
    for (int t = 1; t <= 3; ++t) {
        if (!DesktopSettings.TraceWasOpen[t]) continue;
        form_.OpenTraceWindow(t);
        if (TraceForms[t]) SetWindowStateCode(TraceForms[t]->Window(), DesktopSettings.TraceNotMinimized[t] != 0 ? 1 : 0);
    }
    QMdiSubWindow* maximized = nullptr;
    for (TViewId id : ViewsInOrder(TViewOrder::Restore)) {
        const TViewPlacement& d = DesktopOf(id);
        if (!RecordedOpen(d)) continue;
        form_.ViewCommand(id);
        TViewForm* view = form_.View(id);
        if (!view) continue;
        SetWindowStateCode(view->Window(), RecordedState(d));
        if (view->Window()->isMaximized()) maximized = view->Window();
    }
    restoring_ = false;
    // The views opened after a maximized one lie in front of it; it filled the area when
    // the desktop was recorded, so it comes to the front again (the last one, when several
    // were maximized, as it was opened over the others).
    if (maximized) form_.MdiArea()->setActiveSubWindow(maximized);
    form_.EnableMenus(true);
    form_.EndBusy(0);
}

// ---- Window defaults ----------------------------------------------------------------------

void TMainDesktop::PlaceViewAtDefault(TViewId id) {
    const TViewPlacement& d = DesktopOf(id);
    *d.Placement = d.Default;
    TViewForm* view = form_.View(id);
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

void TMainDesktop::DisplayDefaults1Click() {
    const std::span<const TViewId> order = ViewsInOrder(TViewOrder::Defaults);
    for (TViewId id : order.first(DefaultsBeforeTraceWindows)) PlaceViewAtDefault(id);
    for (int t = 1; t <= 3; ++t) {
        DesktopSettings.TraceWinPlacement[t] = TraceDefault(t);
        if (SharedState.TraceActive[t]) form_.PlaceTraceWindow(t);
    }
    for (TViewId id : order.subspan(DefaultsBeforeTraceWindows)) PlaceViewAtDefault(id);
}

void TMainDesktop::FrameDefault1Click() {
    MakeNormal();
    SetBounds(&form_, {0, 0, 639, 479});
}
