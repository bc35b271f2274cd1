#include "LogFiles.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <filesystem>

#include "LineEnds.h"
#include "LogLines.h"

namespace gradwin {
namespace {

bool writeWhole(const std::string& path, const std::string& bytes) {
  QSaveFile file(QString::fromLocal8Bit(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

std::string proposedLogPath(const std::string& projectPath) {
  if (projectPath.empty()) return "gradix.log";
  return std::filesystem::path(projectPath).replace_extension(".log").string();
}

bool writeLogLines(const std::string& path, std::string_view logText) {
  std::string bytes;
  bytes.reserve(logText.size());
  for (const auto line : logLines(logText)) {
    bytes += line;
    bytes += '\n';
  }
  return writeWhole(path, bytes);
}

bool writeFullText(const std::string& path, std::string_view text) {
  return writeWhole(path, withoutCarriageReturns(text));
}

}  // namespace gradwin
