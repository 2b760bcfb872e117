#pragma once
// "Custom Color Dialog": the nine window colours of the program, picked one item at a
// time on a working copy and applied together; Cancel changes nothing.
#include "core/GenRtn.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TColorSetForm : public QDialog {
    Q_OBJECT

public:
    explicit TColorSetForm(QWidget* parent = nullptr);

    void FormCreate();
    // Shows the working colour of an item: the sample panel for items 1..7 and 9, the
    // sample edit box for item 8.
    void ShowSample(int n);
    // Stores a picked colour as the working colour of item n and shows it.
    void SetWorkColor(int n, TColor colour);
    void Button3Click(); // "&Get Color"
    void Button1Click(); // "&Apply"
    void Button2Click() { reject(); }

    // The working colour of item n (1..9, in item order), which Apply stores.
    TColor WorkColor(int n) const { return ColorSetWork[static_cast<std::size_t>(n)]; }

private:
    std::array<TColor, 10> ColorSetWork{}; // [1..9] in item order
    std::array<QRadioButton*, 10> RadioButtons{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QWidget* Panel1 = nullptr; // the sample panel
    QLineEdit* Edit1 = nullptr;
};
