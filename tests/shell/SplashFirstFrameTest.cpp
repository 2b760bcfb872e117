// The start-up splash as the window system first shows it: its picture from the moment it
// is mapped, before the program has painted anything into it. Needs an X server (the
// SplashFirstFrameUnderX test runs it under Xvfb); on other platforms it is skipped.
#include "ShellFixture.h"

#include "platform/ShowModal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace {

// The share of pixels of two pictures of one size that are (nearly) the same colour.
double SameShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 0;
    long same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            same += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) < 24;
        }
    return static_cast<double>(same) / (static_cast<double>(a.width()) * a.height());
}

TEST_F(ShellTest, TheSplashShowsItsPictureBeforeItsFirstPaint) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    Start();
    QImage firstFrame, picture;
    SetModalHandler([&](QDialog& dialog) {
        // Shown as the modal loop shows it, and read back from the X server before any
        // event reaches the program: the server has filled the mapped window, nothing else.
        dialog.show();
        firstFrame = dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        dialog.hide();
        return static_cast<int>(QDialog::Rejected);
    });
    form->ShowAboutBox(1);
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(firstFrame.size(), picture.size());
    EXPECT_GT(SameShare(firstFrame, picture), 0.95) << "the first frame is not the splash's picture";
}

} // namespace
