// The "Examine Traces" view.
#include "ExamineForm.h"

#include "FrozenGrid.h"
#include "TraceTabs.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "platform/SpeedButtons.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr THelpContext HelpContextExamine = 63_help;
constexpr int GridHeight = 100;
constexpr int ControlsTop = 118;
// The nine quantity tabs fit the default 580-pixel window beside the two buttons only
// in a smaller font with narrow padding.
constexpr int TabFontPixels = 13;
constexpr int TabSidePadding = 3;
const QString NoValue = "----";

bool ShowsZeroControls(int quantity) {
    return quantity == rqCDFC || quantity == rqPath || quantity == rqZeroAdj;
}

// Triggers an item of the main window's popup menu, where the host has one.
void TriggerSharedItem(QAction* item) {
    if (item) item->trigger();
}

} // namespace

TExamineForm::TExamineForm(TViewHost& host, QWidget* parent) : TViewForm(TViewId::Examine, host, parent) {
    setObjectName("ExamineForm");
    SetHelpContext(this, HelpContextExamine);
    setFont(ArialFont(15));

    StringGrid1 = new TFrozenGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->SetDefaultRowHeight(20);
    StringGrid1->SetColCount(2);
    StringGrid1->SetRowCount(4);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    StringGrid1->setToolTip("Grid shows data for all 3 traces.\nUse the scroll bar to view ranges.");
    connect(StringGrid1, &TFrozenGrid::TopLeftChanged, this,
            [this] { ViewState.ExamineLeftCol = StringGrid1->LeftCol(); });
    pnlJustBelowGrid = NewPanel(this, "pnlJustBelowGrid");

    TabSet1 = NewTraceTabSet(this);
    TabSet1->setFont(ArialFont(TabFontPixels));
    for (int q = 0; q < ResultQuantityCount; ++q)
        TabSet1->addTab(ExamineQuantityOf(q).Tab);
    TabSet1->setToolTip("Click the tab for the data you want to examine");
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });

    Label1 = new QLabel("Range Increment:", this);
    Label1->setObjectName("Label1");
    Label1->setToolTip("Select the increment between ranges ");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    Label2 = new QLabel("Zeroed Range:", this);
    Label2->setObjectName("Label2");
    Label2->setToolTip("Adjust zeroed range by one incrument");
    SpeedButton1 = NewSpeedButton(this, "SpeedButton1", "Adjust zeroed range by one incrument", "-");
    SpeedButton2 = NewSpeedButton(this, "SpeedButton2", "Adjust zeroed range by one incrument", "+");
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    cbMOA = new QCheckBox(this);
    cbMOA->setObjectName("cbMOA");
    connect(cbMOA, &QCheckBox::clicked, this, [this] { cbMOAClick(); });
    PrintSpeedBtn = NewSpeedButton(this, "PrintSpeedBtn", "Print");
    FileBtn = NewSpeedButton(this, "FileBtn", "File");
    connect(PrintSpeedBtn, &QToolButton::clicked, this, [this] { PrintSpeedBtnClick(); });
    connect(FileBtn, &QToolButton::clicked, this, [this] { FileBtnClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const char* const pairs[3] = {"Max Diff T&1 | T2", "Max Diff T&2 | T3", "Max Diff T&3 | T1"};
    for (int i = 0; i < 3; ++i) {
        const int a = i + 1, b = i == 2 ? 1 : i + 2;
        MaxDiffItems[static_cast<std::size_t>(i)] = PopupMenu1->addAction(pairs[i]);
        MaxDiffItems[static_cast<std::size_t>(i)]->setObjectName(QString("MaxDiff%1").arg(a));
        connect(MaxDiffItems[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, a, b] { ShowMaxDifference(a, b); });
    }
    PopupMenu1->addSeparator();
    QAction* calc = PopupMenu1->addAction("&Calc as needed");
    calc->setObjectName("Calcasneeded1");
    connect(calc, &QAction::triggered, this,
            [this] { TriggerSharedItem(ViewHost().RecalcMenuItems().Updatedisplays1); });
    QAction* full = PopupMenu1->addAction("&Full re-calculate");
    full->setObjectName("Fullrecalculate1");
    connect(full, &QAction::triggered, this,
            [this] { TriggerSharedItem(ViewHost().RecalcMenuItems().Recalculate1); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < 3; ++i)
            MaxDiffItems[static_cast<std::size_t>(i)]->setEnabled(Results().Open(i + 1) &&
                                                                  Results().Open(i == 2 ? 1 : i + 2));
    });

    setWindowTitle(QString());
    LastIncrement = -1;
    LayOut();
}

void TExamineForm::LayOut() {
    const int w = width(), h = height();
    StringGrid1->setGeometry(0, 0, w, GridHeight);
    pnlJustBelowGrid->setGeometry(0, GridHeight, w, 2);
    Label1->setGeometry(8, ControlsTop, 120, 22);
    ComboBox1->setGeometry(130, ControlsTop - 3, 120, 26);
    Label2->move(320, ControlsTop);
    Label2->resize(100, 22);
    SpeedButton1->setGeometry(424, ControlsTop - 2, 26, 24);
    SpeedButton2->setGeometry(452, ControlsTop - 2, 26, 24);
    cbMOA->resize(80, 22);
    const int tabTop = std::max(h - 26, ControlsTop + 26);
    // Designed 30 pixels wide each; "Print" and "File" need more in our fonts.
    const int fileWidth = std::max(30, FileBtn->sizeHint().width());
    const int printWidth = std::max(30, PrintSpeedBtn->sizeHint().width());
    const int fileLeft = w - 2 - fileWidth, printLeft = fileLeft - 2 - printWidth;
    TabSet1->setGeometry(0, tabTop, std::max(printLeft - 6, 100), 26);
    PrintSpeedBtn->setGeometry(printLeft, tabTop + 1, printWidth, 24);
    FileBtn->setGeometry(fileLeft, tabTop + 1, fileWidth, 24);
}

void TExamineForm::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    LayOut();
    if (ViewState.ExamineOpen) StorePlacement();
}

void TExamineForm::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

void TExamineForm::InitView() {
    ViewState.ExamineOpen = false;
    if (QMdiSubWindow* window = Window()) {
        window->setMinimumSize(300, 190);
        window->setMaximumHeight(235);
        SetBounds(window, ViewSettings.ExaminePlacement);
        if (QMdiArea* area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
                if (active && active == Window()) FormActivate();
            });
    }
    ApplyColors();
    cbMOA->setText(FromAnsi(ViewHost().ResultRecord().SightUnitSymbol.str()));
    {
        const QSignalBlocker block(TabSet1);
        TabSet1->setCurrentIndex(ViewState.ExamineQuantity >= 0 &&
                                         ViewState.ExamineQuantity < ResultQuantityCount
                                     ? ViewState.ExamineQuantity
                                     : rqVelocity);
    }
    ExamineListScale = 0;
    cbMOA->setToolTip(FromAnsi(DisplayInCaption(ViewState.ExamineQuantity)));
    SyncMOABox();
    if (FirstActiveTrace(ViewHost().ResultRecord()) == 0) {
        CloseView();
        return;
    }
    Host().ProcessMessages();
    ExamineFilled = false;
    if (ViewHost().StaleResults()) ViewHost().RecalcTraces();
    if (!ExamineFilled) FillGrid();
    ViewState.ExamineOpen = true;
}

void TExamineForm::RefreshView(const TResultData& data) {
    if (ExamineListScale != data.Scale) SyncIncrement(data);
    FillGrid(data);
}

void TExamineForm::TracesChanged() {
    ViewState.ExamineOpen = false;
    const TResultData data = ViewHost().ResultRecord();
    if (FirstActiveTrace(data) == 0) {
        CloseView();
        return;
    }
    FillGrid(data);
    ViewState.ExamineOpen = true;
}

void TExamineForm::SightUnitChanged() {
    cbMOA->setText(FromAnsi(ViewHost().ResultRecord().SightUnitSymbol.str()));
    cbMOA->setToolTip(FromAnsi(DisplayInCaption(ViewState.ExamineQuantity)));
    FillGrid();
}

void TExamineForm::ApplyColors() {
    const QColor window = ColorToQColor(DesktopSettings.ExamineWindowColor);
    const QColor edit = ColorToQColor(DesktopSettings.EditBoxColor);
    SetWindowColor(this, DesktopSettings.ExamineWindowColor);
    StringGrid1->SetFixedColor(window);
    StringGrid1->SetColor(edit);
    SetEditColor(ComboBox1, DesktopSettings.EditBoxColor);
    ColorTraceTabs(TabSet1, window, edit, TabSidePadding);
}

void TExamineForm::BuildIncrementList(const TResultData& data) {
    ExamineColumnSuffix = data.MetricRange ? " M" : " Y";
    FillIncrementList(data, ComboBox1, ViewState.ExamineIncrement);
    ExamineListScale = data.Scale;
    ExamineListMetric = data.MetricRange;
}

void TExamineForm::SyncIncrement(const TResultData& data) {
    if (ViewState.ExamineIncrement >= 1 && ViewState.ExamineIncrement <= 8 &&
        RangeIntervalOf(data.Scale, ViewState.ExamineIncrement) == LastIncrement)
        return;
    for (int k = 1; k <= LastRangeColumn(data.Scale); ++k)
        if (RangeIntervalOf(data.Scale, k) == LastIncrement) {
            ViewState.ExamineIncrement = k;
            return;
        }
}

void TExamineForm::UpdateZeroControls() {
    const bool zero = ShowsZeroControls(ViewState.ExamineQuantity);
    Label2->move(320, ControlsTop);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(SpeedButton2)}) {
        w->setVisible(zero);
        w->setEnabled(zero);
    }
    const bool* flag = AngleFlagOf(ViewState.ExamineQuantity);
    if (!flag) {
        cbMOA->hide();
        return;
    }
    const bool beside = ViewState.ExamineQuantity == rqCDFC || ViewState.ExamineQuantity == rqPath;
    cbMOA->move(beside ? 505 : 332, beside ? 120 : ControlsTop);
    cbMOA->setChecked(*flag);
    cbMOA->show();
}

void TExamineForm::SyncMOABox() {
    if (const bool* flag = AngleFlagOf(ViewState.ExamineQuantity)) cbMOA->setChecked(*flag);
}

void TExamineForm::cbMOAClick() {
    SetShownAsAngle(ViewState.ExamineQuantity, cbMOA->isChecked());
    FillGrid();
}

void TExamineForm::FillGrid(const TResultData& handed) {
    const TResultData& data = Keep(handed);
    ExamineQuantityWord.clear();
    ExamineFilled = true;
    ViewHost().BeginBusy("");
    UpdateZeroControls();
    if (ExamineListScale != data.Scale || ExamineListMetric != data.MetricRange) BuildIncrementList(data);
    ViewState.ExamineIncrement = ComboBox1->currentIndex() + 1;
    Cols = ExamineColumnsOf(data.Scale, ViewState.ExamineIncrement);
    LastIncrement = Cols.step;
    SyncMOABox();

    StringGrid1->SetColCount(Cols.columns + 2);
    for (int c = 0; c < StringGrid1->ColCount(); ++c) StringGrid1->SetCell(c, 0, FromAnsi(HeadText(c)));
    for (int t = 1; t <= 3; ++t)
        StringGrid1->SetCell(0, t, FromAnsi(TraceLabel(t)));
    for (int t = 1; t <= 3; ++t)
        FillTraceRow(data, t);
    ExamineQuantityWord = ExamineQuantityOf(ViewState.ExamineQuantity).Word;
    setWindowTitle("Examine " + FromAnsi(ExamineCaptionText(data, ViewState.ExamineQuantity).substr(0, 50)));
    if (ViewState.ExamineSavedLeftCol > 0 && ViewState.ExamineSavedLeftCol < StringGrid1->ColCount() - 2)
        StringGrid1->SetLeftCol(ViewState.ExamineSavedLeftCol);
    ViewState.ExamineSavedLeftCol = 0;
    ViewHost().EndBusy(0);
}

std::string TExamineForm::HeadText(int c) const {
    return c == 0 ? "  Range:" : std::to_string((c - 1) * Cols.step) + ExamineColumnSuffix;
}

std::string TExamineForm::TraceLabel(int trace) { return "Trace " + std::to_string(trace) + ":"; }

void TExamineForm::FillTraceRow(const TResultData& data, int trace) {
    const bool open = data.Open(trace);
    for (int c = 0; c <= Cols.columns; ++c)
        StringGrid1->SetCell(c + 1, trace,
                             open ? FromAnsi(ExamineCellText(data, Cols, ViewState.ExamineQuantity, trace, c))
                                  : NoValue);
}

void TExamineForm::ComboBox1Change() {
    if (changing_) return; // an increment change while a rebuild runs is ignored
    changing_ = true;
    const int visible = StringGrid1->VisibleColCount();
    const int leftRange = (StringGrid1->LeftCol() - 1) * Cols.step;
    FillGrid();
    if (Cols.step > 0) StringGrid1->SetLeftCol(leftRange / Cols.step + 1);
    while (StringGrid1->VisibleColCount() < visible && StringGrid1->LeftCol() > 1)
        StringGrid1->SetLeftCol(StringGrid1->LeftCol() - 1);
    changing_ = false;
}

void TExamineForm::TabSet1Click() {
    if (!ViewState.ExamineOpen) return;
    ViewState.ExamineQuantity = TabSet1->currentIndex();
    cbMOA->setToolTip(FromAnsi(DisplayInCaption(ViewState.ExamineQuantity)));
    FillGrid();
}

void TExamineForm::FormActivate() {
    if (!ViewState.ExamineOpen) return;
    if (ViewHost().RecalcIfStale()) {
        FillGrid();
        // The grid takes the focus without asking for another recalculation.
        ViewHost().WhileResultsFresh([this] { StringGrid1->setFocus(); });
        return;
    }
    // Another view changed the results or the angle flag of the shown quantity.
    if (HostResultsDiffer({ViewState.ExamineQuantity})) FillGrid(ViewHost().ResultRecord());
}

void TExamineForm::StorePlacement() {
    StoreNormalBounds(Window(), ViewSettings.ExaminePlacement);
}

void TExamineForm::closeEvent(QCloseEvent* event) {
    if (!Closed()) {
        ViewState.ExamineOpen = false;
        ViewState.ExamineSavedLeftCol = StringGrid1->LeftCol();
    }
    TViewForm::closeEvent(event);
}

TViewFactory ExamineViewFactory() {
    return [](TViewHost& host) { return new TExamineForm(host); };
}
