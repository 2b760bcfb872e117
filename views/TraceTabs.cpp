// The trace tab set of the one-trace table views and how it follows the open traces.
#include "TraceTabs.h"

#include "core/RangeSteps.h"
#include "core/SharedState.h"

#include "platform/SpeedButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

int FirstActiveTrace(const TResultData& data) {
    for (int t = 1; t <= 3; ++t)
        if (data.Open(t)) return t;
    return 0;
}

QTabBar* NewTraceTabSet(QWidget* parent) {
    auto* tabs = new QTabBar(parent);
    tabs->setObjectName("TabSet1");
    tabs->setShape(QTabBar::RoundedSouth);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    return tabs;
}

TViewBottomBar NewViewBottomBar(QWidget* form) {
    TViewBottomBar bar;
    bar.TabSet1 = NewTraceTabSet(form);
    bar.Panel1 = NewPanel(form, "Panel1");
    bar.ControlsBtn = NewSpeedButton(bar.Panel1, "ControlsBtn", "Controls");
    bar.PrintBtn = NewSpeedButton(bar.Panel1, "PrintBtn", "Print");
    bar.FileBtn = NewSpeedButton(bar.Panel1, "FileBtn", "File");
    auto* buttons = new QHBoxLayout(bar.Panel1);
    buttons->setContentsMargins(2, 0, 2, 0);
    buttons->setSpacing(2);
    for (QToolButton* b : {bar.ControlsBtn, bar.PrintBtn, bar.FileBtn})
        buttons->addWidget(b);
    bar.Layout = new QHBoxLayout;
    bar.Layout->setContentsMargins(0, 0, 0, 0);
    bar.Layout->addWidget(bar.TabSet1, 1, Qt::AlignTop);
    bar.Layout->addWidget(bar.Panel1);
    return bar;
}

void BuildTraceTabs(const TResultData& data, QTabBar* tabs, std::array<int, 3>& tabTrace,
                    std::array<int, 4>& traceTab, int shownTrace) {
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0)
        tabs->removeTab(0);
    tabTrace.fill(0);
    traceTab.fill(-1);
    for (int t = 1; t <= 3; ++t) {
        if (!data.Open(t)) continue;
        const int tab = tabs->addTab(QString("Trace %1").arg(t));
        tabTrace[static_cast<std::size_t>(tab)] = t;
        traceTab[static_cast<std::size_t>(t)] = tab;
    }
    if (shownTrace >= 1 && shownTrace <= 3 && traceTab[static_cast<std::size_t>(shownTrace)] >= 0)
        tabs->setCurrentIndex(traceTab[static_cast<std::size_t>(shownTrace)]);
}

void ColorTraceTabs(QTabBar* tabs, const QColor& window, const QColor& edit, int sidePadding) {
    tabs->setStyleSheet(QString("QTabBar { background: %1; }"
                                "QTabBar::tab { background: %2; border: 1px solid gray; padding: 2px %3px; }"
                                "QTabBar::tab:selected { background: %1; }")
                            .arg(window.name(), edit.name(), QString::number(sidePadding)));
}

void FillIncrementList(const TResultData& data, QComboBox* list, int& increment) {
    const int count = LastRangeColumn(data.Scale);
    const char* unit = data.MetricRange ? " Meters" : " Yards";
    const QSignalBlocker block(list);
    list->clear();
    for (int k = 1; k <= count; ++k)
        list->addItem(QString::number(RangeIntervalOf(data.Scale, k)) + unit);
    if (increment < 1 || increment > count) increment = count;
    list->setCurrentIndex(increment - 1);
}
