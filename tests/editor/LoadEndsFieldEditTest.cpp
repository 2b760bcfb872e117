// A load replaces a whole trace: a project, a trace from the trace database, the default
// trace. Whichever field of the trace window was being edited, every field shows what was
// loaded afterwards, and nothing typed before the load is stored over it later.
#include "TraceCommandsFixture.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/ControlByName.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"
#include "tracefiles/ui/TraceCatalog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

namespace {

// Per edit of the window (1..23) the text the file holds and the one shown and typed
// before the load; the Find edit is read-only and shows the solve mode. A commit of the
// loaded "Zeroed" would store it with the trailing blank of a typed one.
struct TFieldRow {
    int n;
    const char* loaded;
    const char* before;
};

const TFieldRow Fields[] = {
    {1, "Loaded 308", "Renamed trace"}, {2, "", ""},           {3, "0.462", "0.300"},   {4, "2650", "3010"},
    {5, "1.250", "2.500"},              {6, "100", "200"},      {7, "6.0", "8.0"},       {8, "168.0", "150.0"},
    {9, "1500", "300"},                 {10, "72", "40"},        {11, "29.53", "28.00"},  {12, "45", "20"},
    {13, "10", "5"},                    {14, "03:00", "09:00"},  {15, "5", "-3"},        {16, "1.50", "1.75"},
    {17, "Hunting", "Varmint"},         {18, "Zeroed", "2.5 in"}, {19, "10.00", "12.00"}, {20, "1.215", "1.100"},
    {21, "0.308", "0.224"},             {22, "90.0", "180.0"},   {23, "45.0", "30.5"},
};

enum class TLoad { Project, Database, DefaultTrace };

class LoadEndsFieldEditTest : public TraceCommandsTest, public ::testing::WithParamInterface<TLoad> {
protected:
    // Trace 2 holds the texts of one column of the table, as its window shows them.
    static void FillTrace(bool loaded) {
        for (const TFieldRow& r : Fields) {
            const char* text = loaded ? r.loaded : r.before;
            if (r.n == 2) continue;
            if (r.n >= 19) SharedState.SpinDriftInputs[2][static_cast<std::size_t>(r.n - 18)] = text;
            else SharedState.TraceInputs[2][r.n - 1] = text;
        }
        SharedState.TraceFindModes[2] = fmZeroedRange; // the sight adjustment is an input
        for (int f = tf::BandVel1; f < tf::DragTableName; f += 2) {
            SharedState.TraceInputs[2][f] = "0";
            SharedState.TraceInputs[2][f + 1] = "0.500";
        }
        SharedState.SpinDriftOn[2] = SharedState.CoriolisOn[2] = true;
    }

    std::string ProjectPath() const { return folder.file("Loaded.pjqk"); }

    // The next file dialog is confirmed with this path.
    static void ChooseFile(const std::string& path) {
        SetModalHandler([path](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
            return static_cast<int>(QDialog::Accepted);
        });
    }

    // Writes the loaded column to the file of this kind of load.
    void WriteFile() {
        FillTrace(true);
        switch (GetParam()) {
        case TLoad::Project:
            ChooseFile(ProjectPath());
            form->Item("Saveas1")->trigger();
            break;
        case TLoad::Database: SaveTrace(2); break;
        case TLoad::DefaultTrace: ASSERT_TRUE(SaveDefaultTrace(2)); break;
        }
    }

    // What the file gives trace 2 when nothing else is in the way: its record read into
    // the scratch slot.
    void ReadFileIntoScratch() {
        switch (GetParam()) {
        case TLoad::Project: {
            std::ifstream in(ProjectPath(), std::ios::binary);
            in.seekg(TraceRecordSize);
            in.read(reinterpret_cast<char*>(TraceRecordState.TraceRecordBuf.data()), TraceRecordSize);
            UnpackTraceRecord(0);
            break;
        }
        case TLoad::Database: LoadTrace(0, 1); break;
        case TLoad::DefaultTrace: ASSERT_TRUE(LoadDefaultTrace(0)); break;
        }
    }

    void Load() {
        switch (GetParam()) {
        case TLoad::Project:
            ChooseFile(ProjectPath());
            form->Item("Load1")->trigger();
            break;
        case TLoad::Database:
            AnswerDialog([](QDialog& d) {
                auto& c = static_cast<TFrmTraceCatalog&>(d);
                ::Control<QTreeWidget>(c, "ListView1")->topLevelItem(0)->setSelected(true);
                c.bbnOKClick();
                return c.result();
            });
            Choose(2, true, "Load1");
            break;
        case TLoad::DefaultTrace: Choose(2, true, "Newtrace"); break;
        }
    }

    // The user clicks into edit n and types over its text, and leaves it there.
    void TypeWithoutLeaving(int n, const char* text) {
        QLineEdit* e = Window(2).Edit(n);
        QApplication::setActiveWindow(form.get());
        form->MdiArea()->setActiveSubWindow(Window(2).Window());
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, FromAnsi(text));
    }
};

TEST_P(LoadEndsFieldEditTest, EveryFieldShowsWhatWasLoadedWhicheverWasBeingEdited) {
    Start();
    TraceFileState.TraceFilePath = folder.file("TraceDB.Dat");
    std::ofstream(TraceFileState.TraceFilePath.str());
    Open(1);
    Open(2);
    WriteFile();
    ReadFileIntoScratch();
    const TTraceInputRec file = SharedState.TraceInputs[0];
    const auto fileSpin = SharedState.SpinDriftInputs[0];
    Boxes();

    for (const TFieldRow& edited : Fields) {
        SCOPED_TRACE("edit " + std::to_string(edited.n) + " being edited");
        FillTrace(false);
        Window(2).RefreshFromRecord();
        TypeWithoutLeaving(edited.n, edited.before);
        const QPointer<TTraceForm> shownBefore = &Window(2);
        Load();
        // A window that closed for the load (a project opens new ones) lives on until the
        // event loop deletes it: the focus moving about as the windows are restored may
        // still reach its edit.
        if (shownBefore && shownBefore != &Window(2)) {
            QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason), out(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(shownBefore->Edit(edited.n), &in);
            QApplication::sendEvent(shownBefore->Edit(edited.n), &out);
        }
        // Then the user works on elsewhere: another field, another window, a view that
        // recalculates.
        QApplication::processEvents();
        Window(2).Edit(edited.n == fn::MuzzleVel ? fn::BC : fn::MuzzleVel)->setFocus(Qt::MouseFocusReason);
        form->MdiArea()->setActiveSubWindow(Window(1).Window());
        form->FocusTmpPanelAndWait();
        QApplication::processEvents();

        for (int f = tf::TraceName; f < TraceFieldCount; ++f) {
            if (f == tf::FindText) continue;
            EXPECT_EQ(SharedState.TraceInputs[2][f].str(), file[f].str()) << "field " << f;
        }
        for (int j = 1; j <= 5; ++j)
            EXPECT_EQ(SharedState.SpinDriftInputs[2][static_cast<std::size_t>(j)].str(),
                      fileSpin[static_cast<std::size_t>(j)].str()) << "spin text " << j;
        EXPECT_EQ(SharedState.TraceLegends[2].str(), SharedState.TraceLegends[0].str());
        for (const TFieldRow& r : Fields) {
            if (r.n == fn::FindText) continue;
            EXPECT_EQ(TrimBlanks(EditText(2, r.n)), r.loaded) << "edit " << r.n;
        }
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadEndsFieldEditTest,
                         ::testing::Values(TLoad::Project, TLoad::Database, TLoad::DefaultTrace),
                         [](const auto& info) {
                             switch (info.param) {
                             case TLoad::Project: return "Project";
                             case TLoad::Database: return "TraceDatabase";
                             case TLoad::DefaultTrace: return "DefaultTrace";
                             }
                             return "";
                         });

} // namespace
