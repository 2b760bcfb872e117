// The tips on making a browser the default one, for help and web pages.
#include "HelpOnHelp.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int ClientWidth = 564;
constexpr int ClientHeight = 485;
constexpr int ActivatedHeight = 595;

const char* const Heading = "Tip for making sure you can open HTML web and help pages";
const char* const TextStart =
    "If web and help pages don't open as expected, it's most likely because you haven't set a default "
    "browser.  This can be done with most browsers, but here's how to set ";
const char* const TickTheBox = "Open Internet Options, click the Programs tab and check the box shown below.";
const char* const MakeDefault = "Open Internet Options, click the Programs tab and click the \"Make default\" "
                                "button.  Also check the \"Tell me...\" box shown below.";

// The browser's Programs settings as the tip shows them: the default-browser check box,
// and on the later versions the "Make default" button above it.
QPixmap SettingsPicture(bool makeDefaultButton) {
    QPixmap picture(420, 120);
    picture.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&picture);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 419, 119);
    p.setPen(Qt::black);
    p.drawText(12, 22, QStringLiteral("Default web browser"));
    int y = 40;
    if (makeDefaultButton) {
        p.drawRect(12, y, 110, 24);
        p.drawText(QRect(12, y, 110, 24), Qt::AlignCenter, QStringLiteral("Make default"));
        y += 40;
    }
    p.drawRect(12, y, 13, 13);
    p.drawLine(14, y + 7, 18, y + 11);
    p.drawLine(18, y + 11, 24, y + 2);
    p.drawText(34, y + 12, makeDefaultButton ? QStringLiteral("Tell me if Internet Explorer is not the default web browser")
                                             : QStringLiteral("Internet Explorer should check to see whether it is the default browser"));
    return picture;
}

// A label in its own colour and pixel size; the colour goes through the palette, so
// that the label keeps the font it is given.
QLabel* TipLabel(const QString& text, const QColor& colour, int pixelSize, bool bold) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ArialFont(pixelSize, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* TipPage(const char* name, const QString& browser, const char* instruction, bool makeDefaultButton,
                 bool dialogButtons) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    QLabel* heading = TipLabel(QString::fromLatin1(Heading), QColor(0x80, 0, 0), 17, true);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(heading);
    layout->addWidget(TipLabel(QString::fromLatin1(TextStart) + browser + QStringLiteral(" as the default browser."),
                               QColor(0, 0, 0x80), 15, false));
    layout->addWidget(TipLabel(QString::fromLatin1(instruction), Qt::black, 15, false));
    auto* picture = new QLabel;
    picture->setPixmap(SettingsPicture(makeDefaultButton));
    layout->addWidget(picture);
    if (dialogButtons) {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        for (const char* caption : {"OK", "Cancel"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption));
            button->setEnabled(false);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
    }
    layout->addStretch();
    return page;
}

} // namespace

TfrmHelpOnHelp::TfrmHelpOnHelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelpOnHelp"));
    setWindowTitle(QStringLiteral("Tip On Opening HTML Web and Help Pages"));
    setFont(ArialFont(15));
    resize(ClientWidth, ClientHeight);

    auto* layout = new QVBoxLayout(this);
    auto* scrollBox = new QScrollArea;
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setWidgetResizable(true);
    scrollBox->verticalScrollBar()->setSingleStep(20);
    // The texts wrap to the width, so only the height ever needs scrolling.
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Notebook1 = new QStackedWidget;
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->addWidget(TipPage("IE6", QStringLiteral("Internet Explorer 6"), TickTheBox, false, true));
    Notebook1->addWidget(TipPage("IE7and8", QStringLiteral("Internet Explorer 7 or 8"), MakeDefault, true, false));
    Notebook1->addWidget(TipPage("IE9andUP", QStringLiteral("Internet Explorer 9 or higher"), MakeDefault, true, false));
    scrollBox->setWidget(Notebook1);
    layout->addWidget(scrollBox, 1);

    auto* bottom = new QHBoxLayout;
    TabSet1 = new QTabBar;
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    for (const char* tab : {"IE 6", "IE 7 and 8", "IE 9 and Up"}) TabSet1->addTab(QString::fromLatin1(tab));
    TabSet1->setStyleSheet(QStringLiteral("QTabBar { color: navy; font: bold 13px \"MS Sans Serif\"; } "
                                          "QTabBar::tab { height: 25px; }"));
    bottom->addWidget(TabSet1);
    bottom->addStretch();
    bbnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Close Tip"));
    bbnOK->setObjectName(QStringLiteral("bbnOK"));
    bbnOK->setStyleSheet(QStringLiteral("color: navy; font: bold 15px \"Arial\";"));
    bottom->addWidget(bbnOK);
    layout->addLayout(bottom);
    connect(bbnOK, &QPushButton::clicked, this, &TfrmHelpOnHelp::bbnOKClick);

    // FormCreate: the newest browser's page first.
    Notebook1->setCurrentIndex(2);
    TabSet1->setCurrentIndex(2);
    connect(TabSet1, &QTabBar::currentChanged, this, &TfrmHelpOnHelp::TabSet1Click);

    // As wide as the heading needs in its font, so that it stays on one line.
    const QLabel* heading = Notebook1->widget(0)->findChild<QLabel*>(QStringLiteral("Heading"));
    const QMargins page = Notebook1->widget(0)->layout()->contentsMargins();
    const QMargins outer = layout->contentsMargins();
    const int headingWidth = heading->fontMetrics().horizontalAdvance(heading->text()) + page.left() + page.right() +
                             outer.left() + outer.right() + 2 * scrollBox->frameWidth() +
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    resize(std::max(ClientWidth, headingWidth), ClientHeight);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfrmHelpOnHelp::TabSet1Click() { Notebook1->setCurrentIndex(TabSet1->currentIndex()); }

void TfrmHelpOnHelp::FormActivate() {
    if (activated_) return;
    activated_ = true;
    if (const QScreen* screen = this->screen()) FitToScreen(screen->geometry().height());
}

void TfrmHelpOnHelp::FitToScreen(int screenHeight) {
    if (screenHeight < ActivatedHeight + 1) return;
    const int frameExtra = frameGeometry().height() - height();
    resize(width(), ActivatedHeight - frameExtra);
    move(x(), (screenHeight - ActivatedHeight) / 2);
}

void TfrmHelpOnHelp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}
