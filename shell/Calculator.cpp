// The Tools menu's pocket calculator window.
#include "Calculator.h"

#include "MainForm.h"

#include "core/SharedState.h"
#include "platform/CalculatorDropDown.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormCalculator::TFormCalculator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormCalculator"));
    setFont(ArialFont(15));
    setFixedSize(333, 51);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DBAdvCalculatorDropDown1 = new TCalculatorDropDown;
    DBAdvCalculatorDropDown1->setObjectName(QStringLiteral("DBAdvCalculatorDropDown1"));
    DBAdvCalculatorDropDown1->setFixedWidth(332);
    DBAdvCalculatorDropDown1->SetPrecision(3);
    DBAdvCalculatorDropDown1->SetDropDownSize(332, 250);
    layout->addWidget(DBAdvCalculatorDropDown1);
    SpeedButton1 = new QPushButton(QStringLiteral("Open Calculator"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    layout->addWidget(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormCalculator::SpeedButton1Click);

    // FormCreate
    setWindowTitle(QStringLiteral("Calculator"));
    SharedState.CalculatorOpen = true;
}

void TFormCalculator::FormActivate() {
    if (activated_ || !MainForm) return;
    activated_ = true;
    QWidget* window = parentWidget() ? parentWidget() : this;
    window->move((MainForm->width() - window->width()) / 2, (MainForm->height() - 270) / 2);
}

void TFormCalculator::SpeedButton1Click() { DBAdvCalculatorDropDown1->DropDown(); }

void TFormCalculator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormActivate();
}

void TFormCalculator::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Opened once drawing is over, so that the keypad lies over the finished window.
    QTimer::singleShot(0, DBAdvCalculatorDropDown1, &TCalculatorDropDown::DropDown);
}

void TFormCalculator::closeEvent(QCloseEvent* event) {
    SharedState.CalculatorOpen = false;
    event->accept();
    CloseWindowOf(this);
}
