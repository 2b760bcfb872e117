#include "BoresightFixture.h"

#include "core/Constants.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "platform/report/ReportSystem.h"
#include "shell/MainForm.h"
#include "support/ControlByName.h"
#include "support/OutputAnswers.h"

#include <QAction>
#include <QSlider>
#include <QTest>
#include <QToolButton>

void BoresightTest::TearDown() {
    TReportSystem::SetDestinationChooser({});
    GraphTest::TearDown();
}

void BoresightTest::StartBoresight(std::initializer_list<int> open, bool metric) {
    StartWithTraces(open, metric);
    form->RegisterView(TViewId::Boresight, BoresightViewFactory());
}

TfrmBoresight* BoresightTest::OpenBoresight() {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Item("Laserboresighttarget1")->trigger();
    view = qobject_cast<TfrmBoresight*>(form->View(TViewId::Boresight));
    if (view && !view->Restored()) view->FormActivate();
    return view;
}

void BoresightTest::MoveBars(int graphRange, int targetHundredths) {
    Control<QSlider>("TrackBarRange")->setValue(graphRange);
    Control<QSlider>("TrackBarTargetRng")->setValue(targetHundredths);
}

void BoresightTest::SetLaserSolution(int trace, double range, double offset, double sightHeight) {
    // The inverse of the offset: feet from the range unit, inches from the length unit.
    const double feet = (SharedState.MetricUnits || SharedState.RangeInMeters)
                            ? range * static_cast<double>(FeetPerMeter)
                            : range * 3.0;
    const double heightInches =
        SharedState.MetricUnits ? sightHeight * static_cast<double>(InchPerCm) : sightHeight;
    const double offsetInches = SharedState.MetricUnits ? offset / static_cast<double>(CmPerInch) : offset;
    TraceNumberState.TraceSightHeight[static_cast<std::size_t>(trace)] = sightHeight;
    TraceNumberState.TraceSightAdj[static_cast<std::size_t>(trace)] =
        (offsetInches + heightInches) / (0.003490658504 * feet);
    BuildResultData();
}

void BoresightTest::PrintToPdf(const std::string& pdf, const QPageSize& paper) {
    view->SetPageSize(paper);
    PrintToPdfFile(pdf);
    Control<QToolButton>("sbnPrint")->click();
}
