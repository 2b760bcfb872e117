#pragma once
// The rename dialog: asks for a new name, not yet in use, for one record of the trace
// database; opened by the trace catalog.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

class TfrmRename : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmRename(QWidget* owner = nullptr);

    void SetOldName(const std::string& name);
    std::string GetNewName() const; // the trimmed edit text
    // "OK": accepts a name that is not blank and not used by any record.
    void bbnOKClick();
    // No valid name has been accepted.
    bool WasCancelled() const { return Cancelled; }
    // Where the first activation places the dialog.
    void PlaceAt(int top, int left) {
        FormTop = top;
        FormLeft = left;
    }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool Cancelled = true;         // until a valid name was accepted
    bool Activated = false;        // the first activation has placed the dialog
    int FormTop = 0, FormLeft = 0; // where the opener wants it

    QLineEdit* EditName = nullptr;
    QPushButton* bbnCancle = nullptr;
    QPushButton* bbnOK = nullptr;

    void SetControlsEnabled(bool enabled);
};

// The catalog's "Rename selected record": the dialog 40 pixels below the catalog's top
// and 10 pixels right of its left, with the catalog's hint setting, filled with the
// record's name. True with the new name in `name` when it was not cancelled.
bool AskNewTraceName(QWidget* catalog, std::string& name);
