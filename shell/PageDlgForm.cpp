// "Printing Options": heading, margins and the other print settings.
#include "PageDlgForm.h"
#include "OptionDialogStyle.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "platform/report/ReportSystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr float InchesPerCm = 0.39370078f;

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

std::array<double, 16> MarginListValues(bool metric, int& count) {
    std::array<double, 16> values{};
    count = metric ? 8 : 16;
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = metric ? 1.5 + 0.5 * i : 0.5 + 0.1 * i;
    return values;
}

int NearestMarginEntry(bool metric, int hundredths) {
    const double stored = metric ? hundredths / 100.0 * 2.54 : hundredths / 100.0;
    int count = 0;
    const auto values = MarginListValues(metric, count);
    int best = 0;
    double bestDistance = 20;
    for (int i = 0; i < count; ++i) {
        const double distance = std::fabs(values[static_cast<std::size_t>(i)] - stored);
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

TPageDlgForm::TPageDlgForm(QWidget* parent) : QDialog(parent) {
    SetOptionDialogFrame(*this, "PageDlgForm", 394, 338, 61_help);
    setWindowTitle("Printing Options");

    auto* heading = new QGroupBox(" Printout Heading ", this);
    DefaultRadioBtn = Radio(heading, "DefaultRadioBtn", "Default Heading");
    CustomRadioBtn = Radio(heading, "CustomRadioBtn", "Custom Heading");
    Edit1 = new QLineEdit(heading);
    Edit1->setObjectName("Edit1");
    Edit1->setFrame(false);
    Edit1->setMaxLength(40);
    connect(DefaultRadioBtn, &QRadioButton::clicked, this, [this] { DefaultRadioBtnClick(); });
    connect(CustomRadioBtn, &QRadioButton::clicked, this, [this] { CustomRadioBtnClick(); });
    auto* headingLayout = new QGridLayout(heading);
    headingLayout->addWidget(DefaultRadioBtn, 0, 0);
    headingLayout->addWidget(CustomRadioBtn, 0, 1);
    headingLayout->addWidget(Edit1, 1, 0, 1, 2);

    auto* margins = new QGroupBox(" Report Page Margins ", this);
    auto* marginLayout = new QGridLayout(margins);
    const char* rows[4] = {"Top:", "Bottom:", "Left:", "Right:"};
    for (int i = 0; i < 4; ++i) {
        QComboBox*& box = MarginBoxes[static_cast<std::size_t>(i)];
        box = new QComboBox(margins); // a list: only its entries can become a margin
        box->setObjectName(QString("ComboBox%1").arg(i + 1));
        QLabel*& unit = UnitLabels[static_cast<std::size_t>(i)];
        unit = new QLabel(margins);
        unit->setObjectName(QString("UnitLabel%1").arg(i + 1));
        marginLayout->addWidget(new QLabel(rows[i], margins), i / 2, (i % 2) * 3);
        marginLayout->addWidget(box, i / 2, (i % 2) * 3 + 1);
        marginLayout->addWidget(unit, i / 2, (i % 2) * 3 + 2);
    }

    auto* options = new QGroupBox(" Printing Options ", this);
    CheckBoxPreview = new QCheckBox("Print Preview", options);
    CheckBoxPreview->setObjectName("CheckBoxPreview");
    CheckBoxPreview->setToolTip("Enables print preview");
    CheckBoxSetup = new QCheckBox("Allow Print Setup", options);
    CheckBoxSetup->setObjectName("CheckBoxSetup");
    CheckBoxSetup->setToolTip("Enables print preview");
    connect(CheckBoxSetup, &QCheckBox::clicked, this, [this] { CheckBoxSetupClick(); });
    ComboBoxBanding = new QComboBox(options);
    ComboBoxBanding->setObjectName("ComboBoxBanding");
    ComboBoxBanding->addItems({"None", "Blue", "Gray", "Green", "Red", "Yellow"});
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(CheckBoxPreview, 0, 0);
    optionsLayout->addWidget(CheckBoxSetup, 1, 0);
    optionsLayout->addWidget(new QLabel("Banding Color:", options), 0, 1);
    optionsLayout->addWidget(ComboBoxBanding, 1, 1);

    RadioGroup2 = new QGroupBox(" Set Page Orientation ", this);
    RadioGroup2->setObjectName("RadioGroup2");
    PortraitBtn = Radio(RadioGroup2, "PortraitBtn", "Portrait");
    LandscapeBtn = Radio(RadioGroup2, "LandscapeBtn", "Landscape");
    orientation_ = new QButtonGroup(this);
    orientation_->addButton(PortraitBtn);
    orientation_->addButton(LandscapeBtn);
    auto* orientationLayout = new QHBoxLayout(RadioGroup2);
    orientationLayout->addWidget(PortraitBtn);
    orientationLayout->addWidget(LandscapeBtn);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    OKBtn->setToolTip("Exit with changes");
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setToolTip("Exit without changes ");
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    // The dialog keeps its fixed size; tight group layouts let every row show whole.
    for (QLayout* layout : {static_cast<QLayout*>(headingLayout), static_cast<QLayout*>(marginLayout),
                            static_cast<QLayout*>(optionsLayout), static_cast<QLayout*>(orientationLayout)}) {
        layout->setContentsMargins(8, 2, 8, 2);
        layout->setSpacing(2);
    }
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(6, 2, 6, 4);
    form->setSpacing(0);
    for (QWidget* group : {static_cast<QWidget*>(heading), static_cast<QWidget*>(margins),
                           static_cast<QWidget*>(options), static_cast<QWidget*>(RadioGroup2)})
        form->addWidget(group);
    form->addLayout(buttons);
}

void TPageDlgForm::LoadSettings() {
    for (QLabel* unit : UnitLabels)
        unit->setText(FromAnsi(SharedState.LblCmOrInches.str()));
    int count = 0;
    const auto values = MarginListValues(SharedState.MetricUnits, count);
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = MarginBoxes[static_cast<std::size_t>(i)];
        box->clear();
        for (int k = 0; k < count; ++k)
            box->addItem(QString::fromStdString(FormatFixed(values[static_cast<std::size_t>(k)], 15, 1)));
        box->setCurrentIndex(
            NearestMarginEntry(SharedState.MetricUnits, DesktopSettings.PrintMargins[static_cast<std::size_t>(i)]));
    }
    CheckBoxPreview->setChecked(DesktopSettings.PrintPreview);
    CheckBoxSetup->setChecked(DesktopSettings.PrintAllowSetup);
    EnableOrientation(!DesktopSettings.PrintAllowSetup);
    ComboBoxBanding->setCurrentIndex(DesktopSettings.PrintBandingIndex >= 0 && DesktopSettings.PrintBandingIndex <= 5 ? DesktopSettings.PrintBandingIndex : 0);
    CustomRadioBtn->setChecked(DesktopSettings.UseCustomHeading);
    DefaultRadioBtn->setChecked(!DesktopSettings.UseCustomHeading);
    ShowHeading(DesktopSettings.UseCustomHeading);
}

void TPageDlgForm::ShowHeading(bool custom) {
    Edit1->setText(FromAnsi(custom ? DesktopSettings.CustomPrintHeading.str() : std::string(ProductName)));
    QFont font = Edit1->font();
    font.setItalic(!custom);
    Edit1->setFont(font);
    Edit1->setEnabled(custom);
}

void TPageDlgForm::DefaultRadioBtnClick() { ShowHeading(false); }
void TPageDlgForm::CustomRadioBtnClick() { ShowHeading(true); }
void TPageDlgForm::CheckBoxSetupClick() { EnableOrientation(!CheckBoxSetup->isChecked()); }

void TPageDlgForm::EnableOrientation(bool enabled) {
    RadioGroup2->setEnabled(enabled); // a disabled group shows its text grey
    if (enabled) {
        (DesktopSettings.PrintPortrait ? PortraitBtn : LandscapeBtn)->setChecked(true);
    } else {
        orientation_->setExclusive(false);
        PortraitBtn->setChecked(false);
        LandscapeBtn->setChecked(false);
        orientation_->setExclusive(true);
    }
}

void TPageDlgForm::OKBtnClick() {
    for (int i = 0; i < 4; ++i) {
        float value = TextToFloat(ToAnsi(MarginBoxes[static_cast<std::size_t>(i)]->currentText()), 1);
        if (SharedState.MetricUnits) value *= InchesPerCm;
        DesktopSettings.PrintMargins[static_cast<std::size_t>(i)] = static_cast<int>(std::nearbyint(value * 100));
    }
    DesktopSettings.PrintBandingIndex = ComboBoxBanding->currentIndex();
    DesktopSettings.PrintBandingColor = ColorByIndex(DesktopSettings.PrintBandingIndex);
    DesktopSettings.PrintPreview = CheckBoxPreview->isChecked();
    DesktopSettings.PrintAllowSetup = CheckBoxSetup->isChecked();
    if (!DesktopSettings.PrintAllowSetup) {
        DesktopSettings.PrintPortrait = !LandscapeBtn->isChecked();
        ProgramPrinter().setPageOrientation(DesktopSettings.PrintPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    }
    DesktopSettings.UseCustomHeading = CustomRadioBtn->isChecked();
    DesktopSettings.CustomPrintHeading = ToAnsi(Edit1->text()).substr(0, 40);
    accept();
}
