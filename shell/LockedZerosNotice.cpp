// The exploration view's zero-lock question, asked through the shell's dialog.
#include "LockedZerosNotice.h"

#include "core/SharedState.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace {

TLockedZerosAsker registeredAsker = nullptr;

} // namespace

void RegisterLockedZerosNotice(TLockedZerosAsker asker) {
    registeredAsker = asker;
}

TLockedZerosReply AskLockedZeros(QWidget* view, int anchorBottom, int anchorRight) {
    return registeredAsker ? registeredAsker(view, anchorBottom, anchorRight) : TLockedZerosReply{};
}

void LockedZerosAnchors(const QWidget* view, int& anchorBottom, int& anchorRight) {
    const QWidget* placed = view;
    for (const QWidget* w = view; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w)) {
            placed = w;
            break;
        }
    const QWidget* main = view->window();
    const QRect frame = main->frameGeometry();
    const QRect place = placed == main ? QRect(0, 0, main->width(), main->height()) : placed->geometry();
    anchorBottom = frame.top() + place.top() + place.height();
    anchorRight = frame.left() + place.left() + place.width();
}

TLockedZerosReply AskLockedZeros(QWidget* view) {
    int bottom = 0, right = 0;
    LockedZerosAnchors(view, bottom, right);
    return AskLockedZeros(view, bottom, right);
}

bool LockedZerosNoticeOn() { return SharedState.LockedZerosNotice; }

void KeepLockedZerosChoice(const TLockedZerosReply& reply) { SharedState.LockedZerosNotice = !reply.DontShowAgain; }
