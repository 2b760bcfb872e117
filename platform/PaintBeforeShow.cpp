// Paints a window before the desktop shows it, so that no empty black area flashes up.
#include "PaintBeforeShow.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The picture as the X window's background pixmap: the server fills the window with it
// when it maps the window, before any expose reaches the program. Only the common
// 24-bit true-colour windows, whose pixels are the 32-bit words of an RGB32 image.
void SetX11Background(QWidget* window, const QImage& picture) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!geometry || geometry->depth != 24) return;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint16_t>(pixels.width());
    const auto height = static_cast<std::uint16_t>(pixels.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, pixmap, id, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Row by row: each request stays far below the server's request size.
    for (int y = 0; y < pixels.height(); ++y)
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, 1, 0, static_cast<std::int16_t>(y), 0, 24,
                      static_cast<std::uint32_t>(pixels.bytesPerLine()), pixels.constScanLine(y));
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps the pixmap; the program's handle to it is no longer needed.
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
}

} // namespace

void PaintBeforeShow(QWidget* window) {
    window->ensurePolished();
    // Drawing it once loads its fonts and lays it out, so that its first paint is quick.
    const QPixmap picture = window->grab();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) SetX11Background(window, picture.toImage());
}
