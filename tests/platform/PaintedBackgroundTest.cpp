// A widget that fills its own background shows its palette's background colour, and
// follows a change of the palette, as an auto-filled one does (Explore marks its
// selected trace's name this way).
#include "platform/PaintedBackground.h"
#include "support/TestApplication.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The pixel inside the widget's corner, as its parent draws it with its children.
QRgb Corner(QWidget& widget) {
    return widget.parentWidget()->grab().toImage().pixel(widget.pos() + QPoint(1, 1));
}

void SetBackground(QWidget& widget, const QColor& color) {
    QPalette p = widget.palette();
    p.setColor(widget.backgroundRole(), color);
    widget.setPalette(p);
}

TEST(PaintedBackground, TheWidgetShowsItsPalettesBackgroundAndFollowsAChange) {
    EnsureTestApplication("platform_tests");
    QWidget parent;
    SetBackground(parent, Qt::blue);
    parent.setAutoFillBackground(true);
    auto* label = new QLabel("Trace", &parent);
    label->setGeometry(10, 10, 80, 20);
    PaintOwnBackground(label);
    SetBackground(*label, Qt::white);
    parent.resize(100, 40);
    EXPECT_EQ(Corner(*label), QColor(Qt::white).rgb());
    SetBackground(*label, Qt::red);
    EXPECT_EQ(Corner(*label), QColor(Qt::red).rgb());
}

} // namespace
