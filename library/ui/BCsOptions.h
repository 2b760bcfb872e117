#pragma once
// "BC Options": the small modal question a bullet transfer asks when the bullet has an
// alternative to its G1 coefficient (a G7 BC, or a custom drag function of its own):
// which of the two goes into the trace, and whether that choice holds for the rest of the
// run. The caller fills the captions, shows it and reads the answer from its state.
#include "core/ViewState.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class TFrmBCsOptions : public QDialog {
    Q_OBJECT

  public:
    // Builds the form and sets the dialog state to: not activated, the alternative a G7
    // BC, cancelled (until "OK"), no choice for the run, no name.
    explicit TFrmBCsOptions(QWidget* parent = nullptr);

    // The captions of the two choices: the G1 BC, and the G7 BC or the custom function's
    // (named by SetOtherName first) BC.
    void SetG1BC(const std::string& text);
    void SetG7BC(const std::string& text);
    void SetOtherName(const std::string& name);
    void SetOtherBC(const std::string& text);
    // The chosen coefficient: G1, or the alternative the captions offered.
    TBcChoice GetChoice() const;

    // First activation: the check box shows SameForRun.
    void FormActivate();
    void bbnOKClick();
    void bbnCancelClick();

    // The first activation has run.
    bool WasActivated() const { return Activated; }
    // The dialog was left otherwise than by "OK".
    bool WasCanceled() const { return Canceled; }
    // The choice holds for the rest of the run; set before showing, it is what the
    // check box shows.
    bool SameForRunChosen() const { return SameForRun; }
    void SetSameForRun(bool same) { SameForRun = same; }
    // The custom function named in the alternative's caption.
    const std::string& OtherFunctionName() const { return OtherName; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool Activated = false;
    bool OtherIsCustom = false;
    bool Canceled = true;
    bool SameForRun = false;
    std::string OtherName;

    QFrame* pnlTop = nullptr;
    QLabel* lblInto = nullptr;
    QFrame* pnlMiddle = nullptr;
    QRadioButton* RadioButtonUseG1 = nullptr;
    QRadioButton* RadioButtonUseOtherBC = nullptr;
    QCheckBox* CheckBoxShowOption = nullptr;
    QFrame* pnlBottom = nullptr;
    QPushButton* bbnOK = nullptr;
    QPushButton* bbnHelp = nullptr;
    QPushButton* bbnCancel = nullptr;
};
