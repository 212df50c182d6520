#pragma once
// DBGrid1: the read-only grid over the dictionary. Its highlighted row is the
// table's current entry; its rows are the table's window. Moving the
// selection by keys or mouse moves the current entry.
#include <QTableView>

#include "dictionary/Tabla.h"
#include "ui/TablaModel.h"

namespace vocablix {

class DictionaryGrid : public QTableView, private TablaObserver {
public:
    DictionaryGrid(Tabla& tabla, QWidget* parent = nullptr);
    ~DictionaryGrid() override;

    // Rows the grid shows whole, which is the table's window R.
    int VisibleRows() const;

    // Places the grid in the area, as high as whole rows fill (the spare
    // pixels below stay the parent's), and sets the table's window to those
    // rows. Works from sizes alone, so it is right also while the window is
    // hidden, when a grid gets no resize events.
    void FitInto(const QRect& area);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TablaChanged(TablaChange change) override;
    void FollowTable();
    int RowsAreaHeight(QSize gridSize) const;  // the grid's height less a horizontal scroll bar

    Tabla& tabla_;
    TablaModel model_;
    bool following_ = false;  // true while the grid follows the table, not the user
};

}  // namespace vocablix
