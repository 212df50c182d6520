#pragma once
// The dictionary table as a Qt item model for the grid: one row an entry in
// key order, two columns (headword, translation), read-only.
#include <QAbstractTableModel>

#include "dictionary/Tabla.h"

namespace vocablix {

class TablaModel : public QAbstractTableModel, private TablaObserver {
public:
    explicit TablaModel(Tabla& tabla, QObject* parent = nullptr);
    ~TablaModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void TablaChanged(TablaChange change) override;

    Tabla& tabla_;
    int rows_ = 0;
};

}  // namespace vocablix
