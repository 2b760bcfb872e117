// The Explore window's controls: the left column with the button bar, the sliders, the
// wind panel and the trace tabs; the graph area with the chart and the target; the
// control area with the range bars, the trace labels and plot boxes, the target controls
// and the display tabs; the two timers. The parts make their own controls; every control
// carries help context 132.
#include "TravisorForm.h"

#include "TravisorControls.h"

#include "core/ViewSettings.h"
#include "platform/Fonts.h"
#include "platform/PaintedBackground.h"
#include "platform/SpeedButtons.h"
#include "platform/TextFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

void TTravisorForm::BuildLayout() {
    setFont(ArialFont(11));
    auto* form = new QHBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(2);
    form->addWidget(BuildLeftColumn());

    pnlGraphAreaBase = NewPanel(this, "pnlGraphAreaBase");
    pnlGraphAreaBase->setMinimumWidth(350);
    pnlGraphAreaBase->installEventFilter(this);
    NotebookGraphArea = new QStackedWidget(pnlGraphAreaBase);
    NotebookGraphArea->setObjectName("NotebookGraphArea");
    NotebookGraphArea->addWidget(charts_.BuildChart(NotebookGraphArea));
    NotebookGraphArea->addWidget(target_.BuildPicture(NotebookGraphArea));
    TabSetDisplay = new QTabBar(pnlGraphAreaBase);
    TabSetDisplay->setObjectName("TabSetDisplay");
    TabSetDisplay->setToolTip("select active graph");
    TabSetDisplay->setShape(QTabBar::RoundedSouth);
    TabSetDisplay->setDrawBase(false);
    TabSetDisplay->setExpanding(false);
    // Nine tabs under the graph: with the style's wide padding the last ones would hide
    // behind scroll arrows at the default size.
    UseCompactTabs(TabSetDisplay);
    for (const QString& caption : ExploreTabCaptions()) TabSetDisplay->addTab(caption);
    auto* graph = new QVBoxLayout(pnlGraphAreaBase);
    graph->setContentsMargins(0, 0, 0, 0);
    graph->setSpacing(0);
    graph->addWidget(NotebookGraphArea, 1);
    graph->addWidget(BuildControlArea());
    graph->addWidget(TabSetDisplay);
    form->addWidget(pnlGraphAreaBase, 1);

    TimerCalcDelay = new QTimer(this);
    TimerCalcDelay->setObjectName("TimerCalcDelay");
    TimerCalcDelay->setInterval(50);
    TimerFindMessage = new QTimer(this);
    TimerFindMessage->setObjectName("TimerFindMessage");
    TimerFindMessage->setInterval(2000);
    connect(TimerCalcDelay, &QTimer::timeout, this, [this] { TimerCalcDelayTimer(); });
    connect(TimerFindMessage, &QTimer::timeout, this, [this] { TimerFindMessageTimer(); });

    connect(TabSetDisplay, &QTabBar::currentChanged, this, [this] { TabSetDisplayClick(); });
    connect(TabSetSelectTrace, &QTabBar::currentChanged, this, [this] { TabSetSelectTraceClick(); });
    for (int t = 1; t <= 3; ++t)
        connect(cbTrace[static_cast<std::size_t>(t)], &QCheckBox::clicked, this, [this, t] { PlotBoxClick(t); });
    connect(Splitter3, &QSplitter::splitterMoved, this, [this] { splitterMoved_ = true; });

    SetHelpContext(this, HelpContextExplore);
    for (QWidget* child : findChildren<QWidget*>()) SetHelpContext(child, HelpContextExplore);
}

QWidget* TTravisorForm::BuildLeftColumn() {
    pnlLeftAreaBase = NewPanel(this, "pnlLeftAreaBase");
    pnlLeftAreaBase->setMinimumWidth(100);
    pnlLeftAreaBase->setMaximumWidth(220);
    pnlLeftAreaBase->setFixedWidth(190);
    pnlLeftAreaBase->setMinimumHeight(490);
    pnlMenuBase = NewPanel(pnlLeftAreaBase, "pnlMenuBase");
    BuildToolStrip(pnlMenuBase, false, TPrintClick::Direct)->setContentsMargins(2, 2, 2, 2);
    QWidget* sliders = sliders_.BuildSliderBox(pnlLeftAreaBase);

    TabSetSelectTrace = new QTabBar(pnlLeftAreaBase);
    TabSetSelectTrace->setObjectName("TabSetSelectTrace");
    TabSetSelectTrace->setToolTip("select active trace");
    TabSetSelectTrace->setShape(QTabBar::RoundedSouth);
    TabSetSelectTrace->setDrawBase(false);
    TabSetSelectTrace->setExpanding(false);
    for (int t = 1; t <= 3; ++t) TabSetSelectTrace->addTab(QString("Trace %1").arg(t));

    auto* column = new QVBoxLayout(pnlLeftAreaBase);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(pnlMenuBase);
    column->addWidget(sliders, 1);
    column->addWidget(wind_.BuildPanel(pnlLeftAreaBase));
    column->addWidget(TabSetSelectTrace);
    return pnlLeftAreaBase;
}

QWidget* TTravisorForm::BuildControlArea() {
    pnlContorlAreaBase = NewPanel(pnlGraphAreaBase, "pnlContorlAreaBase");
    QWidget* ranges = sliders_.BuildRangeBars(pnlContorlAreaBase);

    Splitter3 = new QSplitter(Qt::Horizontal, pnlContorlAreaBase);
    Splitter3->setObjectName("Splitter3");
    pnlTraceCtrl = NewPanel(Splitter3, "pnlTraceCtrl");
    auto* traces = new QGridLayout(pnlTraceCtrl);
    traces->setContentsMargins(2, 0, 2, 0);
    traces->setVerticalSpacing(0);
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t);
        cbTrace[i] = NewCheckBox(pnlTraceCtrl, ("cbTrace" + std::to_string(t)).c_str(), "");
        lblTraceCtrl[i] = NewLabel(pnlTraceCtrl, ("lblTrace" + std::to_string(t) + "Ctrl").c_str());
        // The selected trace's label is filled white; a window in front must still hide it.
        PaintOwnBackground(lblTraceCtrl[i]);
        traces->addWidget(cbTrace[i], t - 1, 0);
        traces->addWidget(lblTraceCtrl[i], t - 1, 1);
    }
    traces->setColumnStretch(1, 1);
    NotebookControls = new QStackedWidget(Splitter3);
    NotebookControls->setObjectName("NotebookControls");
    NotebookControls->addWidget(target_.BuildControls(NotebookControls));
    NotebookControls->addWidget(charts_.BuildControls(NotebookControls));
    Splitter3->addWidget(pnlTraceCtrl);
    Splitter3->addWidget(NotebookControls);
    Splitter3->setSizes({120, 300});

    auto* area = new QVBoxLayout(pnlContorlAreaBase);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addWidget(ranges);
    area->addWidget(Splitter3, 1);
    return pnlContorlAreaBase;
}
