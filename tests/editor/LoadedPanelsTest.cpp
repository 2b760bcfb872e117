// A whole trace brought into an open trace window (loaded from the trace database, the
// default trace of New, a project's traces) shows its spin-drift and Coriolis panels as
// stored: both switches, the twist direction and all five texts, in either unit system,
// and not the texts of the trace the window showed before.
#include "TraceCommandsFixture.h"

#include "core/DesktopSettings.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/TypicalTrace.h"
#include "tracefiles/TraceDatabase.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <fstream>

namespace {

enum class TBringIn { DatabaseLoad, NewTrace, ProjectLoad };

class LoadedPanelsTest : public TraceCommandsTest {
protected:
    // The trace to be stored, shown in the window: a name of its own, both panels on, a
    // left-hand twist and five texts none of which the typical trace has.
    std::array<std::string, 6> StoredTrace(bool metric) {
        SharedState.TraceInputs[1][tf::TraceName] = "Stored panels";
        SharedState.SpinDriftOn[1] = SharedState.CoriolisOn[1] = true;
        SharedState.TwistRight[1] = false;
        const double english[] = {0, 11.5, 1.24, 0.284, 135, 38.5}, metricValues[] = {0, 29.2, 31.5, 7.21, 135, 38.5};
        std::array<std::string, 6> texts;
        for (int j = 1; j <= 5; ++j) {
            texts[std::size_t(j)] = FormatSpinField(metric ? metricValues[j] : english[j], j);
            SharedState.SpinDriftInputs[1][std::size_t(j)] = texts[std::size_t(j)];
        }
        Window(1).RefreshFromRecord();
        return texts;
    }
    // What the window holds and shows before the trace comes in: the typical trace.
    void ShowTypicalTrace() {
        FillTypicalTrace(1);
        SharedState.SpinDriftOn[1] = SharedState.CoriolisOn[1] = false;
        Window(1).RefreshFromRecord();
    }
    QAction* ProjectItem(const char* name) const {
        for (QAction* item : form->findChild<QMenu*>(QStringLiteral("Project1Menu"))->actions())
            if (item->objectName() == QLatin1String(name)) return item;
        return nullptr;
    }
};

TEST_F(LoadedPanelsTest, APanelShowsEachOfItsTextsAfterLoadNewAndAProject) {
    for (const bool metric : {false, true})
        for (const TBringIn how : {TBringIn::DatabaseLoad, TBringIn::NewTrace, TBringIn::ProjectLoad}) {
            SCOPED_TRACE(std::string(metric ? "metric, " : "English, ") +
                         (how == TBringIn::DatabaseLoad ? "Load" : how == TBringIn::NewTrace ? "New" : "project"));
            Start(metric);
            DesktopSettings.MetricAtNextStart = metric;
            // A database of its own for each unit system, empty at first.
            const std::string database = folder.file(metric ? "Metric.dat" : "English.dat");
            if (how == TBringIn::DatabaseLoad) std::ofstream(database, std::ios::binary).close();
            TraceFileState.TraceFilePath = database;
            Open(1);
            const std::array<std::string, 6> stored = StoredTrace(metric);
            const std::string project = folder.file("Panels.pjqk");
            switch (how) {
            case TBringIn::DatabaseLoad: Choose(1, true, "Save1"); break;
            case TBringIn::NewTrace: Choose(1, true, "Settrace"); break;
            case TBringIn::ProjectLoad: {
                std::string message;
                ASSERT_TRUE(form->ProjectFiles().SaveProject(project, message)) << message;
                break;
            }
            }
            Boxes();
            ShowTypicalTrace();
            for (int j = 1; j <= 5; ++j) ASSERT_NE(EditText(1, fn::FirstSpinField - 1 + j), stored[std::size_t(j)]);

            switch (how) {
            case TBringIn::DatabaseLoad:
                AnswerDialog([](QDialog& d) { return LoadRecordNamed(d, "Stored panels"); });
                Choose(1, true, "Load1");
                break;
            case TBringIn::NewTrace: Choose(1, true, "Newtrace"); break;
            case TBringIn::ProjectLoad:
                SetModalHandler([&project](QDialog& d) {
                    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(project));
                    return static_cast<int>(QDialog::Accepted);
                });
                ProjectItem("Load1")->trigger();
                break;
            }
            EXPECT_EQ(Boxes(), std::vector<std::string>{});
            ASSERT_TRUE(SharedState.TraceActive[1]);
            EXPECT_EQ(EditText(1, fn::TraceName), "Stored panels");
            for (int j = 1; j <= 5; ++j) {
                EXPECT_EQ(SharedState.SpinDriftInputs[1][std::size_t(j)].str(), stored[std::size_t(j)]) << j;
                EXPECT_EQ(EditText(1, fn::FirstSpinField - 1 + j), stored[std::size_t(j)]) << "text " << j;
            }
            EXPECT_EQ(Control<QPushButton>(1, "btnSpinDriftState")->text(), "On");
            EXPECT_EQ(Control<QPushButton>(1, "btnCoriolisState")->text(), "On");
            EXPECT_EQ(Control<QPushButton>(1, "btnTwistDir")->text(), "Left");
            form.reset();
            SetModalHandler([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        }
}

} // namespace
