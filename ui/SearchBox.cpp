/*
 * A line edit that sends both the paste key and its menu's Paste through PasteFromClipboard, and
 * so through the clipboard reader it was given; other keys stay with QLineEdit. The menu is built
 * anew for each request, so its items are enabled by the text, selection and clipboard of that
 * moment.
 */
#include "ui/SearchBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "platform/QtText.h"

namespace vocablix {
namespace {

// A menu caption with its key shown on the right, as in QLineEdit's own menu.
QString WithKey(const QString& caption, QKeySequence::StandardKey key) {
    // QMenu draws what follows the tab in its shortcut column. A key without a binding on this
    // platform leaves the bare caption.
    const QKeySequence sequence(key);
    return sequence.isEmpty() ? caption : caption + QLatin1Char('\t') + sequence.toString(QKeySequence::NativeText);
}

}  // namespace

SearchBox::SearchBox(Clipboard& clipboard, QWidget* parent) : QLineEdit(parent), clipboard_(clipboard) {}

void SearchBox::PasteFromClipboard() {
    // Checked here because insert() is a programmatic edit, which read-only mode does not stop.
    if (isReadOnly()) return;
    try {
        if (clipboard_.HasTextToPaste()) insert(ToQString(clipboard_.ReadTextToPaste()));
    } catch (const ClipboardError&) {
        // nothing to paste while the clipboard cannot be read
    }
}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // Returning without the base call keeps QLineEdit from pasting a second time by its own
        // route.
        PasteFromClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QMenu* SearchBox::CreateEditMenu() {
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    // Cut and Copy are offered only for text drawn as typed; a password echo mode disables both.
    const bool shown = echoMode() == QLineEdit::Normal;
    menu->addAction(WithKey(tr("&Undo"), QKeySequence::Undo), this, &QLineEdit::undo)
        ->setEnabled(editable && isUndoAvailable());
    menu->addAction(WithKey(tr("&Redo"), QKeySequence::Redo), this, &QLineEdit::redo)
        ->setEnabled(editable && isRedoAvailable());
    menu->addSeparator();
    menu->addAction(WithKey(tr("Cu&t"), QKeySequence::Cut), this, &QLineEdit::cut)
        ->setEnabled(editable && selected && shown);
    menu->addAction(WithKey(tr("&Copy"), QKeySequence::Copy), this, &QLineEdit::copy)->setEnabled(selected && shown);
    menu->addAction(WithKey(tr("&Paste"), QKeySequence::Paste), this, &SearchBox::PasteFromClipboard)
        ->setEnabled(editable && clipboard_.HasTextToPaste());
    menu->addAction(tr("Delete"), this, [this] { del(); })->setEnabled(editable && selected);
    menu->addSeparator();
    menu->addAction(WithKey(tr("Select All"), QKeySequence::SelectAll), this, &QLineEdit::selectAll)
        ->setEnabled(!text().isEmpty() && selectedText() != text());
    return menu;
}

void SearchBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateEditMenu();
    // popup() returns at once, so the menu deletes itself on closing; otherwise one more would
    // stay with the box after each right click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace vocablix
