// The chart graph on paper and in a picture file: the heading, the chart scaled to the
// page, and while the data grid is open the grid as a boxed table under it.
#include "GraphPlusPrint.h"

#include "GraphPlusForm.h"

#include "core/GenRtn.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "shell/PrintDispatch.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <functional>

namespace {

// Draws the form's chart and, while CursorOn is set, its data grid as a boxed table, either on a
// report page or in a bitmap. The chart comes from the form's Series() and the cells from its
// Cursor(), so this class keeps only the two page measures. PrintPage sets those first, then
// PrintChartImage reserves room for the table and returns its lower edge, and PrintGridTable
// continues from there. Picture does the same job in pixels in one pass, and SaveImageToFile calls
// it once a file name is known.
constexpr int TableFontSize = 14;
constexpr const char* TableFontName = "Times New Roman";

// The largest size from 14 points down whose header line fits the width.
int FittingSize(const std::function<double(int)>& headerWidth, double limit) {
    // Measures again at each size, so a callback that sets a font leaves the last size tried in
    // place. The result is never below 1, even if that is still too wide for the limit.
    int size = TableFontSize;
    while (size > 1 && headerWidth(size) > limit) --size;
    return size;
}

QFont TableFont(int size) { return TimesNewRomanPoints(size); }

} // namespace

// ---- Printing --------------------------------------------------------------------------------

void TGraphPlusPrint::StartPrint() { form_.ViewHost().RunPrintJob(pjGraphPlus, "Print Graph"); }

// Positions are in inches from the top of the page, and the order is fixed: the heading gives the
// chart its start, and the chart gives the table its own.
void TGraphPlusPrint::PrintPage(TBaseReport& report) {
    report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    report.SetFont(TableFontName, 20);
    report.SetYPos(PrintJobState.PrintArea.Top);
    report.SetBold(true);
    report.PrintCenter(PrintHeadingText(), PrintJobState.PrintArea.CenterX);
    // Our canvas places a line below its position, not on it: the picture starts under
    // the heading's line rather than into it.
    const double headingBottom = PrintJobState.PrintArea.Top + report.LineHeight();
    report.ClearTabs();
    // Comes after headingBottom is taken, because LineHeight() follows the current font and has to
    // be that of the 20-point heading.
    report.SetFont(TableFontName, 11);
    // Both the chart and the font of the table are limited by this width, so it must be set before
    // either is measured. A page 11 wide gives 10.
    imageWidth_ = report.PageWidth() - 1.0;
    gridGap_ = 0.3;
    // The larger value wins: with the print area at 0.5 and a heading line of 0.3, the chart
    // starts at 0.8 rather than 0.7.
    const double bottom = PrintChartImage(report, std::max(PrintJobState.PrintArea.Top + 0.2, headingBottom));
    if (ViewSettings.GraphPlusSettings.CursorOn) PrintGridTable(report, bottom + gridGap_);
}

// Scales the chart to the widest size that fits below y0 and centres it on the print area.
double TGraphPlusPrint::PrintChartImage(TBaseReport& report, double y0) {
    // Zero when the grid is closed; needed() then leaves out the gap as well.
    const double g = ViewSettings.GraphPlusSettings.CursorOn ? GridTableHeight(report) : 0.0;
    const QImage image = form_.Series().Chart()->ToImage(Qt::white);
    const double k = image.width() > 0 ? static_cast<double>(image.height()) / image.width() : 1.0;
    double w = imageWidth_;
    auto needed = [&](double width) {
        const double h = width * k;
        return ViewSettings.GraphPlusSettings.CursorOn ? y0 + h + g + gridGap_ + 0.35 : y0 + h + 0.35;
    };
    // Narrower by tenths of an inch until the picture (and the table) fit the page.
    while (report.PageHeight() < needed(w) && w > 0.2) w -= 0.1;
    const double h = w * k;
    report.StretchDraw(PrintJobState.PrintArea.CenterX - w / 2, y0, PrintJobState.PrintArea.CenterX + w / 2,
                       y0 + h, image);
    return y0 + h;
}

// Although const, it changes the report: the fitted font stays set. One line is counted for each
// row, header included, so three rows at a line height of 0.2 need 0.6.
double TGraphPlusPrint::GridTableHeight(TBaseReport& report) const {
    const TGraphPlusCursor& grid = form_.Cursor();
    const std::string header = ToAnsi(grid.TableHeaderLine());
    const int size = FittingSize(
        [&](int s) {
            report.SetFont(TableFontName, s);
            return report.TextWidth(header);
        },
        imageWidth_);
    report.SetFont(TableFontName, size);
    return report.LineHeight() * static_cast<double>(grid.TableRows().size());
}

void TGraphPlusPrint::PrintGridTable(TBaseReport& report, double y) {
    const TGraphPlusCursor& grid = form_.Cursor();
    // Called for its font, not its result; the chart was drawn in between, and the column widths
    // below are only right in the fitted size.
    GridTableHeight(report); // sets the font the header line fits in
    const std::string header = ToAnsi(grid.TableHeaderLine());
    report.SetYPos(y);
    report.ClearTabs();
    const int columns = grid.TableColumns();
    for (int c = 0; c < columns; ++c) {
        // The two spaces match those in TableHeaderLine, so the columns together come to about the
        // width used for fitting and centring.
        const double width = report.TextWidth(ToAnsi(grid.TableCell(c, 0)) + "  ");
        const unsigned box = blLeft | blRight | blTop | blBottom;
        // Only the first column needs a position, half of what the header leaves free on the page;
        // the rest follow from their widths.
        if (c == 0) report.SetTab((report.PageWidth() - report.TextWidth(header)) / 2, TTabJustify::Center, width, 0.02, box, 0);
        else report.SetTabAfter(TTabJustify::Center, width, 0.02, box, 0);
    }
    // Row 0 comes first in TableRows(), so the header is printed through the same tabs and boxes
    // as the traces.
    for (int row : grid.TableRows()) {
        std::string line;
        for (int c = 0; c < columns; ++c) line += "\t" + ToAnsi(grid.TableCell(c, row));
        report.Println(line);
    }
}

// ---- The picture file ------------------------------------------------------------------------

QImage TGraphPlusPrint::Picture() {
    const TGraphPlusCursor& grid = form_.Cursor();
    QImage chart = form_.Series().Chart()->ToImage(Qt::white);
    if (!ViewSettings.GraphPlusSettings.CursorOn) return chart;
    // The band is 150 pixels high whatever the number of rows. Ten of them separate the chart from
    // the table, which starts at height - 140.
    QImage image(chart.width(), chart.height() + 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, chart);
    const int top = image.height() - 140;
    const int usable = image.width() - 4;
    const QString header = grid.TableHeaderLine();
    // The metrics are tied to the image, because the same point size can cover a different number
    // of pixels on another device.
    const int size = FittingSize([&](int s) { return QFontMetrics(TableFont(s), &image).horizontalAdvance(header); },
                                 usable);
    // The font must be set before metrics is taken from the painter, as column widths and row
    // height both come from it.
    painter.setFont(TableFont(size));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = (usable - metrics.horizontalAdvance(header)) / 2 + 2;
    // The four extra pixels leave room for the text, which is drawn two pixels below the top of
    // its box.
    const int rowHeight = metrics.height() + 4; // the height of "@q"
    const std::vector<int> rows = grid.TableRows();
    const int columns = grid.TableColumns();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int y = top + static_cast<int>(k) * rowHeight;
        int x = left;
        for (int c = 0; c < columns; ++c) {
            // Every row measures the header cell, not its own text, so the columns line up from
            // row to row.
            const int width = metrics.horizontalAdvance(grid.TableCell(c, 0) + "  ");
            painter.drawRect(x, y, width, rowHeight);
            painter.drawText(QRect(x + 3, y + 2, width, rowHeight), Qt::AlignLeft | Qt::AlignTop,
                             grid.TableCell(c, rows[k]));
            // Moves on by exactly the box width, so the next box draws its left edge over this
            // one's right edge.
            x += width;
        }
    }
    return image;
}

// The suggested name carries the caption of the selected tab. The picture is built only after a
// name is given, so a cancelled dialog costs no drawing and writes no file.
void TGraphPlusPrint::SaveImageToFile() {
    const QString name = AskBitmapFileName(form_.ViewHost().DialogOwner(), "Save Graph Image To File",
                                           "Graph_" + form_.SelectedTabCaption() + ".bmp");
    if (!name.isEmpty()) SaveBitmapFile(Picture(), name);
}
