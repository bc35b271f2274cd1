#include <gtest/gtest.h>
#include <iconv.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/views/GraphPrinting.h"
#include "dialogs/IsolatedRuns.h"
#include "draw/RecordingContext.h"
#include "draw/qt/FallbackText.h"
#include "draw/qt/PainterContext.h"
#include "draw/qt/QtTextMeasurer.h"
#include "forms/ProjectForms.h"
#include "forms/settings/InstalledFontFaces.h"
#include "graph/export/IllustratorFile.h"
#include "graph/export/Metafiles.h"
#include "graph/export/tests/ExampleDiagrams.h"
#include "graph/export/tests/ReadLittleEndian.h"
#include "graph/services/ShellServices.h"
#include "project/log/LogDoc.h"
#include "testing/GeneratedLabels.h"
#include "testing/PropertyCases.h"
#include "testing/QtTestApp.h"
#include "testing/ScriptNames.h"
#include "testing/ShellQuoted.h"
#include "testing/TempFolder.h"

namespace gradplot {
namespace {

namespace fs = std::filesystem;
using graph::U16;
using graph::U32;

// A name and the letters it stands for, told by the toolkit from how it was written: UTF-8, or
// the Latin-1 bytes of an older file.
struct Name {
  std::string bytes;
  QString letters;
};

// The scripts of the data files' label tests, and Arabic, emoji, letters with combining accents
// and Latin-1 bytes besides.
struct Script {
  std::vector<std::string> letters;
  bool latin1 = false;
};

const std::vector<Script>& Scripts() {
  static const std::vector<Script> all = [] {
    std::vector<Script> scripts;
    for (const readertest::Script& s : readertest::scripts()) {
      Script script{s.upper, false};
      script.letters.insert(script.letters.end(), s.lower.begin(), s.lower.end());
      scripts.push_back(script);
    }
    scripts.push_back({{"\xd8\xb9", "\xd8\xb4", "\xd8\xa8", "\xd9\x86", "\xd8\xb1", "\xd9\x85", "\xd9\x84"}});
    scripts.push_back({{"L", "e", "a", "f", "\xf0\x9f\x8c\xbf", "\xf0\x9f\x8c\xb2", "\xf0\x9f\x8d\x84"}});
    scripts.push_back({{"e\xcc\x81", "a\xcc\x88", "c\xcc\x8c", "o\xcc\x82", "n\xcc\x83", "u\xcc\x8a", "s", "t"}});
    scripts.push_back({{"F", "l", "\xe4", "\xf6", "\xfc", "\xdf", "\xe9", "h", "e"}, true});
    return scripts;
  }();
  return all;
}

Name GeneratedName(std::mt19937& random) {
  const Script& script = Scripts()[random() % Scripts().size()];
  Name name;
  const std::size_t length = 1 + random() % 9;
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 1 && random() % 6 == 0 && name.bytes.back() != ' ') name.bytes += ' ';
    name.bytes += script.letters[random() % script.letters.size()];
  }
  if (name.bytes.back() == ' ') name.bytes.pop_back();
  name.letters = script.latin1 ? QString::fromLatin1(name.bytes) : QString::fromUtf8(name.bytes);
  return name;
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The lines of a reader's text, trimmed, without the marks that embed right-to-left text and
// in the compatibility form (a letter's shaped form as the letter).
std::vector<QString> ReadLines(const std::string& text) {
  std::vector<QString> lines;
  for (QString line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
    line.remove(QRegularExpression(QStringLiteral("[\u202a-\u202e\f]")));
    line = line.normalized(QString::NormalizationForm_KC).trimmed();
    if (!line.isEmpty()) lines.push_back(line);
  }
  return lines;
}

// A single-byte format writes each letter, composed with its accents, as itself or as "?"; each
// "?" that stands for a letter must be named in the export's note, with the text it is in.
std::string AsWrittenOrNamed(const QString& read, const Name& name, const std::string& note) {
  const QList<uint> expected = name.letters.normalized(QString::NormalizationForm_C).toUcs4();
  const QList<uint> got = read.toUcs4();
  if (got.size() != expected.size()) return "read " + read.toStdString();
  const std::string named = "\"?\": ";
  const std::size_t list = note.find(named);
  const std::size_t entry = list == std::string::npos ? std::string::npos : note.find(name.letters.toStdString() + " (", list);
  for (qsizetype i = 0; i < got.size(); ++i) {
    if (got[i] == expected[i]) continue;
    const std::string letter = QString::fromUcs4(reinterpret_cast<const char32_t*>(&expected[i]), 1).toStdString();
    if (got[i] != '?' || entry == std::string::npos || note.find(letter, entry) >= note.find(')', entry))
      return "read " + read.toStdString() + ", not naming " + letter + " in: " + note;
  }
  return {};
}

// The Illustrator file writes a name's letters in the order they are seen: a name of one
// right-to-left script reads back turned round.
QString InTypedOrder(const QString& read, const Name& name) {
  if (!name.letters.isRightToLeft()) return read;
  QList<uint> letters = read.toUcs4();
  std::reverse(letters.begin(), letters.end());
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData()), letters.size());
}

// The texts of an enhanced metafile's text records, each with its advances and the font it is
// drawn in.
struct EmfText {
  QString text;
  std::vector<int> advances;
  draw::LogFont font;
};
std::vector<EmfText> EmfTexts(const std::string& emf) {
  std::vector<EmfText> texts;
  draw::LogFont font;
  for (std::size_t at = 0; at + 8 <= emf.size();) {
    const std::uint32_t type = U32(emf, at);
    const std::uint32_t length = U32(emf, at + 4);
    if (type == 82) {  // a font: its height, weight and face
      font = draw::LogFont{};
      font.height = static_cast<std::int32_t>(U32(emf, at + 12));
      font.weight = static_cast<std::int32_t>(U32(emf, at + 28));
      std::u16string face;
      for (std::size_t k = 0; k < 32 && U16(emf, at + 40 + 2 * k) != 0; ++k) face += static_cast<char16_t>(U16(emf, at + 40 + 2 * k));
      font.SetFace(QString::fromStdU16String(face).toStdString());
    }
    if (type == 84) {
      const std::uint32_t n = U32(emf, at + 44);
      std::u16string units;
      EmfText text;
      for (std::uint32_t k = 0; k < n; ++k) {
        units += static_cast<char16_t>(U16(emf, at + U32(emf, at + 48) + 2 * k));
        text.advances.push_back(static_cast<std::int32_t>(U32(emf, at + U32(emf, at + 72) + 4 * k)));
      }
      text.text = QString::fromStdU16String(units);
      text.font = font;
      texts.push_back(text);
    }
    if (length < 8) break;
    at += length;
  }
  return texts;
}

// The code page of a font's character set, as iconv names it.
const char* CodePageName(unsigned charSet) {
  static const std::map<unsigned, const char*> kNames = {
      {0, "CP1252"},   {1, "CP1252"},   {2, "ISO-8859-1"}, {238, "CP1250"}, {204, "CP1251"}, {161, "CP1253"},
      {162, "CP1254"}, {177, "CP1255"}, {178, "CP1256"},   {186, "CP1257"}, {163, "CP1258"}, {222, "CP874"}};
  const auto found = kNames.find(charSet);
  return found == kNames.end() ? "" : found->second;
}

QString Decoded(const std::string& bytes, const char* codePage) {
  iconv_t convert = iconv_open("UTF-8", codePage);
  if (convert == reinterpret_cast<iconv_t>(-1)) return QStringLiteral("(no code page %1)").arg(codePage);
  std::string in = bytes, out(4 * bytes.size() + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  const bool whole = iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
  iconv_close(convert);
  return whole ? QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size() - room)) : QStringLiteral("(not %1)").arg(codePage);
}

// The texts of a placeable metafile's text records, each read in the code page of the character
// set of the font selected when it is drawn: the object table gives each new object the lowest
// free slot.
std::vector<QString> WmfTexts(const std::string& wmf) {
  std::vector<QString> texts;
  std::vector<int> objects;  // a font's character set; -1 another object, -2 free
  int charSet = 0;
  for (std::size_t at = 22 + 18; at + 6 <= wmf.size();) {
    const std::uint32_t words = U32(wmf, at);
    const std::uint16_t function = U16(wmf, at + 4);
    if (words < 3 || function == 0) break;
    const std::size_t params = at + 6;
    const auto created = [&](int value) {
      const auto unused = std::find(objects.begin(), objects.end(), -2);
      if (unused == objects.end()) objects.push_back(value); else *unused = value;
    };
    if (function == 0x02FB) created(static_cast<unsigned char>(wmf[params + 13]));
    if (function == 0x02FA || function == 0x02FC) created(-1);
    if (function == 0x01F0) objects[U16(wmf, params)] = -2;
    if (function == 0x012D && objects[U16(wmf, params)] >= 0) charSet = objects[U16(wmf, params)];
    if (function == 0x0521) texts.push_back(Decoded(wmf.substr(params + 2, U16(wmf, params)), CodePageName(static_cast<unsigned>(charSet))));
    at += 2 * words;
  }
  return texts;
}

// Whether any installed font holds the letter, as fontconfig tells it.
bool InstalledFontHolds(char32_t letter) {
  static std::map<char32_t, bool> known;
  const auto found = known.find(letter);
  if (found != known.end()) return found->second;
  char code[16];
  std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(letter));
  return known[letter] = !Output(std::string("fc-list ':charset=") + code + "' family").empty();
}

// The letters of a text that no installed font holds, and the marks of such letters, which are
// drawn with their letters or not at all: a PDF holds all others.
QString Unheld(const QString& text) {
  QString unheld;
  bool letterUnheld = false;
  for (const char32_t letter : text.toUcs4()) {
    const QChar::Category category = QChar::category(letter);
    if (category == QChar::Other_Format || QChar::isSpace(letter)) continue;
    const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
    const bool held = mark ? !letterUnheld && InstalledFontHolds(letter) : InstalledFontHolds(letter);
    if (!mark) letterUnheld = !held;
    if (!held && !unheld.contains(QString::fromUcs4(&letter, 1))) unheld += QString::fromUcs4(&letter, 1);
  }
  return unheld;
}

// The text as it is drawn: each letter that takes ink and that no installed font holds as "?",
// and each separator of lines, as a label is one line.
QString StoodIn(const QString& text) {
  QString drawn;
  for (const char32_t letter : text.toUcs4())
    drawn += draw::TakesInk(letter) && !InstalledFontHolds(letter) ? QStringLiteral("?") : QStringView(QChar::fromUcs4(letter)).toString();
  return platform::withoutLineBreaks(drawn);
}

// How many of the notes name the letter by its code among the letters they are about.
std::size_t NotesNaming(const std::vector<std::string>& notes, char32_t letter) {
  const std::string code = QStringLiteral("U+%1").arg(static_cast<unsigned>(letter), 4, 16, QLatin1Char('0')).toUpper().toStdString();
  return static_cast<std::size_t>(std::count_if(notes.begin(), notes.end(), [&code](const std::string& note) {
    const std::size_t from = note.find(" (U+"), to = note.find(')', from);
    const std::string codes = from == std::string::npos ? std::string() : note.substr(from + 1, to - from);
    return codes.find(code + " ") != std::string::npos || codes.find(code + ")") != std::string::npos;
  }));
}

// The text as a PDF reader gives it back: compatibility forms as their letters, blanks and the
// letters no font holds left out (pdftotext parts right-to-left words where their glyphs leave a
// gap). The toolkit's PDF writer draws letters beyond the first 65,536 (emoji) but gives no text
// for them: a picture shows them drawn.
QString Comparable(QString text, const QString& unheld) {
  text = text.normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
  for (const char32_t letter : unheld.toUcs4()) text.remove(QString::fromUcs4(&letter, 1));
  QString kept;
  for (const char32_t letter : text.toUcs4())
    if (letter <= 0xffff) kept += QString::fromUcs4(&letter, 1);
  return kept;
}

// The text drawn in the font on a white picture, as the screen draws a label.
QImage Picture(const QString& text, const draw::LogFont& font) {
  QImage image(900, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    const draw::QtTextMeasurer measurer;
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(image, false), measurer);
    draw::LogFont sized = font;
    sized.height = -60;
    dc.SelectFont(sized);
    dc.TextOut({10, 10}, text.toStdString());
  }
  return image;
}

// The pixels a text darkens.
int Ink(const QString& text, const draw::LogFont& font) {
  const QImage image = Picture(text, font);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  return ink;
}

// One installed face of each kind the rule tells apart: by which of the names its own face
// holds whole, letters and marks, and whether it is a face of symbols. A machine with hundreds of
// faces of one kind (a family for each script) prints each kind once, however many it has.
std::vector<graph::FontFace> FacesOfEveryKind(const std::vector<Name>& names) {
  std::vector<graph::FontFace> faces;
  std::set<std::vector<bool>> kinds;
  for (const graph::FontFace& face : InstalledFontFaces()) {
    QFont font(QString::fromStdString(face.name));
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont own = QRawFont::fromFont(font);
    std::vector<bool> kind{std::any_of(face.scripts.begin(), face.scripts.end(), [](const graph::FontScript& s) { return s.charSet == 2; })};
    for (const Name& n : names) {
      bool holds = own.isValid();
      for (const char32_t letter : n.letters.toUcs4()) holds = holds && (QChar::isSpace(letter) || own.supportsCharacter(letter));
      kind.push_back(holds);
    }
    if (kinds.insert(kind).second) faces.push_back(face);
  }
  return faces;
}

class LabelLetters : public ::testing::Test {
 protected:
  void SetUp() override { platformtest::qtApp(); }
  void TearDown() override { fs::remove_all(folder); }

  // A page of labels, one a row from the top.
  // A page of labels, each in its font, one a row from the top.
  static std::unique_ptr<graph::GraphDoc> LabelPage(const std::vector<Name>& names,
                                                    const std::vector<graph::ObjectAttributes>& fonts) {
    auto doc = std::make_unique<graph::GraphDoc>(graph::StubShell());
    doc->page.pageWidth = 2100;
    doc->page.pageHeight = 2970;
    doc->page.printableWidth = 1900;
    doc->page.printableHeight = 2770;
    doc->page.offsetX = doc->page.offsetY = 100;
    doc->AppendDiagram(graph::testing::EmptyDiagram(*doc, "Axis"));
    graph::CDiagram& diagram = *doc->Diagrams().front();
    const float step = std::min(0.1f, 0.9f / static_cast<float>(names.size()));
    for (std::size_t row = 0; row < names.size(); ++row)
      diagram.Root()->Add(std::make_unique<graph::CGrLabel>(&diagram, graph::Position(0.1f, 0.95f - step * static_cast<float>(row)),
                                                            names[row].bytes, -1, fonts[row], 0, 24, false));
    return doc;
  }
  static std::unique_ptr<graph::GraphDoc> LabelPage(const std::vector<Name>& names) {
    return LabelPage(names, std::vector<graph::ObjectAttributes>(names.size()));
  }
  // The lines pdftotext reads from a print of the page, without blanks.
  std::vector<QString> PrintedLines(graph::GraphDoc& doc, const std::string& options = "") {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(PathOf("g.pdf")));
    EXPECT_TRUE(static_cast<bool>(PrintGraph(doc, printer)));
    std::vector<QString> pdf =
        ReadLines(Output("pdftotext " + options + " " + testfolder::shellQuoted(PathOf("g.pdf")) + " -"));
    for (QString& line : pdf) line.remove(QLatin1Char(' '));
    return pdf;
  }
  // What a PDF reader reads of the letters printed by the toolkit alone in the face where it
  // holds them: the toolkit's PDF writer names no letter for some glyphs a face draws (a ligature
  // of Arabic letters, a tone mark set lower, every glyph of a Nastaliq face), which no label of
  // the program can read back either.
  QString ToolkitReading(const QString& letters, const draw::LogFont& font) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(PathOf("toolkit.pdf")));
    {
      QPainter painter(&printer);
      painter.setFont(draw::ToQFont(font, 4.0));
      painter.drawText(QPointF(100, 400), letters);
    }
    const std::vector<QString> lines =
        ReadLines(Output("pdftotext " + testfolder::shellQuoted(PathOf("toolkit.pdf")) + " -"));
    return lines.empty() ? QString() : lines.front();
  }
  std::string PathOf(const char* file) const { return (folder / file).string(); }
  std::string Read(const char* file) const {
    std::ifstream in(PathOf(file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  draw::QtTextMeasurer measurer;
  fs::path folder = testfolder::make();
};

// Names in every script, labels of a diagram: printed to PDF, pdftotext reads each one the
// machine's fonts can draw as written; the enhanced metafile's text records hold each as
// written, its advances summing to the name's measured width; the placeable metafile's records,
// read in the code page of their font, and Ghostscript's reading of the Illustrator file (in the
// order the letters are seen) hold each letter as written or as "?", which the export's note
// names.
TEST_F(LabelLetters, NamesInEveryScriptReadBackAsWrittenOrNamedFromEveryFormat) {
  if (std::system("command -v pdftotext gs > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext or Ghostscript is missing";
  std::mt19937 random(1203);
  std::size_t printed = 0;
  for (std::size_t c = 0; c < readertest::propertyCases(4); ++c) {
    std::vector<Name> names;
    std::string all;
    for (int row = 0; row < 8; ++row) {
      names.push_back(GeneratedName(random));
      all += names.back().bytes + " | ";
    }
    SCOPED_TRACE(all);
    const std::unique_ptr<graph::GraphDoc> doc = LabelPage(names);

    std::vector<QString> pdf = PrintedLines(*doc);
    for (QString& line : pdf) line = Comparable(line, Unheld(line));
    for (const Name& n : names) {
      ++printed;
      // A name none of whose letters an installed font holds leaves nothing to read.
      const QString expected = Comparable(n.letters, Unheld(n.letters));
      if (!expected.isEmpty()) {
        EXPECT_NE(std::find(pdf.begin(), pdf.end(), expected), pdf.end()) << n.bytes << " in the PDF";
      }
    }

    ASSERT_TRUE(graph::ExportMetafile(*doc, "G", PathOf("g.emf"), true, measurer).Messages().empty());
    const std::vector<EmfText> emf = EmfTexts(Read("g.emf"));
    ASSERT_EQ(emf.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(emf[i].text, names[i].letters) << names[i].bytes << " in the EMF";
      int advance = 0;
      for (int a : emf[i].advances) advance += a;
      EXPECT_EQ(emf[i].advances.size(), static_cast<std::size_t>(names[i].letters.size())) << names[i].bytes;
      EXPECT_EQ(advance, measurer.Extent(emf[i].font, names[i].bytes).cx) << names[i].bytes;
    }

    const graph::ExportResult wmfExport = graph::ExportMetafile(*doc, "G", PathOf("g.wmf"), false, measurer);
    ASSERT_TRUE(wmfExport.Written());
    const std::string wmfNote = wmfExport.warnings.empty() ? "" : wmfExport.warnings.front();
    const std::vector<QString> wmf = WmfTexts(Read("g.wmf"));
    ASSERT_EQ(wmf.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(AsWrittenOrNamed(wmf[i], names[i], wmfNote), "") << names[i].bytes << " in the WMF";

    const graph::ExportResult aiExport = graph::ExportIllustrator(*doc, "G", PathOf("g.ai"));
    ASSERT_TRUE(aiExport.Written());
    const std::string aiNote = aiExport.warnings.empty() ? "" : aiExport.warnings.front();
    const std::vector<QString> ai =
        ReadLines(Output("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- " +
                         testfolder::shellQuoted(AI_OPERATORS) + " " + testfolder::shellQuoted(PathOf("g.ai"))));
    ASSERT_EQ(ai.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(AsWrittenOrNamed(InTypedOrder(ai[i], names[i]), names[i], aiNote), "")
          << names[i].bytes << " in the Illustrator file";
  }
  EXPECT_GT(printed, 0u);
}

// Names in every script, each in a face of every kind the font page offers, upright and italic,
// regular and bold: a PDF print holds each letter some installed font holds, and "?" for each
// letter none holds, which the program's log names once.
TEST_F(LabelLetters, NamesInEveryScriptArePrintedInEveryFaceAndStyleOrNamedInTheLog) {
  if (std::system("command -v pdftotext fc-list > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext or fc-list is missing";
  std::vector<std::string> notes;
  draw::SetUndrawnLettersLog([&notes](const std::string& note) {
    notes.push_back(note);
    return true;
  });
  std::vector<Name> names;
  for (const Script& script : Scripts()) {
    if (script.latin1) continue;
    const std::vector<std::string>& l = script.letters;
    Name name{l[l.size() - 1] + l[l.size() - 2] + " " + l[l.size() - 3] + l[0], {}};
    name.letters = QString::fromUtf8(name.bytes);
    names.push_back(name);
  }
  // Scripts beside those of the data files' tests; Runic and Zanabazar Square, which few machines
  // have a font for.
  for (const char* other : {"\xd7\x90\xd7\x9c\xd7\x95\xd7\x9f", "\xe0\xb8\x9b\xe0\xb9\x88\xe0\xb8\xb2", "\xe0\xa4\xb5\xe0\xa4\xa8",
                            "\xed\x92\x80\xeb\xb0\xad", "\xe1\x83\xa2\xe1\x83\xa7\xe1\x83\x94", "\xd5\xa1\xd5\xb6\xd5\xbf",
                            "Poa \xe1\x9a\xa0\xe1\x9a\xa2", "Zan \xf0\x91\xa8\x80"})
    names.push_back({other, QString::fromUtf8(other)});
  for (const graph::FontFace& face : FacesOfEveryKind(names))
    for (int style = 0; style < 4; ++style) {
      SCOPED_TRACE(face.name + (style % 2 ? " italic" : "") + (style / 2 ? " bold" : ""));
      graph::ObjectAttributes attributes;
      attributes.mask |= graph::kAttrFont;
      attributes.font.SetFace(face.name);
      attributes.font.italic = style % 2;
      attributes.font.weight = style / 2 ? 700 : 400;
      const std::unique_ptr<graph::GraphDoc> doc = LabelPage(names, std::vector<graph::ObjectAttributes>(names.size(), attributes));
      const std::vector<QString> pdf = PrintedLines(*doc);
      // A symbol face draws Greek letters from its own glyphs, which a PDF reader may read as the
      // Latin letters of the same glyphs: names with Greek letters are not read back from it.
      const bool symbols = std::any_of(face.scripts.begin(), face.scripts.end(), [](const graph::FontScript& s) { return s.charSet == 2; });
      for (const Name& n : names) {
        const QString drawn = StoodIn(n.letters);
        const QString unheld = Unheld(drawn);
        const QString expected = Comparable(drawn, unheld);
        const bool greek = std::any_of(n.letters.begin(), n.letters.end(), [](QChar c) { return c.script() == QChar::Script_Greek; });
        const auto inPdf = [&](const QString& text) {
          return std::any_of(pdf.begin(), pdf.end(), [&](const QString& line) { return Comparable(line, unheld) == text; });
        };
        const auto asTheToolkitPrintsIt = [&] {
          const QString toolkit = Comparable(ToolkitReading(drawn, attributes.font), unheld);
          return toolkit.isEmpty() || inPdf(toolkit);
        };
        const bool read = (symbols && greek) || expected.isEmpty() || inPdf(expected) || asTheToolkitPrintsIt();
        EXPECT_TRUE(read) << n.bytes << " in the PDF";
        QString inBasicPlane;
        for (const char32_t letter : n.letters.toUcs4())
          if (letter <= 0xffff) inBasicPlane += QString::fromUcs4(&letter, 1);
        if (inBasicPlane.size() != n.letters.size() && Unheld(n.letters).isEmpty()) {
          EXPECT_GT(Ink(n.letters, attributes.font), Ink(inBasicPlane, attributes.font)) << n.bytes << " drawn";
        }
      }
    }
  for (const Name& n : names)
    for (const char32_t letter : n.letters.toUcs4()) {
      if (StoodIn(QStringView(QChar::fromUcs4(letter)).toString()) == QStringLiteral("?")) {
        EXPECT_EQ(NotesNaming(notes, letter), 1u) << n.bytes;
      }
    }
  draw::SetUndrawnLettersLog(nullptr);
}

// Names of every kind of letter (scripts a machine may have no font for, controls of direction,
// number signs, private use, code points that are no letter yet, lone marks), labels of a
// diagram: the screen, a PDF print, both metafiles and the Illustrator file draw each exactly as
// they draw it with "?" for each letter no installed font holds, and the project's log, shown in
// the program's log view as the notes come, names each such letter once.
TEST_F(LabelLetters, NamesOfEveryKindOfLetterAreDrawnAlikeEverywhereAndTheirLettersNamedOnce) {
  if (std::system("command -v pdftotext fc-list > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext or fc-list is missing";
  // Labels are measured and written with the desktop's fonts, as in the program.
  draw::SetDesktopTextMeasurer(&measurer);
  grapher::LogDoc log{[] { return std::tm{}; }};
  LogView view;
  view.Show(log);
  view.resize(600, 400);
  view.show();
  std::vector<std::string> notes;
  draw::SetUndrawnLettersLog([&notes, &log, &view](const std::string& note) {
    notes.push_back(note);
    // Far more notes than letters: a note of a note, counted below rather than followed on.
    if (notes.size() > 1000) return true;
    log.AddMessage(note, grapher::kLogSkipped, false);
    view.repaint();
    return true;
  });
  std::mt19937 random(1492);
  std::vector<Name> names;
  for (const char* name : {"\u0f40\u0f66\u0f90", "\u1780\u179f\u17d2\u178f", "\u1019\u103c", "\u0c95\u0cbf", "\u182e\u1820",
                           "\U0001E900\U0001E922", "\u1100\u1161", "Poa \u0378", "\u0645\u200c\u06cc", "a\u202eabc", "\u0600\u0661\u0662"})
    names.push_back({name, QString::fromUtf8(name)});
  while (names.size() < 8 * propertytest::propertyCases(3)) {
    const std::string name = platformtest::nameOfEveryKind(random);
    names.push_back({name, QString::fromStdString(name)});
  }
  std::set<char32_t> unheld;
  for (std::size_t from = 0; from < names.size(); from += 8) {
    const std::vector<Name> page(names.begin() + static_cast<std::ptrdiff_t>(from),
                                 names.begin() + static_cast<std::ptrdiff_t>(std::min(from + 8, names.size())));
    std::vector<Name> drawn;
    std::string all;
    for (const Name& n : page) {
      const QString stoodIn = StoodIn(n.letters);
      drawn.push_back({stoodIn.toStdString(), stoodIn});
      for (const char32_t letter : n.letters.toUcs4())
        if (draw::TakesInk(letter) && !InstalledFontHolds(letter)) unheld.insert(letter);
      all += n.bytes + " | ";
    }
    SCOPED_TRACE(all);
    for (std::size_t i = 0; i < page.size(); ++i)
      EXPECT_EQ(Picture(page[i].letters, {}), Picture(drawn[i].letters, {})) << page[i].bytes << " on screen";
    const std::unique_ptr<graph::GraphDoc> doc = LabelPage(page), asDrawn = LabelPage(drawn);
    EXPECT_EQ(PrintedLines(*doc), PrintedLines(*asDrawn));
    // The enhanced metafile, the placeable one and the Illustrator file.
    const auto exported = [this](graph::GraphDoc& d, const char* file) {
      const bool ai = std::string(file) == "g.ai", enhanced = std::string(file) == "g.emf";
      EXPECT_TRUE(ai ? graph::ExportIllustrator(d, "G", PathOf(file)).Written()
                     : graph::ExportMetafile(d, "G", PathOf(file), enhanced, measurer).Written());
      return Read(file);
    };
    for (const char* file : {"g.wmf", "g.ai", "g.emf"}) EXPECT_TRUE(exported(*doc, file) == exported(*asDrawn, file)) << file;
    const std::vector<EmfText> emf = EmfTexts(exported(*doc, "g.emf"));
    ASSERT_EQ(emf.size(), page.size());
    for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(emf[i].text, drawn[i].letters) << page[i].bytes << " in the EMF";
  }
  draw::SetUndrawnLettersLog(nullptr);
  draw::SetDesktopTextMeasurer(nullptr);
  EXPECT_LE(notes.size(), unheld.size());
  for (const char32_t letter : unheld) EXPECT_EQ(NotesNaming(notes, letter), 1u) << "U+" << std::hex << static_cast<unsigned>(letter);
}

}  // namespace
}  // namespace gradplot
