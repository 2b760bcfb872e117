// The library view's pick lists.
#include "ABListForm.h"

#include "AbDataState.h"
#include "core/GenRtn.h"
#include "core/ViewState.h"
#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "library/PickLists.h"
#include "platform/DialogFlags.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "shell/ViewForm.h"
#include "shell/WindowBounds.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

constexpr THelpContext HelpContextPickList = 80_help;
constexpr int CodeRole = Qt::UserRole;
constexpr int ItemHeight = 17;
constexpr int PlacedClientWidth = 215;
// The size limits of the window's inside: the list may be widened a little and made as
// tall as the user likes.
constexpr int MinClientWidth = 218, MaxClientWidth = 234;
constexpr int MinClientHeight = 236, MaxClientHeight = 966;

// Every row of the list is 17 pixels high, whatever the style would give it.
class TFixedItemHeight : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
};

QFrame* Panel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

struct TListEntry {
    QString Text;
    int Code;
};

} // namespace

TPickListFrame PickListFrameOf(const TViewForm& view) {
    TPickListFrame frame;
    TViewHost& host = view.ViewHost();
    frame.MainFrame = host.FrameRect();
    const QWidget* main = host.DialogOwner();
    frame.MainClient = main ? main->size() : frame.MainFrame.size();
    if (const QMdiSubWindow* child = view.Window()) {
        const TPlacement bounds = BoundsOf(child);
        frame.ViewPos = QPoint(bounds.Left, bounds.Top);
    }
    return frame;
}

TABListForm::TABListForm(QWidget* owner, const TPickListFrame& frame) : QDialog(owner), frame_(frame) {
    setObjectName("ABListForm");
    setWindowFlags(NoBorderIconsDialog);
    setFont(ArialFont(15));
    SetHelpContext(this, HelpContextPickList);
    setMinimumSize(MinClientWidth, MinClientHeight);
    setMaximumSize(MaxClientWidth, MaxClientHeight);
    resize(218, 260);

    pnlTop = Panel(this, "pnlTop");
    pnlTop->setFixedHeight(54);
    bbtnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", pnlTop);
    bbtnCancel->setObjectName("bbtnCancel");
    bbtnCancel->setGeometry(4, 4, 80, 25);
    bbtnCancel->setAutoDefault(false);
    bbtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", pnlTop);
    bbtnOK->setObjectName("bbtnOK");
    bbtnOK->setGeometry(132, 4, 80, 25);
    bbtnOK->setDefault(true);
    Label1 = new QLabel("Loading. . .", pnlTop);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(3, 3, 3, 3);
    topLayout->addStretch(1);
    topLayout->addWidget(Label1);

    pnlBody = Panel(this, "pnlBody");
    ListBox = new QListWidget(pnlBody);
    ListBox->setObjectName("ListBox");
    ListBox->setItemDelegate(new TFixedItemHeight(ListBox));
    ListBox->setUniformItemSizes(true);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* body = new QVBoxLayout(pnlBody);
    body->setContentsMargins(3, 3, 3, 3);
    body->addWidget(ListBox);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(pnlTop);
    form->addWidget(pnlBody, 1);

    connect(bbtnOK, &QPushButton::clicked, this, [this] { AcceptSelection(); });
    connect(bbtnCancel, &QPushButton::clicked, this, [this] { bbtnCancelClick(); });
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { AcceptSelection(); });

    PlaceOnMainWindow();
}

void TABListForm::PlaceOnMainWindow() {
    // Where the user left the last list, kept on the main window: not left of it, not
    // past its right edge, not above its top, not too far down.
    const QRect main = frame_.MainFrame;
    int left = main.left() + frame_.ViewPos.x() + ViewState.PickListPlacement[0];
    int top = main.top() + frame_.ViewPos.y() + ViewState.PickListPlacement[1];
    resize(PlacedClientWidth, height());
    const int clientWidth = width();
    if (left < main.left() + 10)
        left = main.left() + 10;
    else if (left > main.left() + main.width() - clientWidth)
        left = main.left() + frame_.MainClient.width() - clientWidth;
    // The lowest place is measured from the main window's top, as every other edge is.
    if (top < main.top() + 50)
        top = main.top() + 50;
    else if (top > main.top() + frame_.MainClient.height() - 200)
        top = main.top() + frame_.MainClient.height() - 200;
    move(left, top);
}

int TABListForm::ItemCode(int row, const QListWidget& list) {
    const QListWidgetItem* item = list.item(row);
    return item ? item->data(CodeRole).toInt() : 0;
}

void TABListForm::FillList(int kind, const std::string& text) {
    ListBox->hide();
    ListBox->setEnabled(true);
    ListBox->setSortingEnabled(false);
    ListBox->clear();
    std::vector<TListEntry> entries{{"*", 0}};
    const auto addNames = [&entries](const auto& names) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const std::string name = names[static_cast<std::size_t>(i)].str();
            if (!TrimText(name).empty()) entries.push_back({FromAnsi(name), i});
        }
    };
    int clientHeight = height();
    switch (kind) {
    case PickCalibre:
        setWindowTitle("Select Caliber");
        clientHeight = ViewState.PickListPlacement[2];
        IsCalibreList = true;
        // A record that cannot be read ends the list, so that no name is offered twice.
        if (OpenCalibreFile())
            for (int i = 1; i <= LibraryFiles.CalibreCount && ReadCalibreName(i); ++i)
                entries.push_back({FromAnsi(LibraryFiles.CurrentCalibre.Name.str()),
                                   LibraryFiles.CurrentCalibre.CalibreNo});
        CloseCalibreFile();
        break;
    case PickMaker:
        setWindowTitle("Select Manufacturer");
        clientHeight = 360;
        if (AbDataState.AbLibraryMode == 2)
            addNames(LibraryNames.BulletMakerNames);
        else
            addNames(LibraryNames.AmmoMakerNames);
        break;
    case PickBody:
        setWindowTitle("Select Bullet Body");
        clientHeight = 310;
        addNames(LibraryNames.BulletBodyNames);
        break;
    case PickTip:
        setWindowTitle("Select Bullet Tip");
        clientHeight = 245;
        addNames(LibraryNames.BulletTipNames);
        break;
    case PickShape:
        setWindowTitle("Select Bullet Shape");
        clientHeight = 245;
        addNames(LibraryNames.BulletShapeNames);
        break;
    default:
        break;
    }
    resize(width(), clientHeight);
    // Alphabetical without regard to case; names equal but for case keep the file's order.
    std::stable_sort(entries.begin(), entries.end(), [](const TListEntry& a, const TListEntry& b) {
        return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    for (const TListEntry& e : entries) {
        auto* item = new QListWidgetItem(e.Text);
        item->setData(CodeRole, e.Code);
        ListBox->addItem(item);
    }
    const QString wanted = FromAnsi(text);
    int selected = 0;
    for (int row = 0; row < ListBox->count(); ++row)
        if (QString::compare(ListBox->item(row)->text(), wanted, Qt::CaseInsensitive) == 0) {
            selected = row;
            break;
        }
    ListBox->setCurrentRow(selected);
    ListBox->show();
    Label1->setText("Select From List");
}

void TABListForm::AcceptSelection() {
    const QListWidgetItem* item = ListBox->currentItem();
    if (!item || !item->isSelected()) return;
    picked_ = {ToAnsi(item->text()), item->data(CodeRole).toInt()};
    accept();
}

void TABListForm::bbtnCancelClick() {
    reject();
}

void TABListForm::done(int result) {
    const QRect frame = FrameRectOf(this);
    ViewState.PickListPlacement[0] = frame.left() - frame_.MainFrame.left() - frame_.ViewPos.x();
    ViewState.PickListPlacement[1] = frame.top() - frame_.MainFrame.top() - frame_.ViewPos.y();
    if (IsCalibreList) ViewState.PickListPlacement[2] = height();
    QDialog::done(result);
}

void TABListForm::FormActivate() {
    if (FirstActivation) return;
    FirstActivation = true;
    ListBox->setFocus();
}

bool TABListForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

std::optional<TPickedItem> RunPickList(QWidget* owner, const TPickListFrame& frame, int kind,
                                       const std::string& text) {
    TABListForm list(owner, frame);
    list.FillList(kind, text);
    QApplication::processEvents();
    if (ShowModal(list) != QDialog::Accepted) return std::nullopt;
    return list.Picked();
}
