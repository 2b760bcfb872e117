#pragma once
// How a trace's coefficient is carried to a new drag table: kept as it is, the same
// retardation at one velocity, or the same time of flight over one range. The dialog only
// holds the method and its value until the opener reads them.
#include "DialogEdits.h"

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmDragFunctnCvrt : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmDragFunctnCvrt(QWidget* owner = nullptr);

    void SetBCValue(double value) { bcValue_ = value; }
    void SetVelocityValue(double value) { velocityValue_ = value; }
    void SetRangeValue(double value) { rangeValue_ = value; }
    void SetOldTableName(const std::string& name) { oldName_ = name; }
    void SetNewTableName(const std::string& name) { newName_ = name; }
    // The trace has coefficient bands, which a conversion does not carry.
    void SetMultiBand(bool multiBand) { MultiBand = multiBand; }
    // The dialog closed without OK.
    bool WasCancelled() const { return Cancelled; }

    bool UseBCValueChosen() const;
    bool EqualDragChosen() const;
    bool EqualTOFChosen() const;
    double GetBCValue() const;
    double GetVelocityValue() const;
    double GetRangeValue() const;

    // Set-up at the first activation; later activations keep what the user set.
    void FormActivate();
    void UpdateEditStates();
    // The exit checks of the three edits; false when the value was refused.
    bool EditCurrBCExit();
    bool EditVelValueExit();
    bool EditRangeValueExit();
    void bbnOKClick();
    void bbnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    bool MultiBand = false;
    bool Cancelled = true;
    QLabel* lblTitle = nullptr;
    QRadioButton* rbCurrentValue = nullptr;
    QRadioButton* rbEqualDrag = nullptr;
    QRadioButton* rbEqualTOF = nullptr;
    QLineEdit* EditCurrBC = nullptr;
    QLineEdit* EditVelValue = nullptr;
    QLineEdit* EditRangeValue = nullptr;
    QLabel* lblUnitVel = nullptr;
    QLabel* lblUnitRange = nullptr;
    QPushButton* bbnCancel = nullptr;
    QPushButton* bbnHelp = nullptr;
    QPushButton* bbnOK = nullptr;

    // Reads an edit, writes it back with `decimals` and checks it; the message on a refusal.
    bool CheckEdit(QLineEdit* edit, int decimals, double low, double high, const std::string& lowMessage,
                   const std::string& highMessage);
    bool activated_ = false;
    bool customFunction_ = false;
    double bcValue_ = 0, velocityValue_ = 0, rangeValue_ = 0;
    int lowVelocity_ = 0, highVelocity_ = 0, lowRange_ = 0, highRange_ = 0;
    std::string lowVelocityText_, highVelocityText_, lowRangeText_, highRangeText_;
    std::string oldName_, newName_;
    TDialogEditRouter* router_ = nullptr;
};
