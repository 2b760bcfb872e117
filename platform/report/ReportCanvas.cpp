// The page canvas every printed view draws on, in inches over QPainter.
#include "ReportCanvas.h"

#include "platform/Colors.h"
#include "platform/Messages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Text is measured as on a 1200-dpi device, the resolution of PDF files and of most
// printers, whatever the page is drawn on.
constexpr double ReferenceDpi = 1200;

const QImage& ReferenceDevice() {
    static const QImage device = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(ReferenceDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFont MakeFont(const std::string& name, double size, bool bold) {
    QFont font(QString::fromStdString(name));
    font.setPointSizeF(size > 0 ? size : 1);
    font.setBold(bold);
    return font;
}

QFontMetricsF Metrics(const QFont& font) {
    return QFontMetricsF(font, const_cast<QImage*>(&ReferenceDevice()));
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Tabs and line ends written so that one log entry stays one line.
std::string Shown(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\t') shown += "\\t";
        else if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else shown += c;
    }
    return "\"" + shown + "\"";
}

const char* JustifyName(TTabJustify justify) {
    switch (justify) {
    case TTabJustify::Left: return "left";
    case TTabJustify::Right: return "right";
    default: return "center";
    }
}

// A colour mixed with white: the shade of a tab cell.
QColor ShadeColor(TColor colour, int percent) {
    const QColor base = ColorToQColor(colour);
    const double p = std::clamp(percent, 0, 100) / 100.0;
    auto mix = [p](int c) { return static_cast<int>(std::lround(255 - (255 - c) * p)); };
    return QColor(mix(base.red()), mix(base.green()), mix(base.blue()));
}

} // namespace

double ReportTextWidth(const std::string& name, double size, bool bold, const std::string& text) {
    return Metrics(MakeFont(name, size, bold)).horizontalAdvance(FromAnsi(text)) / ReferenceDpi;
}

TBaseReport::TBaseReport(QPainter* painter, double pageWidth, double pageHeight)
    : painter_(painter), pageWidth_(pageWidth), pageHeight_(pageHeight) {}

void TBaseReport::Log(const std::string& entry) {
    if (log_) log_->push_back(entry);
}

void TBaseReport::SetMargins(double top, double bottom, double left, double right) {
    marginTop_ = top, marginBottom_ = bottom, marginLeft_ = left, marginRight_ = right;
    Log("Margins " + Num(top) + " " + Num(bottom) + " " + Num(left) + " " + Num(right));
}

void TBaseReport::NewPage() {
    Log("NewPage");
    if (pageBreak_) pageBreak_();
    ++page_;
    pageStarted_ = true;
    x_ = marginLeft_;
    y_ = marginTop_;
    lineNum_ = 1;
    tabIndex_ = 0;
}

bool TBaseReport::TakePageStarted() {
    const bool started = pageStarted_;
    pageStarted_ = false;
    return started;
}

void TBaseReport::Abort() {
    aborted_ = true;
    Log("Abort");
}

void TBaseReport::SetFont(const std::string& name, double size) {
    fontName_ = name;
    fontSize_ = size;
    bold_ = italic_ = underline_ = strikeOut_ = fixedPitch_ = false;
    rotation_ = 0;
    fontColor_ = 0;
    Log("Font " + name + " " + Num(size));
}

void TBaseReport::SetBold(bool bold) {
    bold_ = bold;
    Log(bold ? "Bold on" : "Bold off");
}

void TBaseReport::SetFontColor(TColor colour) {
    fontColor_ = colour;
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    Log(std::string("FontColor ") + text);
}

void TBaseReport::SetRotatedFont(const TRotatedFont& font) {
    fontName_ = font.Name;
    fontSize_ = font.Size;
    bold_ = font.Bold, italic_ = font.Italic, underline_ = font.Underline, strikeOut_ = font.StrikeOut;
    fixedPitch_ = font.FixedPitch;
    rotation_ = font.Angle;
    Log("RotatedFont " + font.Name + " " + Num(font.Size) + " " + std::to_string(font.Angle));
}

QFont TBaseReport::CurrentFont() const {
    QFont font = MakeFont(fontName_, fontSize_, bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikeOut_);
    font.setFixedPitch(fixedPitch_);
    return font;
}

double TBaseReport::TextWidth(const std::string& text) const {
    return Metrics(CurrentFont()).horizontalAdvance(FromAnsi(text)) / ReferenceDpi;
}

double TBaseReport::LineHeight() const { return Metrics(CurrentFont()).lineSpacing() / ReferenceDpi; }

double TBaseReport::Ascent() const { return Metrics(CurrentFont()).ascent() / ReferenceDpi; }

void TBaseReport::SetPen(TColor colour, TPenStyle style, double width, TPenMode mode) {
    penColor_ = colour, penStyle_ = style, penWidth_ = width, penMode_ = mode;
    Log("Pen " + Num(width) + (style == TPenStyle::Solid ? " solid" : " styled"));
}

void TBaseReport::SetPenPixels(int pixels) {
    penWidth_ = -std::max(pixels, 1);
    Log("Pen " + std::to_string(pixels) + "px");
}

void TBaseReport::MoveTo(double x, double y) {
    moveX_ = x, moveY_ = y;
    Log("MoveTo " + Num(x) + " " + Num(y));
}

void TBaseReport::LineTo(double x, double y) {
    Log("LineTo " + Num(x) + " " + Num(y));
    if (painter_ && penStyle_ != TPenStyle::Clear) {
        const QPen pen = CurrentPen();
        painter_->save();
        if (penMode_ == TPenMode::Xor) painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_->setPen(pen);
        painter_->drawLine(QPointF(DevX(moveX_), DevY(moveY_)), QPointF(DevX(x), DevY(y)));
        painter_->restore();
    }
    moveX_ = x, moveY_ = y;
}

void TBaseReport::Ellipse(double left, double top, double right, double bottom) {
    Log("Ellipse " + Num(left) + " " + Num(top) + " " + Num(right) + " " + Num(bottom));
    if (!painter_ || penStyle_ == TPenStyle::Clear) return;
    painter_->save();
    painter_->setPen(CurrentPen());
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(QRectF(QPointF(DevX(left), DevY(top)), QPointF(DevX(right), DevY(bottom))));
    painter_->restore();
}

QPen TBaseReport::CurrentPen() const {
    QPen pen(ColorToQColor(penColor_));
    if (penWidth_ < 0) {
        pen.setCosmetic(true);
        pen.setWidthF(-penWidth_);
    } else {
        pen.setWidthF(penWidth_ * painter_->device()->logicalDpiX());
    }
    if (penStyle_ == TPenStyle::Dash) pen.setStyle(Qt::DashLine);
    if (penStyle_ == TPenStyle::Dot) pen.setStyle(Qt::DotLine);
    return pen;
}

void TBaseReport::Home() {
    x_ = marginLeft_;
    y_ = marginTop_;
    Log("Home");
}

void TBaseReport::SetXPos(double x) {
    x_ = x;
    Log("X " + Num(x));
}

void TBaseReport::SetYPos(double y) {
    y_ = y;
    Log("Y " + Num(y));
}

void TBaseReport::SetBaseline(double y) {
    y_ = y - Ascent();
    Log("Baseline " + Num(y));
}

void TBaseReport::ResetLineCount() {
    lineNum_ = 1;
    Log("ResetLineCount");
}

// The current line's top stays where it is and the next line follows the font now set,
// so there is nothing to move; the entry keeps the page routines' sequence visible.
void TBaseReport::AdjustLine() { Log("AdjustLine"); }

void TBaseReport::NewLine() {
    y_ += LineHeight();
    x_ = marginLeft_;
    tabIndex_ = 0;
    ++lineNum_;
    Log("NewLine " + Num(y_));
}

int TBaseReport::DeviceDpiX() const { return painter_ && painter_->device() ? painter_->device()->logicalDpiX() : 0; }

double TBaseReport::DevX(double x) const { return x * painter_->device()->logicalDpiX(); }
double TBaseReport::DevY(double y) const { return y * painter_->device()->logicalDpiY(); }

void TBaseReport::DrawText(double x, const std::string& text) {
    if (!painter_ || text.empty()) return;
    painter_->save();
    painter_->setFont(CurrentFont());
    painter_->setPen(ColorToQColor(fontColor_));
    painter_->translate(DevX(x), DevY(y_ + Ascent()));
    if (rotation_ != 0) painter_->rotate(-rotation_);
    painter_->drawText(QPointF(0, 0), FromAnsi(text));
    painter_->restore();
}

void TBaseReport::PrintInTab(const TPrintTab& tab, const std::string& text) {
    const double top = y_, height = LineHeight();
    const int shade = tab.Shade > 0 ? tab.Shade : tabShade_;
    if (painter_) {
        const QRectF cell(DevX(tab.X), DevY(top), tab.Width * painter_->device()->logicalDpiX(),
                          height * painter_->device()->logicalDpiY());
        if (shade > 0) painter_->fillRect(cell, ShadeColor(tabShadeColor_, shade));
        if (tab.Lines != blNone) {
            painter_->save();
            painter_->setPen(CurrentPen());
            if (tab.Lines & blLeft) painter_->drawLine(cell.topLeft(), cell.bottomLeft());
            if (tab.Lines & blRight) painter_->drawLine(cell.topRight(), cell.bottomRight());
            if (tab.Lines & blTop) painter_->drawLine(cell.topLeft(), cell.topRight());
            if (tab.Lines & blBottom) painter_->drawLine(cell.bottomLeft(), cell.bottomRight());
            painter_->restore();
        }
    }
    const double width = TextWidth(text);
    double x = tab.X + tab.Margin;
    if (tab.Justify == TTabJustify::Right) x = tab.X + tab.Width - tab.Margin - width;
    if (tab.Justify == TTabJustify::Center) x = tab.X + (tab.Width - width) / 2;
    DrawText(x, text);
    x_ = tab.X + tab.Width;
}

void TBaseReport::Print(const std::string& text) {
    Log("Print " + Shown(text));
    std::size_t start = 0;
    bool inTab = false;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        const std::string part = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (inTab && tabIndex_ >= 1 && tabIndex_ <= static_cast<int>(tabs_.size())) {
            PrintInTab(tabs_[static_cast<std::size_t>(tabIndex_ - 1)], part);
        } else if (!part.empty()) {
            DrawText(x_, part);
            x_ += TextWidth(part);
        }
        if (tab == std::string::npos) break;
        ++tabIndex_;
        inTab = true;
        start = tab + 1;
    }
}

void TBaseReport::Println(const std::string& text) {
    Print(text);
    NewLine();
}

void TBaseReport::PrintCenter(const std::string& text, double x) {
    Log("PrintCenter " + Shown(text) + " " + Num(x));
    DrawText(x - TextWidth(text) / 2, text);
}

void TBaseReport::ClearTabs() {
    tabs_.clear();
    tabIndex_ = 0;
    Log("ClearTabs");
}

void TBaseReport::SetTab(double x, TTabJustify justify, double width, double margin, unsigned lines, int shade) {
    tabs_.push_back({x, justify, width, margin, lines, shade});
    Log(std::string("Tab ") + JustifyName(justify) + " " + Num(x) + " " + Num(width) +
        (lines != blNone ? " lines " + std::to_string(lines) : std::string()));
}

void TBaseReport::SetTabAfter(TTabJustify justify, double width, double margin, unsigned lines, int shade) {
    const double x = tabs_.empty() ? marginLeft_ : tabs_.back().X + tabs_.back().Width;
    SetTab(x, justify, width, margin, lines, shade);
}

void TBaseReport::SetTabShade(int percent) {
    tabShade_ = std::clamp(percent, 0, 100);
    Log("TabShade " + std::to_string(tabShade_));
}

void TBaseReport::SetTabShadeColor(TColor colour) {
    tabShadeColor_ = colour;
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    Log(std::string("TabShadeColor ") + text);
}

void TBaseReport::StretchDraw(double left, double top, double right, double bottom, const QImage& image) {
    Log("Bitmap " + Num(left) + " " + Num(top) + " " + Num(right) + " " + Num(bottom));
    if (painter_ && !image.isNull())
        painter_->drawImage(QRectF(QPointF(DevX(left), DevY(top)), QPointF(DevX(right), DevY(bottom))), image);
}
