#pragma once
// The Report controls dialog's heading boxes, found as the user finds them: one box per
// quantity, CheckBox1 to CheckBox9 in the order of the quantity codes.
#include "core/ResultQuantities.h"
#include "support/ControlByName.h"

#include <QCheckBox>
#include <string>
#include <vector>

inline QCheckBox* HeadingBox(const QWidget& dialog, int quantity) {
    return Control<QCheckBox>(dialog, ("CheckBox" + std::to_string(quantity + 1)).c_str());
}

inline std::vector<QCheckBox*> HeadingBoxes(const QWidget& dialog) {
    std::vector<QCheckBox*> boxes;
    for (int q = 0; q < ResultQuantityCount; ++q) boxes.push_back(HeadingBox(dialog, q));
    return boxes;
}
