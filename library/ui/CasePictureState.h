#pragma once
// What the library view's case and bullet pictures share: the picture's background, the
// flags and caches that let a redisplay skip what is already on the canvas, the scale of
// the size-reference coin, the texts of the shown record that a transfer into a trace
// reads, and the areas of the picture with the routines that clear them and draw the
// coin. Everything is drawn with the drawing kit's picture primitives in the context handed in,
// in logical units (one unit one pixel on the screen, y downward).
#include "core/GenRtn.h"
#include "core/ShortString.h"
#include "library/LibraryRecords.h"

struct TDrawContext;

#include <initializer_list>
#include <string>

// The few things of the pictures that are widgets of the view, not drawings: the
// "Doppler" link beside a bullet's text. The view registers itself; without a host the
// pictures draw alone (tests, printing).
class TLibraryPictureHost {
  public:
    virtual ~TLibraryPictureHost() = default;
    virtual void HideDopplerLink() = 0;
    // Shows the link with its top left at the picture point.
    virtual void ShowDopplerLink(int left, int top) = 0;
};
extern TLibraryPictureHost* LibraryPictureHost;

// The pictures' state in one record, reset with the program's state.
struct TCasePictureState {
    // ---- Picture state (reset by the view whenever it clears the picture) ----
    TColor PictureBackColor = 0xFFFFFF; // the view's window colour on the screen, white while printing
    bool LibLabelsDrawn = false;        // the labels of the text block are on the canvas
    bool LibValuesDrawn = false;        // values are in the text block and are erased before new ones
    bool BcTableDrawn = false;          // the multiple-coefficient table is on the canvas
    int MagnifiedLoadRecord = 0;        // load whose bullet is drawn magnified (forces a redraw), or 0
    int CachedAmmoStyleRecord = 0, CachedBulletStyleRecord = 0; // style records read last, 0 none

    // Scale and place of the case and of the coin.
    float InchPerUnit = 0.007f, InchPerUnitX = 0.007f, InchPerUnitY = 0.007f; // inches per picture unit
    int CaseCentreX = 351;   // centre line of the case and of the coin
    int NeckWidthUnits = 35; // the case's neck in units: the load's bullet width when not magnified
    // Where the bullet picture writes the load bullet's "Est." and "Len=" lines in the legend.
    int LegendX = 0, LegendEstY = 0, LegendLenY = 0;
    ShortString<30> ShownCalibreName{};

    // ---- The shown record's texts, read by the transfer into a trace ----
    ShortString<20> ShownSymbol{};
    ShortString<3> ShownMakerCode{};
    ShortString<15> ShownShapeName{};
    ShortString<5> ShownMuzzleVel{}, ShownWeight{}, ShownBarrel{}, ShownG1Bc{}, ShownG7Bc{}, ShownCustomBc{},
        ShownBulletLength{}, ShownBulletDia{};
    ShortString<8> ShownCustomDragName{};
    bool ShownLengthEstimated = false;
    bool operator==(const TCasePictureState&) const = default;
};
extern TCasePictureState CasePictureState;

// ---- The picture's areas (logical units; right and bottom edges excluded) ----
// The middle area holds a load's bullet, the right area the case (or, in bullet mode, the
// bullet and its coin), the text block the record's data.
inline constexpr int MiddleAreaLeft = 221, MiddleAreaRight = 351;
inline constexpr int RightAreaLeft = 351, RightAreaRight = 611;
inline constexpr int DrawingAreaTop = 1, DrawingAreaBottom = 333;
inline constexpr int TextBlockLeft = 1, TextBlockTop = 337, TextBlockRight = 611, TextBlockBottom = 389;

// Fills a rectangle with the background: pen and solid brush in PictureBackColor, pen
// one pixel wide. The erasing of values and areas on the screen goes through it.
void FillPictureBackground(TDrawContext& dc, int x1, int y1, int x2, int y2);
// The three areas; on a printer page the canvas is left alone (it starts blank), the
// flags are cleared in any case. Clearing the text block also hides the "Doppler" link.
void ClearDrawingRight(TDrawContext& dc);
void ClearDrawingMiddle(TDrawContext& dc);
void ClearTextBlock(TDrawContext& dc);
// The edge of a 0.7-inch coin seen from the side, at CaseCentreX in the scale
// InchPerUnitY, in red: the library's size reference beside every case and bullet.
void DrawCoinEdge(TDrawContext& dc);
// The canvas text height of "A"-like texts and the width of a text, in logical units.
int PictureTextHeightUnits(TDrawContext& dc, const std::string& text);
int PictureTextWidthUnits(TDrawContext& dc, const std::string& text);
// The picture canvas's pen in a colour-table colour, as the draw-command texts use it.
void SetPicturePenColor(TDrawContext& dc, int colour);
// A value with a fixed number of decimals, as every picture text shows numbers.
std::string FixedText(double value, int decimals);

// Halves to even, kept inside the coordinates a canvas takes (no number: 0): every
// floating value becomes a picture coordinate this way.
int PictureRound(double v);
// Texts are written over the picture with a clear brush.
void ClearPictureBrush(TDrawContext& dc);

// ---- The text block ----
struct TPictureLabel {
    int x, y;
    const char* text;
};
// Erases the text block and writes a record kind's labels, bold: the captions right-aligned
// at their x, the unit words left-aligned; sets LibLabelsDrawn.
void DrawTextBlockLabels(TDrawContext& dc, std::initializer_list<TPictureLabel> captions,
                         std::initializer_list<TPictureLabel> units);
// Before a record's values: the previous values erased by `erase` when there are any, the
// brush clear, black texts.
void BeginTextBlockValues(TDrawContext& dc, void (*erase)(TDrawContext&));
// The common column of the values:
// the symbol at (114, 339) into ShownSymbol, the style
// name at (114, 355) with its trademark sign, the maker at (114, 371), each shortened to
// 192 units, plain, left-aligned, with the canvas's brush clear.
void DrawNameColumn(TDrawContext& dc, const std::string& symbol, const TStyleNameRecord& style, const std::string& maker);
// Reads the style name of a load (ammo) or bullet into LibraryFiles.CurrentStyle unless that record
// was the one read last; a style file that cannot be opened keeps the previous name.
void ReadShownStyleName(bool ammo, int styleRecord);
// The name of a code in a table of 16, empty for a code beyond it (a damaged record).
template <class Table> std::string CodeName(const Table& names, int code) {
    return code >= 0 && code < static_cast<int>(names.size()) ? TrimBlanks(names[code].str()) : std::string();
}
