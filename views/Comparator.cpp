// "Trace Comparator": the largest difference of two traces in the Examine view's quantity.
#include "Comparator.h"
#include "platform/DialogFlags.h"
#include "platform/Fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TfrmComparator::TfrmComparator(QWidget* parent) : QDialog(parent) {
    setObjectName("frmComparator");
    setWindowFlags(NoBorderIconsDialog | Qt::WindowStaysOnTopHint);
    setWindowTitle("Trace Comparator");
    setFont(ArialFont(16));
    resize(399, 189);

    auto* top = new QWidget(this);
    top->setObjectName("pnlTop");
    top->setFixedHeight(68);
    lblTraceA = CentredLabel(top, "lblTraceA");
    lblCompared = CentredLabel(top, "lblCompared", "---- compared to ----");
    lblCompared->setFont(ArialFont(13, true));
    lblCompared->setStyleSheet("color: green");
    lblTraceB = CentredLabel(top, "lblTraceB");
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(4, 2, 4, 2);
    topLayout->setSpacing(0);
    for (QLabel* l : {lblTraceA, lblCompared, lblTraceB})
        topLayout->addWidget(l);

    auto* body = new QWidget(this);
    body->setObjectName("pnlBody");
    lblDiffUnit = CentredLabel(body, "lblDiffUnit");
    lblDiffValue = CentredLabel(body, "lblDiffValue");
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->addWidget(lblDiffUnit);
    bodyLayout->addWidget(lblDiffValue);

    auto* bottom = new QWidget(this);
    bottom->setObjectName("pnlBottom");
    bottom->setFixedHeight(41);
    btnOK = new QPushButton("OK", bottom);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    QFont bold = btnOK->font();
    bold.setBold(true);
    btnOK->setFont(bold);
    btnOK->setFixedSize(180, 29);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 4, 0, 8);
    bottomLayout->addWidget(btnOK, 0, Qt::AlignHCenter);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(body, 1);
    layout->addWidget(bottom);
}

void TfrmComparator::ShowTexts(const QString& traceA, const QString& traceB, const QString& diffTitle,
                               const QString& diffValue) {
    lblTraceA->setText(traceA);
    lblTraceB->setText(traceB);
    lblDiffUnit->setText(diffTitle);
    lblDiffValue->setText(diffValue);
}
