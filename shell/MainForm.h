#pragma once
// The main window: the MDI frame of the program with its menus, the busy routines that
// every long operation uses, the commands that open and close trace windows and views,
// the desktop that is recorded at the end of a run and restored at the next start, and
// the help hook.
#include "TraceWindow.h"
#include "ViewForm.h"
#include "ViewTable.h"
#include "WindowBounds.h"
#include "platform/report/ReportSystem.h"
#include "tracefiles/MainInit.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class TFormCalculator;

// One view as the main window knows it. The menu item is the authority on whether the
// view is open; the instance is a guarded pointer, empty once the window is gone.
struct TViewSlot {
    QAction* ViewItem = nullptr;   // View or Tools item: checked while the view is open
    QAction* WindowTwin = nullptr; // Window item: enabled while the view is open
    TViewFactory Factory;
    TViewPrecheck Precheck;
    QPointer<TViewForm> Instance;
};

class TMainForm : public QMainWindow, public TStartupShell, public TViewHost, public TTraceWindowHost {
    Q_OBJECT

public:
    // Builds the window and its menus and runs the start-up (FormCreate) on the program
    // folder; tests pass a temporary one.
    explicit TMainForm(const std::string& programFolder = ExecutableFolder());
    // The destroy handler: writes the restart file.
    ~TMainForm() override;

    // ---- Start-up and the busy routines ----
    void FormCreate(const std::string& programFolder);
    void BeginBusy(const std::string& text) override;
    void EndBusy(double minSeconds) override;
    // Between BeginBusy and EndBusy.
    bool Busy() const { return busy_; }
    void FocusTmpPanel() override;
    void FocusTmpPanelAndWait();
    void EnableMenus(bool enabled);
    void RepaintFrame();
    // Moves a window back inside the desktop (or, for an MDI child, inside the frame).
    void KeepOnDesktop(QWidget* form);
    bool LastCalcOk = true;

    // ---- Menus that follow the settings ----
    void UpdateScaleMenu() override;
    void UpdateOptionsMenu() override;
    void BuildCustomUnitMenu() override;
    bool CheckCustomUnitMenu();

    // ---- The central recalculation ----
    void RecalcTraces() override;
    bool RecalcIfStale() override;
    void Updatedisplays1Click(); // "&Calc as needed"
    void Recalculate1Click();    // "&Full re-calculate"

    // ---- Scale, unit and option menus ----
    void Scale50Click() { ScaleClick(1); }
    void Scale100Click() { ScaleClick(2); }
    void Scale250Click() { ScaleClick(3); }
    void Scale500Click() { ScaleClick(4); }
    void Scale1000Click() { ScaleClick(5); }
    void Scale1500Click() { ScaleClick(6); }
    void Scale2000Click() { ScaleClick(7); }
    void Scale2500Click() { ScaleClick(8); }
    void Scale3000Click() { ScaleClick(9); }
    void Scale4000Click() { ScaleClick(10); }
    void Scale5000Click() { ScaleClick(11); }
    void Scale6000Click() { ScaleClick(12); }
    void ScaleMetersClick();
    void ScaleYardsClick();
    void Metricsystem1Click();
    void Englishsystem1Click();
    void Autorestoredesktop1Click();
    void Helpfulhints1Click();
    void ShowClassicViews1Click();
    void Customcolor1Click();     // "&Custom colors..."
    void PrintingOptions1Click(); // "&Printing options..."
    // "C&ustom drag functions...": runs the folders dialog; when it was accepted, stores
    // and re-reads the folders, rebuilds the drag-table registry, gives every trace whose
    // table is gone the first registered one and then recalculates.
    void Customdragfunctions1Click();
    // The folders dialog (placed, filled and shown modally over the main window; true
    // when accepted); the item is enabled once it is installed.
    void SetCustomDragDialog(std::function<bool(QWidget& mainWindow, const std::string& programFolder)> run);
    void Desktopcolors1Click() { DesktopColorsClick(1); }
    void N2Desktopcolors1Click() { DesktopColorsClick(2); }
    void N3Desktopcolors1Click() { DesktopColorsClick(3); }
    void MOA1Click() { SightUnitClick(0); }
    void MRad1Click() { SightUnitClick(5); }
    void MDot1Click() { SightUnitClick(10); }
    void IPHY1Click() { SightUnitClick(15); }
    void IPHM1Click() { SightUnitClick(48); }
    void CPHM1Click() { SightUnitClick(35); }
    void CustClickClick(int item); // CustClick1Click .. CustClick10Click
    void CustomClicks1Click();     // "C&ustom Sight adjust units..."
    // Makes the selected sight-adjust unit current and has every open window relabel itself.
    void SightUnitChanged();
    void SetTraceFilesPathName1Click();
    void ChangeTraceCategoy1Click();
    void importTraceData1Click();
    void DeleteTracesInFile1Click();
    void Printtracesintracefile1Click();
    // The printing layer's printer of the records marked in the catalog; "&Print traces in
    // trace file..." is enabled once it is installed.
    void SetTraceFilePrinter(std::function<void()> print);

    // ---- Trace windows ----
    void RegisterTraceWindow(TTraceWindowFactory factory) override;
    void OpenTraceWindow(int t);
    void PlaceTraceWindow(int t);
    void TraceWindowClosed(int t);
    bool AnyTraceOpen();
    void Trace11Click() { TraceItemClick(1); }
    void Trace21Click() { TraceItemClick(2); }
    void Trace31Click() { TraceItemClick(3); }
    void AllTraces1Click();

    // ---- Views ----
    // Makes a view available: its View or Tools item is enabled from now on.
    void RegisterView(TViewId id, TViewFactory factory, TViewPrecheck precheck = {});
    // The view's window while it is open (its menu item checked), else nullptr.
    TViewForm* View(TViewId id) const;
    bool ViewIsOpen(TViewId id) const;
    QAction* ViewItem(TViewId id) const;
    QAction* WindowItem(TViewId id) const; // nullptr for the two Tools views
    bool AnyViewOpen() const;
    // The View or Tools command of a view: opens it, or closes it when it is open.
    void ViewCommand(TViewId id);
    void AmmoBulletData1Click() { ViewCommand(TViewId::AmmoData); }
    void ChartZeroAdj1Click() { ViewCommand(TViewId::ChartZeroAdj); }
    void ExamineTraces1Click() { ViewCommand(TViewId::Examine); }
    void ExploreTraces1Click() { ViewCommand(TViewId::Explore); }
    void GraphTraces3Click() { ViewCommand(TViewId::GraphPlus); }
    void GraphTraces1Click() { ViewCommand(TViewId::ClassicGraph); }
    void ReportTraces1Click() { ViewCommand(TViewId::Report); }
    void Dragfunctiontool1Click() { ViewCommand(TViewId::DragTool); }
    void Laserboresighttarget1Click() { ViewCommand(TViewId::Boresight); }
    // Called by a view's close handler.
    void ViewClosed(TViewForm& view) override;
    // What else the views ask of their host.
    QMenu* SharedPopupMenu() const override { return PopupMenu1; }
    QRect FrameRect() const override { return FrameRectOf(this); }
    QWidget* DialogOwner() override { return this; }
    void ShowHelp(THelpContext context) override;

    // ---- Desktop, closing and window defaults ----
    void RestoreDesktop();
    // Records the placement and state of the main window, the views and the trace
    // windows in the settings; at the end of the run (closing) the drag analyzer and
    // boresight views close and the exploration view lets go of its plots.
    void RecordDesktop(bool closing);
    void FormClose();
    void FormDestroy();
    void ExitProgramClick() { close(); }
    void DisplayDefaults1Click();
    void FrameDefault1Click();
    void Calculator1Click();
    // The MDI child holding a window's contents, created on first use with its title-bar
    // buttons (set before it is first shown: a title bar changed later keeps showing the
    // old buttons until something else redraws it).
    QMdiSubWindow* AddMdiChild(QWidget* contents, TTitleButtons buttons = TTitleButtons::MinimizeMaximize);
    QMdiArea* MdiArea() const override { return mdiArea_; }

    // ---- Project files ----
    void Project1Click(); // the Project submenu opens
    void Load1Click();
    void Save1Click();
    void Saveas1Click();
    void Clear1Click();
    // Records the desktop and writes the project file; false with the message on failure.
    bool SaveProject(const std::string& path, std::string& message);
    // Closes every view and trace window.
    void CloseAllWindows();
    // The main window became active: the classic graph takes its crosshair back.
    void FormActivate();
    // The frame's popup menu is about to open.
    void PopupMenu1Popup();

    // ---- Help and the about box ----
    bool GetOnHelp(std::uint16_t command, int data, bool& callHelp);
    void Contents1Click();
    void Tutorial1Click();
    void HelponHelp1Click();
    // The three pages on the internet, each opened only with a connection.
    void WebUpdate1Click();
    void WebHelp1Click();
    void YouTubechannel1Click();
    // True when the computer reports a working internet connection (the probe, where one
    // is needed, goes to the host of the page about to be opened).
    bool InternetConnected(const std::string& probeHost);
    void About1Click();
    void ShowAboutBox(int mode);

    // ---- Printing ----
    // The one report system of the program and its PDF renderer.
    TReportSystem ReportSystemMain;
    TRenderPDF RvRenderPDFMain;
    // Prepares a report system and its renderer for one job with that title.
    void SetupReportSystem(TReportSystem& system, TRenderPDF& pdf, const std::string& title);
    // The report system's events: the print area before a job prints, and a page of a
    // view's job of that kind (a TPrintJobKind), which the view's page routine prints.
    void ReportSystemMainBeforePrint(TBaseReport& report);
    void ReportSystemMainNewPage(TBaseReport& report, int kind);
    // Prints the marked records of the trace database, one per page.
    void PrintTraceFilePages();
    void PrinterSetup() override;
    void RunPrintJob(int kind, const std::string& title) override;
    void RunPortraitPrintJob(int kind, const std::string& title) override;
    void PrintTracePage(TBaseReport& report, int slot, const TPrintArea& area,
                        const TTraceBlockParts& parts) override;

    // ---- Exports ----
    // The save-type menu of the table views' File buttons.
    QMenu* PopupMenuSaveToFileType = nullptr;
    // The view (a TSaveFileSource) the save-type menu was last popped up for.
    int SaveFileSource = 0;
    void PopupSaveMenu(int source, const QPoint& at) override;
    void SavetoExcelfile1Click();
    void Savetotextfile1Click();
    std::string AskExcelFileName(const std::string& defaultName) override;
    void WriteTraceSheetHeader(TXlsWorkbook& book, int sheetIndex, int slot) override;

    // An item of the frame's own menus by its name ("Trace11", "ScaleFlag").
    QAction* Item(const char* name) const;
    // The frame's right-click menu.
    QMenu* PopupMenu1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void InitReportSystem();
    void InitExportMenu();
    void InitViewSlots();
    void InitTraceItems();
    void InitSettingItems();
    void ScaleClick(int scale);
    void DesktopColorsClick(int scheme);
    void SightUnitClick(std::uint8_t code);
    // The exploration view is open and the active window.
    bool ExploreIsActive() const;
    void SetFrameColor();
    // The folder the project dialogs open on, and the file they propose.
    std::string ProjectDialogFolder() const;
    // The project file chosen in the open dialog, or empty.
    std::string AskProjectToLoad();
    void SaveProjectAs(const std::string& path);
    void PlaceMainWindow();
    // Takes the window out of the maximized or minimized state and waits for its normal frame.
    void MakeNormal();
    void TraceItemClick(int t);
    TViewSlot& Slot(TViewId id);
    const TViewSlot& Slot(TViewId id) const;
    void OpenView(TViewId id);
    void RecordClosedViewPlacement(TViewForm* view);
    void PlaceViewAtDefault(TViewId id);
    // The open view whose writers serve the export the save-type menu was popped up for.
    TViewForm* SaveSourceView() const;
    std::string BusyCaption() const;
    // Runs the report system with the events of a job of that kind.
    void ExecutePrintJob(int kind);

    QMdiArea* mdiArea_ = nullptr;
    QWidget* TmpPanel = nullptr;
    std::array<QMenu*, 7> topMenus_{};
    std::array<TViewSlot, ViewCount> slots_{};
    TTraceWindowFactory traceWindowFactory_;
    std::function<bool(QWidget&, const std::string&)> customDragDialog_;
    QPointer<TFormCalculator> FormCalculator;
    bool busy_ = false;
    std::uint32_t busyStartTick_ = 0; // the busy period's start, ms of the tick counter
};

// The main window of the run.
extern TMainForm* MainForm;

// The MDI child that holds a window's contents, or nullptr.
QMdiSubWindow* MdiChildOf(const QWidget* contents);
// Closes the MDI child holding the contents (or the contents themselves outside one);
// closing only the contents would leave an empty MDI child behind.
void CloseWindowOf(QWidget* contents);
// The popup becomes the widget's context menu. The popup knows, while it opens, the
// widget it opened for (its PopupTargetProperty), so that it can fit its items to it.
void SetContextPopup(QWidget* widget, QMenu* popup);
inline constexpr const char* PopupTargetProperty = "popupTarget";
