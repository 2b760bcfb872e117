// The scroll bar whose thumb is also resized by its ends, which Qt does not offer.
#include "RangeSlider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int GripPixels = 6; // a press this near a thumb end resizes the thumb
constexpr int MinThumbPixels = 3 * GripPixels;
} // namespace

TRangeSlider::TRangeSlider(QWidget* parent) : QWidget(parent) {
    setObjectName("RangeSlider");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(17);
}

int TRangeSlider::Clamped(int page) const {
    return std::clamp(page, std::min(std::max(minPage_, 1), max_), max_);
}

void TRangeSlider::Set(int position, int page) {
    page = Clamped(page);
    position = std::clamp(position, 0, max_);
    if (position == position_ && page == page_) return;
    position_ = position;
    page_ = page;
    update();
    emit Changed();
}

void TRangeSlider::SetMax(int max) {
    max_ = std::max(1, max);
    const int page = Clamped(page_);
    const int position = std::clamp(position_, 0, max_);
    const bool changed = page != page_ || position != position_;
    page_ = page;
    position_ = position;
    update();
    if (changed) emit Changed();
}

void TRangeSlider::SetPosition(int position) { Set(position, page_); }
void TRangeSlider::SetPageSize(int page) { Set(position_, page); }

void TRangeSlider::SetMinPage(int minPage) {
    minPage_ = std::max(1, minPage);
    Set(position_, page_);
}

void TRangeSlider::SetThumbColor(const QColor& colour) {
    thumbColor_ = colour;
    update();
}

double TRangeSlider::StartOf(int position, int page) const {
    return static_cast<double>(position) * (max_ - page) / max_;
}

int TRangeSlider::PositionOfStart(double start, int page) const {
    if (max_ - page <= 0) return position_;
    return static_cast<int>(std::lround(start * max_ / (max_ - page)));
}

QRect TRangeSlider::TrackRect() const { return rect().adjusted(1, 1, -1, -1); }

double TRangeSlider::UnitsPerPixel() const {
    return static_cast<double>(max_) / std::max(1, TrackRect().width());
}

QRect TRangeSlider::ThumbRect() const {
    const QRect track = TrackRect();
    const double perUnit = static_cast<double>(track.width()) / max_;
    int left = track.left() + static_cast<int>(std::lround(StartOf(position_, page_) * perUnit));
    int width = std::max(MinThumbPixels, static_cast<int>(std::lround(page_ * perUnit)));
    left = std::min(left, track.right() + 1 - width);
    return {std::max(left, track.left()), track.top(), std::min(width, track.width()), track.height()};
}

void TRangeSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(TrackRect(), palette().color(QPalette::Window).darker(110));
    const QRect thumb = ThumbRect();
    painter.fillRect(thumb, thumbColor_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(thumb.adjusted(0, 0, -1, -1));
    // The grips at the thumb's ends.
    painter.setPen(palette().color(QPalette::Shadow));
    for (int x : {thumb.left() + 2, thumb.left() + 4, thumb.right() - 4, thumb.right() - 2})
        painter.drawLine(x, thumb.top() + 3, x, thumb.bottom() - 3);
}

void TRangeSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int x = static_cast<int>(event->position().x());
    const QRect thumb = ThumbRect();
    pressX_ = x;
    pressStart_ = StartOf(position_, page_);
    pressPage_ = page_;
    if (x >= thumb.left() && x < thumb.left() + GripPixels) drag_ = TDrag::LeftEnd;
    else if (x > thumb.right() - GripPixels && x <= thumb.right()) drag_ = TDrag::RightEnd;
    else if (thumb.contains(event->position().toPoint())) drag_ = TDrag::Thumb;
    else {
        // A press on the track moves the thumb a page toward it.
        const double start = pressStart_ + (x < thumb.left() ? -page_ : page_);
        Set(PositionOfStart(std::clamp(start, 0.0, static_cast<double>(max_ - page_)), page_), page_);
    }
}

void TRangeSlider::mouseMoveEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (drag_ == TDrag::None) {
        const QRect thumb = ThumbRect();
        const bool onGrip = (x >= thumb.left() && x < thumb.left() + GripPixels) ||
                            (x > thumb.right() - GripPixels && x <= thumb.right());
        setCursor(onGrip ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    const double delta = (x - pressX_) * UnitsPerPixel();
    const int smallest = Clamped(minPage_);
    if (drag_ == TDrag::Thumb) {
        const double start = std::clamp(pressStart_ + delta, 0.0, static_cast<double>(max_ - page_));
        Set(PositionOfStart(start, page_), page_);
    } else if (drag_ == TDrag::LeftEnd) {
        const double end = pressStart_ + pressPage_;
        const double start = std::clamp(pressStart_ + delta, 0.0, end - smallest);
        const int page = Clamped(static_cast<int>(std::lround(end - start)));
        Set(PositionOfStart(start, page), page);
    } else {
        const int page = Clamped(static_cast<int>(std::lround(
            std::clamp(pressPage_ + delta, static_cast<double>(smallest), max_ - pressStart_))));
        Set(PositionOfStart(pressStart_, page), page);
    }
}

void TRangeSlider::mouseReleaseEvent(QMouseEvent*) { drag_ = TDrag::None; }

void TRangeSlider::keyPressEvent(QKeyEvent* event) {
    const int step = std::max(1, max_ / 100);
    switch (event->key()) {
    case Qt::Key_Left: SetPosition(position_ - step); break;
    case Qt::Key_Right: SetPosition(position_ + step); break;
    case Qt::Key_PageUp: SetPosition(position_ - std::max(1, page_)); break;
    case Qt::Key_PageDown: SetPosition(position_ + std::max(1, page_)); break;
    case Qt::Key_Home: SetPosition(0); break;
    case Qt::Key_End: SetPosition(max_); break;
    default: QWidget::keyPressEvent(event);
    }
}

void TRangeSlider::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) SetPosition(position_ - notches * std::max(1, max_ / 100));
    event->accept();
}
