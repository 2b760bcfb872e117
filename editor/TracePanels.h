#pragma once
// A trace window's spin-drift and Coriolis panels under its parameters: each with its
// on/off switch and help button, stacked from the top so that the window grows and
// shrinks with them; the twist direction, and the unit buttons beside the twist and the
// bullet length, which open their estimators.
class QFrame;
class QPushButton;
class QToolButton;
class QWidget;
class TTraceForm;
class TTraceFieldRows;

class TTracePanels {
public:
    explicit TTracePanels(TTraceForm& form) : form_(form) {}

    // The panels "pnlSpinDrift" and "pnlCoriolis" on the window, with the rows of fields
    // 19..21 and 22..23 entered into `rows`.
    void BuildSpinDriftPanel(QWidget* window, TTraceFieldRows& rows);
    void BuildCoriolisPanel(QWidget* window, TTraceFieldRows& rows);
    // Shows or hides the panels by the trace's switches and shows their texts.
    void ShowSpinDriftPanels();
    // The unit button beside the twist or the bullet length looks pressed while its field
    // is edited.
    void MarkUnitButton(int n, bool edited);

private:
    void TogglePanel(bool& flag, QPushButton* button);
    void btnSpinDriftStateClick();
    void btnCoriolisStateClick();
    void btnTwistDirClick();
    // The estimators: their result goes into the edit for the field's own check.
    void sbtnTwistUnitsClick();
    void sbtnBulletLenUnitsClick();

    TTraceForm& form_;
    QFrame* pnlSpinDrift = nullptr;
    QFrame* pnlCoriolis = nullptr;
    QPushButton* btnSpinDriftState = nullptr;
    QPushButton* btnCoriolisState = nullptr;
    QPushButton* btnTwistDir = nullptr;
    QToolButton* spinHelpButton_ = nullptr;
    QToolButton* coriolisHelpButton_ = nullptr;
    QToolButton* twistUnitButton_ = nullptr;
    QToolButton* bulletLenUnitButton_ = nullptr;
    bool updating_ = false; // the panel buttons are being set by code
};
