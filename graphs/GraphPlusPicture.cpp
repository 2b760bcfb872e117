// The chart graph on paper and in a picture file: the heading, the chart scaled to the
// page, and while the data grid is open the grid as a boxed table under it.
#include "GraphPlusForm.h"

#include "core/GenRtn.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "shell/PrintDispatch.h"
#include "views/FrozenGrid.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

// Lays out the chart and, while CursorOn is set, a boxed table of the data grid, once for a
// printed page in inches and once for a bitmap in pixels. Both take their cells from the same
// Table methods and use FittingSize to shrink the font until the header line fits. On paper
// PrintPage sets the image width and gap first, since the chart and table methods read them, and
// the chart's bottom edge decides where the table starts. The bitmap path adds a fixed band under
// the chart and paints the table there.
constexpr int TableFontSize = 14;
constexpr const char* TableFontName = "Times New Roman";

// The largest size from 14 points down whose header line fits the width.
int FittingSize(const std::function<double(int)>& headerWidth, double limit) {
    // Tries whole sizes downwards and stops at the first that fits: if 14 points measure 7.7 and
    // 13 measure 7.2 against a limit of 7.5, the result is 13. Size 1 is returned even when it is
    // still too wide, so the loop ends for any header.
    int size = TableFontSize;
    while (size > 1 && headerWidth(size) > limit) --size;
    return size;
}

QFont TableFont(int size) { return TimesNewRomanPoints(size); }

} // namespace

// ---- The table of the grid -----------------------------------------------------------------

std::vector<int> TfrmGraphPlus::TableRows() const {
    // Holds grid row numbers, not a count: row 0 is the header and row t belongs to trace t. With
    // traces 1 and 3 open and shown the result is 0, 1, 3, so there are at most four rows.
    std::vector<int> rows{0};
    for (int t = 1; t <= 3; ++t)
        if (TraceOpen[t] && TraceShown[t]) rows.push_back(t);
    return rows;
}

// One more column is taken when XAxis is 0. Every loop over the cells uses this count, which keeps
// header, widths and rows in step.
int TfrmGraphPlus::TableColumns() const {
    return ViewSettings.GraphPlusSettings.XAxis == 0 ? 10 : 9;
}

QString TfrmGraphPlus::TableCell(int col, int row) const { return StringGrid1->Cell(col, row); }

// Serves for measuring only. Each cell gets the same two spaces that are added when a column's
// width is taken, so the width of this line stands for the width of the whole table.
QString TfrmGraphPlus::TableHeaderLine() const {
    QString line;
    for (int c = 0; c < TableColumns(); ++c) line += TableCell(c, 0) + "  ";
    return line;
}

// ---- Printing --------------------------------------------------------------------------------

void TfrmGraphPlus::StartPrint() { ViewHost().RunPrintJob(pjGraphPlus, "Print Graph"); }

// Heading, chart and table follow each other down the page, each starting from where the one
// before ended.
void TfrmGraphPlus::PrintPage(TBaseReport& report) {
    report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    report.SetFont(TableFontName, 20);
    report.SetYPos(PrintJobState.PrintArea.Top);
    report.SetBold(true);
    report.PrintCenter(PrintHeadingText(), PrintJobState.PrintArea.CenterX);
    // Our canvas places a line below its position, not on it: the picture starts under
    // the heading's line rather than into it.
    const double headingBottom = PrintJobState.PrintArea.Top + report.LineHeight();
    report.ClearTabs();
    report.SetFont(TableFontName, 11);
    // Half an inch is left on each side: a page 8.5 wide gives an image of at most 7.5.
    // GridTableHeight uses the same width as its limit, so this must be set before
    // PrintChartImage.
    PrintImageWidth = report.PageWidth() - 1.0;
    PrintGridGap = 0.3;
    const double bottom = PrintChartImage(report, std::max(PrintJobState.PrintArea.Top + 0.2, headingBottom));
    if (ViewSettings.GraphPlusSettings.CursorOn) PrintGridTable(report, bottom + PrintGridGap);
}

// Returns the lower edge of the picture, from which the caller places the table.
double TfrmGraphPlus::PrintChartImage(TBaseReport& report, double y0) {
    // The table's height is worked out once, since its font is fitted to PrintImageWidth and does
    // not change as the picture narrows. The call also leaves the report in the table's font.
    const double g = ViewSettings.GraphPlusSettings.CursorOn ? GridTableHeight(report) : 0.0;
    const QImage image = Chart1->ToImage(Qt::white);
    // Height over width, so the shape is kept at any width; an empty image counts as square to
    // avoid dividing by zero.
    const double k = image.width() > 0 ? static_cast<double>(image.height()) / image.width() : 1.0;
    double w = PrintImageWidth;
    auto needed = [&](double width) {
        const double h = width * k;
        return ViewSettings.GraphPlusSettings.CursorOn ? y0 + h + g + PrintGridGap + 0.35 : y0 + h + 0.35;
    };
    // Narrower by tenths of an inch until the picture (and the table) fit the page.
    while (report.PageHeight() < needed(w) && w > 0.2) w -= 0.1;
    const double h = w * k;
    report.StretchDraw(PrintJobState.PrintArea.CenterX - w / 2, y0, PrintJobState.PrintArea.CenterX + w / 2,
                       y0 + h, image);
    return y0 + h;
}

// Besides returning the height, this leaves the fitted font set on the report, which
// PrintGridTable relies on. The trial sizes change the font too, so the chosen one is set again
// before the line height is read.
double TfrmGraphPlus::GridTableHeight(TBaseReport& report) const {
    const std::string header = ToAnsi(TableHeaderLine());
    const int size = FittingSize(
        [&](int s) {
            report.SetFont(TableFontName, s);
            return report.TextWidth(header);
        },
        PrintImageWidth);
    report.SetFont(TableFontName, size);
    return report.LineHeight() * static_cast<double>(TableRows().size());
}

// Widths come from the header cells in the current font, so the font must be fitted before any tab
// is set.
void TfrmGraphPlus::PrintGridTable(TBaseReport& report, double y) {
    GridTableHeight(report); // sets the font the header line fits in
    const std::string header = ToAnsi(TableHeaderLine());
    report.SetYPos(y);
    report.ClearTabs();
    const int columns = TableColumns();
    for (int c = 0; c < columns; ++c) {
        const double width = report.TextWidth(ToAnsi(TableCell(c, 0)) + "  ");
        const unsigned box = blLeft | blRight | blTop | blBottom;
        // The first tab centres the table: a header 6.5 wide on a page of 8.5 starts at 1.0. The
        // other columns are each set after the one before, so their boxes join up.
        if (c == 0) report.SetTab((report.PageWidth() - report.TextWidth(header)) / 2, TTabJustify::Center, width, 0.02, box, 0);
        else report.SetTabAfter(TTabJustify::Center, width, 0.02, box, 0);
    }
    for (int row : TableRows()) {
        std::string line;
        // Every cell, the first included, starts with a tab, because the first column has a tab of
        // its own.
        for (int c = 0; c < columns; ++c) line += "\t" + ToAnsi(TableCell(c, row));
        report.Println(line);
    }
}

// ---- The picture file ------------------------------------------------------------------------

QImage TfrmGraphPlus::GraphImage() {
    QImage chart = Chart1->ToImage(Qt::white);
    if (!ViewSettings.GraphPlusSettings.CursorOn) return chart;
    // A chart of 600 by 400 gives an image of 600 by 550; the table starts at 410, ten pixels
    // below the chart, and may be 596 wide.
    QImage image(chart.width(), chart.height() + 150, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the band under the chart needs filling.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, chart);
    const int top = image.height() - 140;
    const int usable = image.width() - 4;
    const QString header = TableHeaderLine();
    // Measuring against the image itself makes the widths match what the painter will draw at the
    // image's resolution.
    const int size = FittingSize([&](int s) { return QFontMetrics(TableFont(s), &image).horizontalAdvance(header); },
                                 usable);
    painter.setFont(TableFont(size));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const QFontMetrics metrics = painter.fontMetrics();
    // The 2 puts back the left half of the 4 pixels taken off usable: a header 500 wide starts at
    // (596 - 500) / 2 + 2 = 50.
    const int left = (usable - metrics.horizontalAdvance(header)) / 2 + 2;
    const int rowHeight = metrics.height() + 4; // the height of "@q"
    const std::vector<int> rows = TableRows();
    const int columns = TableColumns();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int y = top + static_cast<int>(k) * rowHeight;
        int x = left;
        for (int c = 0; c < columns; ++c) {
            const int width = metrics.horizontalAdvance(TableCell(c, 0) + "  ");
            // With a one-pixel pen the right and bottom edges fall at x + width and y + rowHeight,
            // just where the next box begins, so neighbours share a single line.
            painter.drawRect(x, y, width, rowHeight);
            painter.drawText(QRect(x + 3, y + 2, width, rowHeight), Qt::AlignLeft | Qt::AlignTop,
                             TableCell(c, rows[k]));
            x += width;
        }
    }
    return image;
}

bool TfrmGraphPlus::SaveImage(const QString& path) { return SaveBitmapFile(GraphImage(), path); }

void TfrmGraphPlus::sbnImageToFileClick() {
    // Disabled before messages are processed, so a second click cannot start another save while
    // the file name is being asked for. An empty name skips the save, and the button is enabled
    // again either way.
    sbnImageToFile->setEnabled(false);
    Host().ProcessMessages();
    const QString name = AskBitmapFileName(ViewHost().DialogOwner(), "Save Graph Image To File",
                                           "Graph_" + TabSet1->tabText(TabSet1->currentIndex()) + ".bmp");
    if (!name.isEmpty()) SaveImage(name);
    sbnImageToFile->setEnabled(true);
}
