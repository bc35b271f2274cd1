#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QDir>

#include "IniText.h"
#include "TempFolder.h"

namespace platform {
namespace {

// Values as the programs store them, and as a hand may have written them: each comes back from
// QSettings as it went in, and the text reads back alike.
TEST(IniText, QSettingsReadsBackEveryValueAsWritten) {
  const IniValues values = {
      {"Gradix/1.0/ScreenFontSize", QStringLiteral("16")},
      {"Gradix/1.0/GradPlot.Location", QStringLiteral("/opt/my tools/gradplot")},
      {"Recent File List/File1", QStringLiteral("/data/a, b; c = d.con")},
      {"Recent File List/File2", QStringLiteral(" leading and trailing ")},
      {"Recent File List/File3", QStringLiteral("quote \" and back\\slash")},
      {"Recent File List/File4", QStringLiteral("/Daten/Gew\u00e4sser/\u6c34.con")},
      {"Recent File List/File5", QStringLiteral("@not a marker")},
      {"Recent File List/File6", QStringLiteral("tab\there, line\nend, \x01" "1f")},
      {"Recent File List/File7", QString()},
      {"Options/Swap", QStringLiteral("1")},
      {"General/Key", QStringLiteral("in a group named General")},
      {"TopLevel", QStringLiteral("Y")},
      {"Main Window/Sub/Deep%Key", QStringLiteral("x")},
      {"Listed", QStringList{"one", "two"}},
      {"Bytes", QByteArray("\x00\x01z", 3)},
  };
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("written.ini");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(iniText(values)));
  }
  const QSettings settings(file, QSettings::IniFormat);
  ASSERT_EQ(settings.status(), QSettings::NoError);
  EXPECT_EQ(settings.allKeys().size(), static_cast<qsizetype>(values.size()));
  for (const auto& [key, value] : values) EXPECT_EQ(settings.value(key), value) << key.toStdString();

  IniValues read;
  ASSERT_TRUE(readIniText(iniText(values), read));
  EXPECT_EQ(read, values);
}

// A file QSettings wrote is read as QSettings reads it, from memory, again and again: a text of
// the same size read a moment later is not taken for the one before.
TEST(IniText, ReadsWhatQSettingsWroteAndNeverAnEarlierText) {
  QDir folder = testfolder::makeQDir();
  const QString file = folder.filePath("qt.ini");
  {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("Gradix/1.0/ShowTipOnStart", "N");
    settings.setValue("Recent File List/File1", "/a b/c.con");
  }
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const std::string text = in.readAll().toStdString();
  IniValues read;
  ASSERT_TRUE(readIniText(text, read));
  EXPECT_EQ(read.at("Gradix/1.0/ShowTipOnStart"), QStringLiteral("N"));
  EXPECT_EQ(read.at("Recent File List/File1"), QStringLiteral("/a b/c.con"));
  for (const char* flag : {"Y", "N", "Y"}) {
    IniValues again;
    ASSERT_TRUE(readIniText(std::string("[Options]\nShow=") + flag + "\n", again));
    EXPECT_EQ(again.at("Options/Show"), QString::fromLatin1(flag));
  }
}

}  // namespace
}  // namespace platform
