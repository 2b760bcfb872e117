#include "TraceWindowFixture.h"

#include "core/DragTables.h"
#include "core/FieldLimits.h"
#include "core/SettingsIni.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "editor/TraceTables.h"
#include "core/DesktopSettings.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QTest>

namespace {
int argc = 1;
char arg0[] = "editor_tests";
char* argv[] = {arg0, nullptr};
} // namespace

void SetUpTraceState(const TUnits& units) {
    ResetSharedState();
    MetricUnits = units.metric;
    RangeInMeters = units.metric;
    DecimalSep = units.decimalSep;
    FillRangeScaleTables();
    SetFieldFormatsAndLimits();
    SightAdjUnit = SightUnitMOA;
    SelectSightUnit();
    SetUnitLabels();
    ProgramFolder = QM_PROGRAM_DIR "/";
    CustomDragActive = false;
    LoadAllDragTables();
    ApplyDragTableLimits("G1");

    const auto num = [&](double v, int n) {
        return FormatFixed(v, TraceFieldWidth[static_cast<std::size_t>(n)],
                           TraceFieldDecimals[static_cast<std::size_t>(n)]);
    };
    const bool m = units.metric;
    TTraceInputRec& r = TraceInputs[1];
    r[tf::TraceName] = "308 Win 168";
    r[tf::FindText] = "Sight Adj (MOA)";
    r[tf::BC] = num(0.462, 3);
    r[tf::MuzzleVel] = num(m ? 807 : 2650, 4);
    r[tf::SightAdj] = num(0, 5);
    r[tf::ZeroRange] = num(100, 6);
    r[tf::VitalZone] = num(m ? 15.2 : 6, 7);
    r[tf::BulletWgt] = num(m ? 10.89 : 168, 8);
    r[tf::Altitude] = num(0, 9);
    r[tf::Temperature] = num(m ? 15 : 59, 10);
    r[tf::Pressure] = num(m ? 750.1 : 29.53, 11);
    r[tf::Humidity] = num(78, 12);
    r[tf::WindSpeed] = num(10, 13);
    r[tf::WindClock] = "03:00";
    r[tf::RangeSlope] = num(0, 15);
    r[tf::SightHeight] = num(m ? 3.81 : 1.5, 16);
    r[tf::Category] = "Hunting";
    r[tf::ZeroOffset] = "Zeroed ";
    r[tf::DragTableName] = "G1";
    for (int j = 1; j <= 5; ++j)
        SpinDriftInputs[1][j] = FormatFixed(SpinFieldDefault[j], SpinFieldWidth[j], SpinFieldDecimals[j]);
    TraceFindModes[1] = FindSightAdj;
    TwistRight[1] = true;
}

void TraceWindowTest::SetUpTestSuite() {
    if (!QApplication::instance()) new QApplication(argc, argv);
    TMessageService::Instance().SetScripted(true);
    SetHost(&TMessageService::Instance());
}

void TraceWindowTest::Open(const TUnits& units) {
    form.reset();
    SetUpTraceState(units);
    Reopen();
}

void TraceWindowTest::Reopen() {
    form.reset();
    auto& m = TMessageService::Instance();
    m.ClearSuppressed();
    m.shownTexts.clear();
    m.scriptedAnswers.clear();
    DialogTrace = 1;
    FieldCheckFailed = 0;
    form = std::make_unique<TTraceForm>();
    TraceForms[1] = form.get();
    TraceActive[1] = true;
    form->show();
    form->ShowSpinDriftPanels();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void TraceWindowTest::TearDown() {
    form.reset();
    TraceActive[1] = false;
    TMessageService::Instance().shownTexts.clear();
}

void TraceWindowTest::Type(int n, const std::string& text, int next) {
    QLineEdit* e = Edit(n);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, FromAnsi(text));
    Edit(next)->setFocus(Qt::TabFocusReason);
}

std::string TraceWindowTest::EditText(int n) const { return ToAnsi(Edit(n)->text()); }

std::string TraceWindowTest::Field(int field) const { return TraceInputs[1][field].str(); }

std::vector<std::string> TraceWindowTest::Boxes() {
    auto& m = TMessageService::Instance();
    std::vector<std::string> shown = m.shownTexts;
    m.shownTexts.clear();
    return shown;
}
