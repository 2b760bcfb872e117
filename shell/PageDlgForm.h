#pragma once
// "Printing Options": the page heading, the four page margins (offered as lists in the
// unit system's unit), preview, print set-up permission, banding colour and page
// orientation of every printed report. Nothing changes until OK.
#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPageDlgForm : public QDialog {
    Q_OBJECT

public:
    explicit TPageDlgForm(QWidget* parent = nullptr);

    // Fills the dialog from the printing settings; called by the opener before showing.
    void LoadSettings();
    void OKBtnClick();
    void CancelBtnClick() { reject(); }
    void DefaultRadioBtnClick();
    void CustomRadioBtnClick();
    void CheckBoxSetupClick();
    // The orientation group is offered while the report system's own set-up is not.
    void EnableOrientation(bool enabled);

private:
    QRadioButton* DefaultRadioBtn = nullptr;
    QRadioButton* CustomRadioBtn = nullptr;
    QLineEdit* Edit1 = nullptr;
    std::array<QComboBox*, 4> MarginBoxes{}; // top, bottom, left, right
    std::array<QLabel*, 4> UnitLabels{};
    QCheckBox* CheckBoxPreview = nullptr;
    QCheckBox* CheckBoxSetup = nullptr;
    QComboBox* ComboBoxBanding = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* PortraitBtn = nullptr;
    QRadioButton* LandscapeBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void ShowHeading(bool custom);
    QButtonGroup* orientation_ = nullptr;
};

// The margin lists of a unit system: 1.5 to 5.0 cm or 0.5 to 2.0 inches.
std::array<double, 16> MarginListValues(bool metric, int& count);
// The entry of the list nearest to a stored margin (hundredths of an inch); of two equally
// near entries the first.
int NearestMarginEntry(bool metric, int hundredths);
