#pragma once
// "Estimate Bullet Length": the length of the trace's bullet estimated from its diameter,
// weight and G1 coefficient and three chosen type codes (body, tip, shape); Apply hands
// the estimate back to the trace window.
#include "TraceEstimator.h"

#include <QComboBox>

class QLabel;
class QPushButton;

// A pick list whose first item is a grey italic prompt (code -1); it reports its
// drop-down and close-up as the estimator needs them.
class TPickList : public QComboBox {
    Q_OBJECT

public:
    explicit TPickList(QWidget* parent = nullptr) : QComboBox(parent) {}
    void showPopup() override;
    void hidePopup() override;
    // The chosen item's code; -1 for the prompt.
    int Code() const;
    // Grey italic while the prompt is chosen, the window-text colour otherwise.
    void ApplyFontRule();
    void SetNormalFont();

signals:
    void droppedDown();
    void closedUp();
};

// The texts the opener hands over.
struct TBulletLengthInputs {
    std::string Diameter, Weight, BC; // spin-drift bullet diameter, field 7, field 2
    std::string DragTable;            // the caption of the trace window's drag-table button
    bool MultiBand = false;           // the trace uses velocity-banded coefficients
};

class TfrmEstBullLen : public TTraceEstimator {
    Q_OBJECT

public:
    explicit TfrmEstBullLen(QWidget* owner = nullptr);
    void SetInputs(const TBulletLengthInputs& inputs) { inputs_ = inputs; }

    // ---- Event handlers ----
    void PickListClick(TPickList* list);
    void PickListDropDown(TPickList* list);
    void UpdateButtons();
    void btnEstimateClick();
    void btnApplyClick();
    // The estimate in inches; 0 or less when none can be made.
    double EstimateLength();
    // The coefficient as a G1 coefficient: converted by equal drag when the trace's drag
    // table is another, unchanged when the conversion fails.
    double G1BC(const std::string& bcText, const std::string& tableName);

protected:
    void SetUp() override;

private:
    TPickList* cbBodyType = nullptr;
    TPickList* cbTipType = nullptr;
    TPickList* cbShapeType = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblBulletLen = nullptr;
    QLabel *lblBulletDia = nullptr, *lblBulletWeight = nullptr, *lblBulletBC = nullptr, *lblFunctionBC = nullptr;
    QLabel *lblUnitsDia = nullptr, *lblUnitsWgt = nullptr;
    QPushButton *btnApply = nullptr, *btnEstimate = nullptr, *btnHelp = nullptr, *btnCancle = nullptr;

    void ClearEstimate();
    void ShowError();
    std::string LengthText(double inches) const;

    TBulletLengthInputs inputs_;
    int bodyCode_ = -1, tipCode_ = -1, shapeCode_ = -1;
};
