// The Explore window's lifecycle: creation, set-up, the rebuild of its trace tabs,
// labels and plot boxes, the choice of the explored trace, activation, closing, the
// display tabs and the colours. The controls are made in TravisorLayout.cpp and by the
// parts; printing is the print part's.
#include "TravisorForm.h"

#include "core/GenRtn.h"
#include "core/ViewSettings.h"
#include "core/DesktopSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "shell/TraceWindow.h"
#include "shell/WindowBounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>

TTravisorForm::TTravisorForm(TViewHost& host, QWidget* parent) : TChartView(TViewId::Explore, host, parent, QSize()) {
    setObjectName("TravisorForm");
    setWindowTitle("Travisor");
    BuildLayout();
    BuildPopups();
    ViewSettings.TravisorSettingsMark = {'Z', 'Z', 'X', 'z'};
    SetShowHint(this, DesktopSettings.ShowHints);
}

TTravisorForm::~TTravisorForm() = default;

std::string TTravisorForm::EditText(int t, int field) const {
    if (t < 1 || t > 3) return {};
    if (TraceForms[static_cast<std::size_t>(t)]) return TraceForms[static_cast<std::size_t>(t)]->FieldText(field + 1);
    return ViewHost().ResultRecord().Input(t, field).str();
}

int TTravisorForm::SelectedTabTrace() const {
    const int i = TabSetSelectTrace->currentIndex();
    return i >= 0 && i <= 2 ? tabTraces_[static_cast<std::size_t>(i)] : 0;
}

QString TTravisorForm::DisplayTab() const { return TabSetDisplay->tabText(TabSetDisplay->currentIndex()); }

// ---- Entry points --------------------------------------------------------------------------------

void TTravisorForm::InitView() {
    ViewState.TravisorOpen = false;
    if (QMdiSubWindow* window = Window()) SetBounds(window, ViewSettings.TravisorPlacement);
    ApplyColors();
    const TResultData data = ViewHost().ResultRecord();
    charts_.ShowSightUnit(data);
    int chosen = 0;
    if (data.Open(ViewSettings.TravisorTrace)) chosen = ViewSettings.TravisorTrace;
    for (int t = 1; t <= 3 && chosen == 0; ++t)
        if (data.Open(t)) chosen = t;
    if (chosen == 0) {
        CloseView();
        return;
    }
    TabSetSelectTrace->setCurrentIndex(chosen - 1);
    tabTraces_ = {1, 2, 3};
    wind_.ResetSides();
    targetInit_ = false;
    Host().ProcessMessages();
    if (Closed()) return;
    refreshRan_ = false;
    ViewHost().RecalcStaleTraces();
    if (!refreshRan_) Rebuild();
    ViewState.TravisorOpen = true;
    creating_ = false;
}

void TTravisorForm::RefreshView(const TResultData& data) { Rebuild(data); }

void TTravisorForm::Rebuild(const TResultData& handed) {
    if (Closed()) return;
    const TResultData& data = Keep(handed);
    try {
        target_.Invalidate();
        ApplyColors();
        refreshRan_ = true;
        tabsReady_ = false;
        TabSetSelectTrace->setEnabled(false);
        const int remembered = SelectedTabTrace();
        bool tabExists = false, inactive = false;
        {
            const QSignalBlocker block(TabSetSelectTrace);
            while (TabSetSelectTrace->count() > 0) TabSetSelectTrace->removeTab(0);
            std::size_t next = 0;
            sliders_.BeginRebuild();
            for (int t = 1; t <= 3; ++t) {
                const auto i = static_cast<std::size_t>(t);
                if (!data.TraceOpen[i]) continue;
                if (data.FindModes[i] >= fmMuzzleVel) {
                    inactive = true;
                    continue;
                }
                const TVelocityLimits limits = ApplyDragTableLimits(data.Input(t, tf::DragTableName).str()).Value;
                sliders_.SetVelocityLimits(t, limits.Min, limits.Max);
                TabSetSelectTrace->addTab(QString("Trace %1").arg(t));
                tabTraces_[next++] = t;
                tabExists = true;
            }
            for (; next < 3; ++next) tabTraces_[next] = 0;
            if (tabExists) {
                TabSetSelectTrace->setCurrentIndex(-1);
                int tab = 0;
                for (int k = 0; k < 3; ++k)
                    if (tabTraces_[static_cast<std::size_t>(k)] == remembered && remembered != 0) tab = k;
                TabSetSelectTrace->setCurrentIndex(tab);
                tabsReady_ = true;
                TabSetSelectTrace->setEnabled(true);
            }
        }
        plotBoxesReady_ = false;
        for (int t = 1; t <= 3; ++t) {
            lblTraceCtrl[static_cast<std::size_t>(t)]->clear();
            QPalette p = lblTraceCtrl[static_cast<std::size_t>(t)]->palette();
            p.setColor(QPalette::WindowText, traceColors_[static_cast<std::size_t>(t)]);
            lblTraceCtrl[static_cast<std::size_t>(t)]->setPalette(p);
            cbTrace[static_cast<std::size_t>(t)]->setChecked(false);
            cbTrace[static_cast<std::size_t>(t)]->setEnabled(false);
        }
        for (int d : tabTraces_) {
            if (d == 0) continue;
            const auto i = static_cast<std::size_t>(d);
            lblTraceCtrl[i]->setText(FromAnsi(EditText(d, tf::TraceName)));
            cbTrace[i]->setChecked(ViewSettings.TravisorPlotTrace[i]);
            cbTrace[i]->setEnabled(true);
            wind_.SetSideFromClock(d, EditText(d, tf::WindClock));
        }
        plotBoxesReady_ = true;
        {
            const QSignalBlocker block(TabSetDisplay);
            TabSetDisplay->setCurrentIndex(std::clamp(ViewSettings.TravisorDisplayTab, 0, 8));
        }
        wind_.ShowScaleSetting();
        TabSetDisplay->setEnabled(tabExists);
        if (tabExists) SelectTrace(SelectedTabTrace());
        DrawDisplay(data);
        if (inactive) TimerFindMessage->start();
    } catch (...) {
        // The window keeps what it showed.
    }
}

void TTravisorForm::TimerFindMessageTimer() {
    TimerFindMessage->stop();
    Host().ProcessMessages();
    ShowMessage("One or more traces tabs are inactive. For traces to be active in the Travisor display their \"Find\" "
                "parameter must be set to either \"Sight Adj (MOA)\" or \"Zeroed Range\".");
}

void TTravisorForm::SelectTrace(int t) {
    if (!tabsReady_ || t < 1 || t > 3) return;
    ViewSettings.TravisorTrace = t;
    for (int d = 1; d <= 3; ++d) {
        QLabel* label = lblTraceCtrl[static_cast<std::size_t>(d)];
        QPalette p = label->palette();
        p.setColor(QPalette::Window,
                   d == t ? QColor(Qt::white) : ColorToQColor(ViewSettings.TravisorWindowColor));
        label->setPalette(p);
    }
    exploredTrace_ = t;
    // The bars show the trace as it is; only a move writes into it.
    wind_.Load(t);
    sliders_.Load(t);
    wind_.ShowLoaded(t);
    sliders_.ShowLoaded();
    StartCalcDelay();
    if (!targetInit_) {
        targetInit_ = true;
        sliders_.ClampTargetRange();
    }
}

void TTravisorForm::TabSetSelectTraceClick() {
    if (TimerCalcDelay->isActive()) {
        TimerCalcDelay->stop();
        lastChange_ = 0;
        TimerCalcDelayTimer();
    }
    if (const int t = SelectedTabTrace(); t != 0) SelectTrace(t);
}

void TTravisorForm::DropTraceTab(int trace) {
    const int i = TabSetSelectTrace->currentIndex();
    if (i < 0 || SelectedTabTrace() != trace) return;
    for (int k = 0; k < 3; ++k) {
        const int d = tabTraces_[static_cast<std::size_t>(k)];
        if (d >= 1 && d <= 3 && d != trace) {
            TabSetSelectTrace->setCurrentIndex(k); // runs TabSetSelectTraceClick
            return;
        }
    }
}

void TTravisorForm::TracesChanged() {
    ViewState.TravisorOpen = false;
    const TResultData data = ViewHost().ResultRecord();
    Rebuild(data);
    if (!data.AnyOpen()) {
        CloseView();
        return;
    }
    ViewState.TravisorOpen = true;
}

void TTravisorForm::SightUnitChanged() { TracesChanged(); }

void TTravisorForm::FormActivate() {
    sliders_.ShowLockState();
    if (RecalcStaleResults(ViewHost(), ViewState.TravisorOpen)) {
        Rebuild();
    } else if (ViewState.TravisorOpen && HostResultsDiffer({rqCDFC, rqDrop, rqPath, rqWindDrift})) {
        // A zero step of the Examine view, or an angle flag another view changed.
        Rebuild();
    }
}

void TTravisorForm::ReleaseView() {
    ViewState.TravisorOpen = false;
    charts_.Release();
    target_.Release();
}

void TTravisorForm::closeEvent(QCloseEvent* event) {
    TimerCalcDelay->stop();
    TimerFindMessage->stop();
    ReleaseView();
    ViewSettings.TravisorTargetSizeSaved = ViewSettings.TravisorTargetSize;
    // The host unchecks the View item, disables its Window twin and records the placement.
    TViewForm::closeEvent(event);
}

void TTravisorForm::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    if (ViewState.TravisorOpen && DisplayTab() == "Target") {
        sliders_.ClampTargetRange();
        StartCalcDelay();
    }
}

bool TTravisorForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnlGraphAreaBase && event->type() == QEvent::Resize && ViewState.TravisorOpen) {
        StoreNormalBounds(Window(), ViewSettings.TravisorPlacement);
    }
    return TViewForm::eventFilter(watched, event);
}

// ---- Display tabs, plot boxes, colours ---------------------------------------------------------

void TTravisorForm::TabSetDisplayClick() {
    if (!splitterMoved_) {
        int widest = 0;
        for (int t = 1; t <= 3; ++t) {
            const QLabel* label = lblTraceCtrl[static_cast<std::size_t>(t)];
            widest = std::max(widest, QFontMetrics(label->font()).horizontalAdvance(label->text()));
        }
        const int width = std::clamp(lblTraceCtrl[1]->x() + widest + 10, 100, 360);
        QList<int> sizes = Splitter3->sizes();
        if (sizes.size() == 2) {
            const int total = sizes[0] + sizes[1];
            Splitter3->setSizes({width, std::max(0, total - width)});
        }
    }
    ViewSettings.TravisorDisplayTab = std::max(0, TabSetDisplay->currentIndex());
    if (DisplayTab() == "Target") sliders_.ClampTargetRange();
    DrawDisplay();
}

void TTravisorForm::PlotBoxClick(int trace) {
    if (!plotBoxesReady_) return;
    ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(trace)] =
        cbTrace[static_cast<std::size_t>(trace)]->isChecked();
    if (DisplayTab() == "Target") target_.Invalidate();
    DrawDisplay();
}

void TTravisorForm::ApplyColors() {
    SetWindowColor(this, ViewSettings.TravisorWindowColor);
    const QColor window = ColorToQColor(ViewSettings.TravisorWindowColor);
    for (QTabBar* tabs : {TabSetSelectTrace, TabSetDisplay}) {
        QPalette p = tabs->palette();
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::Button, window);
        tabs->setPalette(p);
    }
    sliders_.ApplyColors();
    target_.ApplyColors();
    traceColors_[0] = QColor(0xC0, 0xC0, 0xC0);
    for (int i = 1; i <= 3; ++i) {
        const auto t = static_cast<std::size_t>(i);
        traceColors_[t] =
            ChartTraceColor(i, ViewSettings.TravisorUseGraphColors, ViewSettings.TravisorColors[t]);
    }
}

void TTravisorForm::StartPrint() { print_.StartPrint(); }
void TTravisorForm::PrintPage(TBaseReport& report) { print_.PrintPage(report); }
void TTravisorForm::sbnImageToFileClick() { print_.SaveImageToFile(); }

bool TTravisorForm::PlotBoxChecked(int t) const { return cbTrace[static_cast<std::size_t>(t)]->isChecked(); }

TViewFactory TravisorViewFactory() {
    return [](TViewHost& host) { return new TTravisorForm(host); };
}
