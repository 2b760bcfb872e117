// The library view's result grid over the found rows: the texts are turned into the
// grid's strings only for the cells it draws.
#include "SearchGrid.h"

#include "platform/Messages.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {
constexpr int GridColumns = 4;
} // namespace

void TSearchGridModel::SetRows(std::vector<TSearchRow> rows, const QStringList& headings) {
    beginResetModel();
    rows_ = std::move(rows);
    headings_ = headings;
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, GridColumns - 1);
}

int TSearchGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TSearchGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColumns;
}

QVariant TSearchGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const TSearchRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0: return FromAnsi(row.Maker);
    case 1: return FromAnsi(row.Value);
    case 2: return FromAnsi(row.Weight);
    case 3: return QString::number(row.Record);
    default: return {};
    }
}

QVariant TSearchGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TSearchCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The focus frame blends into what lies under it: drawn in place, as always.
    if (cell.state & QStyle::State_HasFocus) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = QStringLiteral("SearchCell/%1/%2/%3x%4/%5/%6/%7")
                            .arg(cell.text)
                            .arg(int(cell.state))
                            .arg(cell.rect.width())
                            .arg(cell.rect.height())
                            .arg(cell.palette.cacheKey())
                            .arg(cell.font.key())
                            .arg(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(cell.rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        // The cell stands on the grid's base colour, as it does in the grid.
        drawn.fill(cell.palette.color(QPalette::Base));
        QPainter onto(&drawn);
        QStyleOptionViewItem at = option;
        at.rect.moveTo(0, 0);
        QStyledItemDelegate::paint(&onto, at, index);
        onto.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(cell.rect.topLeft(), drawn);
}

TSearchGrid::TSearchGrid(QWidget* parent) : QTableView(parent), model_(this), cells_(this) {
    setModel(&model_);
    setItemDelegate(&cells_);
}

QString TSearchGrid::Text(int row, int column) const {
    return model_.data(model_.index(row, column)).toString();
}

int TSearchGrid::SelectedRow() const {
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

void TSearchGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    emit SelectionChanged();
}
