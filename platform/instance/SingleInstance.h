#pragma once
// One running instance of a program per user and display: a lock file guards the search for
// a running instance, which listens on a local socket that only the user can reach; a second
// instance hands its file over there and exits.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

struct HandOver;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Start { First, HandedOver, LockTimeout };

  // `program` names the lock and the socket; `code` marks the program's hand-over messages.
  SingleInstance(const QString& program, std::uint32_t code, QObject* parent = nullptr);

  // Waits at most `lockWaitMs` for the lock. When an instance runs, hands it `file` (when
  // not empty) and waits until it has handled it; otherwise starts listening.
  Start start(const QString& file, int lockWaitMs = 5000);
  // The same, handing `file` over with `code` in place of the program's own (a program that
  // hands over more than one kind of request).
  Start start(std::uint32_t code, const QString& file, int lockWaitMs = 5000);

  QString serverName() const { return serverName_; }

 signals:
  // A second instance was started; bring the window forward.
  void activationRequested();
  // A second instance handed over a path with the program's code (not yet checked as a file).
  void fileHandedOver(const QString& path);
  // Every complete message, whatever its code, with the path's bytes as sent (unchecked).
  void messageHandedOver(quint32 code, const QByteArray& path);

 private:
  bool handOver(std::uint32_t code, const QString& file);
  void listen();
  void receive(class QLocalSocket* socket);
  void deliver(const HandOver& message);

  std::uint32_t code_;
  QString lockPath_;
  QString serverName_;
  QLocalServer server_;
};

}  // namespace platform
