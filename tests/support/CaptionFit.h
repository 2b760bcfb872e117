#pragma once
// Whether a button's, box's, column heading's or tab's caption shows whole where it is laid out:
// the checks of the views' tests for captions that our fonts make wider than the designed
// controls.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QString>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QToolButton>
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

// The heading of a list's column lies whole inside its section and inside the part of the
// header that is shown, where the header's style places it for the header's alignment and
// font (a wide column whose middle is out of sight hides a centred heading).
inline ::testing::AssertionResult HeadingShowsWhole(const QHeaderView* header, int section) {
    const QString caption = header->model()->headerData(section, header->orientation()).toString();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.rect =
        QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    option.text = caption;
    const QVariant alignment =
        header->model()->headerData(section, header->orientation(), Qt::TextAlignmentRole);
    option.textAlignment =
        alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QFontMetrics metrics(header->font());
    const QRect text =
        QStyle::alignedRect(header->layoutDirection(), option.textAlignment,
                            QSize(metrics.horizontalAdvance(caption), metrics.height()), label);
    const QRect shown = header->viewport()->rect();
    if (!label.contains(text))
        return ::testing::AssertionFailure() << '"' << caption.toStdString() << "\" needs " << text.width()
                                             << " px, its column gives " << label.width();
    if (text.left() < shown.left() || text.right() > shown.right())
        return ::testing::AssertionFailure()
               << '"' << caption.toStdString() << "\" is drawn at x " << text.left() << ".." << text.right()
               << ", the header shows 0.." << shown.right();
    return ::testing::AssertionSuccess();
}

// Every tab of a tab strip lies whole inside the strip, none scrolled away at either end,
// each as wide as its caption in the strip's font, and no scroll arrow is shown beside them.
inline ::testing::AssertionResult EveryTabShowsWhole(const QTabBar* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect tab = tabs->tabRect(i);
        const int textWidth = QFontMetrics(tabs->font()).horizontalAdvance(tabs->tabText(i));
        if (tab.left() < 0 || tab.right() > tabs->width() - 1 || tab.width() < textWidth)
            return ::testing::AssertionFailure() << '"' << tabs->tabText(i).toStdString() << "\" lies at x "
                                                 << tab.left() << ".." << tab.right() << " (" << textWidth
                                                 << " px of text) in a strip " << tabs->width() << " px wide";
    }
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
        if (arrow->isVisible()) return ::testing::AssertionFailure() << "the strip shows scroll arrows";
    return ::testing::AssertionSuccess();
}
