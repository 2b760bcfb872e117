// The classic graph's print dialog and its page preview.
#include "GraphPntForm.h"

#include "GraphForm.h"
#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/DialogFlags.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "platform/report/ReportSystem.h"
#include "shell/ViewForm.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>

namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }
const QString TenW = "WWWWWWWWWW";

} // namespace

TPrintPreview PreviewForPage(double pageWidthIn, double pageHeightIn) {
    TPrintPreview p;
    if (!(pageWidthIn > 0) || !(pageHeightIn > 0)) return p;
    const double aspect = pageWidthIn / pageHeightIn;
    if (pageHeightIn > pageWidthIn) {
        p.ShapeH = 261;
        p.ShapeW = Round(261 * aspect);
    } else {
        p.ShapeW = 297;
        p.ShapeH = Round(297 / aspect);
        if (p.ShapeH > 261) {
            p.ShapeH = 261;
            p.ShapeW = Round(261 * aspect);
        }
    }
    p.ShapeLeft = Round((297 - p.ShapeW) / 2.0 + 92);
    p.ShapeTop = Round((261 - p.ShapeH) / 2.0 + 12);
    p.BaseInset = aspect < MaxPageAspect ? Round(p.ShapeW / 40.0) : Round((p.ShapeW - p.ShapeH * 0.95 * MaxPageAspect) / 2);
    p.SizeStep = Round((p.ShapeW - 2 * p.BaseInset) / 16.0);
    p.PpiY = Round(p.ShapeH / pageHeightIn);
    p.PpiX = Round(p.ShapeW / pageWidthIn);
    return p;
}

int PreviewGraphWidth(const TPrintPreview& preview, int position) {
    const int inset = position * preview.SizeStep + preview.BaseInset;
    return preview.ShapeW - 2 * inset;
}

int FitPrintFontSize(int available, const std::function<float(int size)>& scaleAt, float& scale) {
    int size = 25;
    do {
        --size;
        scale = scaleAt(size);
    } while (!(available > 634 * scale) && size >= 5);
    return size >= 5 ? size : 0;
}

bool FitGraphScale(const TGraphPrintLayout& layout, QPaintDevice& device, int pageWidth, float& scaleX, float& scaleY) {
    const int available = pageWidth - static_cast<int>(std::trunc(pageWidth * (1 - layout.WidthShare)));
    QFont printerFont = layout.Font;
    printerFont.setBold(true);
    const int w10 = std::max(1, layout.TenW > 0 ? layout.TenW : QFontMetrics(layout.Font).horizontalAdvance(TenW));
    float scale = 0;
    const int size = FitPrintFontSize(available, [&](int s) {
        printerFont.setPointSize(s);
        return static_cast<float>(QFontMetrics(printerFont, &device).horizontalAdvance(TenW)) / w10;
    }, scale);
    if (size == 0) return false;
    scaleX = scale;
    scaleY = static_cast<float>(device.logicalDpiY()) / static_cast<float>(device.logicalDpiX()) * scale;
    return true;
}

TGraphPntForm::TGraphPntForm(TGraphForm& view, QWidget* parent) : QDialog(parent), view_(view) {
    setObjectName("GraphPntForm");
    setWindowFlags(NoBorderIconsDialog);
    SetHelpContext(this, 122_help);
    resize(400, 350);

    Shape2 = new QFrame(this);
    Shape2->setObjectName("Shape2");
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape2->setLineWidth(2);
    Shape2->setAutoFillBackground(true);
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet("#Shape1 { border: 1px dotted blue; background: transparent; }");
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setStyleSheet("color: teal;");

    OKBtn = new QPushButton("Continue", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    OKBtn->setGeometry(12, 312, 88, 28);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(300, 312, 88, 28);
    bbnPrinterSetup = new QPushButton("Printer Setup", this);
    bbnPrinterSetup->setObjectName("bbnPrinterSetup");
    bbnPrinterSetup->setGeometry(190, 240, 100, 26);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 8, 76, 296);
    BiggerLabel = new QLabel("&Bigger", Panel2);
    BiggerLabel->setGeometry(8, 0, 60, 18);
    ScrollBar2 = new QScrollBar(Qt::Vertical, Panel2);
    ScrollBar2->setObjectName("ScrollBar2");
    ScrollBar2->setGeometry(28, 20, 18, 110);
    BiggerLabel->setBuddy(ScrollBar2);
    SmallerLabel = new QLabel("&Smaller", Panel2);
    SmallerLabel->setGeometry(8, 132, 60, 18);
    SmallerLabel->setBuddy(ScrollBar2);
    LeftLabel = new QLabel("&Left:", Panel2);
    LeftLabel->setGeometry(0, 164, 36, 20);
    SpinEdit1 = new QSpinBox(Panel2);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(0, 200);
    SpinEdit1->setGeometry(34, 162, 42, 22);
    LeftLabel->setBuddy(SpinEdit1);
    TopLabel = new QLabel("&Top:", Panel2);
    TopLabel->setGeometry(0, 192, 36, 20);
    SpinEdit2 = new QSpinBox(Panel2);
    SpinEdit2->setObjectName("SpinEdit2");
    SpinEdit2->setRange(0, 200);
    SpinEdit2->setGeometry(34, 190, 42, 22);
    TopLabel->setBuddy(SpinEdit2);
    Label3 = new QLabel("Set graph's margins on page", Panel2);
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    Label3->setGeometry(0, 216, 76, 36);
    Label4 = new QLabel("(0.1 Inches)", Panel2);
    Label4->setObjectName("Label4");
    Label4->setGeometry(0, 252, 76, 18);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(bbnPrinterSetup, &QPushButton::clicked, this, [this] { bbnPrinterSetupClick(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] {
        if (!PrintLayoutReady) return;
        PrintLayoutReady = false;
        if (FitGraphSize()) PlaceGraph();
    });
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (!PrintLayoutReady) return;
            PrintLayoutReady = false;
            PlaceGraph();
        });
}

void TGraphPntForm::SetLayoutEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar2, SpinEdit1, SpinEdit2, LeftLabel, TopLabel, Label3,
                                                      Label4, BiggerLabel, SmallerLabel})
        w->setEnabled(enabled);
}

void TGraphPntForm::InitDialog() {
    std::string extra;
    QPrinter& printer = ProgramPrinter();
    if (DesktopSettings.PrintAllowSetup) {
        extra = "You can click the \"Printer Setup\" button to select orientation and printers.";
        bbnPrinterSetup->show();
    } else {
        bbnPrinterSetup->hide();
        printer.setPageOrientation(DesktopSettings.PrintPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    }
    PrintStarted = false;
    OKBtn->setText("Continue");
    OKBtn->setEnabled(true);
    CancelBtn->setEnabled(true);
    SetLayoutEnabled(false);
    ShowPrinter();
    lblMessage->setText(QString::fromStdString(GraphPrintMessage(DesktopSettings.PrintAllowSetup, DesktopSettings.PrintPreview) + " " + extra));
    lblMessage->show();
}

std::string GraphPrintMessage(bool allowSetup, bool preview) {
    // Where "Print" sends the page: the output options when they are offered, else the
    // job's own destination.
    const char* then = allowSetup ? "offers the preview, the printer or a PDF file."
                       : preview  ? "shows it in the preview, where it can be printed."
                                  : "sends it to the printer.";
    return std::string("This method prints the graph at your printer's full resolution. \"Continue\" sets "
                       "its size and margins on the page; \"Print\" then ") +
           then;
}

void TGraphPntForm::ShowPrinter() {
    QPrinter& printer = ProgramPrinter();
    // The dialog is the first step of the print job and carries its title, as the job's
    // output options and preview do; the printer is one of the places the job can go.
    setWindowTitle(GraphPrintTitle);
    // The graph's outline belongs to the page preview that "Continue" shows; until then
    // it would run across the message.
    Shape1->hide();
    Shape1->setGeometry(176, 88, 121, 81);
    QPalette face = Shape2->palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    Shape2->setPalette(face);
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) {
        Shape2->setGeometry(92, 32, 297, 197);
        lblMessage->setGeometry(106, 48, 267, 138);
        bbnPrinterSetup->move(bbnPrinterSetup->x(), 192);
    } else {
        Shape2->setGeometry(132, 12, 213, 261);
        lblMessage->setGeometry(138, 48, 200, 185);
        bbnPrinterSetup->move(bbnPrinterSetup->x(), 240);
    }
}

void TGraphPntForm::bbnPrinterSetupClick() {
    view_.ViewHost().PrinterSetup();
    ShowPrinter();
}

void TGraphPntForm::OKBtnClick() {
    if (!PrintStarted) {
        bbnPrinterSetup->hide();
        OKBtn->setText("Print");
        OKBtn->setEnabled(true);
        SetLayoutEnabled(true);
        QPalette white = Shape2->palette();
        white.setColor(QPalette::Window, Qt::white);
        Shape2->setPalette(white);
        lblMessage->hide();
        Shape1->show();
        Host().ProcessMessages();
        StartLayout();
        PrintStarted = !page_.isNull();
        return;
    }
    const bool metric = view_.ViewHost().ResultRecord().Metric;
    ViewState.GraphPrintLeft = static_cast<float>(metric ? SpinEdit1->value() / 2.54 : SpinEdit1->value());
    ViewState.GraphPrintTop = static_cast<float>(metric ? SpinEdit2->value() / 2.54 : SpinEdit2->value());
    ViewState.GraphPrintSize = ScrollBar2->value();
    view_.SetPrintLayout(Layout());
    PrintStarted = false;
    accept();
}

TGraphPrintLayout TGraphPntForm::Layout() const {
    TGraphPrintLayout layout;
    layout.WidthShare = static_cast<double>(PreviewGraphWidth(Preview, ScrollBar2->value())) / std::max(1, Shape2->width());
    layout.LeftIn = SpinEdit1->value() / MarginDivisor;
    layout.TopIn = SpinEdit2->value() / MarginDivisor;
    layout.Font = font();
    layout.TenW = std::max(1, QFontMetrics(font(), this).horizontalAdvance(TenW));
    return layout;
}

void TGraphPntForm::StartLayout() {
    // The page the job will print on as the printer is set up now; the job fits the graph
    // again on the device it goes to, at that device's resolution.
    QPrinter& printer = ProgramPrinter();
    const QRectF paper = printer.pageLayout().fullRectPoints();
    DpiX = DpiY = std::max(72, printer.resolution());
    page_ = QImage(8, 8, QImage::Format_RGB32);
    page_.setDotsPerMeterX(static_cast<int>(std::lround(DpiX / 0.0254)));
    page_.setDotsPerMeterY(static_cast<int>(std::lround(DpiY / 0.0254)));
    PrintPageWidthIn = paper.width() / 72.0;
    PrintPageHeightIn = paper.height() / 72.0;
    Preview = PreviewForPage(PrintPageWidthIn, PrintPageHeightIn);
    Shape2->setGeometry(Preview.ShapeLeft, Preview.ShapeTop, Preview.ShapeW, Preview.ShapeH);
    {
        const QSignalBlocker block(ScrollBar2);
        ScrollBar2->setRange(0, 4);
        ScrollBar2->setPageStep(2);
        ScrollBar2->setValue(std::clamp(ViewState.GraphPrintSize, 0, 4));
    }
    const QSignalBlocker block1(SpinEdit1), block2(SpinEdit2);
    if (view_.ViewHost().ResultRecord().Metric) {
        MarginDivisor = 25.4;
        Label4->setText("(0.1 cm)");
        SpinEdit1->setValue(Round(2.54 * ViewState.GraphPrintLeft));
        SpinEdit2->setValue(Round(2.54 * ViewState.GraphPrintTop));
    } else {
        MarginDivisor = 10;
        Label4->setText("(0.1 Inches)");
        SpinEdit1->setValue(Round(ViewState.GraphPrintLeft));
        SpinEdit2->setValue(Round(ViewState.GraphPrintTop));
    }
    if (FitGraphSize()) PlaceGraph();
}

bool TGraphPntForm::FitGraphSize() {
    if (page_.isNull()) return false;
    const int pageW = static_cast<int>(std::lround(PrintPageWidthIn * DpiX));
    float scaleX = 1, scaleY = 1;
    if (!FitGraphScale(Layout(), page_, pageW, scaleX, scaleY)) {
        ShowMessage("Error interfaceing with the printer." + std::string(CrLf) + "Close the program and try again.",
                    TMsgDlgType::mtError);
        page_ = QImage();
        QDialog::reject();
        return false;
    }
    Shape1->resize(Round(Preview.PpiX * 634.0 * scaleX / DpiX), Round(Preview.PpiY * 450.0 * scaleY / DpiY));
    return true;
}

void TGraphPntForm::PlaceGraph() {
    const auto place = [&](QSpinBox* spin, int ppi, int shapeStart, int shapeLength, int graphLength) {
        const QSignalBlocker block(spin);
        int start = Round(spin->value() * ppi / MarginDivisor) + shapeStart;
        while (shapeStart + shapeLength < start + graphLength && spin->value() > 0) {
            spin->setValue(spin->value() - 1);
            start = Round(spin->value() * ppi / MarginDivisor) + shapeStart;
        }
        return start;
    };
    const int left = place(SpinEdit1, Preview.PpiX, Shape2->x(), Shape2->width(), Shape1->width());
    const int top = place(SpinEdit2, Preview.PpiY, Shape2->y(), Shape2->height(), Shape1->height());
    Shape1->move(left, top);
    Shape1->raise();
    PrintLayoutReady = true;
}

void TGraphPntForm::CancelBtnClick() {
    PrintStarted = false;
    QDialog::reject();
}
