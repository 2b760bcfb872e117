// The report system's page loop and its PDF destination, read back with poppler, and the
// output-options dialog's choices per set-up.
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/report/OutputOptions.h"
#include "platform/report/ReportSystem.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/ToolOutput.h"
#include "support/ControlByName.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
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

// Where text lands on paper, as pdftoppm draws it (the canvas's log says only what was
// asked): a right-aligned cell keeps its margin from its right edge, a left-aligned one
// from its left edge, and text placed by its baseline stands on it. "HIH" has no
// descenders and its stems stand 0.04 inch inside its advance at 36 points.
TEST_F(ReportSystemTest, TextLandsWhereItIsPlacedOnThePaper) {
    system.OnNewPage = [](TBaseReport& report) {
        report.SetFont("Arial", 36);
        report.SetPen(0, TPenStyle::Solid, 0.01);
        report.ClearTabs();
        report.SetTab(1.0, TTabJustify::Right, 3.0, 0.25, blLeft | blRight);
        report.SetTab(5.0, TTabJustify::Left, 2.5, 0.25, blLeft | blRight);
        report.SetYPos(1.0);
        report.Println("\tHIH\tHIH");
        report.SetBaseline(3.0);
        report.PrintCenter("HIH", 4.25);
    };
    const std::string pdf = folder.file("placed.pdf");
    ASSERT_TRUE(system.WritePdf(pdf));
    constexpr int dpi = 200;
    const TGreyPage page = RenderPdfPage(pdf, folder.file("placed"), dpi);
    ASSERT_EQ(page.width, 1700);
    const auto inches = [](int pixel) { return pixel / static_cast<double>(dpi); };
    // The dark columns of the row 1.3 inch down between two places (inches), borders left out.
    const auto darkColumns = [&](double from, double to, int& first, int& last) {
        first = last = -1;
        for (int x = static_cast<int>(from * dpi); x < static_cast<int>(to * dpi); ++x)
            if (page.Dark(x, static_cast<int>(1.3 * dpi))) {
                if (first < 0) first = x;
                last = x;
            }
    };
    int first = -1, last = -1;
    darkColumns(1.05, 3.98, first, last);
    ASSERT_GE(last, 0) << "no text in the right-aligned cell";
    EXPECT_NEAR(inches(last + 1), 4.0 - 0.25 - 0.04, 0.02); // the margin from the cell's right edge
    darkColumns(5.02, 7.45, first, last);
    ASSERT_GE(first, 0) << "no text in the left-aligned cell";
    EXPECT_NEAR(inches(first), 5.0 + 0.25 + 0.04, 0.02);
    // The baseline text: its lowest dark row is the baseline.
    int lowest = -1;
    for (int y = static_cast<int>(2.0 * dpi); y < static_cast<int>(4.0 * dpi); ++y)
        for (int x = static_cast<int>(3.5 * dpi); x < static_cast<int>(5.0 * dpi); ++x)
            if (page.Dark(x, y)) lowest = y;
    ASSERT_GE(lowest, 0) << "no text near the baseline";
    EXPECT_NEAR(inches(lowest + 1), 3.0, 0.015);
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
        EXPECT_EQ(::Control<QRadioButton>(form, "DestPrinter")->isEnabled(), c.printer);
        EXPECT_EQ(::Control<QRadioButton>(form, "DestPreview")->isEnabled(), c.preview);
        EXPECT_EQ(::Control<QRadioButton>(form, "DestFile")->isEnabled(), c.file);
        EXPECT_EQ(::Control<QSpinBox>(form, "Copies")->isEnabled(), c.copies);
        EXPECT_EQ(::Control<QPushButton>(form, "PrinterSetupBtn")->isEnabled(), c.printerSetup);
        EXPECT_EQ(form.findChild<QRadioButton*>(c.checked)->isChecked(), true) << c.checked;
    }
    // Choosing the file takes the name into the job.
    TOutputChoice choice;
    TOutputOptionsForm form(system, choice);
    ::Control<QRadioButton>(form, "DestFile")->setChecked(true);
    ::Control<QLineEdit>(form, "FileName")->setText("/tmp/report.pdf");
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(choice.Dest, TReportDest::rdFile);
    EXPECT_EQ(choice.FileName, "/tmp/report.pdf");
}

// A PDF the preview's own print writes to a file (its "Print to File") is the job's file as
// much as the one the output options write: pdfinfo reads the job's title and creator in
// it, and no producer. An earlier job's title does not stay on the printer either.
TEST_F(ReportSystemTest, ThePreviewsPrintToFileCarriesTheJobsInformation) {
    system.OnNewPage = [](TBaseReport& report) { report.Println("Previewed page"); };
    system.SystemSetups = ssAllowDestPreview;
    system.DefaultDest = TReportDest::rdPreview;
    for (const char* title : {"Print Zero Chart", "Print Target"}) {
        SCOPED_TRACE(title);
        system.PrinterTitle = render.DocInfo.Title = title;
        const std::string pdf = folder.file(std::string(title) + ".pdf");
        bool previewed = false;
        SetModalHandler([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            if (!preview) return static_cast<int>(QDialog::Rejected);
            previewed = true;
            // What the print dialog's "Print to File" leaves on the printer, then its print.
            ProgramPrinter().setOutputFileName(QString::fromStdString(pdf));
            preview->print();
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(system.Execute());
        SetModalHandler({});
        ASSERT_TRUE(previewed);
        const std::string info = PdfInfo(pdf);
        EXPECT_NE(info.find("Title:           " + std::string(title) + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Creator:         Quillmark\n"), std::string::npos) << info;
        EXPECT_EQ(info.find("Producer:"), std::string::npos) << info;
        EXPECT_NE(PdfText(pdf).find("Previewed page"), std::string::npos);
    }
    EXPECT_TRUE(ProgramPrinter().outputFileName().isEmpty()); // the next job starts on the printer
}

// A before-print handler that finds the paper unfit aborts the job: no page, no file,
// and for the preview no dialog at all.
// A printer job goes to a printer of the system that has a name; Qt's PDF writer, which
// stands in where none is installed, writes only to a file it was given.
TEST_F(ReportSystemTest, OnlyANamedSystemPrinterTakesAPrinterJob) {
    const struct {
        const char* what;
        bool native;
        const char* name;
        bool taken;
    } cases[] = {
        {"a named system printer", true, "Office", true},
        {"a system printer without a name", true, "", false},
        {"the PDF writer", false, "", false},
        {"the PDF writer under a name", false, "Office", false},
    };
    system.PrinterTitle = "Printer Test";
    TReportSystem::SetDestinationChooser([](TReportSystem&, TOutputChoice& choice) {
        choice.Dest = TReportDest::rdPrinter;
        choice.Copies = 2;
        return true;
    });
    for (const auto& c : cases) {
        SetPrinterStateReader([&c](const QPrinter&) { return TPrinterState{c.native, c.name}; });
        TMessageService::Instance().shownTexts.clear();
        ProgramPrinter().setDocName(QString());
        ProgramPrinter().setCopyCount(1);
        EXPECT_EQ(system.Execute(), c.taken) << c.what;
        EXPECT_EQ(TMessageService::Instance().shownTexts,
                  c.taken ? std::vector<std::string>{} : std::vector<std::string>{"No printer is installed."})
            << c.what;
        // The job was handed to the printer with its title and copies.
        EXPECT_EQ(ProgramPrinter().docName() == "Printer Test", c.taken) << c.what;
        EXPECT_EQ(ProgramPrinter().copyCount() == 2, c.taken) << c.what;
    }
    SetPrinterStateReader({});
    TReportSystem::SetDestinationChooser({});
    EndProgramPrinterJob(); // a printer left "active" by the job on the PDF writer is replaced
}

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
