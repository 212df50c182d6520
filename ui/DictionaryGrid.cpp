/*
 * Keeps a table view and the dictionary table in step in both directions. The table's notices
 * arrive in TablaChanged and go through FollowTable, which moves the highlight and the scroll
 * position. Key, mouse and scroll bar moves go the other way, through currentChanged and the
 * actionTriggered handler, into MoveBy and MoveTo. following_ is raised while the first direction
 * runs, so that the second does not answer it. Table positions count from 1 and view rows from 0,
 * hence the + 1 and - 1.
 */
#include "ui/DictionaryGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "ui/Style.h"

namespace vocablix {

DictionaryGrid::DictionaryGrid(Tabla& tabla, QWidget* parent) : QTableView(parent), tabla_(tabla), model_(tabla) {
    setModel(&model_);
    setFont(style::BaseFont());
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setColumnWidth(0, 100);
    setColumnWidth(1, 280);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-item scrolling makes the scroll bar's value a row number, which FollowTable and the
    // scroll handler below both rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, style::InfoBackground());
    setPalette(colours);
    tabla_.Subscribe(this);
    // Scrolling by the scroll bar or the wheel moves the current entry too:
    // the entry placed as after a search in the window the user scrolled to.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] {
        if (following_ || tabla_.RecordCount() == 0) return;
        // When actionTriggered fires, sliderPosition() already holds the requested place while
        // value() is still the old one.
        const int windowStart = verticalScrollBar()->sliderPosition() + 1;
        // The middle row of the window: from entry 21 with 11 rows it is 21 + 5 = 26, with 10 rows
        // 21 + 4 = 25.
        tabla_.MoveTo(windowStart + (tabla_.WindowRows() - 1) / 2);
    });
    FollowTable();
}

DictionaryGrid::~DictionaryGrid() { tabla_.Unsubscribe(this); }

int DictionaryGrid::VisibleRows() const {
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

int DictionaryGrid::RowsAreaHeight(QSize gridSize) const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int columnsArea = gridSize.width() - 2 * frameWidth() - scrollBar;  // the vertical bar is always there
    const bool horizontalBar = horizontalHeader()->length() > columnsArea;
    return gridSize.height() - 2 * frameWidth() - (horizontalBar ? scrollBar : 0);
}

void DictionaryGrid::FitInto(const QRect& area) {
    const int rowHeight = verticalHeader()->defaultSectionSize();
    const int rows = std::max(1, RowsAreaHeight(area.size()) / rowHeight);
    // With 100 pixels of height and 17-pixel rows, 5 rows fit and 15 pixels are spare. An area
    // lower than one row still counts as one row and gives up nothing.
    const int spare = std::max(0, RowsAreaHeight(area.size()) - rows * rowHeight);
    setGeometry(area.adjusted(0, 0, 0, -spare));
    tabla_.SetWindowRows(rows);
    FollowTable();
}

void DictionaryGrid::TablaChanged(TablaChange) { FollowTable(); }

// Highlights the current entry and scrolls so the window starts the view.
void DictionaryGrid::FollowTable() {
    following_ = true;
    if (tabla_.RecNo() > 0) {
        setCurrentIndex(model_.index(tabla_.RecNo() - 1, 0));
        // Set after the current index, because setCurrentIndex may scroll by itself to reveal the
        // row.
        verticalScrollBar()->setValue(tabla_.WindowStart() - 1);
    } else {
        clearSelection();
    }
    following_ = false;
}

void DictionaryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || current.row() + 1 == tabla_.RecNo()) return;
    tabla_.MoveBy(current.row() + 1 - tabla_.RecNo());
}

void DictionaryGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    tabla_.SetWindowRows(VisibleRows());
    FollowTable();
}

}  // namespace vocablix
