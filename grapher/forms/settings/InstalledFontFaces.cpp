/*
 * Asks Qt's font database for the families and their writing systems, and turns the latter into
 * script names with character-set numbers through one table. Names are measured and returned in
 * the byte form that platform::bytesOf gives, not as QString.
 */
#include "forms/settings/InstalledFontFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>

#include "dialogs/DisplayText.h"

namespace gradplot {

namespace {

// A writing system may have several rows, and the order of the rows is the order of a face's
// scripts.
struct ScriptOfWritingSystem {
  QFontDatabase::WritingSystem system;
  graph::FontScript script;
};

// A font records its script as a character-set number; a Latin family serves the four
// Latin ones.
const ScriptOfWritingSystem kScripts[] = {
    {QFontDatabase::Latin, {"Western", 0}},
    {QFontDatabase::Latin, {"Central European", 238}},
    {QFontDatabase::Latin, {"Turkish", 162}},
    {QFontDatabase::Latin, {"Baltic", 186}},
    {QFontDatabase::Greek, {"Greek", 161}},
    {QFontDatabase::Cyrillic, {"Cyrillic", 204}},
    {QFontDatabase::Hebrew, {"Hebrew", 177}},
    {QFontDatabase::Arabic, {"Arabic", 178}},
    {QFontDatabase::Thai, {"Thai", 222}},
    {QFontDatabase::Vietnamese, {"Vietnamese", 163}},
    {QFontDatabase::Japanese, {"Japanese", 128}},
    {QFontDatabase::Korean, {"Hangul", 129}},
    {QFontDatabase::SimplifiedChinese, {"CHINESE_GB2312", 134}},
    {QFontDatabase::TraditionalChinese, {"CHINESE_BIG5", 136}},
    {QFontDatabase::Symbol, {"Symbol", 2}},
};

}  // namespace

std::vector<graph::FontFace> InstalledFontFaces() {
  std::vector<graph::FontFace> faces;
  for (const QString& family : QFontDatabase::families()) {
    // The stored face name holds 31 bytes.
    const std::string name = platform::bytesOf(family);
    // The limit counts bytes, not characters: a name of 31 bytes is kept and one of 32 is dropped.
    if (!QFontDatabase::isScalable(family) || name.size() >= 32) continue;
    graph::FontFace face{name, {}};
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    // A family that covers Latin and Greek gets five scripts; one that matches no row is still
    // listed, with no scripts.
    for (const ScriptOfWritingSystem& entry : kScripts)
      if (systems.contains(entry.system)) face.scripts.push_back(entry.script);
    faces.push_back(std::move(face));
  }
  return faces;
}

// QFontInfo reports the font that was matched, whereas QFont would only give back the requested
// name.
std::string DrawnFontFace(const std::string& face) {
  // As the drawing makes the font of a record.
  return platform::bytesOf(QFontInfo(QFont(platform::displayText(face))).family());
}

}  // namespace gradplot
