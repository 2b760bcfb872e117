#include "ShellFixture.h"

#include "platform/CalculatorDropDown.h"
#include "platform/ShowModal.h"
#include "shell/AboutBox.h"
#include "shell/Application.h"
#include "shell/HelpOnHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <stdexcept>

namespace {

TEST_F(ShellTest, TheSplashClosesByItself) {
    Start();
    SetModalHandler({}); // shown for real
    TAboutBoxForm box;
    box.SetMode(1);
    bool rescued = false;
    QTimer::singleShot(5000, &box, [&] {
        rescued = true;
        box.close();
    });
    box.exec();
    EXPECT_FALSE(rescued);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Welcome"));
    EXPECT_EQ(box.sbtnStart->text(), QStringLiteral("Start"));
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 6.8.3"));
}

TEST_F(ShellTest, TheAboutBoxStaysUntilClosed) {
    Start();
    TAboutBoxForm box;
    box.SetMode(0);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.sbtnStart->text(), QStringLiteral("Close"));
    EXPECT_EQ(box.sbtnStart->toolTip(), QStringLiteral("Close help about"));
    EXPECT_FALSE(box.CloseTimer->isActive());
    box.sbtnStart->click();
    EXPECT_FALSE(box.isVisible());
}

TEST_F(ShellTest, TheAboutBoxIsPlacedOnTheMainWindow) {
    Start();
    QPoint at;
    SetModalHandler([&at](QDialog& dialog) {
        at = dialog.pos();
        return 0;
    });
    form->move(100, 50);
    form->About1Click();
    EXPECT_EQ(at.y(), form->y() + 120);
    EXPECT_EQ(at.x(), form->x() + (form->width() - 483) / 2);
}

TEST_F(ShellTest, TheTipsOpenOnTheNewestBrowserAndFitTheScreen) {
    TfrmHelpOnHelp tips;
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("Tip On Opening HTML Web and Help Pages"));
    EXPECT_EQ(tips.Notebook1->currentIndex(), 2);
    EXPECT_EQ(tips.TabSet1->tabText(tips.TabSet1->currentIndex()), QStringLiteral("IE 9 and Up"));
    tips.show();
    tips.FitToScreen(600);
    EXPECT_EQ(tips.frameGeometry().height(), 595);
    EXPECT_EQ(tips.frameGeometry().top(), 2);
    const QRect fitted = tips.frameGeometry();
    tips.FitToScreen(595);
    EXPECT_EQ(tips.frameGeometry(), fitted);
    tips.TabSet1->setCurrentIndex(0);
    EXPECT_EQ(tips.Notebook1->currentWidget()->objectName(), QStringLiteral("IE6"));
    tips.bbnOK->click();
    EXPECT_FALSE(tips.isVisible());
}

TEST_F(ShellTest, TheCalculatorWorksOnTheShownNumber) {
    TCalculatorDropDown calculator;
    EXPECT_EQ(calculator.Text(), QStringLiteral("0.000"));
    for (const char* key : {"1", "2", "0", "0", "*", "3", "="}) calculator.PressKey(QString::fromLatin1(key));
    EXPECT_EQ(calculator.Text(), QStringLiteral("3,600.000"));
    for (const char* key : {"5", "/", "0", "="}) calculator.PressKey(QString::fromLatin1(key));
    EXPECT_EQ(calculator.Display(), QStringLiteral("Error"));
    EXPECT_EQ(calculator.Text(), QStringLiteral("3,600.000")); // a failed step changes nothing
    calculator.PressKey(QStringLiteral("C"));
    EXPECT_EQ(calculator.Display(), QStringLiteral("0"));
}

TEST_F(ShellTest, AnErrorInACommandIsShownAndTheProgramGoesOn) {
    Start();
    QTimer::singleShot(0, [] { throw std::runtime_error("Trace record is damaged"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(CountShown("Trace record is damaged"), 1);
    bool ranAfter = false;
    QTimer::singleShot(0, [&ranAfter] { ranAfter = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ranAfter);
}

} // namespace
