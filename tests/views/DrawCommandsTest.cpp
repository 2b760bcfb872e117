// The draw-command language as segments on the picture canvas: each drawn command shows
// as "from>to" in logical units, and the final position is the kit's current position.
#include "QtApp.h"

#include "views/Graphic.h"

#include <sstream>

namespace {

// The log of PictureDraw as segments: each is drawn target, position, target again.
std::vector<std::string> Segments(const std::vector<std::string>& log) {
    std::vector<std::string> segments;
    EXPECT_EQ(log.size() % 3, 0u);
    for (std::size_t i = 0; i + 2 < log.size(); i += 3) {
        int tx, ty, fx, fy, bx, by;
        const bool ok = std::sscanf(log[i].c_str(), "MoveTo %d,%d", &tx, &ty) == 2 &&
                        std::sscanf(log[i + 1].c_str(), "LineTo %d,%d", &fx, &fy) == 2 &&
                        std::sscanf(log[i + 2].c_str(), "LineTo %d,%d", &bx, &by) == 2;
        EXPECT_TRUE(ok && bx == tx && by == ty) << log[i] << " | " << log[i + 1] << " | " << log[i + 2];
        std::ostringstream s;
        s << fx << "," << fy << ">" << tx << "," << ty;
        segments.push_back(s.str());
    }
    return segments;
}

class DrawCommands : public QtTest {
  protected:
    void SetUp() override {
        canvas.SetLog(&log);
        dc.Canvas = &canvas;
    }
    std::vector<std::string> log;
    TCanvas canvas;
    TDrawContext dc;
};

TEST_F(DrawCommands, CommandStrings) {
    struct Case {
        const char* text;
        int startX, startY;
        std::vector<std::string> segments;
        int endX, endY;
    } cases[] = {
        // A closing brace; N draws its tick and comes back (its own step draws nothing
        // visible: a segment of no length).
        {"r6 f2 d5 f2 nr2 g2 d5 g2 l6",
         100,
         50,
         {"100,50>106,50", "106,50>108,52", "108,52>108,57", "108,57>110,59", "110,59>110,59",
          "110,59>112,59", "110,59>108,61", "108,61>108,66", "108,66>106,68", "106,68>100,68"},
         100,
         68},
        {"br4u4", 0, 0, {"4,0>4,-4"}, 4, -4},
        {"nl2f2", 0, 0, {"0,0>0,0", "0,0>-2,0", "0,0>2,2"}, 2, 2},
        {"bnr3", 0, 0, {}, 0, 0},                    // both prefixes: the command does nothing
        {"ur5", 0, 0, {"0,0>0,0", "0,0>5,0"}, 5, 0}, // U without digits goes nowhere
        {"R 1 0", 0, 0, {"0,0>10,0"}, 10, 0},
        {"  e3  ", 0, 0, {"0,0>3,-3"}, 3, -3},
        {"h2G2", 5, 5, {"5,5>3,3", "3,3>1,5"}, 1, 5},
        {"M10,20", 1, 1, {"1,1>10,20"}, 10, 20},
        {"m+3,-4", 10, 10, {"10,10>13,6"}, 13, 6},
        {"M-3,4", 10, 10, {"10,10>7,6"}, 7, 6},
        {"M-3,+4", 10, 10, {"10,10>7,14"}, 7, 14},
        {"Mx,5", 10, 10, {"10,10>0,5"}, 0, 5}, // an x that is no number counts 0
        // A character that is not consumed holds the reading until the budget (length of
        // "R5XU3B" + 1 = 7 steps) runs out: U3 never comes.
        {"R5XU3", 0, 0, {"0,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0"}, 5, 0},
        {"R5\tU3", 0, 0, {"0,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0", "5,0>5,0"}, 5, 0},
        // Without a comma the M reads again from the start until the budget ends.
        {"M5", 3, 3, {"3,3>0,0", "0,0>0,0", "0,0>0,0", "0,0>0,0"}, 0, 0},
        {"", 7, 8, {}, 7, 8},
        {"   ", 7, 8, {}, 7, 8},
        {"r99999999999", 0, 0, {"0,0>0,0"}, 0, 0}, // a count too long to be a number is 0
    };
    for (const Case& c : cases) {
        log.clear();
        dc.PosX = c.startX;
        dc.PosY = c.startY;
        PictureDraw(dc, c.text);
        EXPECT_EQ(Segments(log), c.segments) << '"' << c.text << '"';
        EXPECT_EQ(std::pair(dc.PosX, dc.PosY), std::pair(c.endX, c.endY))
            << '"' << c.text << '"';
    }
}

TEST_F(DrawCommands, ScaleOffsetAndPenOfThePictureCanvas) {
    dc.ScaleX = dc.ScaleY = 2.25f;
    dc.OffsetX = 2;
    canvas.SetPenColor(0x0000FF);
    dc.PosX = 2;
    dc.PosY = 0;
    PictureDraw(dc, "d4");
    const std::vector<std::string> expected = {"MoveTo 9,9", "LineTo 9,0 pen=#FF0000/3/copy/solid",
                                               "LineTo 9,9 pen=#FF0000/3/copy/solid"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(std::pair(dc.PosX, dc.PosY), std::pair(2, 4)); // logical, not device
}

} // namespace
