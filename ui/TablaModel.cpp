/*
 * Presents the table's entries to Qt views without a copy of its own: data fetches the entry at
 * each request and adds the font and colours of its column. rows_ is the row count last announced
 * to the views, and TablaChanged brings it up to date inside a model reset.
 */
#include "ui/TablaModel.h"

#include "platform/QtText.h"
#include "ui/Style.h"

namespace vocablix {

TablaModel::TablaModel(Tabla& tabla, QObject* parent)
    : QAbstractTableModel(parent), tabla_(tabla), rows_(tabla.RecordCount()) {
    tabla_.Subscribe(this);
}

TablaModel::~TablaModel() { tabla_.Unsubscribe(this); }

// A valid parent is a cell, and the cells of a flat table have no children.
int TablaModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TablaModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TablaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    const bool headword = index.column() == 0;
    switch (role) {
        case Qt::DisplayRole: {
            // Row 0 of the model is entry 1 of the table.
            const TablaEntry& entry = tabla_.EntryAt(index.row() + 1);
            return ToQString(headword ? entry.ingles : entry.espanol);
        }
        case Qt::BackgroundRole: return headword ? style::kLightCyan : style::InfoBackground();
        case Qt::FontRole: return style::BaseFont(headword);
        // Black on the fixed light cyan; the tooltip text on the tooltip colour.
        case Qt::ForegroundRole: return headword ? QColor(Qt::black) : style::InfoText();
        default: return {};
    }
}

Qt::ItemFlags TablaModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The entries never change once the table is open; only opening changes the rows.
void TablaModel::TablaChanged(TablaChange) {
    // A notice that leaves the count as it was must not reset the model, because a reset clears
    // the view's current row and selection.
    if (rows_ == tabla_.RecordCount()) return;
    beginResetModel();
    rows_ = tabla_.RecordCount();
    endResetModel();
}

}  // namespace vocablix
