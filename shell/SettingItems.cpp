// The commands of the Project submenu, the Scale and Options menus, the trace-file items
// of the Tools menu and the frame's popup menu. Items whose dialogs are not part of the program yet
// keep no command and stay disabled.
#include "MainForm.h"
#include "MenuItems.h"

#include <QAction>
#include <QMenu>

void TMainForm::InitSettingItems() {
    const std::pair<const char*, void (TMainForm::*)()> Commands[] = {
        {"Load1", &TMainForm::Load1Click},
        {"Save1", &TMainForm::Save1Click},
        {"Saveas1", &TMainForm::Saveas1Click},
        {"Clear1", &TMainForm::Clear1Click},
        {"Scale50", &TMainForm::Scale50Click},
        {"Scale100", &TMainForm::Scale100Click},
        {"Scale250", &TMainForm::Scale250Click},
        {"Scale500", &TMainForm::Scale500Click},
        {"Scale1000", &TMainForm::Scale1000Click},
        {"Scale1500", &TMainForm::Scale1500Click},
        {"Scale2000", &TMainForm::Scale2000Click},
        {"Scale2500", &TMainForm::Scale2500Click},
        {"Scale3000", &TMainForm::Scale3000Click},
        {"Scale4000", &TMainForm::Scale4000Click},
        {"Scale5000", &TMainForm::Scale5000Click},
        {"Scale6000", &TMainForm::Scale6000Click},
        {"ScaleMeters", &TMainForm::ScaleMetersClick},
        {"ScaleYards", &TMainForm::ScaleYardsClick},
        {"Metricsystem1", &TMainForm::Metricsystem1Click},
        {"Customcolor1", &TMainForm::Customcolor1Click},
        {"PrintingOptions1", &TMainForm::PrintingOptions1Click},
        {"Englishsystem1", &TMainForm::Englishsystem1Click},
        {"Autorestoredesktop1", &TMainForm::Autorestoredesktop1Click},
        {"Helpfulhints1", &TMainForm::Helpfulhints1Click},
        {"ShowClassicViews1", &TMainForm::ShowClassicViews1Click},
        {"Desktopcolors1", &TMainForm::Desktopcolors1Click},
        {"N2Desktopcolors1", &TMainForm::N2Desktopcolors1Click},
        {"N3Desktopcolors1", &TMainForm::N3Desktopcolors1Click},
        {"MOA1", &TMainForm::MOA1Click},
        {"MRad1", &TMainForm::MRad1Click},
        {"MDot1", &TMainForm::MDot1Click},
        {"IPHY1", &TMainForm::IPHY1Click},
        {"IPHM1", &TMainForm::IPHM1Click},
        {"CPHM1", &TMainForm::CPHM1Click},
        {"CustomClicks1", &TMainForm::CustomClicks1Click},
        {"SetTraceFilesPathName1", &TMainForm::SetTraceFilesPathName1Click},
        {"ChangeTraceCategoy1", &TMainForm::ChangeTraceCategoy1Click},
        {"importTraceData1", &TMainForm::importTraceData1Click},
        {"DeleteTracesInFile1", &TMainForm::DeleteTracesInFile1Click},
        {"Printtracesintracefile1", &TMainForm::Printtracesintracefile1Click},
        {"Updatedisplays1", &TMainForm::Updatedisplays1Click},
        {"Recalculate1", &TMainForm::Recalculate1Click},
    };
    for (const auto& [name, command] : Commands) OnClick(Item(name), [this, command = command] { (this->*command)(); });
    for (int k = 1; k <= 10; ++k)
        OnClick(Item(("CustClick" + std::to_string(k)).c_str()), [this, k] { CustClickClick(k); });
    connect(findChild<QMenu*>(QStringLiteral("Project1Menu")), &QMenu::aboutToShow, this, [this] { Project1Click(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    Project1Click();
}
