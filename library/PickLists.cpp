// A picked calibre's diameter range, kept apart from the list window so that the search
// can use it and be tested without Qt.
#include "PickLists.h"

#include "LibraryFiles.h"
#include "core/Constants.h"
#include "core/GenRtn.h"

TCalibreDiaRange CalibreDiaRange(int calibreNo, bool metric) {
    TCalibreDiaRange range;
    if (!OpenCaseDimFile() || !ReadCaseDimRecord(calibreNo) || !(LibraryFiles.CaseDims.BulletDia > 0))
        return range;
    const double d = LibraryFiles.CaseDims.BulletDia;
    // The tolerance lets the calibre's own bullets through whichever way their
    // diameters were rounded: a thousandth of an inch, or three hundredths of a mm.
    if (metric) {
        range.MaxText = FormatFixed(d * MmPerInch + 0.03, 6, 2);
        range.MinText = FormatFixed(d * MmPerInch - 0.03, 6, 2);
        range.Dia = static_cast<float>(d * MmPerInch);
    } else {
        range.MaxText = FormatFixed(d + 0.001, 6, 3);
        range.MinText = FormatFixed(d - 0.001, 6, 3);
        range.Dia = static_cast<float>(d);
    }
    range.HandgunBullets = LibraryFiles.CaseDims.HandgunBullets;
    range.Found = true;
    return range;
}
