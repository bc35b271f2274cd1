#pragma once
// The programs' texts are bytes shown by the one rule of text/TextLetters.h (each valid UTF-8
// sequence as its letter, each other byte as Latin-1), with "\r\n" or "\n" as line ends; what
// the user types is kept as UTF-8. Paths are the file system's bytes.
#include <QString>
#include <string>
#include <vector>

namespace platform {

QString displayText(const std::string& bytes);
// The letters with their line ends as the bytes hold them (text for the clipboard).
QString lettersOf(const std::string& bytes);
std::string bytesOf(const QString& text);
QString displayPath(const std::string& path);
std::string pathOf(const QString& path);
// Where each whole letter of a shown text begins (text/TextLetters.h), by the string's unit, and
// the text's size after the last: the toolkit's strings are cut and parted there.
std::vector<qsizetype> wholeLetterUnits(const QString& text);

}  // namespace platform
