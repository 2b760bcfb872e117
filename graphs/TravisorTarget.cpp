// The Explore window's target: five rings sized to the chosen target size, the strike
// path and the strike mark (a dot or a circle of the strike radius) of each plotted trace
// at the target range with the windage adjustment applied, the ring labels and the
// cross-wind legend. Drawn on the cached bitmap, on screen and at print size.
#include "TravisorTarget.h"

#include "TravisorControls.h"
#include "TravisorForm.h"
#include "TravisorRules.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/SpeedButtons.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace {

const QColor LegendGrey(0x80, 0x80, 0x80);

// A row the engine could not compute.
bool Failed(double drift, double path) { return IsFailureMark(rqWindDrift, drift) || IsFailureMark(rqPath, path); }

double UnitPerMOA(const TResultData& data) {
    if (data.Metric) return 0.0290888208;
    return data.MetricRange ? 0.0114522916 : 0.0104719755;
}

struct TPositionItem {
    const char *Name, *Caption;
    int Position;
};
const TPositionItem WindageItems[] = {
    {"SetwindagetoL50Click", "Set windage to -50.0", -450}, {"SetwindagetoL20Click", "Set windage to -20.0", -300},
    {"SetwindagetoL10Click", "Set windage to -10.0", -200}, {"SetwindagetoL5Click", "Set windage to -5.0", -100},
    {"SetwindagetoL2Click", "Set windage to -2.0", -40},    {"SetwindagetoL1Click", "Set windage to -1.0", -20},
    {"SetwindagetoZeroClick", "Set windage to -zero-", 0},  {"SetwindagetoR1Click", "Set windage to 1.0", 20},
    {"SetwindagetoR2Click", "Set windage to 2.0", 40},      {"SetwindagetoR5Click", "Set windage to 5.0", 100},
    {"SetwindagetoR10Click", "Set windage to 10.0", 200},   {"SetwindagetoR20Click", "Set windage to 20.0", 300},
    {"SetwindagetoR50Click", "Set windage to 50.0", 450}};
const TPositionItem TargetSizeItems[] = {
    {"SetTargetSizeTo5Click", "Set target size to 5", 0},          {"SettargetsizeTo10Click", "Set target size to 10", 1},
    {"SetTargetSizeTo25Click", "Set target size to 25", 4},        {"SettargetsizeTo50Click", "Set target size to 50", 6},
    {"SetTargetSizeTo100Click", "Set target size to 100", 8},      {"SetTargetSizeTo250Click", "Set target size to 250", 12},
    {"SettargetsizeTo500Click", "Set target size to 500", 15},     {"SetTargetSizeTo1000Click", "Set target size to 1,000", 17},
    {"SetTargetSizeTo10000Click", "Set target size to 10,000", 23}};
const TPositionItem StrikeItems[] = {
    {"Setstrikeradiusto025MOA1Click", "Set strike radius to 0.25", 5},
    {"Setstrikeradiusto05MOA1Click", "Set strike radius to 0.50", 10},
    {"Setstrikeradiusto10MOA1Click", "Set strike radius to 1.00", 20},
    {"Setstrikeradiusto20MOA1Click", "Set strike radius to 2.00", 40},
    {"Setstrikeradiusto50MOA1Click", "Set strike radius to 5.00", 75},
    {"Setstrikeradiusto100MOA1Click", "Set strike radius to 10.0", 95},
    {"Setstrikeradiusto200MOA1Click", "Set strike radius to 20.0", 105},
    {"Setstrikeradiusto500MOA1Click", "Set strike radius to 50.0", 135},
    {"Setstrikeradiusto750MOA1Click", "Set strike radius to 75.0", 160}};

} // namespace

// ---- Controls ----------------------------------------------------------------------------------------

QWidget* TTravisorTarget::BuildPicture(QWidget* parent) {
    ImageTarget = NewLabel(parent, "ImageTarget");
    ImageTarget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImageTarget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return ImageTarget;
}

QWidget* TTravisorTarget::BuildControls(QWidget* parent) {
    auto* page = NewPanel(parent, "TargetCtrls");
    cbPlotPath = NewCheckBox(page, "cbPlotPath", "Plot strike paths on target");
    cbStrikeArea = NewCheckBox(page, "cbStrikeArea", "Show strike areas on target");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(cbPlotPath, 0, 0, 1, 3);
    grid->addWidget(cbStrikeArea, 1, 0, 1, 3);
    struct TRow {
        TUpDown** upDown;
        QLineEdit** edit;
        const char *upName, *editName, *caption;
        int min, max;
    };
    const TRow rows[] = {{&UpDownAreaSize, &EditAreaSize, "UpDownAreaSize", "EditAreaSize", "Strike area radius:", 1, 205},
                         {&UpDownTargetSize, &EditMagTarget, "UpDownTargetSize", "EditMagTarget", "Target size:", 0, 24},
                         {&UpDownWindAdj, &EditWindageAdj, "UpDownWindAdj", "EditWindageAdj", "Windage Adj.:", -865, 865}};
    int r = 2;
    for (const TRow& row : rows) {
        grid->addWidget(new QLabel(row.caption, page), r, 0);
        *row.edit = new QLineEdit(page);
        (*row.edit)->setObjectName(row.editName);
        (*row.edit)->setReadOnly(true);
        (*row.edit)->setFixedWidth(90);
        *row.upDown = new TUpDown(page);
        (*row.upDown)->setObjectName(row.upName);
        (*row.upDown)->SetRange(row.min, row.max);
        grid->addWidget(*row.edit, r, 1);
        grid->addWidget(*row.upDown, r, 2);
        ++r;
    }
    grid->setColumnStretch(3, 1);

    QObject::connect(cbPlotPath, &QCheckBox::clicked, &form_, [this](bool on) {
        ViewSettings.TravisorPlotPaths = on;
        form_.CalcAtNextTick();
    });
    QObject::connect(cbStrikeArea, &QCheckBox::clicked, &form_, [this](bool on) {
        ViewSettings.TravisorStrikeAreas = on;
        form_.CalcAtNextTick();
    });
    QObject::connect(UpDownAreaSize, &TUpDown::Clicked, &form_, [this] { AreaSizeClick(); });
    QObject::connect(UpDownTargetSize, &TUpDown::Clicked, &form_, [this] { TargetSizeClick(); });
    QObject::connect(UpDownWindAdj, &TUpDown::Clicked, &form_, [this] { WindAdjClick(); });
    return page;
}

void TTravisorTarget::BuildPopups() {
    QMenu* windage = NewPopupMenu(&form_, "PopupMenuResetWindage");
    for (const TPositionItem& w : WindageItems)
        QObject::connect(NewMenuItem(windage, w.Name, w.Caption), &QAction::triggered, &form_,
                         [this, p = w.Position] { SetWindage(p); });
    AttachMenu(windage, {UpDownWindAdj, EditWindageAdj});

    QMenu* magnify = NewPopupMenu(&form_, "PopupMenuResetTargetMagnify");
    QObject::connect(NewMenuItem(magnify, "Autosettargetsize1Click", "Auto set target size"), &QAction::triggered,
                     &form_, [this] {
                         lastScaleMax_ = 0;
                         form_.CalcAtNextTick();
                     });
    for (const TPositionItem& s : TargetSizeItems)
        QObject::connect(NewMenuItem(magnify, s.Name, s.Caption), &QAction::triggered, &form_,
                         [this, p = s.Position] { SetTargetSize(p); });
    AttachMenu(magnify, {UpDownTargetSize, EditMagTarget});

    QMenu* strike = NewPopupMenu(&form_, "PopupMenuResetStrikeArea");
    for (const TPositionItem& s : StrikeItems)
        QObject::connect(NewMenuItem(strike, s.Name, s.Caption), &QAction::triggered, &form_,
                         [this, p = s.Position] { SetStrikeRadius(p); });
    AttachMenu(strike, {UpDownAreaSize, EditAreaSize});
}

void TTravisorTarget::ApplyColors() {
    for (QWidget* w : std::initializer_list<QWidget*>{UpDownWindAdj, UpDownAreaSize, UpDownTargetSize})
        SetWindowColor(w, ViewSettings.TravisorWindowColor);
}

void TTravisorTarget::ShowSettings() {
    cbPlotPath->setChecked(ViewSettings.TravisorPlotPaths);
    cbStrikeArea->setChecked(ViewSettings.TravisorStrikeAreas);
    UpDownAreaSize->SetPosition(ViewSettings.TravisorStrikeRadius);
    UpDownWindAdj->SetPosition(ViewSettings.TravisorWindageAdj);
    UpDownTargetSize->SetPosition(ViewSettings.TravisorTargetSize);
    ShowTargetTexts();
}

QString TTravisorTarget::ShownWindage() const { return EditWindageAdj->text(); }
QString TTravisorTarget::ShownStrikeRadius() const { return EditAreaSize->text(); }

// ---- Up-downs ----------------------------------------------------------------------------------------

void TTravisorTarget::ShowTargetTexts() {
    const TResultData& data = form_.Results();
    const std::string unit = " " + data.SightUnitSymbol.str();
    EditAreaSize->setText(
        FromAnsi(StrikeRadiusText(ViewSettings.TravisorStrikeRadius, data.SightUnitFactor, data.SightUnitInvFactor) +
                 unit));
    EditMagTarget->setText(FromAnsi(
        std::to_string(
            TargetSizeTable[static_cast<std::size_t>(std::clamp(ViewSettings.TravisorTargetSize, 0, 24))]) +
        " " + data.Labels.CmOrIn.str()));
    EditWindageAdj->setText(
        FromAnsi(WindageText(ViewSettings.TravisorWindageAdj, data.SightUnitFactor, data.SightUnitInvFactor) + unit));
}

void TTravisorTarget::AreaSizeClick() {
    ViewSettings.TravisorStrikeRadius = UpDownAreaSize->Position();
    ShowTargetTexts();
    form_.StartCalcDelay();
}

void TTravisorTarget::TargetSizeClick() {
    ViewSettings.TravisorTargetSize = UpDownTargetSize->Position();
    ShowTargetTexts();
    Invalidate();
    form_.StartCalcDelay();
}

void TTravisorTarget::WindAdjClick() {
    ViewSettings.TravisorWindageAdj = UpDownWindAdj->Position();
    ShowTargetTexts();
    form_.StartCalcDelay();
}

void TTravisorTarget::SetWindage(int position) {
    ViewSettings.TravisorWindageAdj = position;
    UpDownWindAdj->SetPosition(position);
    ShowTargetTexts();
    form_.CalcAtNextTick();
}

void TTravisorTarget::SetTargetSize(int position) {
    UpDownTargetSize->SetPosition(position);
    ViewSettings.TravisorTargetSize = position;
    ShowTargetTexts();
    Invalidate();
    form_.CalcAtNextTick();
}

void TTravisorTarget::SetStrikeRadius(int position) {
    UpDownAreaSize->SetPosition(position);
    ViewSettings.TravisorStrikeRadius = position;
    ShowTargetTexts();
    form_.CalcAtNextTick();
}

// ---- Pictures ----------------------------------------------------------------------------------------

void TTravisorTarget::Show() {
    if (hiRes_) {
        Draw(hiResW_, hiResH_);
        return;
    }
    fontSize_ = 7;
    penWidth_ = 1;
    Draw(std::max(1, ImageTarget->width()), std::max(1, ImageTarget->height()));
    ImageTarget->setPixmap(QPixmap::fromImage(bitmap_));
}

QImage TTravisorTarget::PrintSizePicture() {
    const int w = bitmap_.width(), h = bitmap_.height();
    hiRes_ = true;
    hiResW_ = 2400;
    hiResH_ = w > h && h >= 151 ? RoundEven(static_cast<double>(h) / w * 2400) : 2000;
    fontSize_ = 28;
    penWidth_ = 2;
    form_.DrawDisplay();
    hiRes_ = false;
    fontSize_ = 7;
    penWidth_ = 1;
    Invalidate();
    return bitmap_;
}

void TTravisorTarget::Release() {
    bitmap_ = QImage();
    Invalidate();
}

// ---- Drawing -------------------------------------------------------------------------------------------

void TTravisorTarget::Draw(int w, int h) {
    const TResultData& data = form_.Results();
    if (bitmap_.isNull() || bitmapW_ != w || bitmapH_ != h || bitmap_.width() != w ||
        bitmap_.height() != h) {
        bitmap_ = QImage(w, h, QImage::Format_RGB32);
        bitmapW_ = w;
        bitmapH_ = h;
    }
    unitPerMOA_ = UnitPerMOA(data);
    if (data.ScaleMax != lastScaleMax_) AutoTargetSize();
    lastScaleMax_ = data.ScaleMax;
    DrawRings();
    const int size = std::clamp(ViewSettings.TravisorTargetSize, 0, 24);
    pxPerUnit_ = ringRadius_[0] / static_cast<double>(TargetSizeTable[static_cast<std::size_t>(size)]);

    QPainter painter(&bitmap_);
    const QFont font = ArialFont(RoundEven(fontSize_ * 96.0 / 72.0));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    auto text = [&](int x, int y, const QString& s) {
        painter.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, s);
    };
    const int cx = centreX_, cy = centreY_;
    // Ring labels, four times each.
    painter.setPen(LegendGrey);
    const int half = font.pixelSize() / 2;
    for (int r : ringRadius_) {
        const QString label = FromAnsi(GroupedNumber(r / pxPerUnit_, data.DecimalSep));
        const int lw = metrics.horizontalAdvance(label) / 2;
        text(cx - lw, cy - r - half, label);
        text(cx + r - lw, cy - half, label);
        text(cx - lw, cy + r - half - 2, label);
        text(cx - r - lw, cy - half, label);
    }
    const double u = fontSize_ / 7.0;
    const int s = RoundEven(u * 15);
    text(5, 5, "Ring dimensions");
    text(5, 5 + s, "are the radius");
    text(5, 5 + 2 * s, FromAnsi("in " + data.Labels.CmOrInches.str()));
    // The cross-wind legend, bottom up.
    int y = RoundEven(u * 5);
    for (int k = 2; k >= 0; --k) {
        const int t = form_.TabTraces()[static_cast<std::size_t>(k)];
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        y += s;
        const QColor colour = form_.TraceColor(t);
        painter.setPen(colour);
        const QString line = FromAnsi(
            CrossWindText(data.Input(t, tf::WindSpeed).str(), data.Input(t, tf::WindClock).str()) +
            " " + data.Labels.WindSpeed.str());
        text(5, h - y, line);
        DrawLegendArrow(painter, 5 + metrics.horizontalAdvance(line + " "), h - y + metrics.height() / 2, colour,
                        form_.Wind().Side(t));
    }
    y += s;
    QFont underlined = font;
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.setPen(LegendGrey);
    text(5, h - y, "Cross Wind");
    painter.end();

    const int k = TargetPathStep(data.Scale, data.ScaleMax);
    for (int t : form_.TabTraces()) {
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        windageMOA_ = WindageScale(ViewSettings.TravisorWindageAdj, data.SightUnitInvFactor);
        if (ViewSettings.TravisorPlotPaths) {
            QPolygon points;
            for (int m = 0; m <= 50; ++m) {
                const int i = std::min(m * k, ResultStepCount - 1);
                const double drift = data.Value(rqWindDrift, t, i), path = data.Value(rqPath, t, i);
                // The path ends where the engine stopped computing.
                if (Failed(drift, path)) break;
                const int shift = RoundEven(m * data.ScaleMax / 50.0 * unitPerMOA_ * windageMOA_ * pxPerUnit_);
                points.append({cx + RoundEven(pxPerUnit_ * drift) + shift, cy - RoundEven(path * pxPerUnit_)});
            }
            if (points.size() > 1) {
                points.prepend(points[1]);
                QPainter p(&bitmap_);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(QPen(form_.TraceColor(t), 2 * penWidth_));
                p.drawPolyline(points);
            }
        }
        DrawStrike(ViewSettings.TravisorStrikeRadius, t, ViewSettings.TravisorTargetRange);
    }
}

void TTravisorTarget::DrawRings() {
    const int w = bitmap_.width(), h = bitmap_.height();
    bitmap_.fill(Qt::white);
    QPainter painter(&bitmap_);
    painter.setPen(QPen(Qt::black, 2 * penWidth_));
    centreX_ = w / 2;
    centreY_ = h / 2;
    const int cx = centreX_, cy = centreY_;
    const int r0 = w > h ? (h - 18 * penWidth_) / 2 : (w - 32 * penWidth_) / 2;
    painter.setBrush(ColorToQColor(ViewSettings.TravisorColors[4]));
    for (int i = 0; i < 5; ++i) {
        const int r = r0 - (r0 / 5) * i;
        painter.drawEllipse(Corners(cx - r, cy - r, cx + r, cy + r));
        ringRadius_[static_cast<std::size_t>(i)] = r;
    }
    const int c = RoundEven(fontSize_ / 7.0 * 5);
    painter.drawLine(cx - c, cy - c, cx + c, cy + c);
    painter.drawLine(cx - c, cy + c, cx + c, cy - c);
}

void TTravisorTarget::DrawStrike(int radiusPosition, int t, double x) {
    const TResultData& data = form_.Results();
    if (x > data.ScaleMax) return;
    const double e = data.StepUnits;
    const int f = static_cast<int>(std::trunc(x / e));
    const double g = x - e * f;
    auto at = [&](int q, int i) { return data.Value(q, t, std::clamp(i, 0, ResultStepCount - 1)); };
    double drift = at(rqWindDrift, f), path = at(rqPath, f);
    if (std::fabs(g) >= 0.1) {
        const double fraction = g / e;
        drift += (at(rqWindDrift, f + 1) - drift) * fraction;
        path += (at(rqPath, f + 1) - path) * fraction;
    }
    if (Failed(drift, path)) return; // not computed that far
    const int X = centreX_ + RoundEven(pxPerUnit_ * drift) +
                  RoundEven(pxPerUnit_ * x * unitPerMOA_ * windageMOA_);
    const int Y = centreY_ - RoundEven(path * pxPerUnit_);
    const QColor colour = form_.TraceColor(t);
    QPainter painter(&bitmap_);
    if (!ViewSettings.TravisorStrikeAreas) {
        painter.setPen(QPen(Qt::black, penWidth_));
        painter.setBrush(colour);
        const int d = RoundEven(fontSize_ / 7.0 * 5);
        painter.drawEllipse(Corners(X - d, Y - d, X + d, Y + d));
        return;
    }
    const int C = std::max(2, RoundEven(StrikeRadiusScale(radiusPosition, data.SightUnitInvFactor) *
                                        x * unitPerMOA_ * pxPerUnit_));
    painter.setPen(QPen(colour, 2 * penWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Corners(X - C, Y - C, X + C, Y + C));
    painter.setPen(QPen(colour, hiRes_ ? 3 : 1));
    painter.drawLine(X, Y - C + 1, X, Y + C - 1);
    painter.setPen(QPen(colour, hiRes_ ? 4 : 1));
    painter.drawLine(X - C + 1, Y, X + C - 1, Y);
}

void TTravisorTarget::DrawLegendArrow(QPainter& painter, int x, int y, const QColor& colour, int side) {
    painter.setPen(QPen(colour, penWidth_ % 2 == 0 ? penWidth_ + 1 : penWidth_));
    const double u = fontSize_ / 7.0;
    const int length = RoundEven(9 * u), g = RoundEven(4 * u);
    const bool right = side != -1;
    const int tip = right ? x + length : x;
    const int back = right ? x + length - g : x + g;
    const int other = right ? x : x + length;
    const QPoint points[] = {{tip, y}, {back, y - g}, {tip, y}, {back, y + g}, {tip, y}, {other, y}, {tip, y}};
    painter.drawPolyline(points, 7);
    painter.setPen(colour);
}

void TTravisorTarget::AutoTargetSize() {
    const TResultData& data = form_.Results();
    windageMOA_ = WindageScale(ViewSettings.TravisorWindageAdj, data.SightUnitInvFactor);
    const int scaleMax = data.ScaleMax;
    form_.Sliders().FitRangesToScale(scaleMax);
    const double x = ViewSettings.TravisorTargetRange;
    int i;
    if (data.Scale == 1) i = std::min(100, RoundEven(x / 0.5));
    else if (data.Scale <= 8) i = std::min(static_cast<int>(x), scaleMax);
    else i = RoundEven(x / 5);
    i = std::clamp(i, 0, ResultStepCount - 1);
    double largest = 0;
    for (int t : form_.TabTraces()) {
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        const double drift = data.Value(rqWindDrift, t, i), path = data.Value(rqPath, t, i);
        if (Failed(drift, path)) continue;
        const double w = RoundEven(x * unitPerMOA_ * windageMOA_);
        largest = std::max(largest, std::sqrt((w + drift) * (w + drift) + path * path));
    }
    for (std::size_t k = 0; k < TargetSizeTable.size(); ++k)
        if (TargetSizeTable[k] > largest) {
            ViewSettings.TravisorTargetSize = static_cast<int>(k);
            break;
        }
    if (ViewSettings.TravisorTargetSizeSaved >= 0 && ViewSettings.TravisorTargetSizeSaved <= 24)
        ViewSettings.TravisorTargetSize = ViewSettings.TravisorTargetSizeSaved;
    ViewSettings.TravisorTargetSizeSaved = -1;
    UpDownTargetSize->SetPosition(ViewSettings.TravisorTargetSize);
    ShowTargetTexts();
}
