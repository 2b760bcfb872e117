#pragma once
// The pocket calculator of the Tools menu: an MDI child holding the calculator edit,
// whose keypad opens as soon as the window is first drawn.
#include <QWidget>

class QPushButton;
class TCalculatorDropDown;

class TFormCalculator : public QWidget {
    Q_OBJECT

public:
    explicit TFormCalculator(QWidget* parent = nullptr);

    void FormActivate();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TCalculatorDropDown* DBAdvCalculatorDropDown1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    bool activated_ = false;
    bool painted_ = false;
};
