// "Chart Control": the zero chart's interval and window.
#include "ChartCtlForm.h"

#include "ChartTable.h"
#include "TraceTabs.h"
#include "core/Host.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/DialogFlags.h"
#include "platform/SpeedButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace {

constexpr int WindowSize = 10; // ranges in one chart
constexpr THelpContext HelpContextChart = 59_help;
constexpr THelpContext HelpContextChartApply = 60_help;

} // namespace

TChartCtlForm::TChartCtlForm(QWidget* parent) : QDialog(parent) {
    setObjectName("ChartCtlForm");
    setWindowFlags(NoBorderIconsDialog);
    SetHelpContext(this, HelpContextChart);
    setFont(ArialFont(15));

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 308, 170);
    ScrollBar1 = new QScrollBar(Qt::Vertical, Panel1);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setGeometry(6, 6, 18, 158);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    auto caption = [this](const char* text, int x, int y, int w) {
        auto* label = new QLabel(text, Panel1);
        label->setGeometry(x, y, w, 18);
        return label;
    };
    caption("Start Range", 32, 4, 90);
    Panel2 = NewBoxPanel(Panel1, "Panel2");
    Panel2->setGeometry(32, 24, 80, 24);
    caption("End Range", 32, 118, 90);
    Panel3 = NewBoxPanel(Panel1, "Panel3");
    Panel3->setGeometry(32, 138, 80, 24);
    Label5 = new QLabel("<--- Set Range", Panel1);
    Label5->setObjectName("Label5");
    Label5->setFont(MsSerifFont(13, true));
    Label5->setGeometry(32, 74, 120, 18);
    caption("Range Increment", 160, 4, 140);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(160, 24, 140, 24);
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignRight);
    Label1->setToolTip("Select incrument between ranges");
    Label1->setGeometry(160, 50, 140, 18);

    Button1 = new QPushButton("&Apply", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button1->setToolTip("Apply settings to Chart");
    SetHelpContext(Button1, HelpContextChartApply);
    Button1->setGeometry(148, 188, 80, 30);
    Button2 = new QPushButton("&Cancel", this);
    Button2->setObjectName("Button2");
    Button2->setToolTip("Cancel any changes");
    Button2->setGeometry(236, 188, 80, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    Button2->setFocus();
}

void TChartCtlForm::InitDialog(const TResultData& data, int& start) {
    start_ = &start;
    ready_ = false;
    Button1->setEnabled(false);
    scale_ = data.Scale;
    FillIncrementList(data, ComboBox1, ViewState.ChartIncrement);
    Host().ProcessMessages();
    SetUpSpan(start);
    if (ScrollBar1->isEnabled() && (start <= 0 || start > ScrollBar1->maximum())) {
        start = 1;
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setValue(start);
    }
    ShowSpan();
    ready_ = true;
}

void TChartCtlForm::SetUpSpan(int position) {
    step_ = RangeIntervalOf(scale_, ComboBox1->currentIndex() + 1);
    intervals_ = step_ > 0 ? RangeScaleMaxOf(scale_) / step_ : 0;
    const QSignalBlocker block(ScrollBar1);
    if (intervals_ <= WindowSize) {
        ScrollBar1->setEnabled(false);
        Label5->hide();
        return;
    }
    ScrollBar1->setEnabled(true);
    Label5->show();
    const int maximum = (RangeScaleMaxOf(scale_) - (WindowSize - 1) * step_) / step_;
    ScrollBar1->setRange(1, maximum);
    ScrollBar1->setPageStep(static_cast<int>(std::trunc(maximum / 5.0)));
    ScrollBar1->setValue(position);
}

void TChartCtlForm::ShowSpan() {
    if (intervals_ <= WindowSize) {
        Panel2->setText(QString::number(step_));
        Panel3->setText(QString::number(RangeScaleMaxOf(scale_)));
        return;
    }
    const int position = ScrollBar1->value();
    Panel2->setText(QString::number(position * step_));
    Panel3->setText(QString::number((WindowSize - 1) * step_ + position * step_));
}

void TChartCtlForm::ComboBox1Change() {
    if (ready_) Button1->setEnabled(true);
    SetUpSpan(1);
    ShowSpan();
}

void TChartCtlForm::ScrollBar1Change() {
    if (ready_) Button1->setEnabled(true);
    ShowSpan();
}

void TChartCtlForm::Button1Click() {
    if (start_) *start_ = ScrollBar1->value();
    ViewState.ChartIncrement = ComboBox1->currentIndex() + 1;
    accept();
}

