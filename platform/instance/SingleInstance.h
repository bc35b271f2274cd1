#pragma once
// One running instance of a program per user and display: a lock file guards the search for
// a running instance, which listens on a local socket; both live in a folder only the user
// can reach. A second instance hands its file over there and exits; the running instance
// answers at once whether it takes the file (an instance that is closing does not), and deals
// with it afterwards, reporting its own failures itself.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

struct HandOver;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Start { First, HandedOver, LockFailed };

  // `program` names the lock and the socket; `code` marks the program's hand-over messages.
  SingleInstance(const QString& program, std::uint32_t code, QObject* parent = nullptr);

  // Waits at most `lockWaitMs` for the lock. When an instance runs and takes `file` (sent even
  // when empty: the instance then only comes forward), that is all; when none runs, or the one
  // that runs is closing or does not answer, this one starts listening.
  Start start(const QString& file, int lockWaitMs = 5000);
  // The same, handing `file` over with `code` in place of the program's own (a program that
  // hands over more than one kind of request).
  Start start(std::uint32_t code, const QString& file, int lockWaitMs = 5000);

  // Whether this instance takes hand-overs now; without it, it always does.
  void setAccepting(std::function<bool()> accepting) { accepting_ = std::move(accepting); }

  // Why a start could not take the lock (LockFailed): what it could not do, to which file or
  // folder, and why.
  struct Failure {
    QString action;
    QString file;
    QString reason;
  };

  QString serverName() const { return serverName_; }
  const Failure& failure() const { return failure_; }

 signals:
  // A second instance was started; bring the window forward.
  void activationRequested();
  // A second instance handed over a path with the program's code (not yet checked as a file).
  void fileHandedOver(const QString& path);
  // Every complete message, whatever its code, with the path's bytes as sent (unchecked).
  void messageHandedOver(quint32 code, const QByteArray& path);

 private:
  enum class Answer { Taken, Refused, None };
  Answer handOver(std::uint32_t code, const QString& file);
  void listen();
  void receive(class QLocalSocket* socket);
  void deliver(const HandOver& message);

  std::uint32_t code_;
  QString lockPath_;
  QString serverName_;
  Failure failure_;
  std::function<bool()> accepting_;
  QLocalServer server_;
};

}  // namespace platform
