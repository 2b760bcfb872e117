// "Custom Color Dialog": the window colours, applied together from a working copy.
#include "ColorSetForm.h"
#include "OptionDialogStyle.h"
#include "ViewColors.h"

#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/HelpContext.h"
#include "platform/ShowModal.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {


struct TColorItem {
    const char* caption;
    const char* hint;
    TColor* colour;
};
// The nine items in item order.
const TColorItem ColorItems[10] = {
    {},
    {"Frame", "The frame is the main program window.", &DesktopSettings.FrameWindowColor},
    {"Chart", "Chart display window", &DesktopSettings.ChartWindowColor},
    {"Examine", "Examine display window", &DesktopSettings.ExamineWindowColor},
    {"Graph", "Graph display window", &DesktopSettings.GraphWindowColor},
    {"Ammo/Bull", "Ammo/Bullet Data display window", &DesktopSettings.AmmoDataWindowColor},
    {"Report", "Print display window", &DesktopSettings.ReportWindowColor},
    {"Trace", "Trace display windows and windows opened from the trace displays.", &DesktopSettings.TraceWindowColor},
    {"Edit boxes", "Edit boxes and areas throughout the program", &DesktopSettings.EditBoxColor},
    {"Explore", "Examine display window", &ViewSettings.TravisorWindowColor},
};
// On screen "Explore" stands between "Examine" and "Graph".
const int ScreenOrder[9] = {1, 2, 3, 9, 4, 5, 6, 7, 8};

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (hint) button->setToolTip(hint);
    return button;
}

} // namespace

TColorSetForm::TColorSetForm(QWidget* parent) : QDialog(parent) {
    const QFont font = SetOptionDialogFrame(*this, "ColorSetForm", 283, 311, 98_help);

    auto* items = new QGroupBox("Item To Color", this);
    QFont bold = font;
    bold.setBold(true);
    items->setFont(bold);
    auto* itemLayout = new QVBoxLayout(items);
    itemLayout->setSpacing(0);
    for (int n : ScreenOrder) {
        auto* radio = new QRadioButton(ColorItems[n].caption, items);
        radio->setObjectName(QString("RadioButton%1").arg(n));
        radio->setToolTip(ColorItems[n].hint);
        radio->setFont(font);
        connect(radio, &QRadioButton::clicked, this, [this, n] { ShowSample(n); });
        RadioButtons[static_cast<std::size_t>(n)] = radio;
        itemLayout->addWidget(radio);
    }
    RadioButtons[1]->setChecked(true);
    Button3 = Button(items, "Button3", "&Get Color", "Open color dialog window");
    Button3->setFont(bold);
    itemLayout->addWidget(Button3);

    Button1 = Button(this, "Button1", "&Apply", "Apply colors to program and save to disk");
    Button1->setDefault(true);
    Button2 = Button(this, "Button2", "&Cancel", nullptr);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setToolTip("Sample window color area");
    auto* sample = new QVBoxLayout(Panel1);
    auto* title = new QLabel("Sample Colors", Panel1);
    title->setFont(bold);
    auto* gray = new QLabel("Gray Text", Panel1);
    gray->setStyleSheet("color: gray;");
    auto* highlight = new QLabel("Highlight Text", Panel1);
    highlight->setForegroundRole(QPalette::Highlight);
    Edit1 = new QLineEdit("Edit Box", Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setToolTip("Sample edit box");
    for (QWidget* w : {static_cast<QWidget*>(title), static_cast<QWidget*>(new QLabel("Window Text", Panel1)),
                       static_cast<QWidget*>(gray), static_cast<QWidget*>(highlight), static_cast<QWidget*>(Edit1)})
        sample->addWidget(w);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* right = new QVBoxLayout;
    right->addWidget(Button1);
    right->addWidget(Button2);
    right->addWidget(Panel1, 1);
    auto* form = new QHBoxLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    form->addWidget(items);
    form->addLayout(right);
    FormCreate();
}

void TColorSetForm::FormCreate() {
    for (int n = 1; n <= 9; ++n) ColorSetWork[static_cast<std::size_t>(n)] = *ColorItems[n].colour;
    ShowSample(1);
    ShowSample(8);
}

void TColorSetForm::ShowSample(int n) {
    if (n < 1 || n > 9) return;
    const TColor colour = ColorSetWork[static_cast<std::size_t>(n)];
    if (n == 8) SetEditColor(Edit1, colour);
    else SetWindowColor(Panel1, colour);
}

void TColorSetForm::SetWorkColor(int n, TColor colour) {
    if (n < 1 || n > 9) return;
    ColorSetWork[static_cast<std::size_t>(n)] = colour;
    ShowSample(n);
}

void TColorSetForm::Button3Click() {
    const bool edit = RadioButtons[8]->isChecked();
    int n = 0;
    for (int k = 1; k <= 9 && n == 0; ++k)
        if (RadioButtons[static_cast<std::size_t>(k)]->isChecked()) n = k;
    const TColor start = edit ? ColorSetWork[8] : ColorSetWork[static_cast<std::size_t>(n ? n : 1)];
    QColorDialog ColorDialog1(ColorToQColor(start), this);
    ColorDialog1.setObjectName("ColorDialog1");
    ColorDialog1.setOption(QColorDialog::DontUseNativeDialog);
    if (ShowModal(ColorDialog1) != QDialog::Accepted || n == 0) return;
    SetWorkColor(n, QColorToColor(ColorDialog1.currentColor(), start));
}

void TColorSetForm::Button1Click() {
    for (int n = 1; n <= 9; ++n) *ColorItems[n].colour = ColorSetWork[static_cast<std::size_t>(n)];
    DesktopSettings.ActiveEditColor = ColorSetWork[8];
    ApplyColorsToViews();
    DesktopSettings.ColorScheme = 0;
    accept();
}
