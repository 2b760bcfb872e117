#pragma once
// Whether a button's or box's caption shows whole where it is laid out: the checks of
// the views' tests for captions that our fonts make wider than the designed controls.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QString>
#include <gtest/gtest.h>

// The control is as wide as its style asks for the caption (indicator and margins
// included) and as the caption's text in the control's font, and it lies wholly inside
// the given ancestor, so that neither the control nor its caption is cut.
inline ::testing::AssertionResult CaptionShowsWhole(const QAbstractButton* control, const QWidget* within) {
    QString caption = control->text();
    caption.remove(QLatin1Char('&'));
    const int textWidth = QFontMetrics(control->font()).horizontalAdvance(caption);
    const QRect placed(control->mapTo(within, QPoint(0, 0)), control->size());
    if (control->width() < control->sizeHint().width() || control->width() < textWidth)
        return ::testing::AssertionFailure()
               << '"' << caption.toStdString() << "\" needs " << control->sizeHint().width() << " px, has "
               << control->width();
    if (!within->rect().contains(placed))
        return ::testing::AssertionFailure()
               << '"' << caption.toStdString() << "\" reaches past its window to x " << placed.right();
    return ::testing::AssertionSuccess();
}
