// A proxy of the application's style. It draws each look of a title bar once, into a
// pixmap, and copies it after. A look is everything the style's drawing takes: the title
// bar's option (its size, caption, icon, states, buttons, palette and direction) and the
// painter's font, hints and resolution. The title bar is drawn opaque where it is drawn
// at all (its rounded corners are left out), so the copy leaves the pixels the style
// would.
#include "ProgramStyle.h"
#include "RecentValues.h"
#include "TextLayouts.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

struct TTitleBarLook {
    QSize Size;
    QString Text;
    qint64 Icon, Palette;
    int State, TitleBarState, Flags, SubControls, ActiveSubControls, Direction, Hints;
    QFont Font;
    qreal Ratio;
    bool operator==(const TTitleBarLook&) const = default;
};

class TProgramStyle : public QProxyStyle {
  public:
    explicit TProgramStyle(QStyle* base)
        : QProxyStyle(base), fusionTexts_(base && base->name().compare("fusion", Qt::CaseInsensitive) == 0) {}

    // Fusion's text: the palette's role as the pen, the painter's one-line text from a kept
    // layout.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (!fusionTexts_) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        if (text.isEmpty()) return;
        const QPen saved = painter->pen();
        if (textRole != QPalette::NoRole) painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
        if (!DrawTextFromLayout(*painter, rect, flags, text)) painter->drawText(rect, flags, text);
        painter->setPen(saved);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (control != CC_TitleBar || !bar || bar->rect.isEmpty() ||
            !painter->worldTransform().isIdentity()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatioF();
        TTitleBarLook look{bar->rect.size(),
                           bar->text,
                           bar->icon.cacheKey(),
                           bar->palette.cacheKey(),
                           int(bar->state),
                           bar->titleBarState,
                           int(bar->titleBarFlags),
                           int(bar->subControls),
                           int(bar->activeSubControls),
                           int(bar->direction),
                           int(painter->renderHints()),
                           painter->font(),
                           ratio};
        const QPixmap& drawn = drawn_.Find(look, [&] {
            QPixmap pixmap((QSizeF(bar->rect.size()) * ratio).toSize());
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter onto(&pixmap);
            onto.setFont(painter->font());
            onto.setRenderHints(painter->renderHints());
            onto.translate(-bar->rect.topLeft());
            QProxyStyle::drawComplexControl(control, option, &onto, widget);
            onto.end();
            return pixmap;
        });
        painter->drawPixmap(bar->rect.topLeft(), drawn);
    }

  private:
    const bool fusionTexts_;
    // A few windows in a few states each.
    mutable TRecentValues<TTitleBarLook, QPixmap> drawn_{12};
};

} // namespace

QStyle* ProgramStyle(QStyle* base) {
    return new TProgramStyle(base);
}
