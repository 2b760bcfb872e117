// The Tools items that open the trace catalog to delete or print records.
#include "ShellFixture.h"

#include "platform/ShowModal.h"
#include "support/ControlByName.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"
#include "tracefiles/ui/TraceCatalog.h"

#include <QAction>
#include <QTreeWidget>
#include <fstream>

namespace {

class CatalogMenuTest : public ShellTest {
protected:
    void WriteRecords(int count) {
        std::ofstream out(TraceFileState.TraceFilePath.str(), std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= count; ++i) {
            SharedState.TraceInputs[1][tf::TraceName] = "Record " + std::to_string(i);
            PackTraceRecord(1);
            out.write(reinterpret_cast<const char*>(TraceRecordState.TraceRecordBuf.data()), TraceRecordSize);
        }
    }
    // Answers the catalog: checks its first record and presses OK, or closes it.
    void AnswerCatalog(bool ok) {
        SetModalHandler([this, ok](QDialog& d) {
            auto& c = static_cast<TFrmTraceCatalog&>(d);
            d.show();
            captions.push_back(d.windowTitle().toStdString());
            modes.push_back(c.CatalogMode());
            if (ok) {
                Control<QTreeWidget>(c, "ListView1")->topLevelItem(0)->setCheckState(0, Qt::Checked);
                c.bbnOKClick();
            } else {
                c.bbnCancelClick();
            }
            d.hide();
            return d.result();
        });
    }
    std::vector<std::string> captions;
    std::vector<int> modes;
};

TEST_F(CatalogMenuTest, DeleteItemDeletesTheCheckedRecords) {
    Start();
    WriteRecords(2);
    AnswerCatalog(true);
    Item("DeleteTracesInFile1")->trigger();
    EXPECT_EQ(captions, std::vector<std::string>{"Delete Trace(s) From Current File"});
    EXPECT_EQ(modes, std::vector<int>{cmDelete});
    CheckTraceFile();
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, 1);
}

TEST_F(CatalogMenuTest, PrintItemPrintsTheMarkedRecordsOnceAPrinterIsInstalled) {
    Start();
    WriteRecords(2);
    EXPECT_TRUE(Item("Printtracesintracefile1")->isEnabled()); // the program's own printer
    form->TraceFileMenu().SetTraceFilePrinter(nullptr);
    EXPECT_FALSE(Item("Printtracesintracefile1")->isEnabled());
    std::vector<std::vector<std::string>> printed;
    form->TraceFileMenu().SetTraceFilePrinter([&] { printed.push_back(TraceFileState.MarkedTraceRecords); });
    ASSERT_TRUE(Item("Printtracesintracefile1")->isEnabled());
    AnswerCatalog(false);
    Item("Printtracesintracefile1")->trigger();
    EXPECT_TRUE(printed.empty());
    AnswerCatalog(true);
    Item("Printtracesintracefile1")->trigger();
    EXPECT_EQ(captions.back(), "Print Trace(s) From Current File");
    EXPECT_EQ(modes.back(), cmPrint);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), 1u);
    form->TraceFileMenu().SetTraceFilePrinter(nullptr);
}

} // namespace
