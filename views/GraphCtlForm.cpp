// The classic graph's controls dialog.
#include "GraphCtlForm.h"

#include "GraphPoints.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/DialogFlags.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "shell/TraceWindow.h"
#include "shell/ViewForm.h"
#include "tracefiles/TraceDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const ColorNames[] = {"Black", "Navy",  "Green", "Teal", "Maroon",  "Purple", "Olive",  "Silver",
                                  "Gray",  "Blue",  "Lime",  "Aqua", "Red",     "Fuchsia", "Yellow", "White"};
constexpr int ListedColors = 16;

QComboBox* NewList(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* item : items) box->addItem(item);
    return box;
}

QComboBox* NewColorList(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* item : ColorNames) box->addItem(item);
    return box;
}

// A stored colour the list offers is selected; any other shows no selection.
void SelectColor(QComboBox* list, int colour) { list->setCurrentIndex(colour >= 0 && colour < ListedColors ? colour : -1); }

QLabel* Caption(QWidget* parent, const char* text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

int ColorListChoice(const QComboBox* list, int stored) {
    const int index = list->currentIndex();
    return index >= 0 ? index : stored;
}

TGraphCtlForm::TGraphCtlForm(TViewHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("GraphCtlForm");
    setWindowTitle("Graph Controls (Classic)");
    setWindowFlags(NoBorderIconsDialog);
    SetHelpContext(this, 64_help);

    ComboBox1 = NewList(this, "ComboBox1", {});
    for (int i = 0; i < GraphTabCount(); ++i) ComboBox1->addItem(GraphTypeNames[GraphTypeOfTab(i)]);
    ComboBox2 = NewList(this, "ComboBox2", {"Full Range", "First Half", "Middle Half", "Last Half"});
    ComboBox2->setToolTip("Select the range to graph");
    ComboBox3 = NewList(this, "ComboBox3", {"Off", "Auto", "Medium", "High", "Maximum"});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(55);
    ComboBox4 = NewColorList(this, "ComboBox4");

    auto* top = new QGridLayout;
    top->addWidget(Caption(this, "&Graph Type:", ComboBox1), 0, 0);
    top->addWidget(ComboBox1, 0, 1);
    top->addWidget(Caption(this, "&Range:", ComboBox2), 0, 2);
    top->addWidget(ComboBox2, 0, 3);
    top->addWidget(Caption(this, "&Magnify:", ComboBox3), 0, 4);
    top->addWidget(ComboBox3, 0, 5);
    top->addWidget(Caption(this, "&Title:", Edit1), 1, 0);
    top->addWidget(Edit1, 1, 1, 1, 3);
    top->addWidget(Caption(this, "&Color:", ComboBox4), 1, 4);
    top->addWidget(ComboBox4, 1, 5);

    auto* traces = new QWidget(this);
    traces->setObjectName("TracePanel");
    auto* rows = new QGridLayout(traces);
    rows->addWidget(new QLabel("Select", traces), 0, 0);
    rows->addWidget(new QLabel("Legend", traces), 0, 1);
    rows->addWidget(new QLabel("Color", traces), 0, 3);
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t);
        TraceBox[i] = new QCheckBox(QString("Trace &%1:").arg(t), traces);
        TraceBox[i]->setObjectName(QString("Trace%1Box").arg(t));
        LegendEdit[i] = new QLineEdit("(not active)", traces);
        LegendEdit[i]->setObjectName(QString("Edit%1").arg(t + 1));
        LegendEdit[i]->setMaxLength(50);
        SpeedButton[i] = new QToolButton(traces);
        SpeedButton[i]->setObjectName(QString("SpeedButton%1").arg(t));
        SpeedButton[i]->setToolTip("Use trace name");
        SpeedButton[i]->setText("N");
        TraceColorBox[i] = NewColorList(traces, QString("ComboBox%1").arg(t + 4).toLatin1().constData());
        rows->addWidget(TraceBox[i], t, 0);
        rows->addWidget(LegendEdit[i], t, 1);
        rows->addWidget(SpeedButton[i], t, 2);
        rows->addWidget(TraceColorBox[i], t, 3);
        rows->setColumnStretch(1, 1);
        connect(TraceBox[i], &QCheckBox::clicked, this, [this, t] { TraceBoxClick(t); });
        connect(SpeedButton[i], &QToolButton::clicked, this, [this, t] { UseTraceNameClick(t); });
    }

    auto* options = new QGroupBox("Options", this);
    CrossHairCheckBox = new QCheckBox("Cross&hair", options);
    CrossHairCheckBox->setObjectName("CrossHairCheckBox");
    SymbolsCheckBox = new QCheckBox("&Symbols", options);
    SymbolsCheckBox->setObjectName("SymbolsCheckBox");
    auto* optionRows = new QVBoxLayout(options);
    optionRows->addWidget(CrossHairCheckBox);
    optionRows->addWidget(SymbolsCheckBox);

    auto* colours = new QGroupBox("Graph Colors", this);
    ComboBox8 = NewColorList(colours, "ComboBox8");
    GridCheckBox = new QCheckBox("Gri&d:", colours);
    GridCheckBox->setObjectName("GridCheckBox");
    ComboBox9 = NewColorList(colours, "ComboBox9");
    ComboBox10 = NewColorList(colours, "ComboBox10");
    ComboBox11 = NewColorList(colours, "ComboBox11");
    auto* colourRows = new QGridLayout(colours);
    colourRows->addWidget(Caption(colours, "Axis Li&nes:", ComboBox8), 0, 0);
    colourRows->addWidget(ComboBox8, 0, 1);
    colourRows->addWidget(GridCheckBox, 0, 2);
    colourRows->addWidget(ComboBox9, 0, 3);
    colourRows->addWidget(Caption(colours, "Axis La&bels:", ComboBox10), 1, 0);
    colourRows->addWidget(ComboBox10, 1, 1);
    colourRows->addWidget(Caption(colours, "&Legends:", ComboBox11), 1, 2);
    colourRows->addWidget(ComboBox11, 1, 3);

    ApplyBtn = new QPushButton("Apply", this);
    ApplyBtn->setObjectName("ApplyBtn");
    ApplyBtn->setToolTip("Save settings and draw graph");
    ApplyBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setToolTip("Cancel changes and close this window");
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    auto* lower = new QHBoxLayout;
    lower->addWidget(options);
    lower->addWidget(colours, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ApplyBtn);
    buttons->addWidget(CancelBtn);
    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addWidget(traces);
    form->addLayout(lower);
    form->addLayout(buttons);
}

void TGraphCtlForm::LoadControls() {
    ComboBox1->setCurrentIndex(GraphTabOfType(ViewState.GraphType));
    ComboBox2->setCurrentIndex(ViewState.GraphRange);
    ComboBox3->setCurrentIndex(ViewState.GraphMagnify);
    Edit1->setText(FromAnsi(ViewState.GraphTitle.str()));
    SelectColor(ComboBox4, ViewState.GraphTitleColor);
    const TResultData data = host_.ResultRecord();
    for (std::size_t t = 1; t <= 3; ++t) {
        TraceBox[t]->setChecked(ViewState.GraphTraceOn[t]);
        SelectColor(TraceColorBox[t], ViewState.GraphTraceColors[t]);
        const bool open = data.TraceOpen[t];
        TraceBox[t]->setEnabled(open);
        if (open) LegendEdit[t]->setText(FromAnsi(data.Legends[t].str()));
        LegendEdit[t]->setEnabled(open && ViewState.GraphTraceOn[t]);
        TraceColorBox[t]->setEnabled(open && ViewState.GraphTraceOn[t]);
    }
    CrossHairCheckBox->setChecked(ViewState.GraphCrosshair);
    SymbolsCheckBox->setChecked(ViewState.GraphSymbols);
    SelectColor(ComboBox8, ViewState.GraphAxisLineColor);
    GridCheckBox->setChecked(ViewState.GraphGrid);
    SelectColor(ComboBox9, ViewState.GraphGridColor);
    SelectColor(ComboBox10, ViewState.GraphAxisLabelColor);
    SelectColor(ComboBox11, ViewState.GraphLegendColor);
}

void TGraphCtlForm::TraceBoxClick(int trace) {
    const auto t = static_cast<std::size_t>(trace);
    LegendEdit[t]->setEnabled(TraceBox[t]->isChecked());
    TraceColorBox[t]->setEnabled(TraceBox[t]->isChecked());
}

void TGraphCtlForm::UseTraceNameClick(int trace) {
    const auto t = static_cast<std::size_t>(trace);
    const TResultData data = host_.ResultRecord();
    if (TraceBox[t]->isChecked() && data.Open(trace))
        LegendEdit[t]->setText(FromAnsi(data.Input(trace, tf::TraceName).str()));
}

void TGraphCtlForm::ComboBox1Change() { Edit1->setText(GraphTypeTitle(GraphTypeOfTab(ComboBox1->currentIndex()))); }

void TGraphCtlForm::ApplyBtnClick() {
    host_.BeginBusy("");
    struct TEndBusy {
        TViewHost& host;
        ~TEndBusy() { host.EndBusy(0.25); }
    } endBusy{host_};
    ViewState.GraphType = GraphTypeOfTab(std::max(0, ComboBox1->currentIndex()));
    ViewState.GraphRange = std::max(0, ComboBox2->currentIndex());
    ViewState.GraphMagnify = std::max(0, ComboBox3->currentIndex());
    ViewState.GraphTitle = ToAnsi(Edit1->text()).substr(0, 55);
    ViewState.GraphTitleColor = ColorListChoice(ComboBox4, ViewState.GraphTitleColor);
    for (std::size_t t = 1; t <= 3; ++t) {
        ViewState.GraphTraceOn[t] = TraceBox[t]->isChecked();
        ViewState.GraphTraceColors[t] = ColorListChoice(TraceColorBox[t], ViewState.GraphTraceColors[t]);
    }
    ViewState.GraphCrosshair = CrossHairCheckBox->isChecked();
    ViewState.GraphSymbols = SymbolsCheckBox->isChecked();
    ViewState.GraphAxisLineColor = ColorListChoice(ComboBox8, ViewState.GraphAxisLineColor);
    ViewState.GraphGrid = GridCheckBox->isChecked();
    ViewState.GraphGridColor = ColorListChoice(ComboBox9, ViewState.GraphGridColor);
    ViewState.GraphAxisLabelColor = ColorListChoice(ComboBox10, ViewState.GraphAxisLabelColor);
    ViewState.GraphLegendColor = ColorListChoice(ComboBox11, ViewState.GraphLegendColor);
    const TResultData data = host_.ResultRecord();
    for (std::size_t t = 1; t <= 3; ++t) {
        const std::string legend = ToAnsi(LegendEdit[t]->text());
        if (!data.TraceOpen[t] || legend == data.Legends[t].str()) continue;
        SetTraceLegend(static_cast<int>(t), legend.substr(0, 50));
        if (!TrimBlanks(data.Inputs[t][tf::TraceName].str()).empty()) SaveTrace(static_cast<int>(t), smNewOnly);
    }
    accept();
}

void TGraphCtlForm::CancelBtnClick() {
    SharedState.ErrorCode = 1;
    reject();
}
