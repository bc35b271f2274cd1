#pragma once
// A second start as the running instance sees it, for tests in one process: a local socket
// that hands a path over and may go away before the answer comes, as a start ended by Ctrl+C
// or its own time limit does.
#include <QLocalSocket>
#include <QString>
#include <cstdint>
#include <string>

#include "instance/HandOverMessage.h"
#include "testing/EventWait.h"

namespace platformtest {

class HandOverSender {
 public:
  HandOverSender(const QString& serverName, std::uint32_t code, const std::string& path) {
    socket_.connectToServer(serverName);
    if (!socket_.waitForConnected(1000)) return;
    const std::string message = platform::encodeHandOver(code, path);
    socket_.write(message.data(), static_cast<qint64>(message.size()));
    socket_.flush();
  }

  bool connected() const { return socket_.state() == QLocalSocket::ConnectedState; }
  void goAway() { socket_.abort(); }

  // Processes events until the running instance answers, at most `ms`.
  bool waitForAnswer(int ms = 20000) {
    return processEventsUntil([this] { return socket_.bytesAvailable() > 0; }, ms);
  }

 private:
  QLocalSocket socket_;
};

}  // namespace platformtest
