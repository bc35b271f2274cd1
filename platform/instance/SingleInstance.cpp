#include "SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <utility>
#include <unistd.h>

#include "HandOverMessage.h"
#include "InstanceName.h"

namespace platform {
namespace {

constexpr int kConnectWaitMs = 1000;
constexpr int kHandledWaitMs = 30000;

QString userRuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& program, std::uint32_t code, QObject* parent)
    : QObject(parent), code_(code) {
  const QString name = QString::fromStdString(instanceName(program.toStdString(), getuid(),
                                                         qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                                         qEnvironmentVariable("DISPLAY").toStdString()));
  // Lock and socket both live in the user's own runtime folder, out of other users' reach.
  lockPath_ = QDir(userRuntimeFolder()).filePath(name + ".lock");
  serverName_ = QDir(userRuntimeFolder()).filePath(name);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) receive(socket);
  });
}

SingleInstance::Start SingleInstance::start(const QString& file, int lockWaitMs) {
  return start(code_, file, lockWaitMs);
}

SingleInstance::Start SingleInstance::start(std::uint32_t code, const QString& file, int lockWaitMs) {
  QLockFile lock(lockPath_);
  if (!lock.tryLock(lockWaitMs)) return Start::LockTimeout;
  // The lock is held until this instance listens, so two starts cannot both come up.
  if (handOver(code, file)) return Start::HandedOver;
  listen();
  return Start::First;
}

bool SingleInstance::handOver(std::uint32_t code, const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kConnectWaitMs)) return false;
  const std::string message = encodeHandOver(code, file.toLocal8Bit().toStdString());
  socket.write(message.data(), static_cast<qint64>(message.size()));
  socket.flush();
  // The running instance answers once it has handled the message.
  while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState)
    if (!socket.waitForReadyRead(kHandledWaitMs)) break;
  return true;
}

void SingleInstance::listen() {
  QLocalServer::removeServer(serverName_);  // left behind by an instance that crashed
  server_.listen(serverName_);
}

void SingleInstance::receive(QLocalSocket* socket) {
  auto* buffer = new QByteArray;
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
    buffer->append(socket->readAll());
    bool bad = false;
    auto message = decodeHandOver(std::string_view(buffer->constData(), static_cast<std::size_t>(buffer->size())), bad);
    if (bad) {
      socket->abort();
      return;
    }
    if (!message) return;
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    // The receivers may show a message box, in whose event loop the socket of a sender that
    // went away is deleted: they run once the socket's own signal has returned, and the answer
    // goes only to a sender that still waits for it.
    QTimer::singleShot(0, this, [this, sender = QPointer<QLocalSocket>(socket), handed = std::move(*message)] {
      deliver(handed);
      if (!sender || sender->state() != QLocalSocket::ConnectedState) return;
      sender->write("1");
      sender->flush();
      sender->disconnectFromServer();
    });
  });
}

void SingleInstance::deliver(const HandOver& message) {
  emit activationRequested();
  emit messageHandedOver(message.code, QByteArray(message.path.data(), static_cast<qsizetype>(message.path.size())));
  if (message.code == code_ && !message.path.empty())
    emit fileHandedOver(QString::fromLocal8Bit(message.path.data(), static_cast<qsizetype>(message.path.size())));
}

}  // namespace platform
