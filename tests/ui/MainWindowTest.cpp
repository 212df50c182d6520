#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "common/ContrastTheme.h"
#include "common/MainWindowFixture.h"
#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "ui/DictionaryGrid.h"
#include "ui/Links.h"
#include "ui/SearchBox.h"
#include "ui/SuffixPanel.h"

namespace vocablix::test {

namespace {

using MainWindowTest = MainWindowFixture;

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

TEST_F(MainWindowTest, StartsHiddenWithItsMenusAndTheTrayIcon) {
    QCoreApplication::processEvents();  // the message loop has started
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Vocablix 1.0");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Current(), "Abandoned");
    EXPECT_EQ(Edit1()->text(), "");
    EXPECT_EQ(Note(), "");

    const QList<QAction*> menus = window->menuBar()->actions();
    EXPECT_EQ(Captions(menus), (QStringList{"&Archivo", "&Opciones", "A&yuda"}));
    EXPECT_EQ(Captions(menus[0]->menu()->actions()), (QStringList{"&Salir"}));
    EXPECT_EQ(Captions(menus[1]->menu()->actions()), (QStringList{"&Siempre visible", "-", "&Mostrar"}));
    EXPECT_EQ(Captions(menus[2]->menu()->actions()),
              (QStringList{"Contenido", "-", QString::fromUtf8("Página en Internet"), "-", "&Acerca de .."}));
    EXPECT_EQ(Captions(PopupMenu1()->actions()), (QStringList{"Mostrar", "-", "Acerca de ..", "-", "Salir"}));
    EXPECT_TRUE(Action("Siemprevisible1")->isChecked());
    EXPECT_FALSE(Action("Mostrar1")->isChecked());
    EXPECT_FALSE(Action("Mostrar2")->isCheckable());
    for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
    const std::pair<const char*, const char*> items[] = {{"Salir2", "&Salir"},
                                                         {"Siemprevisible1", "&Siempre visible"},
                                                         {"Mostrar1", "&Mostrar"},
                                                         {"Contenido1", "Contenido"},
                                                         {"PginaenInternet1", "Página en Internet"},
                                                         {"Acercade1", "&Acerca de .."},
                                                         {"Mostrar2", "Mostrar"},
                                                         {"Acercade2", "Acerca de .."},
                                                         {"Salir1", "Salir"}};
    for (const auto& [name, caption] : items) EXPECT_EQ(Action(name)->text(), QString::fromUtf8(caption)) << name;

    EXPECT_TRUE(fakes.tray.shown);
    EXPECT_EQ(fakes.tray.menu, PopupMenu1());
    EXPECT_FALSE(fakes.tray.icon.isNull());
    EXPECT_EQ(fakes.tray.hint, "");
}

// The search box pastes through the program's clipboard reader, never
// through QClipboard, which can wait seconds for a silent clipboard owner.
TEST_F(MainWindowTest, TheSearchBoxPastesFromTheClipboardReader) {
    auto* box = dynamic_cast<SearchBox*>(Edit1());
    ASSERT_TRUE(box);
    fakes.clipboard.announces = false;  // no early tick to fill the box meanwhile
    window->show();
    const auto pasteEnabled = [box] {
        const std::unique_ptr<QMenu> menu(box->CreateEditMenu());
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith("&Paste")) return action->isEnabled();
        }
        ADD_FAILURE() << "no Paste in the menu";
        return false;
    };

    fakes.clipboard.Put("Walked,\xe9");
    box->setText("xyz");
    box->setSelection(1, 1);
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QString::fromUtf8("xWalked,\u00e9z"));
    EXPECT_TRUE(pasteEnabled());

    box->clear();
    fakes.clipboard.locked = true;  // unreadable: nothing is pasted, nothing is reported
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), "");
    fakes.clipboard.locked = false;
    fakes.clipboard.Put(std::nullopt);  // a picture: nothing to paste
    EXPECT_FALSE(pasteEnabled());
    box->PasteFromClipboard();
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, TypingLooksEachTextUpWithoutTipOrHintAndClearingChangesNothing) {
    window->show();
    QTest::keyClicks(Edit1(), "walked");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_EQ(PSufijo()->text(), " Participio ");
    EXPECT_EQ(DBGrid1()->currentIndex().row() + 1, Table().RecNo());
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(fakes.tray.hint, "");

    Edit1()->clear();
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_TRUE(errors.empty());
}

// Text pasted into the box goes through the same edge as a copied text, and
// any text, a word or not, places the grid on its nearest entry.
TEST_F(MainWindowTest, TheSearchBoxTakesPastedTextAsTheTipDoesAndFindsTheNearestEntryForAny) {
    const std::pair<QString, const char*> cases[] = {
        {QString::fromUtf8("Hou\u00adse"), "House"},             // a soft hyphen
        {QString::fromUtf8("\ufb06amp"), "STamp"},          // a ligature spelt out
        {QString::fromUtf8("https://zoo.example"), "I"},  // no word: still the nearest entry
    };
    for (const auto& [text, current] : cases) {
        Edit1()->setText(text);
        EXPECT_EQ(Current(), current) << text.toStdString();
    }
}

// Typed text that is no entry nor form keeps the grid on the nearest entry,
// where it would be, and the panel says what a misspelling means or that the
// word is missing, never a neighbour's note.
TEST_F(MainWindowTest, TheSuffixPanelNamesTheWordMeantOrSaysItIsMissing) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"hosue", "House", " \xbfHouse? "},     // the grid on the nearest entry, which here is House
        {"wlaked", "Zoo", " \xbfWalk? "},       // "walked" meant, nearest entry Zoo
        {"walkers", "Zoo", " No est\xe1 "},
        {"walked", "Walk", " Participio "},     // a form: as before
    };
    for (const auto& [typed, current, note] : cases) {
        Edit1()->setText(QString::fromLatin1(typed));
        EXPECT_EQ(Current(), current) << typed;
        EXPECT_EQ(Note(), note) << typed;
    }
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(fakes.tray.hint, "");
}

TEST_F(MainWindowTest, TheSearchBoxTakesTheFocusWhenTheWindowIsShown) {
    window->Mostrar1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Edit1());
}

TEST_F(MainWindowTest, TheGridFollowsTheTableAndMovesIt) {
    window->show();
    Edit1()->setText("house");
    const int rows = DBGrid1()->VisibleRows();
    EXPECT_EQ(Table().WindowRows(), rows);
    EXPECT_EQ(DBGrid1()->currentIndex().row() + 1, Table().RecNo());
    EXPECT_EQ(DBGrid1()->verticalScrollBar()->value() + 1, Table().WindowStart());
    EXPECT_EQ(Table().RecNo() - Table().WindowStart(), (rows - 1) / 2);
    EXPECT_FALSE(DBGrid1()->horizontalHeader()->isVisible());
    EXPECT_FALSE(DBGrid1()->verticalHeader()->isVisible());
    EXPECT_EQ(DBGrid1()->columnWidth(0), 100);
    EXPECT_EQ(DBGrid1()->columnWidth(1), 280);

    QTest::keyClick(DBGrid1(), Qt::Key_Down);  // the user moves the selection
    EXPECT_EQ(Current(), "I");
    QTest::keyClick(DBGrid1(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Current(), "Zoom");
    EXPECT_EQ(DBGrid1()->model()->data(DBGrid1()->currentIndex().siblingAtColumn(1)).toString(), "v. zumbar.");
}

TEST_F(MainWindowTest, TheGridHasItsRowsBeforeTheWindowIsFirstShown) {
    Edit1()->setText("house");  // a search while the window has never been shown
    const int rows = Table().WindowRows();
    const int start = Table().WindowStart();
    EXPECT_GT(rows, 1);
    EXPECT_EQ(Table().RecNo() - start, (rows - 1) / 2);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(Table().WindowRows(), rows);
    EXPECT_EQ(Table().WindowStart(), start);
    EXPECT_EQ(DBGrid1()->rowAt(0) + 1, start);
}

// The grid shows whole rows only: the top row starts at the viewport's top
// and the bottom row ends inside it, wherever the user has moved.
TEST_F(MainWindowTest, TheGridShowsWholeRowsWhereverItIsMoved) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    DictionaryGrid* grid = DBGrid1();
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    struct Move {
        const char* what;
        std::function<void()> act;
    };
    const Move moves[] = {
        {"at start", [] {}},
        {"Ctrl+End", [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); }},
        {"Page Up", [&] { QTest::keyClick(grid, Qt::Key_PageUp); }},
        {"Ctrl+Home", [&] { QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier); }},
        {"a search", [&] { Edit1()->setText("stress"); }},
        {"scroll bar to its end", [&] { grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum); }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        move.act();
        const int top = grid->rowAt(0);
        const int bottom = grid->rowAt(grid->viewport()->height() - 1);
        EXPECT_EQ(grid->rowViewportPosition(top), 0);
        ASSERT_GE(bottom, 0);
        EXPECT_LE(grid->rowViewportPosition(bottom) + rowHeight, grid->viewport()->height());
        EXPECT_EQ(top + 1, Table().WindowStart());
    }
}

TEST_F(MainWindowTest, ScrollingTheGridMovesTheCurrentEntryIntoTheWindow) {
    window->show();
    const int rows = Table().WindowRows();
    DBGrid1()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int start = DBGrid1()->verticalScrollBar()->value() + 1;
    EXPECT_GT(start, 1);
    EXPECT_EQ(Table().WindowStart(), start);
    EXPECT_EQ(Table().RecNo(), start + (rows - 1) / 2);
    EXPECT_EQ(DBGrid1()->currentIndex().row() + 1, Table().RecNo());

    DBGrid1()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Table().WindowStart() + rows - 1, Table().RecordCount());
    EXPECT_EQ(DBGrid1()->verticalScrollBar()->value() + 1, Table().WindowStart());
}

TEST_F(MainWindowTest, MostrarTogglesTheWindowByItsCheckMarkFromEveryTrigger) {
    fakes.tray.activate();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());
    fakes.tray.activate();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Action("Mostrar1")->isChecked());

    Action("Mostrar1")->trigger();  // the main menu's item
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());
    Action("Mostrar2")->trigger();  // the tray menu's item hides a visible window
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Action("Mostrar1")->isChecked());
    EXPECT_FALSE(Action("Mostrar2")->isChecked());
}

TEST_F(MainWindowTest, MostrarBringsBackAMinimizedWindowRestoredAndInFront) {
    window->Mostrar1Click();
    window->showMinimized();
    fakes.tray.activate();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());
    fakes.tray.activate();  // shown and normal again: the toggle hides it
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Action("Mostrar1")->isChecked());
    fakes.tray.activate();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    window->showMinimized();  // the tray menu's item restores it too
    Action("Mostrar2")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(errors.empty());
}

// The menu bar, its menus and the tray menu all use the window's font (menus
// are windows of their own and would otherwise take the application's).
TEST_F(MainWindowTest, EveryMenuUsesTheWindowsFont) {
    const QFontInfo windowFont(window->font());
    std::vector<QWidget*> menus{window->menuBar(), PopupMenu1()};
    for (QAction* menu : window->menuBar()->actions()) menus.push_back(menu->menu());
    for (QWidget* menu : menus) {
        const auto* dropDown = qobject_cast<QMenu*>(menu);
        SCOPED_TRACE(dropDown ? dropDown->title().toStdString() : std::string("the menu bar"));
        const QFontInfo menuFont(menu->font());
        EXPECT_EQ(menuFont.pixelSize(), windowFont.pixelSize());
        EXPECT_EQ(menuFont.family(), windowFont.family());
        EXPECT_EQ(menuFont.bold(), windowFont.bold());
    }
}

// Only a left click on the white banner panel itself or on the banner opens
// the maker's site; clicks anywhere in the search strip do nothing.
TEST_F(MainWindowTest, OnlyALeftClickOnTheBannerPanelOrTheBannerOpensTheSite) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* client = window->centralWidget();
    struct Click {
        const char* what;
        QPoint at;  // in the client area
        Qt::MouseButton button;
        bool opens;
    };
    const Click clicks[] = {
        {"left on the white panel", {390, 30}, Qt::LeftButton, true},
        {"left on the banner", {150, 30}, Qt::LeftButton, true},
        {"right on the white panel", {390, 30}, Qt::RightButton, false},
        {"middle on the white panel", {390, 30}, Qt::MiddleButton, false},
        {"right on the banner", {150, 30}, Qt::RightButton, false},
        {"left on \"Buscar:\"", {2 + 70, 65 + 15}, Qt::LeftButton, false},
        {"left on the suffix panel", {2 + 280, 65 + 17}, Qt::LeftButton, false},
        {"left on the search strip's background", {2 + 20, 65 + 17}, Qt::LeftButton, false},
        {"right on the search strip's background", {2 + 20, 65 + 17}, Qt::RightButton, false},
        {"left on the grid", {100, 150}, Qt::LeftButton, false},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.what);
        fakes.shell.opened.clear();
        QWidget* target = client->childAt(click.at);
        ASSERT_TRUE(target);
        QTest::mouseClick(target, click.button, {}, target->mapFrom(client, click.at));
        EXPECT_EQ(fakes.shell.opened,
                  click.opens ? std::vector<std::string>{"http://vocablix.example"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(errors.empty());
}

// Each panel draws two 1-pixel bevels, so its children start right inside them.
TEST_F(MainWindowTest, PanelsDrawTheirTwoLayerBevels) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage client = window->centralWidget()->grab().toImage();
    const QRgb light = window->palette().color(QPalette::Light).rgb();
    const QRgb dark = window->palette().color(QPalette::Dark).rgb();
    struct Panel {
        const char* what;
        QRect rect;         // in the client area
        bool outerLowered;  // outer lowered, inner raised; else the opposite
    };
    const Panel panels[] = {
        {"banner panel", {0, 0, 402, 101}, true},
        {"search strip", {2, 65, 398, 34}, true},
        {"grid frame", {0, 101, 402, 95}, true},
        {"suffix panel", {2 + 232, 65 + 7, 106, 21}, false},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.what);
        const QRect r = panel.rect;
        const QRgb topLeftOuter = panel.outerLowered ? dark : light;
        const QRgb bottomRightOuter = panel.outerLowered ? light : dark;
        const int alongX = r.left() + 4;  // clear of the corners and of children
        const int midY = r.top() + r.height() / 2;
        // Outer bevel, then inner bevel with the colours the other way round.
        EXPECT_EQ(client.pixel(alongX, r.top()), topLeftOuter);
        EXPECT_EQ(client.pixel(r.left(), midY), topLeftOuter);
        EXPECT_EQ(client.pixel(alongX, r.bottom()), bottomRightOuter);
        EXPECT_EQ(client.pixel(r.right(), midY), bottomRightOuter);
        EXPECT_EQ(client.pixel(alongX, r.top() + 1), bottomRightOuter);
        EXPECT_EQ(client.pixel(r.left() + 1, midY), bottomRightOuter);
        EXPECT_EQ(client.pixel(alongX, r.bottom() - 1), topLeftOuter);
        EXPECT_EQ(client.pixel(r.right() - 1, midY), topLeftOuter);
    }
    // The grid starts right inside its frame's bevels and fills its width
    // and the whole rows of its height.
    const QRect grid = DBGrid1()->geometry();
    EXPECT_EQ(grid.topLeft(), QPoint(2, 2));
    EXPECT_EQ(grid.width(), 398);
    EXPECT_GT(grid.height(), 91 - DBGrid1()->verticalHeader()->defaultSectionSize());
    EXPECT_LE(grid.height(), 91);
}

// The main window made in a dark theme whose button faces are white.
class MainWindowInContrastTheme : public MainWindowFixture {
protected:
    ContrastTheme theme;  // set before SetUp makes the window
};

// Every text is drawn in the colour that goes with its background: the search
// strip's label in the button text colour on the button face, the grid's
// translations in the tooltip text colour, the fixed-colour cells and panel
// in their own colours.
TEST_F(MainWindowInContrastTheme, EveryLabelAndCellStandsOutFromItsBackground) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Edit1()->setText("walked");  // a note in the suffix panel
    QWidget* client = window->centralWidget();
    const QImage drawn = client->grab().toImage();
    const auto inClient = [client](const QWidget* widget, const QRect& rect) {
        return QRect(widget->mapTo(client, rect.topLeft()), rect.size());
    };
    // A row of the grid that is not the highlighted one, with a translation.
    const QAbstractItemModel* model = DBGrid1()->model();
    int row = DBGrid1()->rowAt(0);
    while (row == DBGrid1()->currentIndex().row() || model->index(row, 1).data().toString().isEmpty()) ++row;
    const auto cell = [&](int column) {
        return inClient(DBGrid1()->viewport(), DBGrid1()->visualRect(model->index(row, column)).adjusted(1, 1, -1, -1));
    };
    const QLabel* Label1 = Find<QLabel>("Label1");
    struct Text {
        const char* what;
        QRect region;       // in the client area
        QPoint background;  // a pixel of the background only
    };
    const QRect label = inClient(Label1, Label1->rect());
    const QRect note = inClient(PSufijo(), PSufijo()->contentsRect());
    const Text texts[] = {
        {"search strip label", label, label.topLeft() - QPoint(2, 0)},
        {"suffix panel", note, note.topLeft()},
        {"headword cell", cell(0), cell(0).topLeft()},
        {"translation cell", cell(1), cell(1).bottomRight()},
    };
    for (const Text& text : texts) {
        SCOPED_TRACE(text.what);
        ASSERT_FALSE(text.region.isEmpty());
        EXPECT_GE(StandOut(drawn, text.region, drawn.pixelColor(text.background)), kReadable);
    }
    // The translations' background is the theme's tooltip colour.
    EXPECT_EQ(drawn.pixelColor(cell(1).bottomRight()), QColor(Qt::black));
}

TEST_F(MainWindowTest, WithoutANotificationAreaTheWindowShowsOnceTheLoopRunsAndClosingItEnds) {
    fakes.tray.available = false;
    auto alone = std::make_unique<TVTraduce>(platform, FixtureStoredValue());
    EXPECT_FALSE(alone->isVisible());  // not before the splash
    QCoreApplication::processEvents();
    EXPECT_TRUE(alone->isVisible());
    EXPECT_TRUE(alone->findChild<QAction*>("Mostrar1")->isChecked());
    EXPECT_TRUE(fakes.tray.shown);  // the icon waits for a tray to appear

    QSignalSpy closed(alone.get(), &TVTraduce::Closed);
    alone->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MainWindowTest, ALaterStartShowsTheWindowInFrontAndNeverHidesIt) {
    ASSERT_TRUE(fakes.instance.anotherStart);
    fakes.instance.anotherStart();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());
    fakes.instance.anotherStart();  // unlike the toggle, a second start keeps it shown
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Action("Mostrar1")->isChecked());

    window->showMinimized();
    fakes.instance.anotherStart();
    EXPECT_FALSE(window->isMinimized());
    window->Mostrar1Click();  // the toggle still hides it
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, AQuitRequestEndsTheProgramAsSalirDoes) {
    QSignalSpy closed(window.get(), &TVTraduce::Closed);
    ASSERT_TRUE(fakes.instance.quitRequest);
    fakes.instance.quitRequest();  // while hidden, as it sits in the tray
    EXPECT_EQ(closed.count(), 1);
    window->show();
    fakes.instance.quitRequest();
    EXPECT_EQ(closed.count(), 2);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, SiempreVisibleTogglesAlwaysOnTopKeepingTheWindowShown) {
    window->show();
    Action("Siemprevisible1")->trigger();
    EXPECT_FALSE(Action("Siemprevisible1")->isChecked());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    Action("Siemprevisible1")->trigger();
    EXPECT_TRUE(Action("Siemprevisible1")->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, LinksAskTheShellToOpenTheirAddressesAndContenidoDoesNothing) {
    Action("Contenido1")->trigger();
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_FALSE(window->isVisible());

    window->RxGIFAnimator1Click();
    Action("PginaenInternet1")->trigger();
    EXPECT_EQ(fakes.shell.opened,
              (std::vector<std::string>{"http://vocablix.example", "http://vocablix.example/vocablix/index.htm"}));
    EXPECT_EQ(MakerSite(), "http://vocablix.example");
}

TEST_F(MainWindowTest, ClosingBySalirOrTheCloseButtonEndsTheProgram) {
    QSignalSpy closed(window.get(), &TVTraduce::Closed);
    window->show();
    Action("Salir1")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    window->show();
    window->close();
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(MainWindowTest, ADictionaryThatCannotBeReadIsAnErrorOfTheWindowAndLeavesNoTrayIcon) {
    FakePlatform other;
    Platform otherPlatform = other.View();
    const std::vector<std::uint8_t> damaged{1, 2, 3, 4};
    try {
        TVTraduce broken(otherPlatform, damaged);
        ADD_FAILURE() << "a damaged dictionary was opened";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Tabla: ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(other.tray.shown);
}

TEST_F(MainWindowTest, RemovesTheTrayIconWhenDestroyed) {
    window.reset();
    EXPECT_FALSE(fakes.tray.shown);
}

}  // namespace
}  // namespace vocablix::test
