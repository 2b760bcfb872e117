// The library's disclaimer dialog and the library view's precheck that shows it.
#include "DisclaimForm.h"

#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "platform/DialogFlags.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/ShowModal.h"
#include "views/DrawCanvas.h"

#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr THelpContext HelpContextMfgList = 81_help;
constexpr int ClientWidth = 535, ClientHeight = 360;

// The lines of an 8-bit text file, ended by CR LF, LF or CR; false when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, n);
    if (std::ferror(file.get())) return false;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) lines.push_back(line);
    return true;
}

} // namespace

void ShowDisclaimerMsg(TCanvas& canvas, const std::string& programFolder) {
    std::vector<std::string> lines;
    if (!ReadTextLines(programFolder + ABMsgFileName, lines)) {
        ShowMessage("Exception in File_io ShowDisclaimerMsg()", TMsgDlgType::mtError);
        return;
    }
    canvas.SetFontColor(0);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.TextOut(5, 5 + 18 * static_cast<int>(i), lines[i]);
}

TDisclaimForm::TDisclaimForm(QWidget* parent) : QDialog(parent) {
    setObjectName("DisclaimForm");
    setWindowTitle("Ammo/Bullet Data Disclaimer");
    setWindowFlags(NoBorderIconsDialog | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ArialFont(13));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);

    const auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(left, 322, 81, 27);
        return b;
    };
    OKBtn = button("OKBtn", "OK", 142);
    CancelBtn = button("CancelBtn", "Cancel", 227);
    HelpBtn = button("HelpBtn", "Mfg. List", 312);
    OKBtn->setDefault(true);
    SetHelpContext(HelpBtn, HelpContextMfgList);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    // Escape is Cancel as well: both leave the disclaimer pending.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ApplicationHelpContext(HelpContextMfgList); });
}

void TDisclaimForm::ShowText(const std::string& programFolder) {
    text_ = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    text_.fill(Qt::white);
    QPainter painter(&text_);
    TCanvas canvas(&painter);
    canvas.SetFont(font());
    ShowDisclaimerMsg(canvas, programFolder);
    painter.end();
    update();
}

void TDisclaimForm::PlaceOver(const QRect& mainWindow) {
    move(std::max(20, mainWindow.left() + (mainWindow.width() - width()) / 2),
         std::max(30, mainWindow.top() + (mainWindow.height() - height()) / 2));
}

void TDisclaimForm::OKBtnClick() {
    ViewState.DisclaimerPending = false;
    accept();
}

void TDisclaimForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (text_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, text_);
}

bool RunDisclaimer(TViewHost& host) {
    TDisclaimForm form(host.DialogOwner());
    form.PlaceOver(host.FrameRect());
    form.ShowText(host.ProgramFolder());
    return ShowModal(form) == QDialog::Accepted;
}

TViewPrecheckResult AmmoDataPrecheck(TViewHost& host) {
    const TLibraryFilesCheck check = CheckAmmoBulletFiles();
    if (check.Status == TLibraryFilesStatus::Damaged) {
        // The view stays closed; the box names the file instead of the view showing garbage.
        ShowMessage("The library file " + check.DamagedFile +
                        " is damaged; the Ammo/Bullet Data view cannot open.",
                    TMsgDlgType::mtError);
        return TViewPrecheckResult::Declined;
    }
    if (check.Status == TLibraryFilesStatus::Missing) return TViewPrecheckResult::MissingFiles;
    if (ViewState.DisclaimerPending && !RunDisclaimer(host)) return TViewPrecheckResult::Declined;
    return TViewPrecheckResult::Open;
}
