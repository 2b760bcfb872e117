// Every printed view's page on a fresh start, where no custom heading was ever set: each
// page's first line is the product name, read back from the PDF by pdftotext. The job
// kinds are walked through the shell's own table of page routines, so that a view that
// joins it later is checked too.
#include "app/ProgramViews.h"
#include "core/DesktopSettings.h"
#include "core/PrintState.h"
#include "library/ui/DisclaimForm.h"
#include "platform/ShowModal.h"
#include "shell/MainForm.h"
#include "shell/PrintDispatch.h"
#include "support/OutputAnswers.h"
#include "support/ScriptedSession.h"
#include "support/TestApplication.h"
#include "support/ToolOutput.h"
#include "support/TypicalTrace.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The first line of the text that holds more than blanks, its blanks trimmed.
std::string FirstLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" \t\f");
        if (start != std::string::npos) return line.substr(start, line.find_last_not_of(" \t") + 1 - start);
    }
    return "";
}

TEST(PrintedHeadings, EveryViewsPageStartsWithTheHeadingOnAFreshStart) {
    EnsureTestApplication("app_tests");
    TempFolder folder;
    StartScriptedSession(folder);
    // The library's files with the data files; the calibre names' file is spelt in lower case.
    std::filesystem::copy_file(std::string(QM_PROGRAM_DIR) + "/AB_CN.qkw", folder.file("AB_CN.qkw"));
    {
        TMainForm form(folder.folder());
        InstallProgramViews(form);
        ASSERT_FALSE(DesktopSettings.UseCustomHeading);
        DesktopSettings.PrintAllowSetup = true; // the output options are offered
        ASSERT_EQ(TrimBlanks(DesktopSettings.CustomPrintHeading.str()), "");
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        form.resize(1200, 900);
        form.show();
        form.Recalc().Recalculate1Click(); // the pages show the traces' results
        int views = 0;
        for (int kind = 0; kind <= 64; ++kind) {
            TViewId id;
            if (!ViewOfPrintJob(kind, id)) continue;
            ++views;
            SetModalHandler([](QDialog& dialog) {
                return static_cast<int>(qobject_cast<TDisclaimForm*>(&dialog) ? QDialog::Accepted : QDialog::Rejected);
            });
            if (!form.ViewIsOpen(id)) form.ViewCommand(id);
            ASSERT_TRUE(form.ViewIsOpen(id)) << "job " << kind << ": " << ::testing::PrintToString(
                                                   TMessageService::Instance().shownTexts);
            // The file is chosen in the job's output options, as the user chooses it on a
            // machine without a printer.
            const std::string pdf = folder.file("job" + std::to_string(kind) + ".pdf");
            TOfferedOutputs offered;
            SetModalHandler(ChoosePdfFile(pdf, offered));
            form.RunPrintJob(kind, "Heading check");
            EXPECT_TRUE(offered.file) << "job " << kind;
            EXPECT_EQ(FirstLine(PdfText(pdf)), "Quillmark") << "job " << kind << "\n" << PdfText(pdf);
            if (const char* keep = std::getenv("QM_KEEP_PDF"))
                std::filesystem::copy_file(pdf, std::string(keep) + "/job" + std::to_string(kind) + ".pdf",
                                           std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_GE(views, 8); // the table of page routines was found
    }
    SetModalHandler({});
}

} // namespace
