// Creation of the trace window: its controls, their field indexes, labels and hints,
// and the registration of its edits in the shared tables.
#include "TraceForm.h"

#include "EditLengthLimit.h"
#include "core/FieldCommit.h"
#include "core/DesktopSettings.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int BarHeight = 24;
constexpr int ParamsHeight = 369;
constexpr int RowHeight = 21;
constexpr int EditHeight = 19;
constexpr int CaptionWidth = 98; // right edge of the caption column
constexpr int EditLeft = 100;
constexpr int EditWidth = 48;
constexpr int UnitLeft = 151;
constexpr int WideEditLeft = 50;
constexpr int WideEditWidth = 124;
constexpr int SideButtonLeft = 176;

std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) {
        if (!s.empty()) s += CrLf;
        s += l;
    }
    return s;
}

// One row of the parameter panel: field index, caption, hint, maximum length, help context.
struct FieldRow {
    int n;
    const char* caption;
    const char* hint;
    int maxLength; // 0: no limit
    THelpContext help;
};

const FieldRow Rows[] = {
    {1, "Name:", "Trace name", 20, 4_help},
    {2, "Find:", "Solution to find", 0, 5_help},
    {3, "BC:", nullptr, 5, 10_help},
    {4, "Muzzle Vel:", nullptr, 5, 11_help},
    {5, "Sight Adj:", nullptr, 6, 12_help},
    {6, "Rng:", nullptr, 5, 13_help},
    {7, "Vital Zone:", nullptr, 5, 14_help},
    {8, "Bullet Wgt:", nullptr, 5, 15_help},
    {9, "Altitude:", "Standard sea level is 0 ft (0 m)", 5, 16_help},
    {10, "Temperature:", "Standard value is 59 \xB0" "F  (15 \xB0" "C)", 5, 17_help},
    {11, "Pressure:", "Standard value is 29.53\"  (750 mm)", 5, 18_help},
    {12, "Humidity:", "Standard value is 78 %", 5, 19_help},
    {13, "Wind Speed:", nullptr, 5, 20_help},
    {14, "Wind Dir:", nullptr, 5, 21_help},
    {15, "Range Slope:", nullptr, 5, 22_help},
    {16, "Sight Height:", nullptr, 5, 23_help},
    {17, "Categ:", "Trace category", 12, 24_help},
};

QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption, const char* hint,
                        THelpContext help, const QRect& geometry) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus in the edit
    if (hint) b->setToolTip(FromAnsi(hint));
    if (help.Value() > 0) SetHelpContext(b, help);
    b->setGeometry(geometry);
    return b;
}

// A button of a panel that keeps the focus in the edit being edited.
QPushButton* PanelButton(QWidget* panel, const char* name, const char* caption, const char* hint, bool toggle,
                         const QRect& geometry) {
    auto* b = new QPushButton(QString::fromLatin1(caption), panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QString::fromLatin1(hint));
    b->setGeometry(geometry);
    return b;
}

// The on/off switch and title of a panel.
QPushButton* PanelSwitch(QWidget* panel, const char* name, const char* hint, const char* title) {
    auto* label = new QLabel(QString::fromLatin1(title), panel);
    label->setGeometry(46, 1, 80, 18);
    return PanelButton(panel, name, "Off", hint, true, QRect(2, 1, 40, 18));
}

} // namespace

TTraceForm::TTraceForm(QWidget* parent)
    : TTraceWindow(SharedState.DialogTrace, parent), TraceNo(SharedState.DialogTrace) {
    // Creation: the initial bounds; the opener then places the window.
    const int t = TraceNo;
    setFont(ArialFont(15, true));
    setMinimumSize(197, 150);
    setMaximumSize(600, 600);
    setGeometry(2 + (t - 1) * 209, 1, 207, 408);
    setAutoFillBackground(true);
    BuildLayout();

    for (int n = 1; n <= 18; ++n) {
        SetIdleLook(Edit(n));
        Edit(n)->setText(FromAnsi(SharedState.TraceInputs[t][n - 1].str()));
    }
    for (int j = 1; j <= 5; ++j) {
        SetIdleLook(Edit(18 + j));
        Edit(18 + j)->setText(FromAnsi(SharedState.SpinDriftInputs[t][j].str()));
    }

    RebuildFindList();
    Edit(fn::FindText)->setText(ListBox1->item(SharedState.TraceFindModes[t])->text());
    ApplyFindMode();
    SpeedButton3->setText(FromAnsi(FitDragTableCaption(SharedState.TraceInputs[t][tf::DragTableName].str())));

    EditedField = -1;
    ListBox1->setGeometry(50, 73, 124, 80);
    ListBox1->hide();
    FindListOpen = false;
    ListBox2->setGeometry(50, 50, 122, 90);
    ListBox2->hide();
    CategoryListOpen = false;

    SetUnitLabelsAndHints();
    ShowZeroOffsetInFind();
    ShowBCAndDragTable();

    // The edit popup copies the field being edited from one of the two other traces.
    static const char* const Others[4][2] = {{"", ""}, {"&2", "&3"}, {"&1", "&3"}, {"&1", "&2"}};
    editPopup_ = new QMenu(this);
    editPopup_->setObjectName(QStringLiteral("PopupMenu3"));
    for (int k = 0; k < 2; ++k) {
        QAction* a = editPopup_->addAction(QStringLiteral("Copy from trace ") + QString::fromLatin1(Others[t][k]));
        a->setObjectName(k == 0 ? QStringLiteral("FromTraceA") : QStringLiteral("FromTraceB"));
    }

    BuildCommands();
    PanelUpdating = false;
    SharedState.ResultsStale = 1;
    Host().ProcessMessages();
}

TTraceForm::~TTraceForm() = default;

void TTraceForm::BuildLayout() {
    // The bar of three flat buttons; their menus and dialogs come with the window's commands.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        THelpContext help;
        int left;
    } BarButtons[] = {
        {"btnFile", "File", "Open file menu", 43_help, 2},
        {"btnOptions", "Options", "Open options menu", 36_help, 50},
        {"btnData", "Data", "Open extra data window", 50_help, 122},
    };
    for (const auto& b : BarButtons) {
        QToolButton* button = FlatButton(this, b.name, QString::fromLatin1(b.caption), b.hint, b.help,
                                         QRect(b.left, 2, b.left == 50 ? 68 : 44, 20));
        button->setEnabled(false);
    }

    pnlTraceParams = new QFrame(this);
    pnlTraceParams->setObjectName(QStringLiteral("pnlTraceParams"));
    pnlTraceParams->setGeometry(0, BarHeight, 207, ParamsHeight);
    BuildParameterRows();

    pnlSpinDrift = new QFrame(this);
    pnlSpinDrift->setObjectName(QStringLiteral("pnlSpinDrift"));
    SetHelpContext(pnlSpinDrift, 141_help);
    pnlSpinDrift->setFrameShape(QFrame::StyledPanel);
    BuildSpinDriftPanel();

    pnlCoriolis = new QFrame(this);
    pnlCoriolis->setObjectName(QStringLiteral("pnlCoriolis"));
    SetHelpContext(pnlCoriolis, 142_help);
    pnlCoriolis->setFrameShape(QFrame::StyledPanel);
    BuildCoriolisPanel();

    for (int n = 1; n <= 23; ++n) {
        QLineEdit* e = edits_[static_cast<std::size_t>(n)];
        e->setProperty("Tag", n);
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QLineEdit::customContextMenuRequested, this,
                [this, e](const QPoint& p) { editPopup_->popup(e->mapToGlobal(p)); });
        connect(e, &QLineEdit::textEdited, this, [this, n] { EditChanged(n); });
    }
}

void TTraceForm::BuildParameterRows() {
    QWidget* p = pnlTraceParams;
    for (const FieldRow& r : Rows) {
        const int y = 3 + (r.n - 1) * RowHeight;
        const bool wide = r.n == fn::TraceName || r.n == fn::FindText || r.n == fn::Category;
        auto* caption = new QLabel(FromAnsi(r.caption), p);
        caption->setObjectName(QStringLiteral("Label%1").arg(r.n));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int captionLeft = r.n == fn::BC ? 44 : r.n == fn::ZeroRange ? 64 : 0;
        caption->setGeometry(captionLeft, y, (wide ? WideEditLeft - 3 : CaptionWidth) - captionLeft, EditHeight);
        if (r.hint) caption->setToolTip(FromAnsi(r.hint));
        captions_[static_cast<std::size_t>(r.n)] = caption;

        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.n));
        e->setGeometry(wide ? WideEditLeft : EditLeft, y, wide ? WideEditWidth : EditWidth, EditHeight);
        if (r.n == fn::TraceName) e->setGeometry(WideEditLeft, y, WideEditWidth + 22, EditHeight);
        if (r.maxLength > 0) e->setValidator(new TEditLengthLimit(e, r.maxLength));
        SetHelpContext(e, r.help);
        edits_[static_cast<std::size_t>(r.n)] = e;
        // Unit labels are Label19..Label31 beside the edits of fields 4..16, Label18 the
        // multi-coefficient mark beside the coefficient.
        if (r.n >= 3 && r.n <= 16) {
            auto* unit = new QLabel(p);
            unit->setObjectName(QStringLiteral("Label%1").arg(r.n + 15));
            unit->setGeometry(UnitLeft, y, r.n == fn::BC ? 14 : 207 - UnitLeft, EditHeight);
            units_[static_cast<std::size_t>(r.n)] = unit;
        }
    }
    Edit(fn::FindText)->setReadOnly(true);
    connect(Edit(fn::FindText), &QLineEdit::textChanged, this, [this] { FitFindRow(); });

    // The zero offset sits left of "Rng:".
    auto* offset = new QLineEdit(QStringLiteral("Zeroed"), p);
    offset->setObjectName(QStringLiteral("Edit18"));
    offset->setGeometry(2, 3 + 5 * RowHeight, 62, EditHeight);
    offset->setValidator(new TEditLengthLimit(offset, 8));
    offset->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    SetHelpContext(offset, 49_help);
    edits_[18] = offset;

    auto* find = FlatButton(p, "SpeedButton1", QStringLiteral("..."), "Select find", {},
                            QRect(SideButtonLeft, 3 + RowHeight, 22, EditHeight));
    connect(find, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    auto* multi = FlatButton(p, "SpeedButton2", QStringLiteral("..."), "Enter multiple BCs", {},
                             QRect(SideButtonLeft, 3 + 2 * RowHeight, 22, EditHeight));
    multi->setEnabled(false);
    SpeedButton3 = FlatButton(p, "SpeedButton3", QStringLiteral("G1"), "Select drag table", {},
                              QRect(2, 3 + 2 * RowHeight, 52, EditHeight));
    SpeedButton3->setEnabled(false);
    auto* category = FlatButton(p, "SpeedButton4", QStringLiteral("..."), "Select category", {},
                                QRect(SideButtonLeft, 3 + 16 * RowHeight, 22, EditHeight));
    category->setEnabled(false);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont listFont = font();
    listFont.setBold(false);
    ListBox1->setFont(listFont);
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { ListBox1Click(); });
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
}

void TTraceForm::FitFindRow() {
    // "Sight Adj (" and a sight unit's symbol are wider than the designed edit in our
    // fonts. The edit keeps its right edge beside the Find button and starts no further
    // left than just after the caption's text; its own margins and the frame of the
    // editing look come beside the text.
    QLineEdit* edit = Edit(fn::FindText);
    QLabel* caption = FieldLabel(fn::FindText);
    const int right = WideEditLeft + WideEditWidth;
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 2 * 2 + frame + 1;
    const int captionText = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
    const int left = std::clamp(right - needed, captionText + 2, WideEditLeft);
    caption->setGeometry(0, caption->y(), left - 2, caption->height());
    edit->setGeometry(left, edit->y(), right - left, edit->height());
    edit->setCursorPosition(0); // a text longer still shows its start
}

void TTraceForm::BuildSpinDriftPanel() {
    QWidget* p = pnlSpinDrift;
    btnSpinDriftState = PanelSwitch(p, "btnSpinDriftState", "Turn Spin Drift On or Off", "Spin Drift");
    connect(btnSpinDriftState, &QPushButton::clicked, this, [this] { btnSpinDriftStateClick(); });
    btnTwistDir =
        PanelButton(p, "btnTwistDir", "Right", "Select rifiling twist direction", false, QRect(126, 1, 48, 18));
    connect(btnTwistDir, &QPushButton::clicked, this, [this] { btnTwistDirClick(); });
    spinHelpButton_ = FlatButton(p, "btnHelpSpinDrift", QStringLiteral("?"), "Help for spin drift", 141_help,
                                 QRect(178, 1, 20, 18));
    spinHelpButton_->setEnabled(false);

    const struct {
        int n;
        const char* caption;
        const char* hint;
    } SpinRows[] = {
        {19, "Barrel Twist:", "Inches or CM per 1 turn"},
        {20, "Bullet Len:", nullptr},
        {21, "Bullet Dia:", nullptr},
    };
    for (const auto& r : SpinRows) {
        const int y = 22 + (r.n - 19) * 24;
        auto* caption = new QLabel(QString::fromLatin1(r.caption), p);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(0, y, CaptionWidth, EditHeight);
        captions_[static_cast<std::size_t>(r.n)] = caption;
        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.n));
        e->setGeometry(EditLeft, y, EditWidth + 6, EditHeight);
        if (r.hint) e->setToolTip(QString::fromLatin1(r.hint));
        SetHelpContext(e, 141_help);
        edits_[static_cast<std::size_t>(r.n)] = e;
    }
    twistUnitButton_ = FlatButton(p, "sbtnTwistUnits", QString(), "Open bullet stability dialog", {},
                                  QRect(UnitLeft + 6, 22, 50, EditHeight));
    twistUnitButton_->setEnabled(false);
    bulletLenUnitButton_ = FlatButton(p, "sbtnBulletLenUnits", QString(), "Open bullet length estimator", {},
                                      QRect(UnitLeft + 6, 46, 40, EditHeight));
    bulletLenUnitButton_->setEnabled(false);
    auto* dia = new QLabel(p);
    dia->setObjectName(QStringLiteral("Label44"));
    dia->setGeometry(UnitLeft + 8, 70, 40, EditHeight);
    units_[fn::BulletDiameter] = dia;
}

void TTraceForm::BuildCoriolisPanel() {
    QWidget* p = pnlCoriolis;
    btnCoriolisState = PanelSwitch(p, "btnCoriolisState", "Turn Coriolis Effect On or Off", "Coriolis");
    connect(btnCoriolisState, &QPushButton::clicked, this, [this] { btnCoriolisStateClick(); });
    coriolisHelpButton_ = FlatButton(p, "btnHelpCoriolis", QStringLiteral("?"), "Help for Coriolis effect",
                                     142_help, QRect(178, 1, 20, 18));
    coriolisHelpButton_->setEnabled(false);

    const struct {
        int n;
        const char* caption;
    } CoriolisRows[] = {{22, "Shooting Dir:"}, {23, "Latitude:"}};
    for (const auto& r : CoriolisRows) {
        const int y = 20 + (r.n - 22) * 19;
        auto* caption = new QLabel(QString::fromLatin1(r.caption), p);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(0, y, CaptionWidth, 18);
        captions_[static_cast<std::size_t>(r.n)] = caption;
        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.n));
        e->setGeometry(EditLeft, y, EditWidth + 6, 18);
        SetHelpContext(e, 142_help);
        edits_[static_cast<std::size_t>(r.n)] = e;
        auto* unit = new QLabel(QStringLiteral("deg"), p);
        unit->setGeometry(UnitLeft + 8, y, 40, 18);
        units_[static_cast<std::size_t>(r.n)] = unit;
    }
}

void TTraceForm::SetUnitLabelsAndHints() {
    const auto unitText = [](const UnitLabel& l, const char* suffix = "") {
        return FromAnsi(l.str() + suffix);
    };
    units_[fn::MuzzleVel]->setText(unitText(SharedState.LblVelocity));
    units_[fn::SightAdj]->setText(unitText(SharedState.SightUnitSymbol));
    units_[fn::ZeroRange]->setText(unitText(SharedState.LblRange));
    units_[fn::VitalZone]->setText(unitText(SharedState.LblCmOrIn, " dia"));
    units_[fn::BulletWgt]->setText(unitText(SharedState.LblBulletWgt));
    units_[fn::Altitude]->setText(unitText(SharedState.LblDistance));
    units_[fn::Temperature]->setText(unitText(SharedState.LblTemperature));
    units_[fn::Pressure]->setText(unitText(SharedState.LblMmOrIn, " Hg"));
    units_[fn::Humidity]->setText(QStringLiteral("%"));
    units_[fn::WindSpeed]->setText(unitText(SharedState.LblWindSpeed));
    units_[fn::WindClock]->setText(QStringLiteral("o'clk"));
    units_[fn::RangeSlope]->setText(QStringLiteral("deg"));
    units_[fn::SightHeight]->setText(unitText(SharedState.LblCmOrIn));
    units_[fn::BulletDiameter]->setText(unitText(SharedState.LblMmOrIn));
    twistUnitButton_->setText(unitText(SharedState.LblCmOrIn, "/trn"));
    bulletLenUnitButton_->setText(unitText(SharedState.LblMmOrIn));
    units_[fn::BC]->setToolTip(QStringLiteral("^ indicates multiple BCs"));

    captions_[fn::WindClock]->setToolTip(FromAnsi(Lines({"Head wind is 12:00", "Tail wind is 6:00", "Cross wind is 3:00 or 9:00"})));
    captions_[fn::RangeSlope]->setToolTip(FromAnsi(Lines({"Level range is 0", "Max uphill is 60", "Max downhill is -60"})));
    captions_[fn::SightHeight]->setToolTip(
        FromAnsi(Lines({"Typical scope is 1.5 in (3.8 cm)", "Typical iron is 0.9 in (2.3 cm)"})));
    Edit(fn::Category)->setToolTip(QStringLiteral("Type a new category or click button at right to select from list."));
}
