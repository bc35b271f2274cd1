#pragma once
// A text laid out in one line with a fallback whole letter by whole letter. The toolkit merges
// fonts that hold a letter its font lacks, but takes them in the font's style only, none for a
// symbol font, and a letter's marks from another font than the letter where its font lacks
// them, so that an accent stands beside its letter: an italic name in Arabic would be drawn as
// nothing where the installed fonts have Arabic upright only. Here each letter with its marks
// that is not drawn whole in one font that really draws it (a font's table may name empty
// glyphs) goes to an installed font that holds them all, in the font's style where one does,
// else upright. A letter that no installed font holds is drawn as "?" wherever a diagram goes
// (screen, paper, every export), and named in the program's log once in a run of the program.

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <optional>
#include <string>

class QPainter;
class QPaintDevice;

namespace draw {

class FallbackText {
 public:
  // The device gives the resolution the font is laid out for; the screen's without one.
  FallbackText(const QString& text, const QFont& font, QPaintDevice* device = nullptr);
  FallbackText(const FallbackText&) = delete;
  FallbackText& operator=(const FallbackText&) = delete;

  // The advance of the whole text, trailing blanks included.
  double Width() const;
  // The height above and below the base line: the font's, or, where the font's face draws none
  // of the text, that of the faces that draw it.
  double Ascent() const;
  double Descent() const;
  // Draws the text left to right from the left end of its base line.
  void Draw(QPainter& painter, QPointF baselineLeft) const;
  // The letters no installed font holds, each once in the order of the text: each is drawn as
  // the stand-in.
  const QString& Undrawn() const { return undrawn_; }

 private:
  QTextLayout layout_;
  QFontMetricsF metrics_;
  bool drawnInOthers_ = false;
  QString undrawn_;
};

// What stands in for a letter no installed font holds.
inline constexpr char16_t kStandIn = u'?';
// The text with each letter that takes ink and that no installed font holds replaced by the
// stand-in, and each that would end its line (platform::withoutLineBreaks); the letters no font
// holds are named in the program's log, each once.
QString WithStandIns(const QString& text);

// The same fallback for a text a widget shows: the fonts of its letters that the font does not
// draw, as formats over the text (none when the font draws every letter).
QList<QTextLayout::FormatRange> FallbackFormats(const QString& text, const QFont& font);

// The font a whole letter is drawn in, chosen for it alone: the font where its own face holds
// each of its letters that take ink, else the first font that holds them all in its own face, in
// the font's style where one does, as FallbackText tries them; none where no installed face
// holds them.
std::optional<QFont> OwnFaceFor(const QFont& font, const QString& letters);

// Lays the text out in one line, left to right whatever script begins it.
void LayOutOneLine(QTextLayout& layout);
// Whether a letter takes ink of its own: neither a blank, nor a control or format letter (a
// joiner, a direction mark), nor one Unicode lets be ignored (a variation selector); a number
// sign that stands before its digits does.
bool TakesInk(char32_t letter);

// The program's log for the letters no installed font holds, each named once with the first text
// it stood in: a log that takes a note returns true; one that refuses it is asked again at the
// next drawing. Null for none.
void SetUndrawnLettersLog(std::function<bool(const std::string& note)> log);

// "No installed font holds the letters ... of the text "..."; they are drawn as "?"."
std::string UndrawnLettersNote(const QString& text, const QString& letters);

}  // namespace draw
