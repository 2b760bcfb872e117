#pragma once
// "Custom Sight Adjust Units Dialog": lists the user's own sight-adjust units, adds,
// edits, deletes and reorders them, sets which appear in the menu and saves all changes
// to "ClickUnits.ini". Changes are made in the program's table directly; closing the
// dialog in any way reads the file back, so the table then matches the file.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmCustClick : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCustClick(QWidget* owner = nullptr);

    // ---- Event handlers ----
    void FormActivate();
    void FormClose();
    void ListView1SelectItem();
    void ListView1ItemChecked(int row);
    void bbnNewClick();
    void bbnEditClick();
    void bbnDeleteClick();
    void bbnMoveUpClick();
    void bbnMoveDownClick();
    void bbnCalculateClick();
    void bbnSaveEditNewClick();
    void bbnCancelEditNewClick();
    void bbnSaveAllClick();
    void bbnCancelChangesClick();
    void EditUnitSymbolChange();

    // ---- Routines ----
    void FillList(int selected = -1);
    void SwapUnits(int a, int b);
    int SelectedIndex() const;
    void UpdateMoveButtons();
    void UpdateEditButtons();
    void SetEditMode(bool on);
    void StartNewUnit();
    void StartEditUnit();
    // True when an input was refused (its box was shown and the focus moved to it).
    bool CheckUnitInputs(bool forCalculation);

    // Closes the dialog (the close reads "ClickUnits.ini" back).
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape is the edit area's Cancel, and nothing while that is unavailable.
    void reject() override;

private:
    QTableWidget* ListView1 = nullptr;
    QPushButton *bbnNew = nullptr, *bbnEdit = nullptr, *bbnDelete = nullptr, *bbnMoveUp = nullptr,
                *bbnMoveDown = nullptr;
    QLabel* lblEditNew = nullptr;
    QLineEdit *EditUnitSymbol = nullptr, *EditMenuName = nullptr, *EditDescription = nullptr,
              *EditUnitsPerMOA = nullptr;
    QPushButton *bbnCalculate = nullptr, *bbnSaveEditNew = nullptr, *bbnCancelEditNew = nullptr,
                *bbnHelp = nullptr;
    QPushButton *bbnSaveAll = nullptr, *bbnCancelChanges = nullptr;

    void BuildEditArea();

    bool activated_ = false;
    bool selectionSuppressed_ = false;
    bool rebuilding_ = false;
    bool trackChanges_ = false;
    bool newMode_ = false;
    int editIndex_ = -1;
};
