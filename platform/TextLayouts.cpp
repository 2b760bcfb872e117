// The painter's one-line text in a rectangle, from kept layouts: the mnemonic marks
// taken out (the marked letter underlined where they show), the line laid out without a
// width, placed by the flags' alignment on whole-pixel lines, and cut by the rectangle
// when it does not fit, as the painter does.
#include "TextLayouts.h"
#include "RecentValues.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <memory>

namespace {

// A text as laid out: in a font on a device of a resolution (a painter's font is bound to
// its device's resolution, which the font's comparison leaves out), with its mnemonic
// marks shown or hidden. The text comes first: it tells most texts apart soonest.
struct TTextLook {
    QString Text;
    QFont Font;
    QPoint Dpi;
    bool ShowMnemonic = false, HideMnemonic = false;
    bool operator==(const TTextLook&) const = default;
};

struct TLaidOutText {
    std::unique_ptr<QTextLayout> Layout;
    qreal Width = 0, Height = 0, Advance = 0;
};

constexpr int LaidOutFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextShowMnemonic |
                             Qt::TextHideMnemonic | Qt::TextDontClip | Qt::TextSingleLine;

bool OneLine(const QString& text) {
    for (QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar(ushort(0x9c)))
            return false;
    return true;
}

// The text without its mnemonic marks ("&&" stands for "&"), and the formats that
// underline each marked letter where the marks show.
QString WithoutMarks(const QString& text, bool show, bool hide, QList<QTextLayout::FormatRange>& underlines) {
    if (!show && !hide) return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size()) break;
            if (text[i] != u'&' && !hide) {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(plain.size());
                range.length = 1;
                range.format.setFontUnderline(true);
                underlines.append(range);
            }
        }
        plain += text[i];
    }
    return plain;
}

TLaidOutText LayOut(const TTextLook& look) {
    TLaidOutText t;
    QList<QTextLayout::FormatRange> underlines;
    t.Layout = std::make_unique<QTextLayout>(
        WithoutMarks(look.Text, look.ShowMnemonic, look.HideMnemonic, underlines), look.Font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    t.Layout->setTextOption(option);
    t.Layout->setCacheEnabled(true);
    t.Layout->setFormats(underlines);
    t.Layout->beginLayout();
    QTextLine line = t.Layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        t.Height = line.ascent() + line.descent();
        t.Width = line.naturalTextWidth();
        t.Advance = line.horizontalAdvance();
    }
    t.Layout->endLayout();
    return t;
}

} // namespace

bool DrawTextFromLayout(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    if ((flags & ~LaidOutFlags) || (flags & Qt::AlignJustify) || !OneLine(text) ||
        painter.layoutDirection() != Qt::LeftToRight)
        return false;
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen) return true;
    const bool show = flags & Qt::TextShowMnemonic, hide = flags & Qt::TextHideMnemonic;
    const QPaintDevice* device = painter.device();
    // The captions of a few windows' controls at a time.
    static TRecentValues<TTextLook, TLaidOutText> kept(256);
    const TTextLook look{text, painter.font(), QPoint(device->logicalDpiX(), device->logicalDpiY()), show,
                         hide};
    const TLaidOutText& t = kept.Find(look, [&] { return LayOut(look); });
    if (t.Layout->text().isEmpty()) return true;
    const QRectF r(rect);
    qreal yoff = 0, xoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - t.Height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - t.Height) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - t.Width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - t.Width) / 2;
    const bool clip =
        !(flags & Qt::TextDontClip) && !r.contains(QRectF(r.x() + xoff, r.y() + yoff, t.Width, t.Height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    // The line is placed by its advance, as the painter places it.
    if (flags & Qt::AlignRight)
        xoff = r.width() - t.Advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - t.Advance) / 2;
    else
        xoff = 0;
    t.Layout->draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip) painter.restore();
    return true;
}
