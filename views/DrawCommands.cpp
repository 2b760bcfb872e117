// The draw-command language of the library pictures' small marks (trademark signs,
// dimension letters and arrowheads, braces): a text of relative turtle moves in logical
// picture units from the context's current position, each drawing a line unless a prefix
// says otherwise.
//   U D L R n      up, down, left, right by n
//   E F G H n      diagonals: up-right, down-right, down-left, up-left by n
//   M x,y          to the point (x, y), or by (x, y) when x is signed
//   B              the next command only moves;  N  the next command returns afterwards
// Letters in either case, blanks ignored. The caller sets the pen colour and the start.
#include "Graphic.h"

#include <QPoint>
#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The text prepared for reading: trimmed, upper case, without blanks, with the end mark.
std::string Prepare(const std::string& commands) {
    std::string s;
    for (char c : TrimText(commands))
        if (c != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s + "B";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A sum of logical coordinates kept inside the range the device rule takes, so that a
// long run of digits cannot overflow.
QPoint Offset(QPoint at, long long dx, long long dy) {
    constexpr long long limit = 1 << 30;
    return {static_cast<int>(std::clamp(at.x() + dx, -limit, limit)),
            static_cast<int>(std::clamp(at.y() + dy, -limit, limit))};
}

// A decimal integer, or 0 for a text that is none.
int IntegerOrZero(const std::string& text) {
    return StrToIntDef(text, 0);
}

// The target of the M command whose letter is at index i (0-based); moves i past it.
QPoint MoveCommand(const std::string& s, std::size_t& i, QPoint at) {
    // The x text ends at the first comma of the whole string, wherever the M stands.
    const std::size_t commaIndex = s.find(',');
    std::string xText;
    if (commaIndex != std::string::npos && commaIndex > i + 1) xText = s.substr(i + 1, commaIndex - i - 1);
    // Without a comma the y text is read from the start of the string.
    std::size_t j = commaIndex == std::string::npos ? 0 : commaIndex + 1;
    const std::size_t yStart = j;
    while (j < s.size() && (IsDigit(s[j]) || s[j] == '+' || s[j] == '-'))
        ++j;
    const std::string yText = s.substr(yStart, j - yStart);
    i = j;
    const int x = IntegerOrZero(xText), y = IntegerOrZero(yText);
    const bool xSigned = !xText.empty() && (xText[0] == '+' || xText[0] == '-');
    if (!xSigned) return {x, y};
    const bool ySigned = !yText.empty() && (yText[0] == '+' || yText[0] == '-');
    return Offset(at, x, xText[0] == '-' && !ySigned ? -static_cast<long long>(y) : y);
}

// The direction of a move letter, or false for a character that is none.
bool Direction(char c, int& dx, int& dy) {
    switch (c) {
    case 'U':
        dx = 0, dy = -1;
        return true;
    case 'D':
        dx = 0, dy = 1;
        return true;
    case 'L':
        dx = -1, dy = 0;
        return true;
    case 'R':
        dx = 1, dy = 0;
        return true;
    case 'E':
        dx = 1, dy = -1;
        return true;
    case 'F':
        dx = 1, dy = 1;
        return true;
    case 'G':
        dx = -1, dy = 1;
        return true;
    case 'H':
        dx = -1, dy = -1;
        return true;
    default:
        return false;
    }
}

// A line from the target to the position and back, so that both end pixels are set.
void DrawSegment(const TDrawContext& dc, QPoint from, QPoint target) {
    TCanvas& c = *dc.Canvas;
    c.SetPenWidth(dc.PenWidth());
    const int tx = dc.X(target.x());
    const int ty = dc.Y(target.y());
    c.MoveTo(tx, ty);
    c.LineTo(dc.X(from.x()), dc.Y(from.y()));
    c.LineTo(tx, ty);
}

} // namespace

void PictureDraw(TDrawContext& dc, const std::string& commands) {
    const std::string s = Prepare(commands);
    QPoint at(dc.PosX, dc.PosY), remembered = at, target = at;
    bool draw = true, move = true;
    // One step per command and per prefix; a character that is never consumed holds the
    // reading in place until the budget runs out.
    std::size_t budget = s.size() + 1;
    std::size_t i = 0;
    while (i < s.size() && budget > 0) {
        --budget;
        const char c = s[i];
        bool done = false;
        int dx = 0, dy = 0;
        if (c == 'B') {
            draw = false;
            target = at;
            ++i;
        } else if (c == 'N') {
            move = false;
            remembered = at;
            target = at;
            ++i;
        } else if (c == 'M') {
            target = MoveCommand(s, i, at);
            done = true;
        } else if (Direction(c, dx, dy)) {
            std::size_t j = i + 1;
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            const int n = IntegerOrZero(s.substr(i + 1, j - i - 1));
            target = Offset(at, static_cast<long long>(dx) * n, static_cast<long long>(dy) * n);
            i = j;
            done = true;
        }
        if (draw && dc.Canvas) DrawSegment(dc, at, target);
        at = move ? target : remembered;
        if (done) draw = move = true;
    }
    dc.PosX = at.x();
    dc.PosY = at.y();
}
