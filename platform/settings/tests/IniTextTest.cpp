#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QDir>

#include <string>

#include "settings/IniText.h"
#include "testing/TempFolder.h"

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

// The text is parsed as QSettings reads a file, whatever a hand or another version wrote into it:
// each text gives exactly the values QSettings reads from the same bytes, or fails where
// QSettings finds the form broken.
TEST(IniText, ReadsEveryTextAsQSettingsReadsTheSameFile) {
  const std::string texts[] = {
      "[Options]\nSwap=1\nNoVarNames = 0 \n",
      "TopLevel=Y\n[General]\nKey=g\n[%General]\nKey=h\n",
      "\xef\xbb\xbf[Options]\r\nSwap=1\r\n",
      "; a comment\n[Recent File List]\nFile1=/a b/c.con ; after it\nFile2=\"quoted ; = , \" \n",
      "[A]\nList=one, two ,\" three \"\nEscapes=tab\\there\\x41\\101z\\q\\\nEnd=a\\x\n",
      "[A]\nLong=first \\\nsecond\nQuoted=\"across\nlines\"\nTrail=ends in blank\\ \n",
      "[Main%20Window]\nSub\\Deep%25Key=x\nWide%U6C34=w\nBad%ZZ=b\n",
      "[A]\nB=@ByteArray(\\0\\x1z)\nI=@Invalid()\nS=@@at\nR=@Rect(1 2 3 4)\nZ=@Size(5 6)\nP=@Point(7 8)\nT=@String(s)\n",
      "[A]\nV=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\nL=@@one, @Invalid()\n",
      "[A]\nX=1\n[B]\nY=2\n[A]\nX=3\nZ=4\n",
      "[A]\nUtf8=Gew\xc3\xa4sser\n",
      "[Unclosed\nKey=1\n",
      "[A]\nno equals sign\nKey=1\n",
      "",
  };
  const std::filesystem::path folder = testfolder::fresh();
  int count = 0;
  for (const std::string& text : texts) {
    const std::filesystem::path file = folder / (std::to_string(++count) + ".ini");
    testfolder::write(file, text);
    const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    IniValues read;
    EXPECT_EQ(static_cast<bool>(readIniText(text, read)), settings.status() == QSettings::NoError) << text;
    IniValues expected;
    for (const QString& key : settings.allKeys()) expected[key] = settings.value(key);
    EXPECT_EQ(read, expected) << text;
  }
}

}  // namespace
}  // namespace platform
