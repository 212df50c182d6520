#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/QtText.h"
#include "translation/BuscarPalabra.h"
#include "ui/DictionaryGrid.h"
#include "ui/Links.h"
#include "ui/SuffixPanel.h"
#include "ui/MainWindowFixture.h"

namespace vocablix::test {

std::string MainWindowFixture::Note() const { return window->PSufijo->Caption(); }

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
    EXPECT_EQ(window->Edit1->text(), "");
    EXPECT_EQ(Note(), "");

    const QList<QAction*> menus = window->menuBar()->actions();
    EXPECT_EQ(Captions(menus), (QStringList{"&Archivo", "&Opciones", "A&yuda"}));
    EXPECT_EQ(Captions(menus[0]->menu()->actions()), (QStringList{"&Salir"}));
    EXPECT_EQ(Captions(menus[1]->menu()->actions()), (QStringList{"&Siempre visible", "-", "&Mostrar"}));
    EXPECT_EQ(Captions(menus[2]->menu()->actions()),
              (QStringList{"Contenido", "-", QString::fromUtf8("Página en Internet"), "-", "&Acerca de .."}));
    EXPECT_EQ(Captions(window->PopupMenu1.actions()), (QStringList{"Mostrar", "-", "Acerca de ..", "-", "Salir"}));
    EXPECT_TRUE(window->Siemprevisible1->isChecked());
    EXPECT_FALSE(window->Mostrar1->isChecked());
    EXPECT_FALSE(window->Mostrar2->isCheckable());
    for (QAction* action : window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());

    EXPECT_TRUE(fakes.tray.shown);
    EXPECT_EQ(fakes.tray.menu, &window->PopupMenu1);
    EXPECT_FALSE(fakes.tray.icon.isNull());
    EXPECT_EQ(fakes.tray.hint, "");
}

TEST_F(MainWindowTest, TypingLooksEachTextUpWithoutTipOrHintAndClearingChangesNothing) {
    window->show();
    QTest::keyClicks(window->Edit1, "walked");
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_EQ(window->PSufijo->text(), " Participio ");
    EXPECT_EQ(window->DBGrid1->currentIndex().row() + 1, window->Tabla.RecNo());
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(fakes.tray.hint, "");

    window->Edit1->clear();
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Note(), std::string(kNotaParticipio));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, TheSearchBoxTakesTheFocusWhenTheWindowIsShown) {
    window->Mostrar1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window->Edit1);
}

TEST_F(MainWindowTest, TheGridFollowsTheTableAndMovesIt) {
    window->show();
    window->Edit1->setText("house");
    const int rows = window->DBGrid1->VisibleRows();
    EXPECT_EQ(window->Tabla.WindowRows(), rows);
    EXPECT_EQ(window->DBGrid1->currentIndex().row() + 1, window->Tabla.RecNo());
    EXPECT_EQ(window->DBGrid1->verticalScrollBar()->value() + 1, window->Tabla.WindowStart());
    EXPECT_EQ(window->Tabla.RecNo() - window->Tabla.WindowStart(), (rows - 1) / 2);
    EXPECT_FALSE(window->DBGrid1->horizontalHeader()->isVisible());
    EXPECT_FALSE(window->DBGrid1->verticalHeader()->isVisible());
    EXPECT_EQ(window->DBGrid1->columnWidth(0), 100);
    EXPECT_EQ(window->DBGrid1->columnWidth(1), 280);

    QTest::keyClick(window->DBGrid1, Qt::Key_Down);  // the user moves the selection
    EXPECT_EQ(Current(), "I");
    QTest::keyClick(window->DBGrid1, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Current(), "Zoom");
    EXPECT_EQ(window->DBGrid1->model()->data(window->DBGrid1->currentIndex().siblingAtColumn(1)).toString(),
              "v. zumbar.");
}

TEST_F(MainWindowTest, ScrollingTheGridMovesTheCurrentEntryIntoTheWindow) {
    window->show();
    const int rows = window->Tabla.WindowRows();
    window->DBGrid1->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const int start = window->DBGrid1->verticalScrollBar()->value() + 1;
    EXPECT_GT(start, 1);
    EXPECT_EQ(window->Tabla.WindowStart(), start);
    EXPECT_EQ(window->Tabla.RecNo(), start + (rows - 1) / 2);
    EXPECT_EQ(window->DBGrid1->currentIndex().row() + 1, window->Tabla.RecNo());

    window->DBGrid1->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(window->Tabla.WindowStart() + rows - 1, window->Tabla.RecordCount());
    EXPECT_EQ(window->DBGrid1->verticalScrollBar()->value() + 1, window->Tabla.WindowStart());
}

TEST_F(MainWindowTest, MostrarTogglesTheWindowByItsCheckMarkFromEveryTrigger) {
    fakes.tray.doubleClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Mostrar1->isChecked());
    fakes.tray.doubleClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Mostrar1->isChecked());

    window->Mostrar1->trigger();  // the main menu's item
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Mostrar1->isChecked());
    window->Mostrar2->trigger();  // the tray menu's item hides a visible window
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Mostrar1->isChecked());
    EXPECT_FALSE(window->Mostrar2->isChecked());

    window->Mostrar1Click();
    window->showMinimized();  // the toggle reads the mark, not the window's state
    window->Mostrar1Click();
    EXPECT_FALSE(window->Mostrar1->isChecked());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, WithoutANotificationAreaTheWindowShowsOnceTheLoopRunsAndClosingItEnds) {
    fakes.tray.available = false;
    auto alone = std::make_unique<TVTraduce>(platform, FixtureStoredValue());
    EXPECT_FALSE(alone->isVisible());  // not before the splash
    QCoreApplication::processEvents();
    EXPECT_TRUE(alone->isVisible());
    EXPECT_TRUE(alone->Mostrar1->isChecked());
    EXPECT_TRUE(fakes.tray.shown);  // the icon waits for a tray to appear

    QSignalSpy closed(alone.get(), &TVTraduce::Closed);
    alone->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MainWindowTest, ALaterStartShowsTheWindowInFrontAndNeverHidesIt) {
    ASSERT_TRUE(fakes.instance.anotherStart);
    fakes.instance.anotherStart();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Mostrar1->isChecked());
    fakes.instance.anotherStart();  // unlike the toggle, a second start keeps it shown
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Mostrar1->isChecked());

    window->showMinimized();
    fakes.instance.anotherStart();
    EXPECT_FALSE(window->isMinimized());
    window->Mostrar1Click();  // the toggle still hides it
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, SiempreVisibleTogglesAlwaysOnTopKeepingTheWindowShown) {
    window->show();
    window->Siemprevisible1->trigger();
    EXPECT_FALSE(window->Siemprevisible1->isChecked());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    window->Siemprevisible1->trigger();
    EXPECT_TRUE(window->Siemprevisible1->isChecked());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, LinksAskTheShellToOpenTheirAddressesAndContenidoDoesNothing) {
    window->Contenido1->trigger();
    EXPECT_TRUE(fakes.shell.opened.empty());
    EXPECT_FALSE(window->isVisible());

    window->RxGIFAnimator1Click();
    window->PginaenInternet1->trigger();
    EXPECT_EQ(fakes.shell.opened,
              (std::vector<std::string>{"http://vocablix.example", "http://vocablix.example/vocablix/index.htm"}));
    EXPECT_EQ(MakerSite(), "http://vocablix.example");
}

TEST_F(MainWindowTest, ClosingBySalirOrTheCloseButtonEndsTheProgram) {
    QSignalSpy closed(window.get(), &TVTraduce::Closed);
    window->show();
    window->Salir1->trigger();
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
