#pragma once
// The most characters a user may type into an edit. Unlike QLineEdit's own maximum
// length it never cuts a text that the program puts into the edit, so a stored text
// longer than the limit is shown and kept whole.
#include <QValidator>

class QLineEdit;

class TEditLengthLimit : public QValidator {
public:
    TEditLengthLimit(QLineEdit* edit, int maxLength);
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    int maxLength_;
};
