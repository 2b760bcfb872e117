// The classic graph's window: its layout, the shell's entry points, the activation and the
// user's controls (tabs, angle box, range menu, crosshair by mouse and keys, buttons).
#include "GraphForm.h"

#include "GraphCtlForm.h"
#include "GraphPntForm.h"
#include "GraphPoints.h"
#include "Graphic.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Fonts.h"
#include "platform/Glyphs.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/ShowModal.h"
#include "platform/SpeedButtons.h"
#include "platform/TextFit.h"
#include "shell/PrintDispatch.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr THelpContext HelpContextGraph = 64_help;
constexpr int PageWidth = 614, PageHeight = 390; // the logical page at scale 1
constexpr int BottomBarHeight = 30;

} // namespace

TGraphImage::TGraphImage(TGraphForm& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName("Image1");
    setFocusPolicy(Qt::StrongFocus);
    picture_ = QImage(PageWidth, PageHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
}

void TGraphImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TGraphImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) view_.Image1MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    QWidget::mouseReleaseEvent(event);
}

void TGraphImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_.pnlGraphBodyResize();
}

TGraphForm::TGraphForm(TViewHost& host, QWidget* parent) : TViewForm(TViewId::ClassicGraph, host, parent) {
    setObjectName("GraphForm");
    setWindowTitle("Graph Traces (classic)");
    SetHelpContext(this, HelpContextGraph);
    UseSharedPopupMenu();
    // The whole logical page above the bottom bar: at the smallest size the picture is the
    // page at scale 1, without a hatched margin, and the bar shows every button and tab.
    setMinimumSize(PageWidth, PageHeight + BottomBarHeight);

    pnlGraphBody = NewPanel(this, "pnlGraphBody");
    Image1 = new TGraphImage(*this, pnlGraphBody);
    UseSharedPopupMenu(Image1);
    pnlGraphBottom = NewPanel(pnlGraphBody, "pnlGraphBottom");
    pnlGraphBottom->setFixedHeight(BottomBarHeight);
    pnlGraphBottomLeft = NewPanel(pnlGraphBottom, "pnlGraphBottomLeft");
    ControlsBtn = NewGlyphButton(pnlGraphBottomLeft, "ControlsBtn", "Graph Controls", ControlsGlyph());
    PrintBtn = NewGlyphButton(pnlGraphBottomLeft, "PrintBtn", "Print", PrintGlyph());
    sbtnFile = NewGlyphButton(pnlGraphBottomLeft, "sbtnFile", "Save graph to file", SaveFileGlyph());
    RngSpeedBtn = NewSpeedButton(pnlGraphBottomLeft, "RngSpeedBtn", "Select Range option", "Range");
    pnlRngIndicator = NewPanel(pnlGraphBottomLeft, "pnlRngIndicator");
    auto* cells = new QHBoxLayout(pnlRngIndicator);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(1);
    for (int i = 1; i <= 4; ++i) {
        auto* cell = new QLabel(pnlRngIndicator);
        cell->setObjectName(QString("lblRngIndc%1").arg(i));
        cell->setFixedSize(8, 4);
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        p.setColor(QPalette::Window, QColor(0, 128, 128));
        cell->setPalette(p);
        cells->addWidget(cell);
        lblRngIndc[static_cast<std::size_t>(i)] = cell;
    }
    auto* rangeColumn = new QVBoxLayout;
    rangeColumn->setContentsMargins(0, 0, 0, 0);
    rangeColumn->setSpacing(0);
    rangeColumn->addWidget(pnlRngIndicator);
    rangeColumn->addWidget(RngSpeedBtn);
    auto* buttons = new QHBoxLayout(pnlGraphBottomLeft);
    buttons->setContentsMargins(2, 0, 2, 0);
    buttons->setSpacing(2);
    for (QToolButton* b : {ControlsBtn, PrintBtn, sbtnFile}) buttons->addWidget(b);
    buttons->addLayout(rangeColumn);
    FitPanelWidthToLayout(pnlGraphBottomLeft, 150);

    GraphTabSet = new QTabBar(pnlGraphBottom);
    GraphTabSet->setObjectName("GraphTabSet");
    GraphTabSet->setShape(QTabBar::RoundedSouth);
    GraphTabSet->setDrawBase(false);
    GraphTabSet->setExpanding(false);
    // The tab set's own font, as the other views' tab strips, and narrow tabs: all nine fit
    // beside the buttons at the default width.
    GraphTabSet->setFont(ArialFont(13));
    UseCompactTabs(GraphTabSet);
    for (int i = 0; i < GraphTabCount(); ++i) GraphTabSet->addTab(GraphTypeNames[GraphTypeOfTab(i)]);
    auto* bottom = new QHBoxLayout(pnlGraphBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(pnlGraphBottomLeft);
    bottom->addWidget(GraphTabSet, 1, Qt::AlignTop);

    auto* body = new QVBoxLayout(pnlGraphBody);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(Image1, 1);
    body->addWidget(pnlGraphBottom);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(pnlGraphBody);

    pnlMOA = NewPanel(Image1, "pnlMOA");
    pnlMOA->setGeometry(2, PageHeight - 26, 81, 24);
    pnlMOA->setAutoFillBackground(true);
    cbMOA = new QCheckBox("MOA", pnlMOA);
    cbMOA->setObjectName("cbMOA");
    cbMOA->setFocusPolicy(Qt::NoFocus);
    cbMOA->setGeometry(6, 2, 72, 20);

    RngPopupMenu = new QMenu(this);
    RngPopupMenu->setObjectName("RngPopupMenu");
    const char* const names[] = {"FullRange", "FirstHalf", "MiddleHalf", "LastHalf"};
    const char* const captions[] = {"Full &Range", "&First Half", "&Middle Half", "&Last Half"};
    for (int i = 0; i < 4; ++i) {
        QAction* item = RngPopupMenu->addAction(captions[i]);
        item->setObjectName(names[i]);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { SetGraphRange(i); });
        RangeItems[static_cast<std::size_t>(i)] = item;
    }

    connect(GraphTabSet, &QTabBar::currentChanged, this, [this] { GraphTabSetClick(); });
    connect(cbMOA, &QCheckBox::clicked, this, [this] { cbMOAClick(); });
    connect(RngSpeedBtn, &QToolButton::clicked, this, [this] { RngSpeedBtnClick(); });
    connect(ControlsBtn, &QToolButton::clicked, this, [this] { ControlsBtnClick(); });
    connect(PrintBtn, &QToolButton::clicked, this, [this] { PrintBtnClick(); });
    connect(sbtnFile, &QToolButton::clicked, this, [this] { sbtnFileClick(); });

}

TGraphForm::~TGraphForm() = default;

void TGraphForm::InitView() {
    ViewState.GraphOpen = false;
    if (QMdiSubWindow* window = Window()) {
        SetClientBounds(window, ViewSettings.GraphPlacement);
        if (QMdiArea* area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
                if (active && active == Window()) FormActivate();
            });
    }
    SetShowHint(this, DesktopSettings.ShowHints);
    CrosshairMarkX = CrosshairMarkY = 0;
    ResetCrosshair();
    Points.MarkStale();
    cbMOA->setText(FromAnsi(ViewHost().ResultRecord().SightUnitSymbol.str()));
    Host().ProcessMessages();
    GraphRefreshed = false;
    if (ViewHost().StaleResults()) ViewHost().RecalcTraces();
    if (!GraphRefreshed) DrawGraph();
    GraphTabSet->setCurrentIndex(GraphTabOfType(std::clamp(ViewState.GraphType, 0, ResultQuantityCount - 1))); // ignored: the view is not open yet
    cbMOA->setToolTip(FromAnsi(DisplayInCaption(ViewState.GraphType)));
    ViewState.GraphOpen = true;
}

void TGraphForm::FormActivate() {
    if (ViewState.GraphOpen && ViewHost().RecalcIfStale()) return;
    if (!ViewState.GraphOpen) return;
    const TResultData now = ViewHost().ResultRecord();
    // A zero step of the Examine view moved the zero: only the types drawn from the path
    // change with it, and the points of the others hold for the new record.
    if (now.Generation != Results().Generation) {
        if (ViewState.GraphType == gtCDFC || ViewState.GraphType == gtPath ||
            ViewState.GraphType == gtZeroAdj) {
            DrawGraph(now);
        } else {
            Points.Adopt(now);
            Keep(now);
        }
        return;
    }
    // Another view changed the angle flag of the shown type since the points were built.
    if (IsDeflection(ViewState.GraphType) &&
        now.ShownAsAngle(ViewState.GraphType) !=
            Points.PointsAngles[static_cast<std::size_t>(ViewState.GraphType)]) {
        Points.MarkStale();
        DrawGraph(now);
    }
}

void TGraphForm::RefreshView(const TResultData& data) { DrawGraph(data); }

void TGraphForm::TracesChanged() {
    ViewState.GraphOpen = false;
    const TResultData data = ViewHost().ResultRecord();
    if (!data.AnyOpen()) {
        CloseView();
        return;
    }
    DrawGraph(data);
    ViewState.GraphOpen = true;
}

void TGraphForm::SightUnitChanged() {
    const TResultData& data = Keep(ViewHost().ResultRecord());
    cbMOA->setText(FromAnsi(data.SightUnitSymbol.str()));
    BuildPoints(Points, data);
    ResetAndDraw();
}

void TGraphForm::Reactivate() {
    // The graph becomes the active child again and takes the keys for its crosshair.
    QMdiSubWindow* window = Window();
    if (!window || Closed()) return;
    if (QMdiArea* area = window->mdiArea()) area->setActiveSubWindow(window);
    Image1->setFocus(Qt::OtherFocusReason);
    Host().ProcessMessages();
}

void TGraphForm::ResetCrosshair() {
    CrosshairX = PlotRight;
    CrosshairY = PlotTop;
    CrosshairShown = false;
}

void TGraphForm::Image1MouseUp(int x, int y) {
    if (!ViewState.GraphCrosshair || !ViewState.GraphOpen || printing_ || scaleX_ <= 0 || scaleY_ <= 0) return;
    const int lx = static_cast<int>(std::nearbyint(x / scaleX_));
    const int ly = static_cast<int>(std::nearbyint(y / scaleY_));
    if (std::abs(lx - CrosshairMarkX) < 12 && std::abs(ly - CrosshairMarkY) < 12) {
        if (lx > CrosshairMarkX + 2) ++CrosshairX;
        else if (lx < CrosshairMarkX - 2) --CrosshairX;
        if (ly > CrosshairMarkY + 2) ++CrosshairY;
        else if (ly < CrosshairMarkY - 2) --CrosshairY;
        if (CrosshairX > 85 && CrosshairX < 587 && CrosshairY > 89 && CrosshairY < 341) ShowCrosshair();
    } else if (lx > 85 && lx < 587 && ly > 89 && ly < 341) {
        CrosshairX = lx;
        CrosshairY = ly;
        ShowCrosshair();
    }
}

void TGraphForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!ViewState.GraphCrosshair || !ViewState.GraphOpen || printing_) return;
    const int step = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier ? 10 : 1;
    switch (key) {
    case Qt::Key_Left:
        if (CrosshairX - step > 85) CrosshairX -= step;
        break;
    case Qt::Key_Up:
        if (CrosshairY - step > 89) CrosshairY -= step;
        break;
    case Qt::Key_Right:
        if (CrosshairX + step < 587) CrosshairX += step;
        break;
    case Qt::Key_Down:
        if (CrosshairY + step < 341) CrosshairY += step;
        break;
    default:
        return;
    }
    if (CrosshairX > 85 && CrosshairX < 587 && CrosshairY > 89 && CrosshairY < 341) ShowCrosshair();
}

void TGraphForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key(), event->modifiers());
    TViewForm::keyPressEvent(event); // the key is passed on
}

void TGraphForm::GraphTabSetClick() {
    if (!ViewState.GraphOpen) return;
    ViewState.GraphType = GraphTypeOfTab(std::clamp(GraphTabSet->currentIndex(), 0, GraphTabCount() - 1));
    ViewState.GraphTitle = GraphTypeTitle(ViewState.GraphType);
    ResetAndDraw();
}

void TGraphForm::cbMOAClick() {
    SetShownAsAngle(ViewState.GraphType, cbMOA->isChecked());
    DrawGraph();
}

void TGraphForm::RngSpeedBtnClick() {
    for (int i = 0; i < 4; ++i)
        RangeItems[static_cast<std::size_t>(i)]->setChecked(i == ViewState.GraphRange);
    const QPoint at = RngSpeedBtn->mapToGlobal(QPoint(0, 0));
    RngPopupMenu->popup(at);
}

void TGraphForm::SetGraphRange(int range) {
    ViewState.GraphRange = std::clamp(range, 0, 3);
    ResetAndDraw();
}

void TGraphForm::ShowRangeIndicator() {
    static constexpr bool shown[4][4] = {
        {true, true, true, true}, {true, true, false, false}, {false, true, true, false}, {false, false, true, true}};
    const int range = std::clamp(ViewState.GraphRange, 0, 3);
    for (int i = 1; i <= 4; ++i)
        lblRngIndc[static_cast<std::size_t>(i)]->setVisible(shown[range][i - 1]);
}

void TGraphForm::ResetAndDraw() {
    ResetCrosshair();
    DrawGraph();
}

void TGraphForm::pnlGraphBodyResize() {
    const QSize size = Image1->size();
    if (size.width() > 0 && size.height() > 0 && size != Image1->Picture().size()) {
        Image1->Picture() = QImage(size, QImage::Format_RGB32);
        Image1->Picture().fill(Qt::white);
    }
    if (!ViewState.GraphOpen || printing_) return;
    StoreNormalBounds(Window(), ViewSettings.GraphPlacement, true);
    DrawGraph();
}

void TGraphForm::ControlsBtnClick() {
    TGraphCtlForm dialog(ViewHost(), ViewHost().DialogOwner());
    dialog.setFixedSize(600, 305);
    const QRect main = ViewHost().FrameRect();
    dialog.move(main.left() + (main.width() - dialog.width()) / 2, main.top() + 60);
    SetShowHint(&dialog, DesktopSettings.ShowHints);
    dialog.LoadControls();
    ShowModal(dialog);
    ResetAndDraw(); // applied or cancelled, the graph is drawn again
}

void TGraphForm::PrintBtnClick() {
    Image1->setEnabled(false);
    if (CheckLastPrintJob()) {
        bool chosen = false;
        {
            TGraphPntForm dialog(*this, ViewHost().DialogOwner());
            dialog.setFixedSize(400, 350);
            const QRect main = ViewHost().FrameRect();
            dialog.move(main.left() + (main.width() - dialog.width()) / 2, main.top() + 60);
            SetShowHint(&dialog, DesktopSettings.ShowHints);
            dialog.InitDialog();
            printing_ = true;
            chosen = ShowModal(dialog) == QDialog::Accepted;
        }
        printing_ = false;
        // The job goes where every print job goes: the output options, the preview, the
        // printer or a PDF file.
        if (chosen) ViewHost().RunPrintJob(pjGraph, GraphPrintTitle);
    }
    Image1->setEnabled(true);
}

void TGraphForm::PrintPage(TBaseReport& report) {
    QPainter* painter = report.DevicePainter();
    if (!painter || !painter->device()) return;
    QPaintDevice& device = *painter->device();
    TGraphPrintPage page{.Painter = painter};
    const int pageWidth = static_cast<int>(std::lround(report.PageWidth() * device.logicalDpiX()));
    if (!FitGraphScale(PrintLayout, device, pageWidth, page.ScaleX, page.ScaleY)) return;
    struct TEnd {
        TGraphForm& view;
        ~TEnd() {
            view.printing_ = false;
            view.printPage_ = nullptr;
        }
    } end{*this};
    printing_ = true;
    painter->save();
    printPage_ = &page;
    DrawGraph();
    printPage_ = nullptr;
    painter->restore();
}

void TGraphForm::sbtnFileClick() {
    const QString path = AskBitmapFileName(ViewHost().DialogOwner(), "Save Graph",
                                           FromAnsi(ViewState.GraphTitle.str()) + ".bmp");
    if (!path.isEmpty()) SaveBitmapFile(Image1->Picture(), path);
}

void TGraphForm::closeEvent(QCloseEvent* event) {
    if (!Closed()) {
        ViewState.GraphOpen = false;
        StoreNormalBounds(Window(), ViewSettings.GraphPlacement, true);
    }
    TViewForm::closeEvent(event);
}

TViewFactory GraphViewFactory() {
    return [](TViewHost& host) { return new TGraphForm(host); };
}
