#pragma once
// A number edit with a pocket calculator that drops down below it: the keypad works on
// the number shown, and "=" puts the result into the edit with the edit's precision.
// The open keypad takes the keyboard as a pocket calculator does: digits, the decimal
// separator, the four operators, "=" or Enter (which also closes it), Backspace, Delete
// to clear, and Escape to close it with the edit unchanged. Alt+Down or F4 on the edit
// opens it.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TCalculatorDropDown : public QWidget {
    Q_OBJECT

public:
    explicit TCalculatorDropDown(QWidget* parent = nullptr);

    void SetPrecision(int decimals);
    void SetDropDownSize(int width, int height);
    QString Text() const;
    // Opens the calculator below the edit.
    void DropDown();
    bool IsDroppedDown() const;
    // One key of the keypad: "0".."9", ".", "+", "-", "*", "/", "=", "C", "+/-", "<-".
    void PressKey(const QString& key);
    QString Display() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keypad key a key of the keyboard stands for; empty for none.
    QString KeypadKey(const class QKeyEvent& key) const;
    void FitKeypadToFont();
    void SetDisplay(double value);
    bool ApplyPending();
    QString Formatted(double value) const;

    QLineEdit* edit_ = nullptr;
    QToolButton* dropButton_ = nullptr;
    QFrame* popup_ = nullptr;
    QLabel* display_ = nullptr;
    int decimals_ = 3;
    double accumulator_ = 0;
    QString entry_;          // the number being typed, empty when a result is shown
    QString pending_;        // operator waiting for its second number
    bool failed_ = false;    // division by zero: the display shows "Error" until "C"
};
