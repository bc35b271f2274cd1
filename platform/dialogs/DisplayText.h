#pragma once
// The programs' texts are bytes shown as UTF-8, or as Latin-1 where they are not valid UTF-8,
// with "\r\n" or "\n" as line ends; paths are the file system's bytes.
#include <QString>
#include <string>

namespace platform {

QString displayText(const std::string& bytes);
std::string bytesOf(const QString& text);
QString displayPath(const std::string& path);
std::string pathOf(const QString& path);

}  // namespace platform
