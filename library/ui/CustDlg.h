#pragma once
// "Custom Drag Functions": switches the custom drag functions (".drg" files) on and off
// and chooses where they are looked for: the fixed default folder and two folders of
// the user's own, each with its use box. It edits DragFunctionsIni.CustomDragActive and
// DragFunctionsIni.CustomDragFolders[1..3] only, and only through "OK"; the caller stores them and
// reloads the drag tables when the dialog was accepted.
#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmCustDlg : public QDialog {
    Q_OBJECT

  public:
    // programFolder: where the folder picker starts when a row names no existing folder.
    explicit TfrmCustDlg(std::string programFolder, QWidget* parent = nullptr);

    // Fills the controls from the settings; Accepted is cleared.
    void LoadSettings();
    // The enabling rule of a folder row (1..3): its edit and button while its box is checked.
    void CheckBoxClick(int row);
    // The folder picker of row 2 or 3: starts in the row's folder when it exists, else in
    // the program folder.
    void FolderButtonClick(int row);
    // Takes the settings over when every checked user folder exists; otherwise names the
    // first missing one and stays open.
    void btnOKClick();
    void btnCancelClick();
    // Whether OK took the settings over.
    bool Accepted() const { return accepted_; }

  private:
    bool accepted_ = false;
    bool loading_ = false;

    QCheckBox* CheckBoxActivate = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* sbtn2 = nullptr;
    QToolButton* sbtn3 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnOK = nullptr;

    std::string programFolder_;

    QCheckBox* RowBox(int row) const;
    QLineEdit* RowEdit(int row) const;
};

// The dialog as the main window's "C&ustom drag functions..." runs it: placed 60 pixels
// below the main window's top and centred on it, filled, shown modally; true when the
// user accepted it.
bool RunCustomDragDialog(QWidget& mainWindow, const std::string& programFolder);
