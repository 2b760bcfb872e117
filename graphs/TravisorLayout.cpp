// The Explore window's controls: the left column with the button bar, the four slider
// groups, the wind panel and the trace tabs; the graph area with the chart and the target;
// the control area with the range bars, the trace labels and plot boxes, the target
// controls and the display tabs; the two timers. Every control carries help context 132.
#include "TravisorForm.h"

#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/SpeedButtons.h"
#include "platform/TextFit.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr THelpContext HelpContextExplore = 132_help;

// A caption written upward along a vertical slider.
class TVerticalLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        const QSize s = QLabel::sizeHint();
        return {s.height(), s.width()};
    }
    QSize minimumSizeHint() const override { return {QLabel::sizeHint().height(), 20}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

QSlider* NewTrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max,
                     const char* hint) {
    auto* bar = new QSlider(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(min, max);
    bar->setToolTip(hint);
    // Vertical bars read top = position 0, as the value rules expect.
    if (orientation == Qt::Vertical) {
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
    }
    return bar;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const char* hint = nullptr) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    if (hint) box->setToolTip(hint);
    return box;
}

// A group of vertical bars with its caption beside them.
QGroupBox* SliderGroup(QWidget* parent, const char* name, QLabel* caption, std::initializer_list<QSlider*> bars) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(1, 2, 1, 2);
    layout->setSpacing(0);
    for (QSlider* bar : bars) {
        bar->setParent(group);
        layout->addWidget(bar);
    }
    caption->setParent(group);
    layout->addWidget(caption);
    return group;
}

} // namespace

void TTravisorForm::BuildLayout() {
    setFont(ArialFont(11));
    auto* form = new QHBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(2);
    form->addWidget(BuildLeftColumn());

    pnlGraphAreaBase = NewPanel(this, "pnlGraphAreaBase");
    pnlGraphAreaBase->setMinimumWidth(350);
    pnlGraphAreaBase->installEventFilter(this);
    NotebookGraphArea = new QStackedWidget(pnlGraphAreaBase);
    NotebookGraphArea->setObjectName("NotebookGraphArea");
    Chart1 = new TChart(NotebookGraphArea);
    Chart1->setObjectName("Chart1");
    ImageTarget = NewLabel(NotebookGraphArea, "ImageTarget");
    ImageTarget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImageTarget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NotebookGraphArea->addWidget(Chart1);
    NotebookGraphArea->addWidget(ImageTarget);
    TabSetDisplay = new QTabBar(pnlGraphAreaBase);
    TabSetDisplay->setObjectName("TabSetDisplay");
    TabSetDisplay->setToolTip("select active graph");
    TabSetDisplay->setShape(QTabBar::RoundedSouth);
    TabSetDisplay->setDrawBase(false);
    TabSetDisplay->setExpanding(false);
    // Nine tabs under the graph: with the style's wide padding the last ones would hide
    // behind scroll arrows at the default size.
    UseCompactTabs(TabSetDisplay);
    for (const QString& caption : ExploreTabCaptions()) TabSetDisplay->addTab(caption);
    auto* graph = new QVBoxLayout(pnlGraphAreaBase);
    graph->setContentsMargins(0, 0, 0, 0);
    graph->setSpacing(0);
    graph->addWidget(NotebookGraphArea, 1);
    graph->addWidget(BuildControlArea());
    graph->addWidget(TabSetDisplay);
    form->addWidget(pnlGraphAreaBase, 1);

    TimerCalcDelay = new QTimer(this);
    TimerCalcDelay->setObjectName("TimerCalcDelay");
    TimerCalcDelay->setInterval(50);
    TimerFindMessage = new QTimer(this);
    TimerFindMessage->setObjectName("TimerFindMessage");
    TimerFindMessage->setInterval(2000);
    connect(TimerCalcDelay, &QTimer::timeout, this, [this] { TimerCalcDelayTimer(); });
    connect(TimerFindMessage, &QTimer::timeout, this, [this] { TimerFindMessageTimer(); });

    connect(TabSetDisplay, &QTabBar::currentChanged, this, [this] { TabSetDisplayClick(); });
    connect(TabSetSelectTrace, &QTabBar::currentChanged, this, [this] { TabSetSelectTraceClick(); });
    connect(TrackBarVelx100, &QSlider::valueChanged, this, [this] { TrackBarVelChange(); });
    connect(TrackBarVelx1, &QSlider::valueChanged, this, [this] { TrackBarVelChange(); });
    connect(TrackBarBC, &QSlider::valueChanged, this, [this] { TrackBarBCChange(); });
    connect(TrackBarTemp, &QSlider::valueChanged, this, [this] { TrackBarTempChange(); });
    connect(TrackBarAltitude, &QSlider::valueChanged, this, [this] { TrackBarAltitudeChange(); });
    connect(TrackBarZeroedRange, &QSlider::valueChanged, this, [this] { TrackBarZeroedRangeChange(); });
    connect(TrackBarTargetRange, &QSlider::valueChanged, this, [this] { TrackBarTargetRangeChange(); });
    connect(sbnLockZeroRange, &QToolButton::clicked, this, [this] { sbnLockZeroRangeClick(); });
    connect(TrackBarCrossWind, &QSlider::valueChanged, this, [this] {
        TravisorLastBarCross = true;
        if (TravisorSliderReady[tsWind]) WindChange();
        StartCalcDelay();
    });
    connect(TrackBarTailHeadWind, &QSlider::valueChanged, this, [this] {
        TravisorLastBarCross = false;
        if (TravisorSliderReady[tsWind]) WindChange();
        StartCalcDelay();
    });
    connect(CheckBoxWindScale, &QCheckBox::clicked, this, [this] { CheckBoxWindScaleClick(); });
    for (int t = 1; t <= 3; ++t)
        connect(cbTrace[static_cast<std::size_t>(t)], &QCheckBox::clicked, this, [this, t] { PlotBoxClick(t); });
    connect(Splitter3, &QSplitter::splitterMoved, this, [this] { SplitterMoved = true; });
    connect(cbMOA, &QCheckBox::clicked, this, [this] { cbMOAClick(); });
    connect(cbPlotPath, &QCheckBox::clicked, this, [this](bool on) {
        ViewSettings.TravisorPlotPaths = on;
        CalcAtNextTick();
    });
    connect(cbStrikeArea, &QCheckBox::clicked, this, [this](bool on) {
        ViewSettings.TravisorStrikeAreas = on;
        CalcAtNextTick();
    });
    connect(UpDownAreaSize, &TUpDown::Clicked, this, [this] { UpDownAreaSizeClick(); });
    connect(UpDownTargetSize, &TUpDown::Clicked, this, [this] { UpDownTargetSizeClick(); });
    connect(UpDownWindAdj, &TUpDown::Clicked, this, [this] { UpDownWindAdjClick(); });

    SetHelpContext(this, HelpContextExplore);
    for (QWidget* child : findChildren<QWidget*>()) SetHelpContext(child, HelpContextExplore);
}

QWidget* TTravisorForm::BuildLeftColumn() {
    pnlLeftAreaBase = NewPanel(this, "pnlLeftAreaBase");
    pnlLeftAreaBase->setMinimumWidth(100);
    pnlLeftAreaBase->setMaximumWidth(220);
    pnlLeftAreaBase->setFixedWidth(190);
    pnlLeftAreaBase->setMinimumHeight(490);
    pnlMenuBase = NewPanel(pnlLeftAreaBase, "pnlMenuBase");
    BuildToolStrip(pnlMenuBase, false, TPrintClick::Direct)->setContentsMargins(2, 2, 2, 2);

    ScrollBoxCntr = new QScrollArea(pnlLeftAreaBase);
    ScrollBoxCntr->setObjectName("ScrollBoxCntr");
    ScrollBoxCntr->setWidgetResizable(true);
    ScrollBoxCntr->setFrameShape(QFrame::NoFrame);
    auto* sliders = NewPanel(ScrollBoxCntr, "pnlSliders");
    TrackBarVelx100 = NewTrackBar(sliders, "TrackBarVelx100", Qt::Vertical, 2, 49, "Velocity X100");
    TrackBarVelx1 = NewTrackBar(sliders, "TrackBarVelx1", Qt::Vertical, 0, 99, "Velocity X1");
    GradientLabelVelocity = new TVerticalLabel(sliders);
    GradientLabelVelocity->setObjectName("GradientLabelVelocity");
    TrackBarBC = NewTrackBar(sliders, "TrackBarBC", Qt::Vertical, 1, 249, "sets Ballistic Coefficient");
    GradientLabelBC = new TVerticalLabel(sliders);
    GradientLabelBC->setObjectName("GradientLabelBC");
    TrackBarTemp = NewTrackBar(sliders, "TrackBarTemp", Qt::Vertical, 0, 150, "set Temperature");
    GradientLabelTemp = new TVerticalLabel(sliders);
    GradientLabelTemp->setObjectName("GradientLabelTemp");
    TrackBarAltitude = NewTrackBar(sliders, "TrackBarAltitude", Qt::Vertical, 0, 250, "sets Altitude above sea level");
    GradientLabelAltitude = new TVerticalLabel(sliders);
    GradientLabelAltitude->setObjectName("GradientLabelAltitude");
    GroupBoxVelocity = SliderGroup(sliders, "GroupBoxVelocity", GradientLabelVelocity, {TrackBarVelx100, TrackBarVelx1});
    GroupBoxBC = SliderGroup(sliders, "GroupBoxBC", GradientLabelBC, {TrackBarBC});
    GroupBox1 = SliderGroup(sliders, "GroupBox1", GradientLabelTemp, {TrackBarTemp});
    GroupBox2 = SliderGroup(sliders, "GroupBox2", GradientLabelAltitude, {TrackBarAltitude});
    auto* row = new QHBoxLayout(sliders);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (QGroupBox* g : {GroupBoxVelocity, GroupBoxBC, GroupBox1, GroupBox2}) row->addWidget(g);
    ScrollBoxCntr->setWidget(sliders);

    TabSetSelectTrace = new QTabBar(pnlLeftAreaBase);
    TabSetSelectTrace->setObjectName("TabSetSelectTrace");
    TabSetSelectTrace->setToolTip("select active trace");
    TabSetSelectTrace->setShape(QTabBar::RoundedSouth);
    TabSetSelectTrace->setDrawBase(false);
    TabSetSelectTrace->setExpanding(false);
    for (int t = 1; t <= 3; ++t) TabSetSelectTrace->addTab(QString("Trace %1").arg(t));

    auto* column = new QVBoxLayout(pnlLeftAreaBase);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(pnlMenuBase);
    column->addWidget(ScrollBoxCntr, 1);
    column->addWidget(BuildWindPanel());
    column->addWidget(TabSetSelectTrace);
    return pnlLeftAreaBase;
}

QWidget* TTravisorForm::BuildWindPanel() {
    pnlWind = NewPanel(pnlLeftAreaBase, "pnlWind");
    pnlWind->setAutoFillBackground(true);
    QPalette p = pnlWind->palette();
    p.setColor(QPalette::Window, WindPanelColor);
    p.setColor(QPalette::WindowText, Qt::white);
    pnlWind->setPalette(p);
    auto* field = NewPanel(pnlWind, "pnlWindFieldBase");
    field->setFixedSize(151, 151);
    ImageWind = NewLabel(field, "ImageWind");
    ImageWind->setGeometry(0, 0, 151, 151);
    WindPicture = QImage(151, 151, QImage::Format_RGB32);
    WindPicture.fill(WindPanelColor);
    ImageWind->setPixmap(QPixmap::fromImage(WindPicture));
    for (const char* name : {"ShapeLOF", "ShapeTarget", "ShapeShooter"}) {
        auto* shape = NewLabel(field, name);
        shape->setAutoFillBackground(true);
        QPalette sp = shape->palette();
        sp.setColor(QPalette::Window, QString(name) == "ShapeTarget" ? QColor(Qt::red)
                                      : QString(name) == "ShapeShooter" ? QColor(Qt::yellow) : QColor(Qt::white));
        shape->setPalette(sp);
    }
    field->findChild<QLabel*>("ShapeLOF")->setGeometry(75, 6, 1, 66);
    field->findChild<QLabel*>("ShapeTarget")->setGeometry(72, 2, 7, 5);
    field->findChild<QLabel*>("ShapeShooter")->setGeometry(72, 72, 7, 7);
    lblWindDir = NewLabel(field, "lblWindDir");
    lblWindSpeed = NewLabel(field, "lblWindSpeed");
    for (QLabel* label : {lblWindDir, lblWindSpeed}) {
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(0, 255, 255));
        label->setPalette(lp);
        label->setGeometry(4, 122, 145, 14);
    }
    lblWindSpeed->move(4, 137);
    TrackBarCrossWind = NewTrackBar(pnlWind, "TrackBarCrossWind", Qt::Horizontal, 0, 160, "sets cross wind");
    TrackBarTailHeadWind =
        NewTrackBar(pnlWind, "TrackBarTailHeadWind", Qt::Vertical, 0, 160, "sets head / tail wind");
    TrackBarCrossWind->setValue(80);
    TrackBarTailHeadWind->setValue(80);
    lblCrossWind = NewLabel(pnlWind, "lblCrossWind", "No Wind");
    GradientLabelTailHeadWind = new TVerticalLabel("No Wind", pnlWind);
    GradientLabelTailHeadWind->setObjectName("GradientLabelTailHeadWind");
    CheckBoxWindScale = NewCheckBox(pnlWind, "CheckBoxWindScale", "", "wind grid control");
    auto* grid = new QGridLayout(pnlWind);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    grid->addWidget(field, 0, 0);
    grid->addWidget(TrackBarTailHeadWind, 0, 1);
    grid->addWidget(GradientLabelTailHeadWind, 0, 2);
    grid->addWidget(TrackBarCrossWind, 1, 0);
    grid->addWidget(CheckBoxWindScale, 1, 1);
    grid->addWidget(lblCrossWind, 2, 0, 1, 3);
    return pnlWind;
}

QWidget* TTravisorForm::BuildControlArea() {
    pnlContorlAreaBase = NewPanel(pnlGraphAreaBase, "pnlContorlAreaBase");
    pnlZeroedRangeBase = NewPanel(pnlContorlAreaBase, "pnlZeroedRangeBase");
    TrackBarZeroedRange = NewTrackBar(pnlZeroedRangeBase, "TrackBarZeroedRange", Qt::Horizontal, 10, 250,
                                      "set zero range.  Right click for option");
    lblZeroedRange = NewLabel(pnlZeroedRangeBase, "lblZeroedRange");
    sbnLockZeroRange = NewSpeedButton(pnlZeroedRangeBase, "sbnLockZeroRange", "", "Lock");
    sbnLockZeroRange->setCheckable(true);
    TrackBarTargetRange = NewTrackBar(pnlZeroedRangeBase, "TrackBarTargetRange", Qt::Horizontal, 5, 250,
                                      "set target range.  Right click for option");
    lblTargetRange = NewLabel(pnlZeroedRangeBase, "lblTargetRange");
    auto* zeroed = new QGridLayout(pnlZeroedRangeBase);
    zeroed->setContentsMargins(2, 0, 2, 0);
    zeroed->setVerticalSpacing(0);
    zeroed->addWidget(lblZeroedRange, 0, 0);
    zeroed->addWidget(sbnLockZeroRange, 0, 1, 2, 1);
    zeroed->addWidget(TrackBarZeroedRange, 1, 0);
    zeroed->addWidget(lblTargetRange, 2, 0);
    zeroed->addWidget(TrackBarTargetRange, 3, 0);

    Splitter3 = new QSplitter(Qt::Horizontal, pnlContorlAreaBase);
    Splitter3->setObjectName("Splitter3");
    pnlTraceCtrl = NewPanel(Splitter3, "pnlTraceCtrl");
    auto* traces = new QGridLayout(pnlTraceCtrl);
    traces->setContentsMargins(2, 0, 2, 0);
    traces->setVerticalSpacing(0);
    for (int t = 1; t <= 3; ++t) {
        const auto i = static_cast<std::size_t>(t);
        cbTrace[i] = NewCheckBox(pnlTraceCtrl, ("cbTrace" + std::to_string(t)).c_str(), "");
        lblTraceCtrl[i] = NewLabel(pnlTraceCtrl, ("lblTrace" + std::to_string(t) + "Ctrl").c_str());
        traces->addWidget(cbTrace[i], t - 1, 0);
        traces->addWidget(lblTraceCtrl[i], t - 1, 1);
    }
    traces->setColumnStretch(1, 1);
    NotebookControls = new QStackedWidget(Splitter3);
    NotebookControls->setObjectName("NotebookControls");
    NotebookControls->addWidget(BuildTargetControls());
    auto* other = NewPanel(NotebookControls, "OtherCtrls");
    cbMOA = NewCheckBox(other, "cbMOA", "MOA");
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(cbMOA);
    otherLayout->addStretch(1);
    NotebookControls->addWidget(other);
    Splitter3->addWidget(pnlTraceCtrl);
    Splitter3->addWidget(NotebookControls);
    Splitter3->setSizes({120, 300});

    auto* area = new QVBoxLayout(pnlContorlAreaBase);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addWidget(pnlZeroedRangeBase);
    area->addWidget(Splitter3, 1);
    return pnlContorlAreaBase;
}

QWidget* TTravisorForm::BuildTargetControls() {
    auto* page = NewPanel(NotebookControls, "TargetCtrls");
    cbPlotPath = NewCheckBox(page, "cbPlotPath", "Plot strike paths on target");
    cbStrikeArea = NewCheckBox(page, "cbStrikeArea", "Show strike areas on target");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(cbPlotPath, 0, 0, 1, 3);
    grid->addWidget(cbStrikeArea, 1, 0, 1, 3);
    struct TRow {
        TUpDown** upDown;
        QLineEdit** edit;
        const char *upName, *editName, *caption;
        int min, max;
    };
    const TRow rows[] = {{&UpDownAreaSize, &EditAreaSize, "UpDownAreaSize", "EditAreaSize", "Strike area radius:", 1, 205},
                         {&UpDownTargetSize, &EditMagTarget, "UpDownTargetSize", "EditMagTarget", "Target size:", 0, 24},
                         {&UpDownWindAdj, &EditWindageAdj, "UpDownWindAdj", "EditWindageAdj", "Windage Adj.:", -865, 865}};
    int r = 2;
    for (const TRow& row : rows) {
        grid->addWidget(new QLabel(row.caption, page), r, 0);
        *row.edit = new QLineEdit(page);
        (*row.edit)->setObjectName(row.editName);
        (*row.edit)->setReadOnly(true);
        (*row.edit)->setFixedWidth(90);
        *row.upDown = new TUpDown(page);
        (*row.upDown)->setObjectName(row.upName);
        (*row.upDown)->SetRange(row.min, row.max);
        grid->addWidget(*row.edit, r, 1);
        grid->addWidget(*row.upDown, r, 2);
        ++r;
    }
    grid->setColumnStretch(3, 1);
    return page;
}
