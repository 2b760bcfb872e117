// The classic graph's printing: the page preview's geometry and size steps, the printer
// font fit, the margins in both unit systems, and whole prints to a PDF printer read back
// with pdftotext; Cancel after "Continue" leaves no document.
#include "GraphViewFixture.h"
#include "core/DesktopSettings.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/report/ReportSystem.h"
#include "shell/PrintDispatch.h"
#include "views/GraphPntForm.h"
#include "views/Graphic.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(GraphPrintLayout, PreviewPagesBySizeAndShape) {
    struct Case {
        const char* what;
        double w, h;
        int shapeW, shapeH, left, top, baseInset, sizeStep;
    };
    const Case cases[] = {
        {"portrait", 8, 10.5, 199, 261, 141, 12, 5, 12},
        {"landscape", 10.5, 8, 297, 226, 92, 30, 7, 18},
        {"very wide", 20, 5, 297, 74, 92, 106, 99, 6},
    };
    for (const Case& c : cases) {
        const TPrintPreview p = PreviewForPage(c.w, c.h);
        EXPECT_EQ(p.ShapeW, c.shapeW) << c.what;
        EXPECT_EQ(p.ShapeH, c.shapeH) << c.what;
        EXPECT_EQ(p.ShapeLeft, c.left) << c.what;
        EXPECT_EQ(p.ShapeTop, c.top) << c.what;
        EXPECT_EQ(p.BaseInset, c.baseInset) << c.what;
        EXPECT_EQ(p.SizeStep, c.sizeStep) << c.what;
        EXPECT_EQ(PreviewGraphWidth(p, 0), c.shapeW - 2 * c.baseInset) << c.what;
        EXPECT_EQ(PreviewGraphWidth(p, 4), c.shapeW - 2 * (c.baseInset + 4 * c.sizeStep)) << c.what;
    }
    EXPECT_EQ(PreviewForPage(0, 11).ShapeW, 0); // no page, no preview (and no division by zero)
}

TEST(GraphPrintLayout, FontFitAcceptsEverySizeFrom24To5) {
    float scale = 0;
    const auto tenth = [](int size) { return size * 0.1f; };
    EXPECT_EQ(FitPrintFontSize(100000, tenth, scale), 24); // fits at once: the largest size
    EXPECT_FLOAT_EQ(scale, 2.4f);
    EXPECT_EQ(FitPrintFontSize(static_cast<int>(634 * 1.05), tenth, scale), 10);
    EXPECT_EQ(FitPrintFontSize(100, tenth, scale), 0); // not even size 5 fits
}

class GraphPrintTest : public GraphViewTest {
protected:
    void SetUp() override {
        GraphViewTest::SetUp();
        SetPrinterBusyProbe([] { return false; });
        pdf = QString::fromStdString(folder.folder()) + "graph.pdf";
        QPrinter& printer = ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        PrintAllowSetup = true;
    }
    void TearDown() override {
        SetPrinterBusyProbe(nullptr);
        ProgramPrinter().setOutputFileName(QString());
        GraphViewTest::TearDown();
    }
    // Prints through the view's Print button; `play` acts after "Continue".
    void Print(const std::function<void(TGraphPntForm&)>& play) {
        answerDialog = [&](QDialog& dialog) {
            auto* d = qobject_cast<TGraphPntForm*>(&dialog);
            if (!d) return static_cast<int>(QDialog::Rejected);
            EXPECT_TRUE(DrawForPrinter);
            EXPECT_EQ(d->OKBtn->text(), "Continue");
            EXPECT_TRUE(d->lblMessage->text().contains("full resolution"));
            EXPECT_FALSE(d->ScrollBar2->isEnabled());
            d->OKBtn->click();
            play(*d);
            return d->result();
        };
        graph->PrintBtnClick();
        EXPECT_FALSE(DrawForPrinter);
    }
    QString PdfText() const {
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString pdf;
};

TEST_F(GraphPrintTest, PrintsTheGraphAtTheSizeAndMarginsChosen) {
    ASSERT_TRUE(OpenGraph({1, 2, 3}));
    SetPictureSize(614, 390);
    const float screenScale = GraphScaleX;
    GraphPrintSize = 2;
    Print([](TGraphPntForm& d) {
        EXPECT_EQ(d.OKBtn->text(), "Print");
        EXPECT_TRUE(d.PrintStarted);
        EXPECT_EQ(d.Shape2->width(), d.Preview.ShapeW);
        EXPECT_EQ(d.Shape2->height(), 261); // a portrait page
        const int middle = d.Shape1->width();
        d.ScrollBar2->setValue(0);
        const int biggest = d.Shape1->width();
        d.ScrollBar2->setValue(3);
        EXPECT_LT(d.Shape1->width(), middle);
        EXPECT_GT(biggest, middle);
        d.ScrollBar2->setValue(1);
        d.SpinEdit1->setValue(15);
        d.SpinEdit2->setValue(200); // off the page: lowered until the graph fits
        EXPECT_LT(d.SpinEdit2->value(), 200);
        EXPECT_LE(d.Shape1->y() + d.Shape1->height(), d.Shape2->y() + d.Shape2->height());
        d.OKBtn->click();
    });
    EXPECT_EQ(GraphPrintSize, 1);
    EXPECT_FLOAT_EQ(GraphPrintLeft, 15);
    EXPECT_FLOAT_EQ(GraphScaleX, screenScale); // the screen's scale is back
    EXPECT_EQ(DrawOffsetX, 0);
    const QString text = PdfText();
    if (const char* keep = std::getenv("QM_KEEP_PDF")) QFile::copy(pdf, keep); // to look at
    for (const char* expected : {"Quillmark", "Bullet Velocity", "Range in Yards", "Crosshair", "2405.0", "500"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

TEST_F(GraphPrintTest, MetricMarginsAreTenthsOfACentimetre) {
    ASSERT_TRUE(OpenGraph({1}));
    MetricUnits = true;
    GraphPrintLeft = 2;
    GraphPrintTop = 2;
    Print([](TGraphPntForm& d) {
        EXPECT_EQ(d.Label4->text(), "(0.1 cm)");
        EXPECT_EQ(d.SpinEdit1->value(), 5);
        d.SpinEdit1->setValue(10);
        d.OKBtn->click();
    });
    EXPECT_NEAR(GraphPrintLeft, 10 / 2.54, 1e-5);
    EXPECT_NEAR(GraphPrintTop, 5 / 2.54, 1e-5);
}

TEST_F(GraphPrintTest, CancelBeforeOrAfterContinue) {
    ASSERT_TRUE(OpenGraph({1}));
    GraphPrintSize = 3;
    answerDialog = [](QDialog& dialog) {
        auto* d = qobject_cast<TGraphPntForm*>(&dialog);
        if (d) d->CancelBtn->click();
        return static_cast<int>(QDialog::Rejected);
    };
    graph->PrintBtnClick();
    EXPECT_FALSE(QFile::exists(pdf));
    Print([](TGraphPntForm& d) {
        EXPECT_TRUE(d.PrintStarted);
        d.ScrollBar2->setValue(0);
        d.CancelBtn->click();
    });
    EXPECT_FALSE(QFile::exists(pdf)); // the begun document is gone
    EXPECT_EQ(GraphPrintSize, 3);     // stored only by "Print"
    EXPECT_FALSE(DrawForPrinter);
}

} // namespace
