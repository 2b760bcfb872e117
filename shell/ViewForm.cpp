#include "ViewForm.h"

#include "MainForm.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>

TViewForm::TViewForm(TViewId id, TViewHost& host, QWidget* parent) : QWidget(parent), id_(id), host_(host) {}

QMdiSubWindow* TViewForm::Window() const { return MdiChildOf(this); }

void TViewForm::CloseView() { CloseWindowOf(this); }

void TViewForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    host_.ViewClosed(*this);
    CloseWindowOf(this);
}

void TViewForm::UseSharedPopupMenu(QWidget* widget) {
    QWidget* target = widget ? widget : this;
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(target, &QWidget::customContextMenuRequested, this, [this, target](const QPoint& at) {
        if (QMenu* popup = host_.SharedPopupMenu()) popup->popup(target->mapToGlobal(at));
    });
}
