#include "instance/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

#include "files/LockFileError.h"
#include "instance/HandOverMessage.h"
#include "instance/InstanceName.h"
#include "instance/PeerUser.h"
#include "instance/PrivateFolder.h"

namespace platform {
namespace {

constexpr int kConnectWaitMs = 1000;
// The running instance answers as soon as its event loop sees the message, even under a modal
// window; one that does not within this time is taken to hang.
constexpr int kAnswerWaitMs = 10000;
// The answer's first byte; a refusal's reason follows it until the connection closes.
constexpr char kTaken = '1';
constexpr char kNotNow = '0';
constexpr char kRefused = '2';
constexpr qsizetype kLongestRefusal = 1024;

QString lockProblem(QLockFile::LockError error, const QString& path) {
  switch (error) {
    case QLockFile::LockFailedError: return QStringLiteral("another start holds it");
    case QLockFile::PermissionError: return QStringLiteral("permission denied");
    case QLockFile::UnknownError:
    case QLockFile::NoError: break;
  }
  // A full disk or a file-size limit: the system's reason follows the fixed text.
  const int reason = platform::lockFileCreationError(QFile::encodeName(path).toStdString());
  const QString text = QStringLiteral("the lock file cannot be made");
  return reason == 0 ? text : text + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(reason));
}

}  // namespace

SingleInstance::SingleInstance(const QString& program, std::uint32_t code, QObject* parent)
    : QObject(parent), code_(code) {
  const QString name = QString::fromStdString(instanceName(program.toStdString(), getuid(),
                                                         qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                                         qEnvironmentVariable("DISPLAY").toStdString()));
  // Never a name another user can compute and take first, as one in /tmp would be.
  const PrivateFolder folder =
      instanceFolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                     QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString(), getuid());
  if (folder.path.empty()) {
    failure_ = {QStringLiteral("make"), QStringLiteral("the folder of the single-instance lock"),
                QString::fromStdString(folder.error)};
  } else {
    const QDir dir(QString::fromStdString(folder.path));
    lockPath_ = dir.filePath(name + ".lock");
    socketPath_ = dir.filePath(name);
    // A socket's path may hold 107 bytes, and the user's folders lie deeper than that in a
    // long home or test folder: the socket is named through this process's handle of its
    // folder, which is as private as the folder and as short wherever it lies.
    folder_ = ::open(folder.path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder_ < 0)
      failure_ = {QStringLiteral("open"), dir.path(), QString::fromLocal8Bit(std::strerror(errno))};
    else
      serverName_ = QStringLiteral("/proc/self/fd/%1/%2").arg(folder_).arg(name);
  }
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) receive(socket);
  });
}

SingleInstance::~SingleInstance() {
  // The socket's file goes with the server, named through the folder's handle.
  server_.close();
  if (folder_ >= 0) ::close(folder_);
}

SingleInstance::Start SingleInstance::start(const QString& file, int lockWaitMs) {
  return start(code_, file, lockWaitMs);
}

SingleInstance::Start SingleInstance::start(std::uint32_t code, const QString& file, int lockWaitMs) {
  if (serverName_.isEmpty()) return Start::LockFailed;
  QLockFile lock(lockPath_);
  if (!lock.tryLock(lockWaitMs)) {
    failure_ = {QStringLiteral("lock"), lockPath_, lockProblem(lock.error(), lockPath_)};
    return Start::LockFailed;
  }
  // The lock is held until this instance listens, so two starts cannot both come up.
  switch (handOver(code, file)) {
    case Answer::Taken: return Start::HandedOver;
    case Answer::Refused: return Start::Refused;
    case Answer::NotNow:
    case Answer::None: break;
  }
  return listen() ? Start::First : Start::Unheard;
}

SingleInstance::Answer SingleInstance::handOver(std::uint32_t code, const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kConnectWaitMs)) return Answer::None;
  if (!peerRunsAs(socket.socketDescriptor(), getuid())) return Answer::None;
  const std::string message = encodeHandOver(code, file.toLocal8Bit().toStdString());
  socket.write(message.data(), static_cast<qint64>(message.size()));
  socket.flush();
  while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState)
    if (!socket.waitForReadyRead(kAnswerWaitMs)) break;
  const QByteArray answer = socket.read(1);
  if (answer.isEmpty()) return Answer::None;
  if (answer.front() == kTaken) return Answer::Taken;
  if (answer.front() != kRefused) return Answer::NotNow;
  QByteArray reason;
  while (reason.size() < kLongestRefusal && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(kAnswerWaitMs)))
    reason += socket.read(kLongestRefusal - reason.size());
  // Shown to the user as sent by a program of the user's own, but never as control characters.
  for (char& c : reason)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  refusal_ = QString::fromUtf8(reason);
  return Answer::Refused;
}

bool SingleInstance::listen() {
  // Left behind by an instance that crashed, or held by one that is closing or hangs: the
  // name is this instance's now.
  QLocalServer::removeServer(serverName_);
  if (server_.listen(serverName_)) return true;
  QString reason = server_.errorString();
  reason.remove(QStringLiteral("QLocalServer::listen: "));
  // The toolkit names the errors it does not word by their number: the system words them.
  static const QRegularExpression unworded(QStringLiteral("^Unknown error (\\d+)$"));
  if (const QRegularExpressionMatch number = unworded.match(reason); number.hasMatch())
    reason = QString::fromLocal8Bit(std::strerror(number.captured(1).toInt()));
  failure_ = {QStringLiteral("listen on"), socketPath_, reason};
  return false;
}

void SingleInstance::receive(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (!peerRunsAs(socket->socketDescriptor(), getuid())) {
    socket->abort();
    return;
  }
  auto* buffer = new QByteArray;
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
    // Answered at once: the sender learns whether the file was taken, or why it cannot be, not
    // how opening it went, which this instance reports itself.
    if (accepting_ && !accepting_()) {
      socket->write(&kNotNow, 1);
      socket->flush();
      socket->disconnectFromServer();
      return;
    }
    const QString refusal = screening_ ? screening_(message->code, QByteArray::fromStdString(message->path)) : QString();
    QByteArray answer(1, refusal.isEmpty() ? kTaken : kRefused);
    answer += refusal.toUtf8();
    socket->write(answer);
    socket->flush();
    socket->disconnectFromServer();
    // The receivers may show a message box: they run once the socket's own signal has returned.
    QTimer::singleShot(0, this, [this, handed = std::move(*message), refusal] {
      if (refusal.isEmpty())
        deliver(handed);
      else
        deliverRefusal(handed, refusal);
    });
  });
}

void SingleInstance::deliverRefusal(const HandOver& message, const QString& reason) {
  emit activationRequested();
  emit fileRefused(QString::fromLocal8Bit(message.path.data(), static_cast<qsizetype>(message.path.size())), reason);
}

void SingleInstance::deliver(const HandOver& message) {
  emit activationRequested();
  emit messageHandedOver(message.code, QByteArray(message.path.data(), static_cast<qsizetype>(message.path.size())));
  if (message.code == code_ && !message.path.empty())
    emit fileHandedOver(QString::fromLocal8Bit(message.path.data(), static_cast<qsizetype>(message.path.size())));
}

}  // namespace platform
