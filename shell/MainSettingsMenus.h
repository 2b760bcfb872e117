#pragma once
// The main window's Scale and Options menus: the range scale and range unit, the unit
// system, the option toggles, the colour presets and dialogs, the sight-adjust units with
// the custom ones, the printing options and the custom drag folders; and their check
// marks and visibility, kept in step with the settings.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class TMainForm;

class TMainSettingsMenus {
public:
    explicit TMainSettingsMenus(TMainForm& form) : form_(form) {}

    // Gives the items of both menus their commands.
    void ConnectItems();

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
    std::function<bool(QWidget&, const std::string&)> customDragDialog_;
};
