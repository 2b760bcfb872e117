#include "ReportForm.h"

#include "FrozenGrid.h"
#include "RptCtlForm.h"
#include "TraceTabs.h"
#include "core/DesktopSettings.h"
#include "core/Host.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/SpeedButtons.h"
#include "shell/WindowBounds.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int CellWidth = 7; // characters of a cell text
constexpr THelpContext HelpContextReport = 77_help;

} // namespace

TReportForm::TReportForm(TViewHost& host, QWidget* parent) : TViewForm(TViewId::Report, host, parent) {
    setObjectName("ReportForm");
    SetHelpContext(this, HelpContextReport);
    UseSharedPopupMenu();

    Panel2 = NewPanel(this, "Panel2");
    Label1 = new QLabel("Trace Report", Panel2);
    Label1->setObjectName("Label1");
    QFont titleFont("Arial");
    titleFont.setPixelSize(18);
    Label1->setFont(titleFont);
    Label1->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(0, 2, 0, 2);
    top->addWidget(Label1);

    Panel3 = NewPanel(this, "Panel3");
    Panel4 = NewPanel(this, "Panel4");
    Panel3->setFixedWidth(8);
    Panel4->setFixedWidth(8);
    StringGrid1 = new TFrozenGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->SetDefaultRowHeight(20);
    StringGrid1->SetColCount(2);
    StringGrid1->SetRowCount(3);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(2);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(Panel3);
    middle->addWidget(StringGrid1, 1);
    middle->addWidget(Panel4);

    const TViewBottomBar bar = NewViewBottomBar(this);
    TabSet1 = bar.TabSet1;
    Panel1 = bar.Panel1;
    ControlsBtn = bar.ControlsBtn;
    PrintBtn = bar.PrintBtn;
    FileBtn = bar.FileBtn;
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    connect(PrintBtn, &QToolButton::clicked, this, [this] { PrintReport(); });
    connect(FileBtn, &QToolButton::clicked, this, [this] { FileBtnClick(); });
    connect(ControlsBtn, &QToolButton::clicked, this, [this] { ControlsBtnClick(); });

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel2);
    form->addLayout(middle, 1);
    form->addLayout(bar.Layout);

    setWindowTitle(QString());
    ReportMoaSnapshot = AngleFlags();
}

std::array<bool, 4> TReportForm::AngleFlags() const {
    return {MOACDFC, MOADrop, MOAPath, MOAWindDrift};
}

void TReportForm::InitView() {
    ReportOpen = false;
    if (QMdiSubWindow* window = Window()) {
        window->setMinimumSize(350, 260);
        SetBounds(window, ReportPlacement);
        if (QMdiArea* area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
                if (active && active == Window()) FormActivate();
            });
    }
    ApplyColors();
    ShownTrace = TraceIsActive(ReportTrace) ? ReportTrace : FirstActiveTrace();
    if (ShownTrace == 0) {
        CloseView();
        return;
    }
    Host().ProcessMessages();
    ReportRefreshed = false;
    if (ResultsStale) ViewHost().RecalcTraces();
    if (!ReportRefreshed) UpdateTabs();
    ReportOpen = true;
}

void TReportForm::TracesChanged() {
    ReportOpen = false;
    ShownTrace = FirstActiveTrace();
    if (ShownTrace == 0) {
        CloseView();
        return;
    }
    UpdateTabs();
    ReportOpen = true;
}

void TReportForm::UpdateTabs() {
    ReportRefreshed = true;
    BuildTraceTabs(TabSet1, ReportTabTrace, ReportTraceTab, ShownTrace);
    TabSet1Click();
}

void TReportForm::TabSet1Click() {
    if (!TraceIsActive(ShownTrace)) return;
    const int tab = TabSet1->currentIndex();
    if (tab < 0) return;
    ShownTrace = ReportTabTrace[static_cast<std::size_t>(tab)];
    ReportTrace = ShownTrace;
    setWindowTitle(QString("Report For Trace %1:  ").arg(ShownTrace) +
                   FromAnsi(TraceInputs[static_cast<std::size_t>(ShownTrace)][tf::TraceName].str()));
    FillGrid();
}

void TReportForm::FillGrid() {
    SetReportAngleLabels();
    ReportMoaSnapshot = AngleFlags();
    ViewHost().BeginBusy("");

    Rows = ReportRowWindow(RangeScale, LastRangeColumn(RangeScale), ReportIncrement, ReportMaxIncrements,
                           ReportStart);
    ReportIncrement = Rows.increment;
    ReportStart = Rows.start;

    const std::vector<int> columns = ReportColumnOrder(ReportHeadingOrder);
    StringGrid1->SetColCount(static_cast<int>(columns.size()) + 1);
    StringGrid1->SetRowCount(Rows.lastRow + 3);
    const TResultData data = CurrentResultData();
    ReportRangeLabel = data.RangeLabel;
    StringGrid1->SetCell(0, 0, "Range");
    StringGrid1->SetCell(0, 1, FromAnsi(ReportRangeLabel));
    FillHeadings(data);

    for (int r = 0; r <= Rows.lastRow; ++r) {
        StringGrid1->SetCell(0, r + 2, QString::number((r + Rows.start) * Rows.rowStep));
        const int step = (r + Rows.start) * Rows.stepsPerRow;
        for (std::size_t c = 0; c < columns.size(); ++c)
            StringGrid1->SetCell(static_cast<int>(c) + 1, r + 2,
                                 FromAnsi(ReportCellText(data, ShownTrace, columns[c], CellWidth, step)));
    }
    ReportNeedsRefresh = false;
    ViewHost().EndBusy(0);
}

void TReportForm::FillHeadings(const TResultData& data) {
    ReportColumnQuantity.fill(0);
    int c = 0;
    for (int q : ReportColumnOrder(ReportHeadingOrder)) {
        ++c;
        StringGrid1->SetCell(c, 0, FromAnsi(ReportHeadingNames[static_cast<std::size_t>(q)].str()));
        StringGrid1->SetCell(c, 1, FromAnsi(data.UnitLabels[static_cast<std::size_t>(q)].str()));
        ReportColumnQuantity[static_cast<std::size_t>(c)] = q;
    }
}

std::string TReportForm::CellText(int trace, int quantity, int width, int step) const {
    return ReportCellText(CurrentResultData(), trace, quantity, width, step);
}

void TReportForm::FormActivate() {
    if (!ReportOpen) return;
    if (ViewHost().RecalcIfStale()) return;
    if (ReportNeedsRefresh || AngleFlags() != ReportMoaSnapshot) {
        FillGrid();
    }
}

void TReportForm::ControlsBtnClick() {
    TRptCtlForm dialog(ViewHost().DialogOwner());
    dialog.setFixedSize(460, 342);
    const QRect main = ViewHost().FrameRect();
    dialog.move(main.left() + (main.width() - dialog.width()) / 2, main.top() + 70);
    dialog.setWindowTitle("Report Control");
    SetShowHint(&dialog, ShowHints);
    DialogTrace = ShownTrace;
    ErrorCode = 0;
    dialog.InitDialog();
    // Apply accepts the dialog; Cancel rejects it (and sets ErrorCode for other readers).
    if (ShowModal(dialog) == QDialog::Accepted) FillGrid();
}

void TReportForm::ApplyColors() {
    const QColor window = ColorToQColor(ReportWindowColor);
    const QColor edit = ColorToQColor(EditBoxColor);
    SetWindowColor(this, ReportWindowColor);
    for (QWidget* panel : {Panel1, Panel2, Panel3, Panel4})
        SetWindowColor(panel, ReportWindowColor);
    StringGrid1->SetFixedColor(window);
    StringGrid1->SetColor(edit);
    ColorTraceTabs(TabSet1, window, edit);
}

void TReportForm::StorePlacement() {
    if (QMdiSubWindow* window = Window()) ReportPlacement = BoundsOf(window);
}

void TReportForm::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    if (ReportOpen) StorePlacement();
}

void TReportForm::closeEvent(QCloseEvent* event) {
    if (!Closed()) {
        ReportOpen = false;
        if (ShownTrace >= 1) ReportTrace = ShownTrace;
    }
    TViewForm::closeEvent(event);
}

TViewFactory ReportViewFactory() {
    return [](TViewHost& host) { return new TReportForm(host); };
}
