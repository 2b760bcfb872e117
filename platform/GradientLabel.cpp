// A label on a colour gradient, also turned to read upward.
#include "GradientLabel.h"

#include <QLinearGradient>
#include <QPainter>

TGradientLabel::TGradientLabel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), start_(palette().color(QPalette::Window)),
      end_(palette().color(QPalette::Button)) {}

void TGradientLabel::setText(const QString& text) {
    text_ = text;
    update();
}

void TGradientLabel::SetColors(const QColor& start, const QColor& end) {
    start_ = start;
    end_ = end;
    update();
}

void TGradientLabel::SetVertical(bool vertical) {
    vertical_ = vertical;
    update();
}

void TGradientLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, start_);
    gradient.setColorAt(1, end_);
    p.fillRect(rect(), gradient);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    if (!vertical_) {
        p.drawText(rect(), Qt::AlignCenter, text_);
        return;
    }
    // Turned a quarter counter-clockwise: the text runs up the middle of the label.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}
