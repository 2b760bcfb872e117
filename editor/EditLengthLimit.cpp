// A typing limit that never cuts a text the program itself puts into an edit.
#include "EditLengthLimit.h"

#include <QLineEdit>

TEditLengthLimit::TEditLengthLimit(QLineEdit* edit, int maxLength)
    : QValidator(edit), edit_(edit), maxLength_(maxLength) {}

QValidator::State TEditLengthLimit::validate(QString& input, int&) const {
    // Typing that shortens an over-long text is still allowed.
    if (input.size() <= maxLength_ || input.size() < edit_->text().size()) return Acceptable;
    return Invalid;
}
