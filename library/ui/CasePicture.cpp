// The load and case picture: case geometry, dimensioning, legend, calibre name and the
// load's text block.
#include "CasePicture.h"

#include "AbDataState.h"
#include "BulletPicture.h"
#include "CasePictureState.h"
#include "core/Host.h"
#include "core/ProgramState.h"
#include "core/UnitLabels.h"
#include "core/ViewState.h"
#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "views/Graphic.h"

#include <algorithm>
#include <cmath>

TCaseDrawingState CaseDrawingState;

namespace {

const TStateReset resetCaseDrawing{[] { CaseDrawingState = {}; }};

constexpr int Purple = 5, Navy = 1, Green = 2;

void Text(TDrawContext& dc, int x, int y, int alignment, int style, const std::string& text) {
    PictureText(dc, x, y, alignment, style, text);
}

void NavyLine(TDrawContext& dc, int x1, int y1, int x2, int y2) {
    PictureLine(dc, x1, y1, x2, y2, Navy, "");
}

void Draw(TDrawContext& dc, const std::string& commands) {
    PictureDraw(dc, commands);
}

// The dimension letters A..I (1..9) and the four arrowheads (10 left, 11 right, 12 up,
// 13 down), drawn at the current position in navy.
void DrawDimensionGlyph(TDrawContext& dc, int code) {
    static const char* const glyphs[] = {"",
                                         "bl2u4e2f2d2nl4d2",
                                         "bl1u6l1r4f1d1g1nl3f1d1g1l4",
                                         "r1ne1l2h2u2e2r2f1",
                                         "bl1u6l1r3f2d2g2l3",
                                         "bl1r4nu1l5r1u3r2nu1nd1l2u3l1r5d1",
                                         "bl1r1l2r1u3r2nu1nd1l2u3l1r5d1",
                                         "br2u2nl1d2l3h2u2e2r2f1",
                                         "bl2u3nu3r4nu3d3",
                                         "nl1nr1u6nl1r1",
                                         "nf3ne3",
                                         "ng3nh3",
                                         "ng3nf3",
                                         "nh3ne3"};
    if (code < 1 || code > 13) return;
    SetPicturePenColor(dc, Navy);
    Draw(dc, glyphs[code]);
}

enum TLetter { LetterA = 1, LetterB, LetterC, LetterD, LetterE, LetterF, LetterG, LetterH, LetterI };

void CalcCaseScale(const TCaseDims& c) {
    int columns = 1;
    if (c.HeadDia > c.NeckDia)
        columns = 2 + (c.CaseLength > c.BaseToNeck ? 1 : 0) + (c.BaseToNeck > c.BaseToShoulder ? 1 : 0);
    const double w = 182 - (16 * columns + 40 + 2 * 3);
    const double h = 285 - (3 + 10);
    double kx = 40;
    if (c.HeadDia > c.RimDia && c.HeadDia > 0)
        kx = w / c.HeadDia;
    else if (c.RimDia > 0)
        kx = w / c.RimDia;
    const double ky = c.CaseLength > 0 ? h / c.CaseLength : 40;
    CasePictureState.InchPerUnit = static_cast<float>(std::max({1 / kx, 1 / ky, 0.008}));
}

void CalcCaseOutline(const TCaseDims& c) {
    const double s = CasePictureState.InchPerUnitX;
    auto units = [s](float v) { return PictureRound(v / s); };
    const int Pa = units(c.CaseLength), Pb = units(c.BaseToNeck), Pc = units(c.BaseToShoulder),
              Pd = units(c.HeadHeight), Pv = units(c.BevelTop), Pt = units(c.GrooveTop),
              Pr = units(c.RimThickness), Pi = units(c.RimDia), Ph = units(c.HeadDia), Pw = units(c.BeltStep),
              Pg = units(c.ShoulderDia), Pn = units(c.NeckDia), Pq = units(c.GrooveDepth);
    CaseDrawingState.CaseLetterValues = {
        0,         c.CaseLength, c.BaseToNeck,  c.BaseToShoulder, c.HeadHeight,
        c.NeckDia, c.NeckDia,    c.ShoulderDia, c.HeadDia,        c.RimDia};
    CasePictureState.NeckWidthUnits = Pn;
    CasePictureState.CaseCentreX = 533 - static_cast<int>(Ph / 2.0 + 3 + 41);
    int B = 299;
    CaseDrawingState.NoRoomForD = false;
    // A short body on a bottlenecked case: the base is raised to leave room for D below.
    if (Pc - Pd < 30 && Ph > Pn) {
        if (Pa > 110)
            CaseDrawingState.NoRoomForD = true;
        else
            B = 283;
    }
    CaseDrawingState.CaseBaseY = B;
    const int chamfer = static_cast<int>(c.RimThickness / (2 * s)) < 2 ? 1 : 2;
    const int r = Pi / 2, e = Ph / 2, g = Pg / 2, n = Pn / 2;
    // Offsets from the centre line and heights above the base of the 14 points.
    const int dx[14] = {0, r - chamfer, r, r, 0, r - Pq, r - Pq, e, e, e - Pw, g, n, n, 0};
    const int dy[14] = {0, 0, chamfer, Pr, Pr, Pr, Pt, Pv, Pd, Pd, Pc, Pb, Pa, Pa};
    const int X = CasePictureState.CaseCentreX;
    for (int i = 0; i < 14; ++i) {
        CaseDrawingState.CaseOutlineR[i] = {X + dx[i], B - dy[i]};
        CaseDrawingState.CaseOutlineL[i] = {X - dx[i], B - dy[i]};
    }
}

void DrawCaseOutline(TDrawContext& dc) {
    for (const auto* half : {&CaseDrawingState.CaseOutlineR, &CaseDrawingState.CaseOutlineL}) {
        const auto& P = *half;
        for (int i = 0; i < 13; ++i)
            PictureLine(dc, P[i].x, P[i].y, P[i + 1].x, P[i + 1].y, Purple, "");
        PictureLine(dc, P[13].x, P[13].y, P[12].x, P[12].y, Purple, "");
    }
    const auto& R = CaseDrawingState.CaseOutlineR;
    const auto& L = CaseDrawingState.CaseOutlineL;
    auto cross = [&](int i) { PictureLine(dc, L[i].x, L[i].y, R[i].x, R[i].y, Purple, ""); };
    if (R[1].y - R[2].y > 1) cross(2);
    if (R[5].y - R[6].y > 1) cross(6);
    if (R[6].y - R[7].y > 0) cross(7);
    if (R[7].y - R[9].y > 1) cross(9);
    if (R[11].y - R[12].y > 1) cross(11);
    if (R[10].y - R[11].y > 1) cross(10);
}

// A vertical dimension in the current column from the base up to the height y: two
// arrows pointing at the ends, lines toward the middle, the letter in the gap.
void VerticalDimension(TDrawContext& dc, int Xc, int B, int y, int m) {
    PictureMoveTo(dc, Xc, B - 3);
    DrawDimensionGlyph(dc, 13);
    NavyLine(dc, Xc, B - 3, Xc, B - 3 - m);
    PictureMoveTo(dc, Xc, y + 3);
    DrawDimensionGlyph(dc, 12);
    NavyLine(dc, Xc, y + 3, Xc, y + 3 + m);
}

// The position of a height in the current column, its letter between the arrows.
void HeightDimension(TDrawContext& dc, int Xc, int B, int y, int units, int letter) {
    VerticalDimension(dc, Xc, B, y, PictureRound(units / 2.0 - 7 - 3));
    Draw(dc, "bd10");
    DrawDimensionGlyph(dc, letter);
}

// A diameter at height y: the line from the column to the case's left edge, then the
// arrows at both edges, the right one with its tail and the letter.
void DiameterLine(TDrawContext& dc, int Xc, int y, int leftX) {
    NavyLine(dc, Xc - 4, y, leftX - 3, y);
}
void DiameterArrows(TDrawContext& dc, int rightX, int y, const char* tail, int letter) {
    DrawDimensionGlyph(dc, 11);
    PictureMoveTo(dc, rightX + 3, y);
    DrawDimensionGlyph(dc, 10);
    Draw(dc, tail);
    DrawDimensionGlyph(dc, letter);
}

void DrawCaseDimensions(TDrawContext& dc, const TCaseDims& c) {
    const auto& R = CaseDrawingState.CaseOutlineR;
    const auto& L = CaseDrawingState.CaseOutlineL;
    const int X = CasePictureState.CaseCentreX, B = CaseDrawingState.CaseBaseY;
    const double s = CasePictureState.InchPerUnitX;
    const int Pa = PictureRound(c.CaseLength / s), Pb = PictureRound(c.BaseToNeck / s),
              Pc = PictureRound(c.BaseToShoulder / s), Pd = PictureRound(c.HeadHeight / s);
    CaseDrawingState.DimLetterShown.fill(0);
    CaseDrawingState.DimLevel = 0;
    int d = 0, Xc = L[2].x + 1;
    auto nextLevel = [&] {
        ++CaseDrawingState.DimLevel;
        d = PictureRound(CaseDrawingState.DimLevel * 16.0);
        Xc = L[2].x - d + 1;
    };

    // I: the rim, with the arrows inside when there is room, else outside.
    CaseDrawingState.DimLetterShown[LetterI] = 1;
    NavyLine(dc, L[2].x, B + 3, L[2].x, B + 14);
    NavyLine(dc, R[2].x, B + 3, R[2].x, B + 14);
    if (R[2].x - L[2].x > 25) {
        NavyLine(dc, X - 5, B + 9, L[2].x + 3, B + 9);
        DrawDimensionGlyph(dc, 10);
        NavyLine(dc, X + 5, B + 9, R[2].x - 3, B + 9);
        DrawDimensionGlyph(dc, 11);
        PictureMoveTo(dc, X, B + 12);
    } else {
        PictureMoveTo(dc, L[2].x - 3, B + 9);
        DrawDimensionGlyph(dc, 11);
        Draw(dc, "l8");
        PictureMoveTo(dc, R[2].x + 3, B + 9);
        DrawDimensionGlyph(dc, 10);
        Draw(dc, "r8br8nr8bd3bl4");
    }
    DrawDimensionGlyph(dc, LetterI);

    if (c.HeadDia > c.ShoulderDia || c.ShoulderDia > c.NeckDia) {
        // H and D: the head.
        if (R[3].y - R[8].y > 1) {
            nextLevel();
            CaseDrawingState.DimLetterShown[LetterH] = 1;
            PictureMoveTo(dc, L[8].x - 3, R[8].y - 2);
            DrawDimensionGlyph(dc, 11);
            Draw(dc, "l" + std::to_string(d));
            PictureMoveTo(dc, R[8].x + 3, R[8].y - 2);
            DrawDimensionGlyph(dc, 10);
            Draw(dc, "r16br12nr8bd3bl6");
            DrawDimensionGlyph(dc, LetterH);
            PictureMoveTo(dc, L[8].x - d + 4, R[8].y - 5);
            if (Pc - Pd > 29) {
                DrawDimensionGlyph(dc, 13);
                CaseDrawingState.DimLetterShown[LetterD] = 1;
                Draw(dc, "u10bu18nu10bd12");
                DrawDimensionGlyph(dc, LetterD);
                PictureMoveTo(dc, L[8].x - d + 4, B + 3);
                DrawDimensionGlyph(dc, 12);
                Draw(dc, "d10");
            } else if (!CaseDrawingState.NoRoomForD) {
                DrawDimensionGlyph(dc, 13);
                CaseDrawingState.DimLetterShown[LetterD] = 1;
                Draw(dc, "u10");
                PictureMoveTo(dc, L[8].x - d + 4, B + 3);
                DrawDimensionGlyph(dc, 12);
                Draw(dc, "d10bd14nd10bu4");
                DrawDimensionGlyph(dc, LetterD);
            }
        }
        // C and G: the shoulder.
        if (R[10].y != R[11].y) {
            nextLevel();
            CaseDrawingState.DimLetterShown[LetterC] = 1;
            HeightDimension(dc, Xc, B, R[10].y, Pc, LetterC);
            CaseDrawingState.DimLetterShown[LetterG] = 1;
            DiameterLine(dc, Xc, R[10].y, L[10].x);
            DiameterArrows(dc, R[10].x, R[10].y, "r16br12nr8bl5bd3", LetterG);
        }
        // B and F: the neck.
        if (R[11].y != R[12].y && Pb - Pc > 2 && Pa - Pb > 2) {
            nextLevel();
            CaseDrawingState.DimLetterShown[LetterB] = 1;
            HeightDimension(dc, Xc, B, R[11].y, Pb, LetterB);
            DiameterLine(dc, Xc, R[11].y, L[11].x);
            if (Pb - Pc > 3 && Pa - Pb > 3) {
                CaseDrawingState.DimLetterShown[LetterF] = 1;
                DiameterArrows(dc, R[11].x, R[11].y, "r8br12nr16bl6bd3", LetterF);
            }
        }
    }

    // A and E: length and mouth, always.
    nextLevel();
    CaseDrawingState.DimLetterShown[LetterA] = 1;
    if (Pa > 24) {
        HeightDimension(dc, Xc, B, R[12].y, Pa, LetterA);
    } else {
        PictureMoveTo(dc, Xc, B + 3);
        DrawDimensionGlyph(dc, 12);
        Draw(dc, "d12");
        PictureMoveTo(dc, Xc, R[12].y - 3);
        DrawDimensionGlyph(dc, 13);
        Draw(dc, "u6bu10nu6bd8");
        DrawDimensionGlyph(dc, LetterA);
    }
    CaseDrawingState.DimLetterShown[LetterE] = 1;
    DiameterLine(dc, Xc, R[12].y, L[12].x);
    DiameterArrows(dc, R[12].x, R[12].y, "r16br12nr8bl6bd3", LetterE);
    NavyLine(dc, L[2].x - 3, B, L[2].x - 3 - d, B);
}

std::string InchesOrMm(double inches, bool metric) {
    return metric ? FixedText(inches * 25.4, 2) : FixedText(inches, 3);
}

void DrawCaseLegend(TDrawContext& dc, const TLibraryFiles& shown, bool metric) {
    const int wA = PictureTextWidthUnits(dc, "A"), wI = PictureTextWidthUnits(dc, "I"),
              t = PictureTextHeightUnits(dc, "I");
    ClearPictureBrush(dc);
    dc.TextColor = Navy;
    dc.StyledTextColor = Green;
    Text(dc, 351, 3, TextAlignLeft, TextStyleBold, CasePictureState.ShownCalibreName.str());
    int letters = 0;
    for (int i = 1; i <= 9; ++i)
        letters += CaseDrawingState.DimLetterShown[i] ? 1 : 0;
    const int y = 301 - t - t * letters;
    Text(dc, 536, PictureRound(y - 7.0 * t), TextAlignLeft, TextStylePlain, "Bullet");
    Text(dc, 536, PictureRound(y - 6.0 * t), TextAlignLeft, TextStylePlain,
         "Dia=" + InchesOrMm(shown.CaseDims.BulletDia, metric));
    CasePictureState.LegendX = 536;
    CasePictureState.LegendEstY = PictureRound(y - 4.7 * t);
    CasePictureState.LegendLenY = PictureRound(y - 3.7 * t);
    Text(dc, 536, PictureRound(y - 2.0 * t), TextAlignLeft, TextStylePlain, metric ? "  mm" : "inches");
    Text(dc, 536, y - t, TextAlignLeft, TextStylePlain, "-------------");
    int line = y;
    for (int i = 1; i <= 9; ++i) {
        if (!CaseDrawingState.DimLetterShown[i]) continue;
        const std::string letter(1, static_cast<char>('A' + i - 1));
        const int x = i == LetterI ? PictureRound(536 + wA / 2.0 - wI / 2.0) : 536;
        Text(dc, x, line, TextAlignLeft, TextStylePlain, letter);
        Text(dc, 536 + wA + 1, line, TextAlignLeft, TextStylePlain,
             " = " + InchesOrMm(CaseDrawingState.CaseLetterValues[i], metric));
        line += t;
    }
    DrawCoinEdge(dc);
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void EraseLoadValues(TDrawContext& dc) {
    if (!dc.ForPrinter) {
        FillPictureBackground(dc, 111, 338, 310, 389);
        FillPictureBackground(dc, 350, 338, 395, 389);
        FillPictureBackground(dc, 538, 338, 582, 389);
        FillPictureBackground(dc, 450, 355, 500, 371);
    }
    CasePictureState.LibValuesDrawn = false;
}

} // namespace

void FindCalibreName(const std::string& calibreSearchText) {
    if (!OpenCalibreFile()) return;
    const std::string search = TrimBlanks(calibreSearchText);
    for (int n = 1; n <= LibraryFiles.CalibreCount; ++n) {
        if (!ReadCalibreName(n)) break;
        if (LibraryFiles.CurrentCalibre.CalibreNo != LibraryFiles.CurrentLoad.CalibreNo) continue;
        if (!search.empty() && search[0] != '*') {
            // The synonyms run forward; a link that does not is the chain's end.
            int current = n;
            while (LibraryFiles.CurrentCalibre.NextRecord > current &&
                   !SameTextIgnoringCase(TrimBlanks(LibraryFiles.CurrentCalibre.Name.str()), search)) {
                current = LibraryFiles.CurrentCalibre.NextRecord;
                if (!ReadCalibreName(current)) break;
            }
        }
        CasePictureState.ShownCalibreName = LibraryFiles.CurrentCalibre.Name.str();
        break;
    }
    CloseCalibreFile();
}

void DrawAmmoRecord(TDrawContext& dc, int selected, int matchCount, const std::string& calibreSearchText, bool metric) {
    if (selected <= 0) return;
    if (!OpenAmmoFile()) {
        ShowMessage("Error while opening load data");
        return;
    }
    ReadAmmoRecord(selected);
    DrawCaseAndBullet(dc, selected, calibreSearchText, metric);
    if (!CasePictureState.LibLabelsDrawn) DrawLoadLabels(dc, metric);
    ReadShownStyleName(true, LibraryFiles.CurrentLoad.StyleRecord);
    DrawLoadValues(dc, LibraryFiles, matchCount, metric);
    CloseAmmoFile();
}

void DrawCaseAndBullet(TDrawContext& dc, int selected, const std::string& calibreSearchText, bool metric) {
    const bool redrawBullet =
        !(selected == ViewState.DrawnLoadRecord && CasePictureState.MagnifiedLoadRecord <= 0);
    if (redrawBullet) ClearDrawingMiddle(dc);
    if (LibraryFiles.CurrentLoad.CalibreNo != ViewState.DrawnCaseCalibre) {
        if (OpenCaseDimFile()) ReadCaseDimRecord(LibraryFiles.CurrentLoad.CalibreNo);
        ClearDrawingRight(dc);
        if (LibraryFiles.CaseDims.HasDimensions == 0) {
            CasePictureState.InchPerUnit = 0.025f;
            FindCalibreName(calibreSearchText);
            ClearPictureBrush(dc);
            dc.TextColor = Navy;
            dc.StyledTextColor = Green;
            Text(dc, 351, 3, TextAlignLeft, TextStyleBold, CasePictureState.ShownCalibreName.str());
            Text(dc, 400, 200, TextAlignLeft, TextStyleBold, "No case dimensions");
            Text(dc, 400, 220, TextAlignLeft, TextStyleBold, "for this caliber");
            CasePictureState.NeckWidthUnits = 35;
            // Without a legend the bullet's length lines go below the notice.
            CasePictureState.LegendX = 400;
            CasePictureState.LegendEstY = 250;
            CasePictureState.LegendLenY = 266;
        } else {
            CalcCaseScale(LibraryFiles.CaseDims);
            CasePictureState.InchPerUnitX = CasePictureState.InchPerUnitY = CasePictureState.InchPerUnit;
            CalcCaseOutline(LibraryFiles.CaseDims);
            DrawCaseOutline(dc);
            DrawCaseDimensions(dc, LibraryFiles.CaseDims);
            FindCalibreName(calibreSearchText);
            DrawCaseLegend(dc, LibraryFiles, metric);
        }
        ViewState.DrawnCaseCalibre = LibraryFiles.CurrentLoad.CalibreNo;
    }
    if (redrawBullet) {
        LoadProfileAndMultiBc(AbDataState.AbLibraryMode);
        ViewState.DrawnLoadRecord = selected;
        DrawBulletProfile(dc, LibraryFiles, metric);
    }
}

void DrawLoadLabels(TDrawContext& dc, bool metric) {
    const TUnitLabels labels = UnitLabelsOf(metric);
    DrawTextBlockLabels(dc, {{110, 339, "Symbol/Load#:"},
                         {349, 339, "M.V.:"},
                         {537, 339, "Barrel:"},
                         {110, 355, "Bullet Style:"},
                         {349, 355, "M.E.:"},
                         {537, 355, "B.C.:"},
                         {110, 371, "Manufacturer:"},
                         {349, 371, "Wgt.:"},
                         {537, 371, "Matches:"}},
                        {{403, 339, labels.Velocity.str().c_str()},
                         {585, 339, labels.CmOrIn.str().c_str()},
                         {402, 355, labels.Energy.str().c_str()},
                         {402, 371, labels.BulletWgt.str().c_str()}});
}

void DrawLoadValues(TDrawContext& dc, const TLibraryFiles& shown, int matchCount, bool metric) {
    const TCurrentLoad& l = shown.CurrentLoad;
    BeginTextBlockValues(dc, EraseLoadValues);
    DrawNameColumn(dc, l.Symbol.str(), shown.CurrentStyle,
                   CodeName(LibraryNames.AmmoMakerNames, shown.CurrentCodes.MakerCode));
    const double mv = l.Velocity;
    CasePictureState.ShownMuzzleVel = FixedText(metric ? mv * 0.3048 : mv, 0);
    Text(dc, 353, 339, TextAlignLeft, TextStylePlain, CasePictureState.ShownMuzzleVel.str());
    // In double: a velocity and weight near the records' limits square past an Integer.
    const double energy = std::nearbyint(mv * mv * l.Weight / 450240.0);
    Text(dc, 353, 355, TextAlignLeft, TextStylePlain, FixedText(metric ? energy * 1.35582 : energy, 0));
    CasePictureState.ShownWeight = metric ? FixedText(l.Weight * 0.06479891, 2) : FixedText(l.Weight, 0);
    Text(dc, 353, 371, TextAlignLeft, TextStylePlain, CasePictureState.ShownWeight.str());
    CasePictureState.ShownBarrel = FixedText(metric ? l.Barrel / 8.0 * 2.54 : l.Barrel / 8.0, 2);
    Text(dc, 541, 339, TextAlignLeft, TextStylePlain, CasePictureState.ShownBarrel.str());
    CasePictureState.ShownG1Bc = FixedText(l.BcG1 / 1000.0, 3);
    Text(dc, 541, 355, TextAlignLeft, TextStylePlain, CasePictureState.ShownG1Bc.str());
    if (shown.CurrentCodes.ShapeFlag) Text(dc, 500, 355, TextAlignRight, TextStylePlain, "Est.");
    Text(dc, 541, 371, TextAlignLeft, TextStylePlain, std::to_string(matchCount));
    CasePictureState.ShownMakerCode =
        CodeName(LibraryNames.AmmoMakerCodes, shown.CurrentCodes.MakerCode);
    CasePictureState.ShownShapeName =
        CodeName(LibraryNames.BulletShapeNames, shown.CurrentCodes.ShapeCode);
}
