// The controls the parts of the Explore window make alike, so that the sliders, the wind
// panel and the target controls are built the same way.
#include "TravisorControls.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QSlider>

QSize TVerticalLabel::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    return {s.height(), s.width()};
}

QSize TVerticalLabel::minimumSizeHint() const { return {QLabel::sizeHint().height(), 20}; }

void TVerticalLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
}

QSlider* NewTrackBar(QWidget* parent, const char* name, Qt::Orientation orientation, int min, int max,
                     const char* hint) {
    auto* bar = new QSlider(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(min, max);
    bar->setToolTip(hint);
    // Vertical bars read top = position 0, as the value rules expect.
    if (orientation == Qt::Vertical) {
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
    }
    return bar;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const char* hint) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    if (hint) box->setToolTip(hint);
    return box;
}

QAction* NewMenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    SetHelpContext(a, HelpContextExplore);
    return a;
}

QMenu* NewPopupMenu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

void AttachMenu(QMenu* menu, std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, menu,
                         [menu, w](const QPoint& at) { menu->popup(w->mapToGlobal(at)); });
    }
}
