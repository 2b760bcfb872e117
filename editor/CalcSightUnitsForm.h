#pragma once
// "Calculate Unit Value": works out how many of a custom sight-adjust unit make one MOA,
// either from a number of the unit per built-in unit or from the distance one unit moves
// the aim point at a range.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmCalcSightUnits : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCalcSightUnits(QWidget* owner = nullptr);

    // Set by the opener before showing; the unit value is in units per MOA.
    void SetSymbol(const std::string& symbol) { symbol_ = symbol; }
    void SetUnitValue(double value) { unitValue_ = value; }
    double GetUnitValue() const { return unitValue_; }
    // 1 unless OK accepted a value.
    int Cancelled() const { return cancelled_; }

    // ---- Event handlers ----
    void FormActivate();
    void rblUnitsPerMOAClick();
    void rblDistAtRngClick();
    void bbnOKClick();
    void bbnCancelClick();
    // Checks and computes the value of the chosen method; false after a refusal.
    bool ComputeUnitValue();
    void EnableUnitsPerMethod(bool on);
    void EnableDistanceMethod(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* rblUnitsPerMOA = nullptr;
    QRadioButton* rblDistAtRng = nullptr;
    QLabel* lblNumberOfUnits = nullptr;
    QLabel* lblDistAtRng = nullptr;
    QLineEdit* EditNumberOfUnits = nullptr;
    QComboBox* ComboBoxPerMOA = nullptr;
    QLineEdit* EditDistance = nullptr;
    QComboBox* ComboBoxDistance = nullptr;
    QLineEdit* EditRange = nullptr;
    QComboBox* ComboBoxRange = nullptr;
    QPushButton* bbnOK = nullptr;
    QPushButton* bbnHelp = nullptr;
    QPushButton* bbnCancel = nullptr;

    void PlaceDetails();

    bool activated_ = false;
    int cancelled_ = 1;
    std::string symbol_;
    double unitValue_ = 1;
    QLabel* perLabel_ = nullptr;
    QLabel* atLabel_ = nullptr;
};
