// Whether a bullet's drawing shows its codes: the rules the validator and the test of the
// shipped bullet file hold every outline to.
#include "PictureCodes.h"

#include "library/ProfileParams.h"

std::string OutlineForCodes(const std::vector<TCsvRow>& codeOutlines, const std::string& tip,
                            const std::string& body, const std::string& shape) {
    for (const TCsvRow& row : codeOutlines)
        if (row.Text("tip") == tip && (row.Text("body").empty() || row.Text("body") == body) &&
            row.Text("shape") == shape)
            return row.Text("outline");
    return {};
}

namespace {
// The drawn tips (the tip kinds of the profile).
constexpr int RoundTip = 1, OpenTip = 2, PointedTip = 4;

bool BoatTailShape(const std::string& shape) { return shape == "Spitzer BT" || shape == "Secant Ogive BT"; }

// What the nose of the shape must look like, or empty when the drawn nose is such a nose.
std::string NoseDisagreement(const TProfileParams& q, const std::string& shape) {
    const bool ogive = q.NoseType == 1;
    const double meplat = q.D1 > 0 ? q.D2 / q.D1 : 0; // the nose's end in parts of its base
    if (shape == "Spitzer BT" || shape == "Spitzer FB" || shape == "Secant Ogive BT")
        return ogive && q.OgiveCal >= 4 && meplat < 0.4 ? "" : "a spitzer drawn without a pointed ogive";
    if (shape == "Semi-Spitzer")
        return ogive && q.OgiveCal >= 2.5 && meplat < 0.4 ? "" : "a semi-spitzer drawn without its ogive";
    if (shape == "Round Nose") return ogive && q.OgiveCal <= 2 ? "" : "a round nose drawn pointed";
    if (shape == "Flat Nose")
        return (ogive || q.NoseType == 2) && meplat >= 0.4 ? "" : "a flat nose drawn without its flat";
    if (shape == "Truncated Cone") return q.NoseType == 2 ? "" : "a truncated cone drawn without its cone";
    if (shape == "Semi-Wadcutter") return q.NoseType == 3 ? "" : "a semi-wadcutter drawn without its step";
    if (shape == "Wadcutter") return q.NoseType == 0 ? "" : "a wadcutter drawn with a nose";
    return "a shape \"" + shape + "\" drawn as a regular bullet";
}

std::string TipDisagreement(const TProfileParams& q, const std::string& tip) {
    const bool pointed = q.TipKind == PointedTip;
    const bool line = q.TipMarkKind >= 1 && q.TipMarkKind <= 8 && q.NoseType > 0;
    if (tip == "Polymer Tip") return pointed && line ? "" : "a polymer tip drawn without its pointed tip and line";
    if (pointed) return "a " + tip + " drawn with a pointed polymer tip";
    if (tip == "Hollow Point" || tip == "Open Tip Match")
        return q.TipKind == OpenTip ? "" : "a hollow point drawn with a closed tip";
    if (tip == "Full Metal Jkt" || tip == "Solid Copper" || tip == "Lead Flat" || tip == "Lead Nose")
        return line ? "a " + tip + " drawn with a line across its nose" : "";
    if (tip == "Soft Point")
        return q.TipKind == RoundTip || q.TipKind == OpenTip ? "" : "a soft point drawn without its lead tip";
    return "";
}
} // namespace

std::string PictureDisagreement(const TProfileBytes& p, const std::string& tip, const std::string& shape) {
    if (p[0] >= 128) {
        const bool fits = p[0] == 130 ? shape == "Shotgun Slug" : p[0] <= 129 && shape == "Round Ball";
        return fits ? "" : "a " + shape + " drawn as a special outline";
    }
    if (shape == "Round Ball" || shape == "Shotgun Slug") return "a " + shape + " drawn as a regular bullet";
    const float W = static_cast<float>(ProfileDrawWidth(p));
    TProfileParams q;
    DecodeProfileBytes(p, W, q);
    if (std::string tipWrong = TipDisagreement(q, tip); !tipWrong.empty()) return tipWrong;
    const bool boatTail = W * q.BoatTailCal > 1; // a shorter tail is drawn as a flat base
    if (boatTail != BoatTailShape(shape))
        return boatTail ? "a flat base drawn with a boat tail" : "a boat tail drawn with a flat base";
    return NoseDisagreement(q, shape);
}
