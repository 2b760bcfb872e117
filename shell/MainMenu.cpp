// The menu tree of the main window and the frame's right-click menu. Items whose
// command another part of the program provides stay disabled until it connects them.
#include "MainForm.h"
#include "MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(const char* caption) { return QString::fromLatin1(caption); }

} // namespace

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    int separator = 0;
    auto sep = [&separator](QMenu* menu) {
        const QByteArray name = "N" + QByteArray::number(++separator);
        return AddSeparator(menu, name.constData());
    };

    QMenu* traces = AddSubMenu(bar, "Traces1", Text("&Traces"), 88);
    OnClick(AddItem(traces, "Trace11", Text("Trace &1"), 3, true), [this] { Trace11Click(); });
    OnClick(AddItem(traces, "Trace21", Text("Trace &2"), 3, true), [this] { Trace21Click(); });
    OnClick(AddItem(traces, "Trace31", Text("Trace &3"), 3, true), [this] { Trace31Click(); });
    sep(traces);
    OnClick(AddItem(traces, "AllTraces1", Text("&All Traces"), 88), [this] { AllTraces1Click(); });
    sep(traces);
    QMenu* project = AddSubMenu(traces, "Project1", Text("&Project"), 148);
    AddItem(project, "Load1", Text("&Load..."), 148);
    AddItem(project, "Save1", Text("&Save"), 148);
    AddItem(project, "Saveas1", Text("Sa&ve as..."), 148);
    sep(project);
    AddItem(project, "Clear1", Text("&Clear"), 148);
    sep(traces);
    OnClick(AddItem(traces, "ExitProgram", Text("E&xit"), 126), [this] { ExitProgramClick(); });

    QMenu* view = AddSubMenu(bar, "View1", Text("&View"), 89);
    AddItem(view, "AmmoBulletData1", Text("&Ammo/Bullet  Data"), 80, true);
    AddItem(view, "ChartZeroAdj1", Text("&Chart Zero Adj."), 59, true);
    AddItem(view, "ExamineTraces1", Text("&Examine Traces"), 63, true);
    AddItem(view, "ExploreTraces1", Text("E&xplore Traces"), 132, true);
    AddItem(view, "GraphTraces3", Text("&Graph Traces"), 0, true);
    AddItem(view, "GraphTraces1", Text("Graph &Traces (classic)"), 64, true);
    AddItem(view, "ReportTraces1", Text("&Report  Traces"), 77, true);

    QMenu* scale = AddSubMenu(bar, "ScaleFlag", Text("&Scale:  2500 Meters"), 51);
    for (const char* range : {"50", "100", "250", "500", "1000", "1500", "2000", "2500", "3000", "4000", "5000", "6000"})
        AddItem(scale, (QByteArray("Scale") + range).constData(), Text(range), 0, true);
    sep(scale);
    AddItem(scale, "ScaleMeters", Text("Meters"), 0, true);
    AddItem(scale, "ScaleYards", Text("Yards"), 0, true);

    QMenu* options = AddSubMenu(bar, "Options1", Text("&Options"), 93);
    AddItem(options, "Autorestoredesktop1", Text("&Auto restore desktop"), 127, true);
    QMenu* colors = AddSubMenu(options, "Coloroptions1", Text("&Color options"), 97);
    AddItem(colors, "Customcolor1", Text("&Custom colors..."), 98, true);
    AddItem(colors, "Desktopcolors1", Text("&1 Desktop colors"), 99, true);
    AddItem(colors, "N2Desktopcolors1", Text("&2 Desktop colors"), 99, true);
    AddItem(colors, "N3Desktopcolors1", Text("&3 Desktop colors"), 99, true);
    AddItem(options, "Customdragfunctions1", Text("C&ustom drag functions..."), 146);
    AddItem(options, "ShowClassicViews1", Text("Enable classic &displays"), 0, true)
        ->setToolTip(Text("Adds classic displays to View menu"));
    QMenu* units = AddSubMenu(options, "EnglishMetricsystem1", Text("&English/Metric system"), 55);
    AddItem(units, "Englishsystem1", Text("&English system"), 0, true);
    AddItem(units, "Metricsystem1", Text("&Metric system"), 0, true);
    AddItem(options, "Helpfulhints1", Text("&Helpful program hints"), 100, true);
    AddItem(options, "PrintingOptions1", Text("&Printing options..."), 61);
    QMenu* sight = AddSubMenu(options, "Sightadjustunits1", Text("S&ight adjust units"), 101);
    for (int i = 1; i <= 10; ++i) {
        QAction* item = AddItem(sight, ("CustClick" + QByteArray::number(i)).constData(), QString(), 0, true);
        item->setVisible(false);
    }
    AddSeparator(sight, "CustClickSpacer")->setVisible(false);
    AddItem(sight, "CPHM1", Text("&CPHM (Centimeter Per Hundred Meters)"), 0, true);
    AddItem(sight, "IPHM1", Text("&IPHM (Inch Per Hundred Meters)"), 0, true);
    AddItem(sight, "IPHY1", Text("I&PHY (Inch Per Hundred Yards)"), 0, true);
    AddItem(sight, "MOA1", Text("&MOA (Minute Of Angle)"), 0, true);
    AddItem(sight, "MDot1", Text("M&Dot (6400 mills/circle used by Army)"), 0, true);
    AddItem(sight, "MRad1", Text("M&Rad (true Milliradian used by USMC)"), 0, true);
    sep(sight);
    AddItem(sight, "CustomClicks1", Text("C&ustom Sight adjust units..."), 139);

    QMenu* tools = AddSubMenu(bar, "Tools1", Text("Too&ls"), 94);
    OnClick(AddItem(tools, "Calculator1", Text("C&alculator"), 0), [this] { Calculator1Click(); });
    AddItem(tools, "ChangeTraceCategoy1", Text("&Change trace category..."), 95);
    AddItem(tools, "DeleteTracesInFile1", Text("&Delete traces in trace file... "), 44);
    AddItem(tools, "Dragfunctiontool1", Text("D&rag analyzer..."), 145, true);
    AddItem(tools, "importTraceData1", Text("&Import  trace data..."), 96);
    AddItem(tools, "Laserboresighttarget1", Text("&Laser boresight target..."), 147, true);
    AddItem(tools, "Printtracesintracefile1", Text("&Print traces in trace file..."), 128);
    AddItem(tools, "SetTraceFilesPathName1", Text("&Set trace file's path\\name..."), 58);

    QMenu* window = AddSubMenu(bar, "Window1", Text("&Window"), 90);
    for (const auto& [name, caption] : {std::pair{"AmmoBulletData2", "Ammo / Bullet Data"},
                                        {"ChartZeroAdj2", "&Chart Zero Adj."},
                                        {"ExamineTraces2", "&Examine Traces"},
                                        {"ExploreTraces2", "E&xplore Traces"},
                                        {"GraphTraces4", "&Graph Traces"},
                                        {"GraphTraces2", "Graph &Traces (classic)"},
                                        {"ReportTraces2", "&Report Traces"},
                                        {"Trace12", "Trace &1"},
                                        {"Trace22", "Trace &2"},
                                        {"Trace32", "Trace &3"}})
        AddItem(window, name, Text(caption), 0);
    sep(window);
    OnClick(AddItem(window, "DisplayDefaults1", Text("&Display Defaults"), 0), [this] { DisplayDefaults1Click(); });
    OnClick(AddItem(window, "FrameDefault1", Text("&Frame Default"), 0), [this] { FrameDefault1Click(); });

    QMenu* help = AddSubMenu(bar, "Help1", Text("&Help"), 91);
    OnClick(AddItem(help, "Contents1", Text("&Contents"), 1), [this] { Contents1Click(); });
    OnClick(AddItem(help, "Tutorial1", Text("&Tutorial"), 0), [this] { Tutorial1Click(); });
    AddItem(help, "WebHelp1", Text("Web &Help"), 0);
    AddItem(help, "WebUpdate1", Text("Web &Update"), 0);
    AddItem(help, "YouTubechannel1", Text("&YouTube channel"), 0);
    sep(help);
    OnClick(AddItem(help, "HelponHelp1", Text("Help &on Help"), 0), [this] { HelponHelp1Click(); });
    sep(help);
    OnClick(AddItem(help, "About1", Text("&About"), 92), [this] { About1Click(); });

    topMenus_ = {traces, view, scale, options, tools, window, help};

    PopupMenu1 = AddPopupMenu(this, "PopupMenu1");
    AddItem(PopupMenu1, "Updatedisplays1", Text("&Calc as needed"), 0);
    AddItem(PopupMenu1, "Recalculate1", Text("&Full re-calculate"), 0);
}

QAction* TMainForm::Item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
