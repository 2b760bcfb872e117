// "Graph Color Options": the chart graph's colours, applied one at a time.
#include "GraphPlusOptions.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/SystemColors.h"
#include "core/GenRtn.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "views/ColorTable.h"

#include <QColorDialog>
#include <QEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// Recolours one part of the chart at a time by writing straight into the global settings that hold
// its colours. The position in the item list is the item number, and IndexSetting turns it into
// the setting to change; item 5 takes its own path because it holds a TColor instead of a colour
// index. The first show copies all 13 colours, and Undo, Cancel and the change check work from
// that copy, so it must exist before they run. Picking from the colour list changes only the
// sample and the buttons until ApplyItemColor stores the colour and repaints.
constexpr THelpContext HelpContextColorOptions = 150_help;
// Must stay the position of "Graph background" in ItemNames and the number IndexSetting has no
// case for, since the methods below test it to choose the TColor path.
constexpr int GraphBackgroundItem = 5;
// SavedColors in the class has the same length, 13. A new item needs a name, a case in
// IndexSetting and a longer array, or the loops over the items would run past its end.
constexpr int ItemCount = 13;

// The order is fixed by the switch in IndexSetting: ComboBox2 is filled in this order and its
// current index is used directly as the item number. Sorting or inserting names without
// renumbering the cases would recolour the wrong part.
const char* const ItemNames[ItemCount] = {
    "Axis labels",      "Axis lines and text", "Data grid background", "Data grid cursor line", "Data grid headers",
    "Graph background", "Graph grid",          "Graph title",          "Legend background",     "Range slider control",
    "Trace 1 plot line", "Trace 2 plot line",  "Trace 3 plot line"};

// The colour-index setting of an item; nullptr for the graph background (a TColor) and
// for numbers that name no item.
int* IndexSetting(int item) {
    // The pointer leads into the global settings themselves, so writing through it is the change
    // and reading through it gives the current colour. Loops over all items test it for nullptr to
    // pass over item 5.
    switch (item) {
    case 0:
        return &ViewState.GraphAxisLabelColor;
    case 1:
        return &ViewState.GraphAxisLineColor;
    case 2:
        return &ViewSettings.GraphPlusSettings.GridColor;
    case 3:
        return &ViewSettings.GraphPlusSettings.CursorColor;
    case 4:
        return &ViewSettings.GraphPlusSettings.GridHeaderColor;
    case 6:
        return &ViewState.GraphGridColor;
    case 7:
        return &ViewState.GraphTitleColor;
    case 8:
        return &ViewSettings.GraphPlusSettings.LegendColor;
    case 9:
        return &ViewSettings.GraphPlusSettings.SliderColor;
    case 10:
        // Traces count from 1 in the settings array, so item 10 is trace 1 and the subscript is
        // the item number less 9.
        return &ViewState.GraphTraceColors[1];
    case 11:
        return &ViewState.GraphTraceColors[2];
    case 12:
        return &ViewState.GraphTraceColors[3];
    default: return nullptr;
    }
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, bool bold = false) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFixedSize(75, 25);
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // press whichever of them has the focus.
    b->setAutoDefault(false);
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

} // namespace

// Builds the controls in code, fills both lists and leaves the dialog with nothing selected. No
// colour is read or saved here; that waits for the first show.
TfrmGraphPlusOptions::TfrmGraphPlusOptions(std::function<void()> repaint, QWidget* parent)
    : QDialog(parent), repaint_(std::move(repaint)) {
    setObjectName("frmGraphPlusOptions");
    setWindowTitle("Graph Color Options");
    setFont(ArialFont(13));
    // The fixed height leaves 220 - 76 - 37 = 107 pixels for the middle part, whose children are
    // placed by hand. The sample reaches lowest, to 55 + 40 = 95, so a taller heading panel soon
    // cuts into it.
    setFixedSize(322, 220);
    SetHelpContext(this, HelpContextColorOptions);
    // The context help button has to be asked for; pressing it sends the EnterWhatsThisMode event
    // that event() turns into a help page.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint);

    auto* top = new QWidget(this);
    top->setObjectName("pnlTop");
    top->setFixedHeight(76);
    lblHeading = new QLabel("Select an item and then select a color for it.  Click Apply to see the color on the "
                            "Graph display.  Click Undo to restore item's initial color.  Click OK to keep all "
                            "changes or Cancel to undo all changes.",
                            top);
    lblHeading->setObjectName("lblHeading");
    lblHeading->setWordWrap(true);
    lblHeading->setAlignment(Qt::AlignCenter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(3, 3, 3, 3);
    topLayout->addWidget(lblHeading);

    auto* middle = new QWidget(this);
    const QFont heading = ArialFont(16, true);
    auto* itemTitle = new QLabel("Select Item", middle);
    itemTitle->setObjectName("lblItemTitle");
    itemTitle->setGeometry(8, 4, 155, 19);
    auto* colorTitle = new QLabel("Select Color", middle);
    colorTitle->setObjectName("lblSelectColor");
    colorTitle->setGeometry(170, 6, 130, 19);
    for (QLabel* l : {itemTitle, colorTitle}) {
        l->setFont(heading);
        l->setAlignment(Qt::AlignCenter);
    }
    ComboBox2 = new QComboBox(middle);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(8, 25, 155, 24);
    ComboBox1 = new QComboBox(middle);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(170, 25, 130, 24);
    pnlColorSample = new QLabel("sample", middle);
    pnlColorSample->setObjectName("pnlColorSample");
    pnlColorSample->setGeometry(136, 55, 60, 40);
    pnlColorSample->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default, so the palette colour set in SetSample
    // would not show without this.
    pnlColorSample->setAutoFillBackground(true);
    pnlColorSample->setFrameShape(QFrame::Panel);
    btnUndo = Button(middle, "btnUndo", "Undo");
    btnUndo->move(8, 64);
    btnApply = Button(middle, "btnApply", "Apply");
    btnApply->move(225, 64);

    auto* bottom = new QWidget(this);
    bottom->setObjectName("pnlBottom");
    bottom->setFixedHeight(37);
    bbnOK = Button(bottom, "bbnOK", "&OK", true);
    bbnOK->move(8, 5);
    btnCancel = Button(bottom, "btnCancel", "&Cancel", true);
    btnCancel->move(225, 5);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(top);
    form->addWidget(middle, 1);
    form->addWidget(bottom);

    // FormCreate.
    Activated = Cancelled = false;
    // Undo and Apply wait for something to act on: Apply for a colour to be chosen, Undo for one
    // to be applied.
    btnUndo->setEnabled(false);
    btnApply->setEnabled(false);
    // The colour list is kept in alphabetical order.
    QStringList names;
    for (int c = 0; c < ColorCount; ++c) names << QString::fromLatin1(ColorIndexToName(c).c_str());
    // After sorting, a position in this list is no longer a colour index. The other methods
    // therefore go by the text and look the index up with ColorNameToIndex.
    names.sort(Qt::CaseInsensitive);
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(-1);
    // The colour list stays closed until an item is selected, because a colour without an item has
    // nowhere to go.
    ComboBox1->setEnabled(false);
    for (int i = 0; i < ItemCount; ++i) ComboBox2->addItem(QString::fromLatin1(ItemName(i).c_str()));
    ComboBox2->setCurrentIndex(-1);
    SetSample(clBtnFace);

    // The default picker starts from the colour passed in and overwrites it only when the user
    // confirms; an invalid QColor is how QColorDialog reports a cancel. SetColorPicker can replace
    // it after construction.
    PickColor = [this](TColor& colour) {
        const QColor chosen = QColorDialog::getColor(ColorToQColor(colour), this);
        if (!chosen.isValid()) return false;
        colour = QColorToColor(chosen, colour);
        return true;
    };
    // The activated signal comes only from the user's choice, not from setCurrentIndex.
    // ShowItemColor can thus move the colour list without setting off ComboBox1Click and its
    // button changes.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnUndo, &QPushButton::clicked, this, [this] { btnUndoClick(); });
    // OK stores nothing itself: applied colours are already in the settings, and a colour picked
    // but not applied is dropped.
    connect(bbnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// Any number outside 0 to 12, such as the -1 of an empty selection, gives an empty string.
std::string TfrmGraphPlusOptions::ItemName(int item) {
    return item >= 0 && item < ItemCount ? ItemNames[item] : std::string();
}

// Taking the copy on show rather than in the constructor includes setting changes made between the
// two.
void TfrmGraphPlusOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TfrmGraphPlusOptions::event(QEvent* event) {
    if (event->type() == QEvent::EnterWhatsThisMode) {
        // Qt has already entered What's This mode when this event arrives; leaving it at once
        // keeps the next click from being taken as a question about a control.
        QWhatsThis::leaveWhatsThisMode();
        ApplicationHelpContext(HelpContextColorOptions);
        return true;
    }
    return QDialog::event(event);
}

void TfrmGraphPlusOptions::FormActivate() {
    // Only the first show takes the copy. Showing the dialog again must not replace it, or colours
    // applied meanwhile would become the ones Undo returns to.
    if (Activated) return;
    Activated = true;
    SaveInitialColors();
}

void TfrmGraphPlusOptions::SaveInitialColors() {
    SavedWindowColor = DesktopSettings.GraphWindowColor;
    // Items keep their own numbers as slots, so slot 5 of SavedColors stays unused and the
    // background goes to SavedWindowColor instead.
    for (int i = 0; i < ItemCount; ++i)
        if (const int* setting = IndexSetting(i)) SavedColors[static_cast<std::size_t>(i)] = *setting;
}

// Changes only the setting; the caller repaints and brings the controls up to date. A number that
// names no item does nothing.
void TfrmGraphPlusOptions::RestoreItemColor(int item) {
    if (item == GraphBackgroundItem) DesktopSettings.GraphWindowColor = SavedWindowColor;
    else if (int* setting = IndexSetting(item)) *setting = SavedColors[static_cast<std::size_t>(item)];
}

void TfrmGraphPlusOptions::RestoreAllColors() {
    for (int i = 0; i < ItemCount; ++i) RestoreItemColor(i);
}

// Compares the present values with the copy instead of recording clicks, so a colour applied and
// then undone counts as unchanged.
bool TfrmGraphPlusOptions::ColorsChanged() const {
    if (DesktopSettings.GraphWindowColor != SavedWindowColor) return true;
    for (int i = 0; i < ItemCount; ++i)
        if (const int* setting = IndexSetting(i); setting && *setting != SavedColors[static_cast<std::size_t>(i)])
            return true;
    return false;
}

void TfrmGraphPlusOptions::SetSample(TColor colour) {
    // Kept beside the palette because ApplyItemColor takes the colour from here when the
    // background's colour has no entry in the list.
    sample_ = colour;
    QPalette p = pnlColorSample->palette();
    p.setColor(QPalette::Window, ColorToQColor(colour));
    p.setColor(QPalette::WindowText, ColorToQColor(ContrastTextColor(colour)));
    pnlColorSample->setPalette(p);
}

// Brings the list and sample in line with the item's stored colour. A colour with a name is
// selected in the list; an index without one brings a message; a background without one is shown
// from its TColor on undo, or opens the picker when the item was just selected.
void TfrmGraphPlusOptions::ShowItemColor(int item, bool undoing) {
    std::string name;
    if (item == GraphBackgroundItem) name = ColorToColorName(DesktopSettings.GraphWindowColor);
    else if (const int* setting = IndexSetting(item)) name = ColorIndexToName(*setting);
    if (!name.empty()) {
        const int at = ComboBox1->findText(QString::fromLatin1(name.c_str()));
        ComboBox1->setCurrentIndex(at);
        ColorIndex code = 0;
        // ColorNameToIndex gives two results: the TColor it returns, used here for the sample, and
        // the index it puts in code, which is not needed here.
        if (at >= 0) SetSample(ColorNameToIndex(ComboBox1->currentText().toStdString(), code));
        return;
    }
    ComboBox1->setCurrentIndex(-1);
    if (item != GraphBackgroundItem) {
        ShowMessage(std::string("The current color of the select item is not in the list.") + std::string(CrLf) +
                        "Select a color from the list for this item.",
                    TMsgDlgType::mtError);
        return;
    }
    // Undo already has the colour to show, the one just restored, so asking the user to pick
    // another would defeat it.
    if (undoing) {
        SetSample(DesktopSettings.GraphWindowColor);
    } else {
        ComboBox1->setEnabled(false);
        // The picker works on a copy, so even a confirmed colour reaches the setting only through
        // Apply.
        TColor colour = DesktopSettings.GraphWindowColor;
        if (PickColor && PickColor(colour)) {
            SetSample(colour);
            const std::string found = ColorToColorName(colour);
            // A picked colour may happen to be one of the listed ones. Selecting it makes
            // ApplyItemColor go by the name; otherwise the list stays empty and sample_ is used.
            if (!found.empty()) ComboBox1->setCurrentIndex(ComboBox1->findText(QString::fromLatin1(found.c_str())));
        }
    }
    // Reached only for a background outside the list. It reopens the list closed for the picker
    // and lets the colour be applied without a choice from the list.
    ComboBox1->setEnabled(true);
    btnApply->setEnabled(true);
}

void TfrmGraphPlusOptions::Repaint() {
    if (repaint_) repaint_();
}

void TfrmGraphPlusOptions::ApplyItemColor(int item) {
    ColorIndex code = 0;
    if (item == GraphBackgroundItem) {
        // An empty selection means a colour outside the table, held only in sample_. With a
        // selection the TColor returned for the name is stored, and the index in code is ignored.
        DesktopSettings.GraphWindowColor = ComboBox1->currentIndex() < 0 ? sample_
                                                          : ColorNameToIndex(ComboBox1->currentText().toStdString(), code);
    } else if (int* setting = IndexSetting(item)) {
        ColorNameToIndex(ComboBox1->currentText().toStdString(), code);
        // A colour not chosen from the list leaves the setting as it is.
        if (code != NoColorIndex) *setting = code;
    }
    Repaint();
}

void TfrmGraphPlusOptions::ComboBox2Change() {
    // Comes before ShowItemColor, which closes the list again while the picker is open.
    ComboBox1->setEnabled(true);
    ShowItemColor(ComboBox2->currentIndex(), false);
}

void TfrmGraphPlusOptions::ComboBox1Click() {
    btnApply->setEnabled(true);
    // Undo stays off while a new choice is waiting and comes back once that choice is applied.
    btnUndo->setEnabled(false);
    Host().ProcessMessages();
    ColorIndex code = 0;
    SetSample(ColorNameToIndex(ComboBox1->currentText().toStdString(), code));
}

void TfrmGraphPlusOptions::btnApplyClick() {
    // The buttons change before messages are processed, so a second click handled in that call
    // finds Apply already disabled.
    btnApply->setEnabled(false);
    btnUndo->setEnabled(true);
    Host().ProcessMessages();
    ApplyItemColor(ComboBox2->currentIndex());
}

void TfrmGraphPlusOptions::btnUndoClick() {
    btnUndo->setEnabled(false);
    Host().ProcessMessages();
    const int item = ComboBox2->currentIndex();
    // The order matters: ShowItemColor reads the setting, so it must be restored first, and
    // ApplyItemColor reads the list and sample, so they must be refreshed before it. For a
    // background outside the list, the saved TColor passes through sample_ and is written back
    // unchanged, and the graph is repainted.
    RestoreItemColor(item);
    ShowItemColor(item, true);
    ApplyItemColor(item);
}

void TfrmGraphPlusOptions::btnCancelClick() {
    // With nothing changed the dialog closes without a question. Any answer but Yes leaves it open
    // with the applied colours in place.
    if (ColorsChanged()) {
        if (Host().MessageDlg("Do you want to undo all changes?", TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        RestoreAllColors();
        Repaint();
    }
    // Set on both ways out, also when there was nothing to take back, and before reject() so that
    // code run by the closing already sees it.
    Cancelled = true;
    reject();
}
