#pragma once
// The main window's Scale and Options menus: the range scale and range unit, the unit
// system, the option toggles, the colour presets and dialogs, the sight-adjust units with
// the custom ones, the printing options and the custom drag folders; and their check
// marks and visibility, kept in step with the settings.
#include "core/SightUnits.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QWidget;
class TMainForm;

// The items of the Scale and Options menus, as the main window's menu tree made them.
struct TSettingsMenuItems {
    // ---- Scale ----
    QAction* ScaleFlag = nullptr;         // the menu's own item: its caption shows the scale
    std::array<QAction*, 13> Scales{};    // [1..12]: Scale50 .. Scale6000
    QAction* ScaleMeters = nullptr;
    QAction* ScaleYards = nullptr;
    // ---- Options ----
    QAction* Autorestoredesktop1 = nullptr;
    std::array<QAction*, 4> Colors{};     // Customcolor1, then the presets Desktopcolors1 .. N3Desktopcolors1
    QAction* Customdragfunctions1 = nullptr;
    QAction* ShowClassicViews1 = nullptr;
    QAction* Englishsystem1 = nullptr;
    QAction* Metricsystem1 = nullptr;
    QAction* Helpfulhints1 = nullptr;
    QAction* PrintingOptions1 = nullptr;
    std::array<QAction*, 11> CustClicks{}; // [1..10]: the custom sight-adjust units shown
    QAction* CustClickSpacer = nullptr;
    // The built-in sight-adjust units' items, in the order of the unit table.
    std::array<QAction*, BuiltInSightUnitCount> SightUnitItems{};
    QAction* CustomClicks1 = nullptr;
};

class TMainSettingsMenus {
public:
    explicit TMainSettingsMenus(TMainForm& form) : form_(form) {}

    // Keeps the items of both menus and gives them their commands.
    void ConnectItems(const TSettingsMenuItems& items);

    // ---- Check marks and visibility ----
    // The scale's caption and check marks; recalculates while a result view is open.
    void UpdateScaleMenu();
    void UpdateOptionsMenu();
    // The custom sight-adjust units the table shows, as the first items of their submenu.
    void BuildCustomUnitMenu();
    // Checks the custom unit in use; false when none of the items is it.
    bool CheckCustomUnitMenu();

    // ---- The Scale menu ----
    // One of the twelve range scales (1 = 50 .. 12 = 6000).
    void ScaleClick(int scale);
    void ScaleMetersClick();
    void ScaleYardsClick();

    // ---- The Options menu ----
    void Metricsystem1Click();
    void Englishsystem1Click();
    void Autorestoredesktop1Click();
    void Helpfulhints1Click();
    void ShowClassicViews1Click();
    void Customcolor1Click();     // "&Custom colors..."
    void PrintingOptions1Click(); // "&Printing options..."
    // One of the three desktop colour presets.
    void DesktopColorsClick(int scheme);
    // One of the built-in sight-adjust units, by its code.
    void SightUnitClick(std::uint8_t code);
    void CustClickClick(int item); // CustClick1Click .. CustClick10Click
    void CustomClicks1Click();     // "C&ustom Sight adjust units..."
    // Makes the selected sight-adjust unit current and has every open window relabel itself.
    void SightUnitChanged();
    // "C&ustom drag functions...": runs the folders dialog; when it was accepted, stores
    // and re-reads the folders, rebuilds the drag-table registry, gives every trace whose
    // table is gone the first registered one and then recalculates.
    void Customdragfunctions1Click();
    // The folders dialog (placed, filled and shown modally over the main window; true
    // when accepted); the item is enabled once it is installed.
    void SetCustomDragDialog(std::function<bool(QWidget& mainWindow, const std::string& programFolder)> run);

private:
    TMainForm& form_;
    TSettingsMenuItems items_;
    std::function<bool(QWidget&, const std::string&)> customDragDialog_;
};
