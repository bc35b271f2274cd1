#pragma once
// One running instance of a program per user and display: a lock file guards the search for
// a running instance, which listens on a local socket; both live in a folder only the user
// can reach. A second instance hands its file over there and exits; the running instance
// answers at once whether it takes the file (an instance that is closing does not, and one that
// cannot open such a file refuses it with the reason), and deals with it afterwards, reporting
// its own failures itself.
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
  // Refused: the running instance cannot take the file (refusal() says why); this start ends.
  // Unheard: no instance runs, and this one runs but cannot listen (failure() says why), so
  // later starts cannot hand their files to it.
  enum class Start { First, HandedOver, Refused, LockFailed, Unheard };

  // `program` names the lock and the socket; `code` marks the program's hand-over messages.
  SingleInstance(const QString& program, std::uint32_t code, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Waits at most `lockWaitMs` for the lock. When an instance runs and takes `file` (sent even
  // when empty: the instance then only comes forward), that is all; when none runs, or the one
  // that runs is closing or does not answer, this one starts listening.
  Start start(const QString& file, int lockWaitMs = 5000);
  // The same, handing `file` over with `code` in place of the program's own (a program that
  // hands over more than one kind of request).
  Start start(std::uint32_t code, const QString& file, int lockWaitMs = 5000);

  // Whether this instance takes hand-overs now; without it, it always does.
  void setAccepting(std::function<bool()> accepting) { accepting_ = std::move(accepting); }
  // Why this instance cannot take a handed-over file (its code and path as sent), asked as
  // the message arrives so that the start that sent it can say so; empty when it can.
  using Screening = std::function<QString(std::uint32_t code, const QByteArray& path)>;
  void setScreening(Screening screening) { screening_ = std::move(screening); }

  // Why a start could not take the lock (LockFailed) or listen (Unheard): what it could not do,
  // to which file or folder, and why.
  struct Failure {
    QString action;
    QString file;
    QString reason;
  };

  // The name a local socket connects to, valid in this process only.
  QString serverName() const { return serverName_; }
  // The lock file beside the socket, in the folder only the user can reach.
  QString lockPath() const { return lockPath_; }
  const Failure& failure() const { return failure_; }
  // Why the running instance refused the file (Refused), in its own words.
  const QString& refusal() const { return refusal_; }

 signals:
  // A second instance was started; bring the window forward.
  void activationRequested();
  // A second instance handed over a path with the program's code (not yet checked as a file).
  void fileHandedOver(const QString& path);
  // Every complete message, whatever its code, with the path's bytes as sent (unchecked).
  void messageHandedOver(quint32 code, const QByteArray& path);
  // A second instance handed over a file that the screening refused, and why.
  void fileRefused(const QString& path, const QString& reason);

 private:
  enum class Answer { Taken, NotNow, Refused, None };
  Answer handOver(std::uint32_t code, const QString& file);
  bool listen();
  void receive(class QLocalSocket* socket);
  void deliver(const HandOver& message);
  void deliverRefusal(const HandOver& message, const QString& reason);

  std::uint32_t code_;
  QString lockPath_;
  QString socketPath_;
  QString serverName_;
  // The lock's folder, opened, so that the socket's name through it fits the system's limit.
  int folder_ = -1;
  Failure failure_;
  QString refusal_;
  std::function<bool()> accepting_;
  Screening screening_;
  QLocalServer server_;
};

}  // namespace platform
