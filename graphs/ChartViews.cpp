// What the chart views share about their MDI window, written once for all of them.
#include "ChartViews.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Fonts.h"
#include "platform/ShowModal.h"
#include "platform/SpeedButtons.h"
#include "views/ColorTable.h"

#include <QAction>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// The help page of the trace colours.
constexpr THelpContext HelpContextTraceColors = 132_help;

} // namespace

void ConnectViewActivation(TViewForm& view, QSize minimumSize, std::function<void()> activate,
                           std::function<bool()> firstPending) {
    QMdiSubWindow* window = view.Window();
    if (!window || window->property("viewActivationWired").toBool()) return;
    window->setProperty("viewActivationWired", true);
    if (minimumSize.isValid()) window->setMinimumSize(minimumSize);
    QMdiArea* area = window->mdiArea();
    if (!area) return;
    QPointer<TViewForm> guarded(&view);
    QObject::connect(area, &QMdiArea::subWindowActivated, &view, [guarded, activate](QMdiSubWindow* active) {
        if (guarded && active && active == guarded->Window() && !guarded->Closed()) activate();
    });
    // Shown already active: the activation came before the connection.
    if (area->activeSubWindow() == window)
        QTimer::singleShot(0, &view, [guarded, activate, firstPending] {
            if (guarded && firstPending() && !guarded->Closed()) activate();
        });
}

void ConnectPrintButton(TViewForm& view, QToolButton* button, std::function<void()> print) {
    QObject::connect(button, &QToolButton::clicked, &view, [button, print = std::move(print)] {
        button->setEnabled(false);
        Host().ProcessMessages();
        print();
        button->setEnabled(true);
    });
}

bool RecalcStaleResults(TViewHost& host, bool viewOpen) { return viewOpen && host.RecalcIfStale(); }

QMenu* NewUpdatePopup(TViewForm& view) {
    auto* menu = new QMenu(&view);
    menu->setObjectName("PopupMenu1");
    QAction* update = menu->addAction("Update");
    update->setObjectName("Update1");
    QObject::connect(update, &QAction::triggered, &view, [&view] { view.ViewHost().UpdateTraces(); });
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, menu,
                     [&view, menu](const QPoint& at) { menu->popup(view.mapToGlobal(at)); });
    return menu;
}

QColor GraphColor(int colorIndex) { return ColorToQColor(ColorIndexToColor(colorIndex)); }

QColor GraphTraceColor(int t) {
    return GraphColor(ViewState.GraphTraceColors[static_cast<std::size_t>(t)]);
}

QColor ChartTraceColor(int t, bool useGraphColors, TColor own) {
    return useGraphColors ? GraphTraceColor(t) : ColorToQColor(own);
}

void SetChartTitleFonts(TChart& chart, int titlePoints, int axisTitlePoints) {
    chart.SetTitleFont(BoldArialPoints(titlePoints));
    for (TChartAxis axis : {TChartAxis::Bottom, TChartAxis::Left})
        chart.SetAxisTitleFont(axis, BoldArialPoints(axisTitlePoints));
}

TTraceColorMenu AddTraceColorMenu(QMenu* options, const char* useName, const char* useCaption) {
    TTraceColorMenu made;
    QMenu* colors = options->addMenu("&Trace colors");
    colors->setObjectName("Tracecolors1");
    SetHelpContext(colors->menuAction(), HelpContextTraceColors);
    made.UseGraphColors = colors->addAction(useCaption);
    made.UseGraphColors->setObjectName(useName);
    made.UseGraphColors->setCheckable(true);
    QMenu* own = colors->addMenu("Set trace colors...");
    own->setObjectName("Settracecolors1");
    for (int t = 1; t <= 3; ++t) {
        QAction* item = own->addAction(QString("Trace &%1 color").arg(t));
        item->setObjectName(QString("Trace%1color1").arg(t));
        made.Traces[static_cast<std::size_t>(t)] = item;
    }
    for (QAction* item : colors->actions() + own->actions()) SetHelpContext(item, HelpContextTraceColors);
    return made;
}

bool AskColor(QWidget* owner, QColor& colour) {
    QColorDialog ColorDialog1(colour, owner);
    ColorDialog1.setObjectName("ColorDialog1");
    ColorDialog1.setOption(QColorDialog::DontUseNativeDialog);
    if (ShowModal(ColorDialog1) != QDialog::Accepted) return false;
    colour = ColorDialog1.currentColor();
    return true;
}

TChartView::TChartView(TViewId id, TViewHost& host, QWidget* parent, QSize minimumSize)
    : TViewForm(id, host, parent), minimumSize_(minimumSize) {}

QHBoxLayout* TChartView::BuildToolStrip(QWidget* strip, bool hints, TPrintClick print) {
    // Without hints of their own the captions are the hints.
    sbnOptions = NewSpeedButton(strip, "sbnOptions", hints ? "Opens option menu" : "Options", "Options");
    sbnPrint = NewSpeedButton(strip, "sbnPrint", hints ? "Print selected graph" : "Print", "Print");
    sbnImageToFile = NewSpeedButton(strip, "sbnImageToFile", hints ? "Save graph image to file" : "File", "File");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    for (QToolButton* b : {sbnOptions, sbnPrint, sbnImageToFile}) row->addWidget(b);

    connect(sbnOptions, &QToolButton::clicked, this, [this] {
        OptionMenuOpening();
        // Under the button, wherever the window manager framed the windows.
        PopupMenuOptions->popup(sbnOptions->mapToGlobal(QPoint(0, sbnOptions->height())));
    });
    if (print == TPrintClick::Waits) ConnectPrintButton(*this, sbnPrint, [this] { StartPrint(); });
    else connect(sbnPrint, &QToolButton::clicked, this, [this] { StartPrint(); });
    connect(sbnImageToFile, &QToolButton::clicked, this, [this] { sbnImageToFileClick(); });
    return row;
}

QToolButton* TChartView::AddHelpButton(QHBoxLayout* row, const char* name, THelpContext context) {
    QToolButton* help = NewSpeedButton(row->parentWidget(), name, "Open help page", "Help");
    row->addWidget(help);
    connect(help, &QToolButton::clicked, this, [this, context] { ViewHost().ShowHelp(context); });
    return help;
}

QMenu* TChartView::NewOptionMenu() {
    PopupMenuOptions = new QMenu(this);
    PopupMenuOptions->setObjectName("PopupMenuOptions");
    return PopupMenuOptions;
}

void TChartView::showEvent(QShowEvent* event) {
    TViewForm::showEvent(event);
    ConnectViewActivation(
        *this, minimumSize_, [this] { FormActivate(); }, [this] { return FirstActivationPending(); });
}
