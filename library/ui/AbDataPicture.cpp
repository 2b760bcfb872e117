// The Ammo/Bullet Data window's picture: the canvas and its colours, the empty picture
// with its frame and grooves, the redisplay of the shown record, the first opening's
// size reference, the help line, the selection of a record from the result grid and the
// check box that magnifies a load's bullet or shows a bullet's coefficient table.
#include "AbDataForm.h"

#include "BulletPicture.h"
#include "CasePicture.h"
#include "SearchGrid.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySearch.h"
#include "platform/Colors.h"
#include "views/DrawCanvas.h"
#include "views/Graphic.h"

#include <QCheckBox>

namespace {

constexpr ColorIndex Gray = 8, White = 15, Navy = 1, Black = 0;

std::string AmmoCalibreSearchText() {
    return TrimBlanks(AbDataState.Search.AmmoSearchFields[1].str());
}

} // namespace

void TAB_DataForm::ResetPictureCanvas() {
    TCanvas& c = Image1->Canvas();
    picture_.Canvas = &c;
    c.SetPenColor(0);
    c.SetPenWidth(1);
    c.SetPenStyle(TPenStyle::Solid);
    c.SetPenMode(TPenMode::Copy);
    c.SetBrushStyle(TBrushStyle::Solid);
    c.SetBrushColor(DesktopSettings.AmmoDataWindowColor);
    CasePictureState.PictureBackColor = DesktopSettings.AmmoDataWindowColor;
}

void TAB_DataForm::ResetPicture() {
    ResetPictureCanvas();
    Image1->Canvas().Rectangle(0, 0, Image1->Picture().width(), Image1->Picture().height());
    CasePictureState.LibLabelsDrawn = CasePictureState.BcTableDrawn = CasePictureState.LibValuesDrawn = false;
    Image1->Canvas().SetFont(PictureFont());
    PictureLine(picture_, 218, 1, 220, 335, Gray, "b");
    PictureLine(picture_, 219, 1, 219, 336, White, "");
    PictureLine(picture_, 1, 334, 611, 336, Gray, "b");
    PictureLine(picture_, 1, 335, 611, 335, White, "");
    SetWindowColor(Panel1, CasePictureState.PictureBackColor);
    SetWindowColor(Panel2, CasePictureState.PictureBackColor);
    for (int k = 1; k <= 5; ++k)
        SetWindowColor(PickLabels[k], CasePictureState.PictureBackColor);
    for (int k = 1; k <= 8; ++k)
        SetWindowColor(RangeLabels[k], CasePictureState.PictureBackColor);
    for (int i = 1; i <= 4; ++i)
        SetWindowColor(QuantityLabels[i], CasePictureState.PictureBackColor);
    SetEditColor(SearchGrid, DesktopSettings.EditBoxColor);
    ShowRangeLabels();
    ShowSearchFields();
    PictureChanged();
}

void TAB_DataForm::ShowRecord() {
    ResetPictureCanvas();
    Image1->Canvas().SetFont(PictureFont());
    if (AbDataState.AbLibraryMode == 1)
        DrawAmmoRecord(picture_, AbDataState.SelectedAmmoRecord, AbDataState.AbMatchCount, AmmoCalibreSearchText(), Metric());
    else
        DrawBulletRecord(picture_, AbDataState.SelectedBulletRecord, AbDataState.AbMatchCount, Metric());
    PictureChanged();
}

void TAB_DataForm::ApplyColors() {
    // The pictures are cached by record: drawn anew in the new colours.
    ViewState.DrawnLoadRecord = ViewState.DrawnCaseCalibre = ViewState.DrawnBulletRecord = 0;
    ResetPicture();
    ShowRecord();
}

void TAB_DataForm::ClearDrawingAreas() {
    ResetPictureCanvas();
    ClearDrawingRight(picture_);
    ClearDrawingMiddle(picture_);
    ClearTextBlock(picture_);
}

const QImage& TAB_DataForm::Picture() const {
    return Image1->Picture();
}

const TCanvas& TAB_DataForm::PictureCanvas() const {
    return Image1->Canvas();
}

void TAB_DataForm::PictureChanged() {
    Image1->Changed();
}

void TAB_DataForm::FirstOpenState() {
    TLibrarySearch& search = AbDataState.Search;
    for (int k = 1; k <= 13; ++k)
        search.AmmoSearchFields[k] = search.BulletSearchFields[k] = "*";
    AbDataState.AbLibraryMode = 1;
    ViewState.AbFirstOpen = false;
    CasePictureState.InchPerUnitY = 0.007f;
    CasePictureState.CaseCentreX = 351;
    DrawCoinEdge(picture_);
    picture_.StyledTextColor = Navy;
    ClearPictureBrush(picture_);
    PictureText(picture_, CasePictureState.CaseCentreX, 305, TextAlignCentre, TextStyleBold, "DIME");
    picture_.TextColor = Black;
    PictureText(picture_, 240, 220, TextAlignLeft, TextStylePlain,
                "Cases and Bullets are displayed in this area using the");
    PictureText(picture_, 240, 240, TextAlignLeft, TextStylePlain,
                "most suitable scale.  The edge of a dime is drawn to");
    PictureText(picture_, 240, 260, TextAlignLeft, TextStylePlain, "the same scale to give you a size reference.");
    PictureChanged();
}

void TAB_DataForm::ShowHelpHint() {
    AbDataState.AbShowHelpHint = false;
    ResetPictureCanvas();
    ClearPictureBrush(picture_);
    picture_.TextColor = Black;
    PictureText(picture_, 280, 100, TextAlignLeft, TextStylePlain, "Press F1 anytime you need help.");
    PictureChanged();
}

void TAB_DataForm::SearchGridClick() {
    if (AbDataState.AbGridClickBusy) return;
    AbDataState.AbGridClickBusy = true;
    // Cleared however the display ends: a failed one must not stop every later click.
    const struct TClickDone {
        ~TClickDone() { AbDataState.AbGridClickBusy = false; }
    } done;
    const int row = SearchGrid->SelectedRow();
    if (row >= 0) {
        bool whole = false;
        const int record = SearchGrid->Text(row, 3).toInt(&whole);
        (AbDataState.AbLibraryMode == 1 ? AbDataState.SelectedAmmoRecord : AbDataState.SelectedBulletRecord) =
            whole ? record : 0;
        ShowRecord();
    }
}

void TAB_DataForm::MagMultBoxClick() {
    if (AbDataState.AbSuppressBoxClick) return;
    ResetPictureCanvas();
    if (AbDataState.AbLibraryMode == 1) {
        ViewState.MagnifyBulletChecked = MagMultBox->isChecked();
        ViewState.DrawnLoadRecord = 0;
        if (AbDataState.SelectedAmmoRecord > 0) {
            // The load is read again: a pick list or a search may have read others since.
            if (OpenAmmoFile()) {
                if (ReadAmmoRecord(AbDataState.SelectedAmmoRecord))
                    DrawCaseAndBullet(picture_, AbDataState.SelectedAmmoRecord, AmmoCalibreSearchText(), Metric());
                CloseAmmoFile();
            }
        }
    } else {
        ViewState.MagMultBcChecked = MagMultBox->isChecked();
        DrawBcTable(picture_, LibraryFiles, Metric());
    }
    PictureChanged();
}
