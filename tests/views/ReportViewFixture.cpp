#include "ReportViewFixture.h"

#include "core/SharedState.h"
#include "editor/TraceForm.h"
#include "editor/TraceWindows.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/report/ReportSystem.h"
#include "support/ToolOutput.h"
#include "support/TypicalTrace.h"
#include "views/ChartForm.h"
#include "views/ExamineForm.h"
#include "views/FrozenGrid.h"

#include <QAction>
#include <algorithm>
#include <QLineEdit>
#include "support/ScriptedSession.h"
#include "support/ControlByName.h"
#include <QTest>

void ReportViewTest::SetUp() {
    StartScriptedSession(folder);
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
}

void ReportViewTest::TearDown() {
    form.reset();
    SetModalHandler({});
}

void ReportViewTest::StartWithTraces(std::initializer_list<int> open) {
    form = std::make_unique<TMainForm>(folder.folder());
    InstallTraceWindows(*form);
    form->RegisterView(TViewId::Report, ReportViewFactory());
    form->RegisterView(TViewId::ChartZeroAdj, ChartViewFactory());
    form->RegisterView(TViewId::Examine, ExamineViewFactory());
    for (int t = 1; t <= 3; ++t) FillTypicalTrace(t);
    for (int t : open) form->OpenTraceWindow(t);
    TMessageService::Instance().shownTexts.clear();
}

void ReportViewTest::StartWithTracesOnScale(int scale, std::initializer_list<int> open) {
    SharedState.RangeScale = scale; // the start-up reads the restart file: set again after it
    StartWithTraces(open);
    SharedState.RangeScale = scale;
    for (int t : open)
        SharedState.TraceNeedsRecalc[static_cast<std::size_t>(t)] = 1;
    SharedState.ResultsStale = 1;
}

TReportForm* ReportViewTest::OpenReport() {
    form->Item("ReportTraces1")->trigger();
    report = qobject_cast<TReportForm*>(form->View(TViewId::Report));
    return report;
}

void ReportViewTest::Activate() {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void ReportViewTest::Type(int t, int n, const char* text) {
    auto* window = qobject_cast<TTraceForm*>(TraceForms[t].data());
    QLineEdit* e = window->Edit(n);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(text));
    window->Edit(n == 1 ? 3 : 1)->setFocus(Qt::TabFocusReason);
}

int ReportViewTest::RowOfRange(int range) const {
    for (int r = 2; r < Control<TFrozenGrid>(*report, "StringGrid1")->RowCount(); ++r)
        if (Control<TFrozenGrid>(*report, "StringGrid1")->Cell(0, r) == QString::number(range)) return r;
    return -1;
}

int ReportViewTest::ColumnOf(const char* heading) const {
    for (int c = 1; c < Control<TFrozenGrid>(*report, "StringGrid1")->ColCount(); ++c)
        if (Control<TFrozenGrid>(*report, "StringGrid1")->Cell(c, 0) == QString::fromLatin1(heading)) return c;
    return -1;
}

QString ReportViewTest::CellAt(const char* heading, int range) const {
    return Control<TFrozenGrid>(*report, "StringGrid1")->Cell(ColumnOf(heading), RowOfRange(range));
}

std::vector<std::string> ReportViewTest::Shown() {
    auto& m = TMessageService::Instance();
    std::vector<std::string> shown = m.shownTexts;
    m.shownTexts.clear();
    return shown;
}

void ReportViewTest::ExpectEveryPrintAlike(const std::function<void()>& print, const std::string& pdf) {
    print();
    const std::string first = PdfText(pdf);
    EXPECT_GE(std::count(first.begin(), first.end(), '\f'), 2) << "a printout of several pages";
    print();
    EXPECT_EQ(PdfText(pdf), first);
    const std::string redrawn = folder.file("redrawn.pdf");
    ASSERT_TRUE(form->PrintJobs().ReportSystem().WritePdf(redrawn));
    EXPECT_EQ(PdfText(redrawn), first);
}
