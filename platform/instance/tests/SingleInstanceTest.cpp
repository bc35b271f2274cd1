// Two starts of one program in one process, the second on a thread of its own as a second
// process would block in its start: it hands its file to the first, which answers at once,
// refuses a file it cannot open with the reason, or lets the second run as the instance itself
// when the first is closing; a start that cannot take the lock says which file and why.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QDir>
#include <QThread>
#include <cstdlib>
#include <cerrno>
#include <limits>
#include <memory>

#include "testing/EventWait.h"
#include "testing/FileSizeLimit.h"
#include "testing/HomeOfOwn.h"
#include "testing/QtTestApp.h"
#include "instance/SingleInstance.h"
#include "testing/TempFolder.h"
#include "testing/SystemText.h"

namespace platform {
namespace {

constexpr std::uint32_t kCode = 4711;

// This process's starts meet in folders of a temporary home, on a display of their own.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    platformtest::qtApp();
    ASSERT_TRUE(platformtest::useHomeOfOwn(home_, ":61"));
  }

  // A second start on its own thread, while this one's event loop runs.
  static SingleInstance::Start secondStart(const QString& file, QString* refusal = nullptr) {
    SingleInstance::Start start = SingleInstance::Start::LockFailed;
    std::unique_ptr<QThread> thread(QThread::create([&start, file, refusal] {
      SingleInstance second(QStringLiteral("testprog"), kCode);
      start = second.start(file, 2000);
      if (refusal) *refusal = second.refusal();
    }));
    thread->start();
    platformtest::processEventsUntil([&thread] { return thread->isFinished(); }, std::numeric_limits<int>::max());
    thread->wait();
    return start;
  }

  QDir home_ = testfolder::makeQDir();
};

TEST_F(SingleInstanceTest, TheRunningInstanceTakesAFileAtOnceUnlessItIsClosing) {
  SingleInstance first(QStringLiteral("testprog"), kCode);
  ASSERT_EQ(first.start(QString()), SingleInstance::Start::First);
  EXPECT_TRUE(first.lockPath().startsWith(home_.filePath("runtime")));
  QStringList handed;
  QObject::connect(&first, &SingleInstance::fileHandedOver, [&handed](const QString& path) { handed << path; });

  EXPECT_EQ(secondStart(QStringLiteral("/data/a.con")), SingleInstance::Start::HandedOver);
  platformtest::processEventsUntil([&handed] { return !handed.isEmpty(); }, 5000);
  EXPECT_EQ(handed, QStringList{QStringLiteral("/data/a.con")});

  // Closing: the file is refused, and the start that brought it runs as the instance.
  bool closing = true;
  first.setAccepting([&closing] { return !closing; });
  EXPECT_EQ(secondStart(QStringLiteral("/data/b.con")), SingleInstance::Start::First);
  QCoreApplication::processEvents();
  EXPECT_EQ(handed.size(), 1);
}

TEST_F(SingleInstanceTest, AFileTheRunningInstanceCannotOpenIsRefusedWithItsReason) {
  SingleInstance first(QStringLiteral("testprog"), kCode);
  ASSERT_EQ(first.start(QString()), SingleInstance::Start::First);
  first.setScreening([](std::uint32_t code, const QByteArray& path) {
    return code == kCode && path.endsWith(".dta") ? QStringLiteral("it is not a project file\nreally") : QString();
  });
  QStringList taken, refused;
  QObject::connect(&first, &SingleInstance::fileHandedOver, [&taken](const QString& path) { taken << path; });
  QObject::connect(&first, &SingleInstance::fileRefused,
                   [&refused](const QString& path, const QString& reason) { refused << path + ": " + reason; });

  QString refusal;
  EXPECT_EQ(secondStart(QStringLiteral("/data/valley_env.dta"), &refusal), SingleInstance::Start::Refused);
  // The reason arrives whole, its control characters made blanks.
  EXPECT_EQ(refusal, QStringLiteral("it is not a project file really"));
  EXPECT_EQ(secondStart(QStringLiteral("/data/valley.con")), SingleInstance::Start::HandedOver);
  platformtest::processEventsUntil([&taken] { return !taken.isEmpty(); }, 5000);
  EXPECT_EQ(taken, QStringList{QStringLiteral("/data/valley.con")});
  EXPECT_EQ(refused, QStringList{QStringLiteral("/data/valley_env.dta: it is not a project file\nreally")});
}

TEST_F(SingleInstanceTest, ALockThatCannotBeTakenSaysWhichFileAndWhy) {
  SingleInstance blocked(QStringLiteral("testprog"), kCode);
  QLockFile held(blocked.lockPath());
  ASSERT_TRUE(held.lock());
  EXPECT_EQ(blocked.start(QString(), 100), SingleInstance::Start::LockFailed);
  EXPECT_EQ(blocked.failure().action, QStringLiteral("lock"));
  EXPECT_EQ(blocked.failure().file, blocked.lockPath());
  EXPECT_EQ(blocked.failure().reason, QStringLiteral("another start holds it"));
}

// A lock file that cannot be made (a file-size limit of 0, a full disk) is refused with the
// system's reason after the fixed text.
TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeSaysTheSystemsReason) {
  SingleInstance limited(QStringLiteral("testprog"), kCode);
  const platformtest::FileSizeLimit noBytes(0);
  EXPECT_EQ(limited.start(QString(), 100), SingleInstance::Start::LockFailed);
  EXPECT_EQ(limited.failure().reason, QStringLiteral("the lock file cannot be made: ") + QString::fromLocal8Bit(testfolder::systemText(EFBIG)));
}

// Without a private runtime folder the lock and the socket go to the user's own cache folder,
// never to a name in /tmp that another user could take first.
TEST_F(SingleInstanceTest, WithoutAPrivateRuntimeFolderTheCacheFolderServes) {
  const QString cache = home_.filePath("cache/gradix/instances/");
  // A runtime folder that others can reach, then none at all.
  QFile::setPermissions(home_.filePath("runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther);
  {
    SingleInstance instance(QStringLiteral("testprog"), kCode);
    EXPECT_TRUE(instance.lockPath().startsWith(cache)) << instance.lockPath().toStdString();
  }
  unsetenv("XDG_RUNTIME_DIR");
  SingleInstance instance(QStringLiteral("testprog"), kCode);
  EXPECT_TRUE(instance.lockPath().startsWith(cache)) << instance.lockPath().toStdString();
  EXPECT_EQ(instance.start(QString()), SingleInstance::Start::First);
}

// A socket's path holds at most 107 bytes; a user's runtime folder may lie deeper (a home or
// test folder in a clone at a long path), and the starts still meet there.
TEST_F(SingleInstanceTest, StartsMeetInAFolderDeeperThanASocketsPathMayBe) {
  const QString deep = home_.filePath(QString(120, u'd') + QStringLiteral("/Ordner mit Länge/runtime"));
  ASSERT_TRUE(QDir().mkpath(deep));
  QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  setenv("XDG_RUNTIME_DIR", QFile::encodeName(deep).constData(), 1);
  SingleInstance first(QStringLiteral("testprog"), kCode);
  ASSERT_EQ(first.start(QString()), SingleInstance::Start::First) << first.failure().reason.toStdString();
  EXPECT_TRUE(first.lockPath().startsWith(deep));
  QStringList handed;
  QObject::connect(&first, &SingleInstance::fileHandedOver, [&handed](const QString& path) { handed << path; });
  EXPECT_EQ(secondStart(QStringLiteral("/data/a.con")), SingleInstance::Start::HandedOver);
  platformtest::processEventsUntil([&handed] { return !handed.isEmpty(); }, 5000);
  EXPECT_EQ(handed, QStringList{QStringLiteral("/data/a.con")});
}

// A start that cannot listen (here a folder stands at the socket's name) still runs, and says
// on which socket it cannot listen and why: later starts cannot reach it.
TEST_F(SingleInstanceTest, AStartThatCannotListenRunsAndSaysWhy) {
  SingleInstance first(QStringLiteral("testprog"), kCode);
  const QString socket = first.lockPath().chopped(QStringLiteral(".lock").size());
  ASSERT_TRUE(QDir().mkpath(socket + QStringLiteral("/taken")));
  EXPECT_EQ(first.start(QString()), SingleInstance::Start::Unheard);
  EXPECT_EQ(first.failure().action, QStringLiteral("listen on"));
  EXPECT_EQ(first.failure().file, socket);
  // In the system's words: a socket cannot take the name of a folder.
  EXPECT_EQ(first.failure().reason, QString::fromLocal8Bit(testfolder::systemText(EISDIR)));
}

}  // namespace
}  // namespace platform
