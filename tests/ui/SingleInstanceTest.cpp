// The real lock file and request file, with two or three "copies" of the
// program in this one test process, told apart by their keys.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/QtSingleInstance.h"

#if defined(Q_OS_UNIX)
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace vocablix {
namespace {

struct KeyCase {
    const char* userA;
    const char* displayA;
    const char* userB;
    const char* displayB;
    bool same;
};

TEST(InstanceKey, IsOnePerUserAndDisplayAndSafeAsAFileName) {
    const KeyCase cases[] = {
        {"1000", ":0", "1000", ":0", true},
        {"1000", ":0", "1000", ":0.0", true},  // the screen number names no other display
        {"1000", "localhost:10.0", "1000", "localhost:10", true},
        {"1000", ":0", "1000", ":1", false},
        {"1000", ":0", "1001", ":0", false},
        {"1000", "wayland-0", "1000", "wayland-1", false},
        {"a.b", ":0", "a_b", ":0", false},  // escaping keeps names apart
    };
    for (const KeyCase& c : cases) {
        const QString a = InstanceKey(c.userA, c.displayA);
        const QString b = InstanceKey(c.userB, c.displayB);
        EXPECT_EQ(a == b, c.same) << qPrintable(a) << " " << qPrintable(b);
        for (const QString& key : {a, b}) {
            for (const QChar ch : key) EXPECT_TRUE(ch.isLetterOrNumber() || ch == '-' || ch == '_') << qPrintable(key);
        }
    }
    EXPECT_EQ(InstanceKey("Jos\u00e9 P", "/run/x:1"), "vocablix-Jos_c3_a9_20P-_2frun_2fx_3a1");
}

class SingleInstanceTest : public testing::Test {
protected:
    // Each test process has its own keys, should two share a directory.
    static QString Key(const char* name) {
        return QStringLiteral("test%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(name));
    }
    // The lock or request file of a key: suffix ".lock" or ".show".
    QString FileOf(const char* name, const char* suffix) const {
        return QDir(dir.path()).filePath(Key(name) + QLatin1String(suffix));
    }
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, ALaterStartHandsOverToTheRunningCopyAndEachKeyHasItsOwn) {
    ASSERT_TRUE(dir.isValid());
    QtSingleInstance first(dir.path(), Key("user-display"));
    int shown = 0;
    first.OnAnotherStart([&] { ++shown; });
    ASSERT_TRUE(first.Claim());

    {
        QtSingleInstance second(dir.path(), Key("user-display"));
        EXPECT_FALSE(second.Claim());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }, 2000));

    QtSingleInstance otherDisplay(dir.path(), Key("user-otherdisplay"));
    EXPECT_TRUE(otherDisplay.Claim());
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);  // not asked by a copy on another display
}

TEST_F(SingleInstanceTest, TheKeyIsFreeAgainWhenTheRunningCopyEnds) {
    ASSERT_TRUE(dir.isValid());
    {
        QtSingleInstance first(dir.path(), Key("k"));
        ASSERT_TRUE(first.Claim());
    }
    EXPECT_FALSE(QFileInfo::exists(FileOf("k", ".show")));
    QtSingleInstance next(dir.path(), Key("k"));
    EXPECT_TRUE(next.Claim());
}

TEST_F(SingleInstanceTest, ARequestFileRemovedFromOutsideIsMadeAgain) {
    ASSERT_TRUE(dir.isValid());
    QtSingleInstance first(dir.path(), Key("k"));
    int shown = 0;
    first.OnAnotherStart([&] { ++shown; });
    ASSERT_TRUE(first.Claim());
    const QString requestPath = FileOf("k", ".show");
    ASSERT_TRUE(QFile::remove(requestPath));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(requestPath); }, 2000));

    QtSingleInstance second(dir.path(), Key("k"));
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }, 2000));
}

TEST_F(SingleInstanceTest, EveryLaterStartIsHeard) {
    ASSERT_TRUE(dir.isValid());
    QtSingleInstance first(dir.path(), Key("k"));
    int shown = 0;
    first.OnAnotherStart([&] { ++shown; });
    ASSERT_TRUE(first.Claim());
    for (int start = 1; start <= 3; ++start) {
        QtSingleInstance later(dir.path(), Key("k"));
        EXPECT_FALSE(later.Claim());
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown == start; }, 2000)) << "start " << start;
    }
}

TEST_F(SingleInstanceTest, AQuitRequestEndsTheRunningCopyAndShowsNothing) {
    ASSERT_TRUE(dir.isValid());
    auto first = std::make_unique<QtSingleInstance>(dir.path(), Key("k"));
    int shown = 0;
    int quits = 0;
    first->OnAnotherStart([&] { ++shown; });
    first->OnQuitRequest([&] { ++quits; });
    ASSERT_TRUE(first->Claim());
    QTest::qWait(50);  // listening

    QtSingleInstance asking(dir.path(), Key("k"));
    EXPECT_FALSE(asking.AskRunningCopyToQuit(200));  // this one thread cannot end the first copy meanwhile
    {
        QtSingleInstance later(dir.path(), Key("k"));
        EXPECT_FALSE(later.Claim());  // a show request beside the quit request
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits == 1; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(quits, 1);  // asked once, however long it waited
    EXPECT_EQ(shown, 0);  // ending, it shows nothing

    first.reset();  // as the program's end does
    EXPECT_TRUE(asking.AskRunningCopyToQuit(0));
    EXPECT_FALSE(QFileInfo::exists(FileOf("k", ".lock")));  // asking leaves no lock behind
    QtSingleInstance next(dir.path(), Key("k"));
    EXPECT_TRUE(next.Claim());
}

// Leaves at path the lock file of a copy that had this process's number and
// ended without removing it, as after a crash; Wine gives numbers again
// from 32 on after each start of its server. Returns false if it could not.
bool LeaveLockOfADeadCopyWithThisProcesssNumber(const QString& path) {
    QByteArray leftover;
    {
        QLockFile dead(path);
        QFile content(path);
        if (!dead.tryLock(0) || !content.open(QIODevice::ReadOnly)) return false;
        leftover = content.readAll();
    }
    QFile again(path);
    return again.open(QIODevice::WriteOnly) && again.write(leftover) == leftover.size();
}

bool WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

TEST_F(SingleInstanceTest, ALockLeftByADeadCopyWithThisProcesssNumberIsTakenOver) {
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = FileOf("k", ".lock");
    const QString requestPath = FileOf("k", ".show");
    ASSERT_TRUE(LeaveLockOfADeadCopyWithThisProcesssNumber(lockPath));
    ASSERT_TRUE(WriteFile(requestPath, "\n"));  // its request file, which nobody watches
    {
        QtSingleInstance asking(dir.path(), Key("k"));
        EXPECT_TRUE(asking.AskRunningCopyToQuit(0));  // no copy runs
    }

    ASSERT_TRUE(LeaveLockOfADeadCopyWithThisProcesssNumber(lockPath));
    ASSERT_TRUE(WriteFile(requestPath, "\n"));
    QtSingleInstance restarted(dir.path(), Key("k"));
    int shown = 0;
    restarted.OnAnotherStart([&] { ++shown; });
    ASSERT_TRUE(restarted.Claim());
    QTest::qWait(50);
    EXPECT_EQ(shown, 0);  // the dead copy's request is not this copy's
    QtSingleInstance later(dir.path(), Key("k"));
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }, 2000));
}

TEST_F(SingleInstanceTest, AHeldLockWhoseHolderDoesNotAnswerIsNeverTaken) {
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = FileOf("k", ".lock");
    QLockFile holder(lockPath);  // held and open, as by a copy that hangs
    ASSERT_TRUE(holder.tryLock(0));
    ASSERT_TRUE(WriteFile(FileOf("k", ".show"), ""));

    QtSingleInstance later(dir.path(), Key("k"));
    EXPECT_FALSE(later.Claim());
    EXPECT_FALSE(later.AskRunningCopyToQuit(500));
    EXPECT_TRUE(holder.isLocked());
    EXPECT_TRUE(QFileInfo::exists(lockPath));
}

#if defined(Q_OS_UNIX)
TEST_F(SingleInstanceTest, TheLockAndRequestFileOfACrashedCopyAreTakenOver) {
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = FileOf("k", ".lock");
    const QString requestPath = FileOf("k", ".show");
    // A child takes the lock and listens, is asked to show, then dies without
    // cleaning up: its untaken request must not show the next copy's window.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockPath);
        QFile request(requestPath);
        const bool ok = lock.tryLock(0) && request.open(QIODevice::WriteOnly) && request.write("\n") == 1;
        request.close();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath));
    ASSERT_TRUE(QFileInfo::exists(requestPath));

    QtSingleInstance restarted(dir.path(), Key("k"));
    int shown = 0;
    restarted.OnAnotherStart([&] { ++shown; });
    ASSERT_TRUE(restarted.Claim());
    QTest::qWait(50);
    EXPECT_EQ(shown, 0);
    QtSingleInstance later(dir.path(), Key("k"));
    EXPECT_FALSE(later.Claim());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown == 1; }, 2000));
}

// The lock names a process that runs, and has this program's name, but holds
// no lock: the number was given again to another copy, which is not the
// holder. The request goes unanswered, and the lock is taken over.
TEST_F(SingleInstanceTest, ALockNamingAnotherLiveCopyThatDoesNotHoldItIsTakenOver) {
    ASSERT_TRUE(dir.isValid());
    const QString lockPath = FileOf("k", ".lock");
    const QString requestPath = FileOf("k", ".show");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool ok = LeaveLockOfADeadCopyWithThisProcesssNumber(lockPath) && WriteFile(requestPath, "");
        const char answer = ok ? '1' : '0';
        if (write(ready[1], &answer, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, '1');

    QtSingleInstance restarted(dir.path(), Key("k"));
    EXPECT_TRUE(restarted.Claim());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}
#endif

}  // namespace
}  // namespace vocablix
