// The coefficient choice of a bullet transfer.
#include "BCsOptions.h"

#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "tracefiles/ui/ImportForms.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr THelpContext HelpContextBCsOptions = 136_help;
constexpr int ClientWidth = 317, ClientHeight = 208;

QFont BoldFont(const QWidget* form) {
    QFont bold = form->font();
    bold.setBold(true);
    return bold;
}

// A check box whose caption wraps onto further lines within its width, and which a click
// anywhere on it toggles, as the caption of a check box on a fixed form does.
class TWrappingCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);
        QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        textArea.setTop(0);
        textArea.setBottom(height() - 1);
        textArea.setRight(width() - 1);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         caption);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QFrame* Panel(QWidget* parent, const char* name, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

} // namespace

TFrmBCsOptions::TFrmBCsOptions(QWidget* parent) : QDialog(parent) {
    SetUpImportForm(*this, QStringLiteral("FrmBCsOptions"), QStringLiteral("BC Options"),
                    HelpContextBCsOptions, 13, ClientWidth, ClientHeight);
    const QFont bold = BoldFont(this);

    pnlTop = Panel(this, "pnlTop", QRect(0, 0, ClientWidth, 41));
    lblInto = new QLabel(
        QStringLiteral("Select either the standard G1 BC or the more accurate alternative for this bullet."),
        pnlTop);
    lblInto->setObjectName(QStringLiteral("lblInto"));
    lblInto->setGeometry(4, 2, ClientWidth - 8, 37);
    lblInto->setWordWrap(true);
    lblInto->setAlignment(Qt::AlignCenter);
    lblInto->setFont(bold);
    QPalette navy = lblInto->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblInto->setPalette(navy);

    pnlMiddle = Panel(this, "pnlMiddle", QRect(-4, 43, 321, 128));
    RadioButtonUseG1 = new QRadioButton(QStringLiteral("Use G1 BC: 0.xxx"), pnlMiddle);
    RadioButtonUseG1->setObjectName(QStringLiteral("RadioButtonUseG1"));
    RadioButtonUseG1->setGeometry(87, 24, 220, 20);
    RadioButtonUseOtherBC = new QRadioButton(QStringLiteral("Use G7 BC: 0.xxx"), pnlMiddle);
    RadioButtonUseOtherBC->setObjectName(QStringLiteral("RadioButtonUseOtherBC"));
    RadioButtonUseOtherBC->setGeometry(87, 55, 220, 20);
    RadioButtonUseOtherBC->setChecked(true);
    CheckBoxShowOption = new TWrappingCheckBox(
        FromAnsi("Use the same selection for the rest of this session and don\x92t show this option."),
        pnlMiddle);
    CheckBoxShowOption->setObjectName(QStringLiteral("CheckBoxShowOption"));
    CheckBoxShowOption->setGeometry(16, 89, 301, 34);
    for (QWidget* w : {static_cast<QWidget*>(RadioButtonUseG1), static_cast<QWidget*>(RadioButtonUseOtherBC),
                       static_cast<QWidget*>(CheckBoxShowOption)})
        w->setFont(bold);

    pnlBottom = Panel(this, "pnlBottom", QRect(0, ClientHeight - 36, ClientWidth, 36));
    const auto button = [this, &bold](const char* name, const char* text, int left) {
        auto* b = new QPushButton(QString::fromLatin1(text), pnlBottom);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 5, 75, 25);
        b->setFont(bold);
        return b;
    };
    bbnOK = button("bbnOK", "&OK", 8);
    bbnHelp = button("bbnHelp", "&Help", 121);
    bbnCancel = button("bbnCancel", "&Cancel", 233);
    bbnOK->setDefault(true);
    connect(bbnOK, &QPushButton::clicked, this, &TFrmBCsOptions::bbnOKClick);
    connect(bbnCancel, &QPushButton::clicked, this, &TFrmBCsOptions::bbnCancelClick);
    connect(bbnHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(HelpContextBCsOptions); });
    for (QWidget* w : findChildren<QWidget*>())
        SetHelpContext(w, HelpContextBCsOptions);
}

void TFrmBCsOptions::SetG1BC(const std::string& text) {
    RadioButtonUseG1->setText(FromAnsi("Use G1 BC: " + text));
}

void TFrmBCsOptions::SetG7BC(const std::string& text) {
    RadioButtonUseOtherBC->setText(FromAnsi("Use G7 BC: " + text));
    OtherIsCustom = false;
}

void TFrmBCsOptions::SetOtherName(const std::string& name) {
    OtherName = name;
}

void TFrmBCsOptions::SetOtherBC(const std::string& text) {
    RadioButtonUseOtherBC->setText(FromAnsi("Use " + OtherName + " BC: " + text));
    OtherIsCustom = true;
}

TBcChoice TFrmBCsOptions::GetChoice() const {
    if (RadioButtonUseG1->isChecked()) return bcG1;
    return OtherIsCustom ? bcCustom : bcG7;
}

void TFrmBCsOptions::FormActivate() {
    if (Activated) return;
    Activated = true;
    CheckBoxShowOption->setChecked(SameForRun);
}

void TFrmBCsOptions::bbnOKClick() {
    SameForRun = CheckBoxShowOption->isChecked();
    Canceled = false;
    accept();
}

void TFrmBCsOptions::bbnCancelClick() {
    SameForRun = false;
    Canceled = true;
    reject();
}

void TFrmBCsOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}
