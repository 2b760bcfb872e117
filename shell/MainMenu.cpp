// The menu tree of the main window and the frame's right-click menu, which fits its items
// to the window it opens over. Items whose command another part of the program (or of the
// main window) provides stay disabled until it connects them.
#include "MainForm.h"
#include "MenuItems.h"

#include "core/SightUnits.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>

namespace {

QString Text(const char* caption) { return QString::fromLatin1(caption); }

} // namespace

TMainForm::TPartItems TMainForm::BuildMenus() {
    TPartItems parts;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    int separator = 0;
    auto sep = [&separator](QMenu* menu) {
        const QByteArray name = "N" + QByteArray::number(++separator);
        return AddSeparator(menu, name.constData());
    };

    QMenu* traces = AddSubMenu(bar, "Traces1", Text("&Traces"), 88_help);
    TTraceMenuItems& traceItems = parts.Traces;
    traceItems.Item[1] = AddItem(traces, "Trace11", Text("Trace &1"), 3_help, true);
    traceItems.Item[2] = AddItem(traces, "Trace21", Text("Trace &2"), 3_help, true);
    traceItems.Item[3] = AddItem(traces, "Trace31", Text("Trace &3"), 3_help, true);
    OnClick(traceItems.Item[1], [this] { Trace11Click(); });
    OnClick(traceItems.Item[2], [this] { Trace21Click(); });
    OnClick(traceItems.Item[3], [this] { Trace31Click(); });
    sep(traces);
    OnClick(AddItem(traces, "AllTraces1", Text("&All Traces"), 88_help), [this] { AllTraces1Click(); });
    sep(traces);
    QMenu* project = AddSubMenu(traces, "Project1", Text("&Project"), 148_help);
    TProjectMenuItems& projectItems = parts.Project;
    projectItems.Project1 = project;
    projectItems.Load1 = AddItem(project, "Load1", Text("&Load..."), 148_help);
    projectItems.Save1 = AddItem(project, "Save1", Text("&Save"), 148_help);
    projectItems.Saveas1 = AddItem(project, "Saveas1", Text("Sa&ve as..."), 148_help);
    sep(project);
    projectItems.Clear1 = AddItem(project, "Clear1", Text("&Clear"), 148_help);
    sep(traces);
    OnClick(AddItem(traces, "ExitProgram", Text("E&xit"), 126_help), [this] { ExitProgramClick(); });

    QMenu* view = AddSubMenu(bar, "View1", Text("&View"), 89_help);
    TViewMenuItems& views = parts.Views;
    views.AmmoBulletData1 = AddItem(view, "AmmoBulletData1", Text("&Ammo/Bullet  Data"), 80_help, true);
    views.ChartZeroAdj1 = AddItem(view, "ChartZeroAdj1", Text("&Chart Zero Adj."), 59_help, true);
    views.ExamineTraces1 = AddItem(view, "ExamineTraces1", Text("&Examine Traces"), 63_help, true);
    views.ExploreTraces1 = AddItem(view, "ExploreTraces1", Text("E&xplore Traces"), 132_help, true);
    views.GraphTraces3 = AddItem(view, "GraphTraces3", Text("&Graph Traces"), {}, true);
    views.GraphTraces1 = AddItem(view, "GraphTraces1", Text("Graph &Traces (classic)"), 64_help, true);
    views.ReportTraces1 = AddItem(view, "ReportTraces1", Text("&Report  Traces"), 77_help, true);

    TSettingsMenuItems& settings = parts.Settings;
    QMenu* scale = AddSubMenu(bar, "ScaleFlag", Text("&Scale:  2500 Meters"), 51_help);
    settings.ScaleFlag = scale->menuAction();
    std::size_t range = 0;
    for (const char* scaleText :
         {"50", "100", "250", "500", "1000", "1500", "2000", "2500", "3000", "4000", "5000", "6000"})
        settings.Scales[++range] =
            AddItem(scale, (QByteArray("Scale") + scaleText).constData(), Text(scaleText), {}, true);
    sep(scale);
    settings.ScaleMeters = AddItem(scale, "ScaleMeters", Text("Meters"), {}, true);
    settings.ScaleYards = AddItem(scale, "ScaleYards", Text("Yards"), {}, true);

    QMenu* options = AddSubMenu(bar, "Options1", Text("&Options"), 93_help);
    settings.Autorestoredesktop1 = AddItem(options, "Autorestoredesktop1", Text("&Auto restore desktop"), 127_help, true);
    QMenu* colors = AddSubMenu(options, "Coloroptions1", Text("&Color options"), 97_help);
    settings.Colors = {AddItem(colors, "Customcolor1", Text("&Custom colors..."), 98_help, true),
                       AddItem(colors, "Desktopcolors1", Text("&1 Desktop colors"), 99_help, true),
                       AddItem(colors, "N2Desktopcolors1", Text("&2 Desktop colors"), 99_help, true),
                       AddItem(colors, "N3Desktopcolors1", Text("&3 Desktop colors"), 99_help, true)};
    settings.Customdragfunctions1 =
        AddItem(options, "Customdragfunctions1", Text("C&ustom drag functions..."), 146_help);
    settings.ShowClassicViews1 = AddItem(options, "ShowClassicViews1", Text("Enable classic &displays"), {}, true);
    settings.ShowClassicViews1->setToolTip(Text("Adds classic displays to View menu"));
    QMenu* units = AddSubMenu(options, "EnglishMetricsystem1", Text("&English/Metric system"), 55_help);
    settings.Englishsystem1 = AddItem(units, "Englishsystem1", Text("&English system"), {}, true);
    settings.Metricsystem1 = AddItem(units, "Metricsystem1", Text("&Metric system"), {}, true);
    settings.Helpfulhints1 = AddItem(options, "Helpfulhints1", Text("&Helpful program hints"), 100_help, true);
    settings.PrintingOptions1 = AddItem(options, "PrintingOptions1", Text("&Printing options..."), 61_help);
    QMenu* sight = AddSubMenu(options, "Sightadjustunits1", Text("S&ight adjust units"), 101_help);
    for (std::size_t i = 1; i <= 10; ++i) {
        QAction* item = AddItem(sight, ("CustClick" + QByteArray::number(static_cast<int>(i))).constData(),
                                QString(), {}, true);
        item->setVisible(false);
        settings.CustClicks[i] = item;
    }
    settings.CustClickSpacer = AddSeparator(sight, "CustClickSpacer");
    settings.CustClickSpacer->setVisible(false);
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        settings.SightUnitItems[u] = AddItem(sight, SightUnits[u].MenuItem, Text(SightUnits[u].MenuCaption), {}, true);
    sep(sight);
    settings.CustomClicks1 = AddItem(sight, "CustomClicks1", Text("C&ustom Sight adjust units..."), 139_help);

    TTraceFileMenuItems& traceFile = parts.TraceFile;
    QMenu* tools = AddSubMenu(bar, "Tools1", Text("Too&ls"), 94_help);
    OnClick(AddItem(tools, "Calculator1", Text("C&alculator"), {}), [this] { Calculator1Click(); });
    traceFile.ChangeTraceCategoy1 = AddItem(tools, "ChangeTraceCategoy1", Text("&Change trace category..."), 95_help);
    traceFile.DeleteTracesInFile1 =
        AddItem(tools, "DeleteTracesInFile1", Text("&Delete traces in trace file... "), 44_help);
    views.Dragfunctiontool1 = AddItem(tools, "Dragfunctiontool1", Text("D&rag analyzer..."), 145_help, true);
    traceFile.importTraceData1 = AddItem(tools, "importTraceData1", Text("&Import  trace data..."), 96_help);
    views.Laserboresighttarget1 =
        AddItem(tools, "Laserboresighttarget1", Text("&Laser boresight target..."), 147_help, true);
    traceFile.Printtracesintracefile1 =
        AddItem(tools, "Printtracesintracefile1", Text("&Print traces in trace file..."), 128_help);
    traceFile.SetTraceFilesPathName1 =
        AddItem(tools, "SetTraceFilesPathName1", Text("&Set trace file's path\\name..."), 58_help);

    QMenu* window = AddSubMenu(bar, "Window1", Text("&Window"), 90_help);
    views.AmmoBulletData2 = AddItem(window, "AmmoBulletData2", Text("Ammo / Bullet Data"), {});
    views.ChartZeroAdj2 = AddItem(window, "ChartZeroAdj2", Text("&Chart Zero Adj."), {});
    views.ExamineTraces2 = AddItem(window, "ExamineTraces2", Text("&Examine Traces"), {});
    views.ExploreTraces2 = AddItem(window, "ExploreTraces2", Text("E&xplore Traces"), {});
    views.GraphTraces4 = AddItem(window, "GraphTraces4", Text("&Graph Traces"), {});
    views.GraphTraces2 = AddItem(window, "GraphTraces2", Text("Graph &Traces (classic)"), {});
    views.ReportTraces2 = AddItem(window, "ReportTraces2", Text("&Report Traces"), {});
    traceItems.Twin[1] = AddItem(window, "Trace12", Text("Trace &1"), {});
    traceItems.Twin[2] = AddItem(window, "Trace22", Text("Trace &2"), {});
    traceItems.Twin[3] = AddItem(window, "Trace32", Text("Trace &3"), {});
    sep(window);
    OnClick(AddItem(window, "DisplayDefaults1", Text("&Display Defaults"), {}),
            [this] { desktop_.DisplayDefaults1Click(); });
    OnClick(AddItem(window, "FrameDefault1", Text("&Frame Default"), {}),
            [this] { desktop_.FrameDefault1Click(); });

    QMenu* help = AddSubMenu(bar, "Help1", Text("&Help"), 91_help);
    OnClick(AddItem(help, "Contents1", Text("&Contents"), 1_help), [this] { Contents1Click(); });
    OnClick(AddItem(help, "Tutorial1", Text("&Tutorial"), {}), [this] { Tutorial1Click(); });
    OnClick(AddItem(help, "WebHelp1", Text("Web &Help"), {}), [this] { WebHelp1Click(); });
    OnClick(AddItem(help, "WebUpdate1", Text("Web &Update"), {}), [this] { WebUpdate1Click(); });
    OnClick(AddItem(help, "YouTubechannel1", Text("&YouTube channel"), {}), [this] { YouTubechannel1Click(); });
    sep(help);
    OnClick(AddItem(help, "HelponHelp1", Text("Help &on Help"), {}), [this] { HelponHelp1Click(); });
    sep(help);
    OnClick(AddItem(help, "About1", Text("&About"), 92_help), [this] { About1Click(); });

    topMenus_ = {traces, view, scale, options, tools, window, help};

    PopupMenu1 = AddPopupMenu(this, "PopupMenu1");
    parts.Recalc.Updatedisplays1 = AddItem(PopupMenu1, "Updatedisplays1", Text("&Calc as needed"), {});
    parts.Recalc.Recalculate1 = AddItem(PopupMenu1, "Recalculate1", Text("&Full re-calculate"), {});
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    return parts;
}

void TMainForm::PopupMenu1Popup() {
    // The items give way only inside the exploration view, which recalculates by its own
    // sliders. The active child is not the window clicked: a click on the frame, or on a
    // label of another window, leaves the exploration view active, and the menu would
    // open with nothing in it.
    const QWidget* target = qobject_cast<const QWidget*>(PopupMenu1->property(PopupTargetProperty).value<QObject*>());
    const TViewForm* explore = View(TViewId::Explore);
    const bool show = !(target && explore && explore->Window() && ExploreIsActive() &&
                        explore->Window()->isAncestorOf(target));
    recalc_.Items().Updatedisplays1->setVisible(show);
    recalc_.Items().Recalculate1->setVisible(show);
}

QAction* TMainForm::Item(const char* name) const {
    // Only the frame's own menus are searched: the menus of the trace windows and views in
    // the window area have items of the same names ("Save1", "Load1") with commands of
    // their own, which a search through every child would find first.
    const QString itemName = QString::fromLatin1(name);
    for (const QWidget* menus : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const QMenuBar*>(menus) && !qobject_cast<const QMenu*>(menus)) continue;
        if (auto* item = menus->findChild<QAction*>(itemName)) return item;
    }
    return nullptr;
}
