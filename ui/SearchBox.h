#pragma once
// The search box (Edit1): a line edit whose paste takes the text from the
// program's clipboard reader. QLineEdit's own paste and context menu ask
// QClipboard, which on X11 waits on the GUI thread, up to five seconds a
// call, for a clipboard owner that does not answer.
#include <QLineEdit>

#include "platform/Platform.h"

class QMenu;

namespace vocablix {

class SearchBox : public QLineEdit {
public:
    SearchBox(Clipboard& clipboard, QWidget* parent);

    // The standard edit menu, with Paste over the clipboard reader.
    QMenu* CreateEditMenu();
    // Inserts the clipboard's text in place of the selection, a password
    // manager's secret text too (the user asked for it); an unreadable
    // clipboard or one without text inserts nothing.
    void PasteFromClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Clipboard& clipboard_;
};

}  // namespace vocablix
