#pragma once
// The category dialog: changes one category into another in every record of the current
// trace database; the categories in use drop down beside both edits.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

class TRepCatForm : public QDialog {
    Q_OBJECT

  public:
    explicit TRepCatForm(QWidget* owner = nullptr);

    // Fills the hidden list with the database's categories and empties both edits.
    void LoadCategories();
    // Shows the list under the button of edit 1 or 2 for a pick.
    void ShowCategoryList(int target);
    void BtnOkClick();

  private:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QListWidget* ListBox1 = nullptr;
    int CategoryPickTarget = 1; // which edit the category list fills: 1 the category to change, 2 the new one

    void PickCategory(const QListWidgetItem* item);
    void TrimEdit(QLineEdit* edit);
};
