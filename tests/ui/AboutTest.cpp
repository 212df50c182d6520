/*
 * Exercises the About window twice over: built directly on a fake shell and fake screens, and
 * opened from the tray menu of a real main window. The direct tests set the fakes up before
 * building the window, click its items by object name, then read back what the shell was asked to
 * open or what reached the error sink. The menu test runs its checks inside the modal event loop,
 * then confirms the window is freed.
 */
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "common/MainWindowFixture.h"
#include "platform/QtText.h"
#include "ui/ClickableLabel.h"
#include "ui/UAcerca.h"

namespace vocablix::test {
namespace {

class AboutTest : public testing::Test {
protected:
    // An item of the About window, by name.
    static ClickableLabel* Item(const TVAcerca& about, const char* name) {
        // Both the object name and the ClickableLabel type must match; a renamed item comes back
        // null.
        return about.findChild<ClickableLabel*>(QString::fromLatin1(name));
    }
    FakeShell shell;
    FakeScreens screens;
};

TEST_F(AboutTest, IsCentredOnThePrimaryScreenWithItsTexts) {
    screens.screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)};
    TVAcerca about(nullptr, shell, screens);
    EXPECT_EQ(about.size(), QSize(322, 280));
    // Works out to (351, 244) on the first screen; the second screen must not shift it.
    EXPECT_EQ(about.pos(), QPoint((1024 - 322) / 2, (768 - 280) / 2));
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Item(about, "Label2")->text(), QString::fromUtf8("Visita nuestra página para obtener la última versión"));
    EXPECT_EQ(Item(about, "Image1")->toolTip(), "vocablix.example");
    EXPECT_EQ(Item(about, "Image2")->pixmap().size(), QSize(250, 50));
    EXPECT_EQ(Item(about, "Image1")->pixmap().size(), QSize(100, 92));
    // Every item is centred on the white panel's centre line.
    for (QWidget* item : {Item(about, "Image2"), Item(about, "Label2"), Item(about, "Label1"), Item(about, "LEmail")}) {
        // 161 is half of the 322 width; the 1 pixel of slack covers integer rounding in
        // QRect::center().
        EXPECT_NEAR(item->geometry().center().x(), 161, 1);
    }

    // Centring here would give (-11, -40), so the position is held at the screen's corner.
    screens.screens = {QRect(0, 0, 300, 200)};
    TVAcerca small(nullptr, shell, screens);
    EXPECT_EQ(small.pos(), QPoint(0, 0));
}

TEST_F(AboutTest, LinksOpenTheirTargetsAndLeaveTheWindowOpen) {
    TVAcerca about(nullptr, shell, screens);
    about.show();
    QTest::mouseClick(Item(about, "Image2"), Qt::LeftButton);
    QTest::mouseClick(Item(about, "Image2"), Qt::LeftButton);
    QTest::mouseClick(Item(about, "Image1"), Qt::LeftButton);
    QTest::mouseClick(Item(about, "LEmail"), Qt::LeftButton);
    QTest::mouseClick(Item(about, "Label2"), Qt::LeftButton);  // the text has no action
    // Five clicks leave four entries: the repeated Image2 click counts twice and Label2 adds none.
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"http://vocablix.example/vocablix/index.htm",
                                                      "http://vocablix.example/vocablix/index.htm",
                                                      "http://vocablix.example", "mailto:autor@vocablix.example"}));
    EXPECT_EQ(shell.opened.back(), "mailto:" + FromQString(Item(about, "LEmail")->text()));
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(5, 270));  // the white background
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutTest, AFailedLinkGoesToTheErrorReportAndTheWindowStaysOpen) {
    std::vector<std::string> errors;
    SetErrorReportSink([&](const std::string& message) { errors.push_back(message); });
    shell.failure = "no browser";
    TVAcerca about(nullptr, shell, screens);
    about.show();
    for (QWidget* link : {Item(about, "Image2"), Item(about, "Image1"), Item(about, "LEmail")}) {
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // The sink refers to the local errors vector, so it is cleared before that vector goes away.
    SetErrorReportSink({});
    EXPECT_EQ(errors, (std::vector<std::string>(3, "no browser")));
    EXPECT_TRUE(about.isVisible());
}

using AboutFromMenuTest = MainWindowFixture;

TEST_F(AboutFromMenuTest, OpensModallyClosesOnABackgroundClickAndIsReleased) {
    QPointer<TVAcerca> shown;
    // Queued before the trigger because trigger() returns only after the modal window closes; the
    // lambda runs in that nested loop.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<TVAcerca*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        // The watcher keeps working while the window is open.
        fakes.clipboard.Put("zoo");
        window->Timer1Timer();
        QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(5, 5));
    });
    Action("Acercade2")->trigger();
    EXPECT_TRUE(tip->isVisible());
    ASSERT_TRUE(shown);
    // Deferred deletions wait for an event loop, so they are flushed here before the QPointer is
    // checked for null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

}  // namespace
}  // namespace vocablix::test
