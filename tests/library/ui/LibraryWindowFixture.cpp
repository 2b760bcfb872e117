// The main window over the fixture library with the real library view.
#include "LibraryWindowFixture.h"

#include "library/ui/DisclaimForm.h"
#include "library/ui/SearchGrid.h"
#include "support/LibraryViewControls.h"
#include "platform/ShowModal.h"
#include "platform/report/ReportSystem.h"
#include "support/ScriptedSession.h"
#include "views/Graphic.h"

#include <QPushButton>

void LibraryWindowTest::SetUp() {
    StartScriptedSession(folder);
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
    form = std::make_unique<TMainForm>(folder.folder());
    form->RegisterView(TViewId::AmmoData, AmmoDataViewFactory(), AmmoDataPrecheck);
    WriteLibrary();
    Shown();
}

void LibraryWindowTest::TearDown() {
    form.reset();
    SetModalHandler({});
    TReportSystem::SetDestinationChooser({});
}

TAB_DataForm* LibraryWindowTest::View() const {
    return qobject_cast<TAB_DataForm*>(form->View(TViewId::AmmoData));
}

TAB_DataForm* LibraryWindowTest::OpenShowing(int mode, int record) {
    form->AmmoBulletData1Click();
    TAB_DataForm* view = View();
    if (!view) return nullptr;
    (mode == 1 ? ViewButton(view, "AmmoDataBtn") : ViewButton(view, "BulletDataBtn"))->click();
    ViewButton(view, "SearchDisplayBtn")->click();
    const QAbstractItemModel* rows = ResultGrid(view)->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 3).data().toInt() == record) ResultGrid(view)->selectRow(row);
    return (mode == 1 ? AbDataState.SelectedAmmoRecord : AbDataState.SelectedBulletRecord) == record
               ? view
               : nullptr;
}

std::vector<std::string> LibraryWindowTest::Shown() {
    auto& m = TMessageService::Instance();
    std::vector<std::string> shown = m.shownTexts;
    m.shownTexts.clear();
    return shown;
}
