// The report system's page loop and its PDF destination, read back with poppler, and the
// output-options dialog's choices per set-up.
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/report/OutputOptions.h"
#include "platform/report/ReportSystem.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/ToolOutput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ReportSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureTestApplication("platform_tests"); }
    void SetUp() override {
        auto& m = TMessageService::Instance();
        SetHost(&m);
        m.SetScripted(true);
        m.shownTexts.clear();
        system.PageSize = QPageSize(QPageSize::Letter);
        system.Orientation = TOrientation::poPortrait;
        render.DocInfo.Title = "Print Test";
        render.DocInfo.Creator = "Quillmark";
        system.RenderObject = &render;
    }
    void TearDown() override { SetHost(nullptr); }
    TempFolder folder;
    TReportSystem system;
    TRenderPDF render;
};

TEST_F(ReportSystemTest, BeforePrintOnceThenOneEventPerStartedPage) {
    std::vector<std::string> events;
    system.OnBeforePrint = [&](TBaseReport& report) {
        events.push_back("before");
        report.SetMargins(0.5, 0.5, 1.0, 1.0);
    };
    system.OnNewPage = [&](TBaseReport& report) {
        events.push_back("page " + std::to_string(report.CurrentPage()));
        report.SetFont("Times New Roman", 14);
        report.Home();
        report.ClearTabs();
        report.SetTab(1.0, TTabJustify::Left, 2.0);
        report.SetTab(3.0, TTabJustify::Right, 2.0, 0, blBottom);
        report.Println("\tLeft cell " + std::to_string(report.CurrentPage()) + "\tRight cell");
        report.PrintCenter("Centred \xB0 text", 4.25);
        if (report.CurrentPage() < 3) report.NewPage();
    };
    const std::string pdf = folder.file("three.pdf");
    ASSERT_TRUE(system.WritePdf(pdf));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "page 1", "page 2", "page 3"}));

    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Print Test\n"), std::string::npos);
    EXPECT_NE(info.find("Creator:         Quillmark\n"), std::string::npos);
    EXPECT_NE(info.find("(letter)"), std::string::npos);
    EXPECT_EQ(info.find("Producer:"), std::string::npos);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Left cell 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Right cell"), std::string::npos);
    EXPECT_NE(text.find("Centred \u00B0 text"), std::string::npos); // Windows-1252 text arrives as such
}

TEST_F(ReportSystemTest, PageRoutineThatNeverStopsEndsAtThePageLimit) {
    int pages = 0;
    system.OnNewPage = [&](TBaseReport& report) {
        ++pages;
        report.NewPage();
    };
    ASSERT_TRUE(system.WritePdf(folder.file("endless.pdf")));
    EXPECT_EQ(pages, TReportSystem::MaxPages);
}

TEST_F(ReportSystemTest, UnwritableFileIsReportedNotPretendedWritten) {
    system.OnNewPage = [](TBaseReport& report) { report.Println("x"); };
    const std::string pdf = folder.file("missing-folder/out.pdf");
    EXPECT_FALSE(system.WritePdf(pdf));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(TMessageService::Instance().shownTexts.size(), 1u);
    EXPECT_EQ(TMessageService::Instance().shownTexts[0], "Unable to write the file " + pdf);
}

TEST_F(ReportSystemTest, OutputOptionsOfferWhatTheSetupAllows) {
    struct Case {
        unsigned setups;
        TReportDest dest;
        bool printer, preview, file, copies, printerSetup;
        const char* checked;
    } cases[] = {
        {ssAllowSetup | ssAllowCopies | ssAllowCollate | ssAllowDuplex | ssAllowDestPreview | ssAllowDestPrinter |
             ssAllowDestFile | ssAllowPrinterSetup,
         TReportDest::rdPreview, true, true, true, true, true, "DestPreview"},
        {ssAllowSetup | ssAllowDestPreview | ssAllowDestPrinter | ssAllowDestFile, TReportDest::rdPrinter, true, true,
         true, false, false, "DestPrinter"},
        {ssAllowSetup | ssAllowDestFile, TReportDest::rdPrinter, false, false, true, false, false, "DestFile"},
    };
    for (const Case& c : cases) {
        system.SystemSetups = c.setups;
        TOutputChoice choice;
        choice.Dest = c.dest;
        TOutputOptionsForm form(system, choice);
        EXPECT_EQ(form.windowTitle(), "Output Options");
        EXPECT_EQ(form.DestPrinter->isEnabled(), c.printer);
        EXPECT_EQ(form.DestPreview->isEnabled(), c.preview);
        EXPECT_EQ(form.DestFile->isEnabled(), c.file);
        EXPECT_EQ(form.Copies->isEnabled(), c.copies);
        EXPECT_EQ(form.PrinterSetupBtn->isEnabled(), c.printerSetup);
        EXPECT_EQ(form.findChild<QRadioButton*>(c.checked)->isChecked(), true) << c.checked;
    }
    // Choosing the file takes the name into the job.
    TOutputChoice choice;
    TOutputOptionsForm form(system, choice);
    form.DestFile->setChecked(true);
    form.FileName->setText("/tmp/report.pdf");
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(choice.Dest, TReportDest::rdFile);
    EXPECT_EQ(choice.FileName, "/tmp/report.pdf");
}

// A before-print handler that finds the paper unfit aborts the job: no page, no file,
// and for the preview no dialog at all.
TEST_F(ReportSystemTest, AnAbortedJobMakesNoPageFileOrPreview) {
    int pages = 0, dialogs = 0;
    system.OnBeforePrint = [](TBaseReport& report) {
        if (report.PageHeight() > 12) report.Abort();
    };
    system.OnNewPage = [&](TBaseReport& report) {
        ++pages;
        report.Println("x");
    };
    SetModalHandler([&](QDialog&) {
        ++dialogs;
        return static_cast<int>(QDialog::Rejected);
    });
    system.PageSize = QPageSize(QPageSize::Legal);
    const std::string pdf = folder.file("aborted.pdf");
    EXPECT_FALSE(system.WritePdf(pdf));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    for (TReportDest dest : {TReportDest::rdPreview, TReportDest::rdPrinter}) {
        TReportSystem::SetDestinationChooser([dest](TReportSystem&, TOutputChoice& choice) {
            choice.Dest = dest;
            return true;
        });
        EXPECT_FALSE(system.Execute());
    }
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(TMessageService::Instance().shownTexts.empty());
    // On Letter the same job prints.
    system.PageSize = QPageSize(QPageSize::Letter);
    EXPECT_TRUE(system.WritePdf(pdf));
    EXPECT_EQ(pages, 1);
    TReportSystem::SetDestinationChooser({});
    SetModalHandler({});
}

} // namespace
