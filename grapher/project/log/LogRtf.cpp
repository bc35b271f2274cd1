/*
 * Turns log entries into a small rich-text document and back. The message type is not stored as
 * such: the writer expresses it as font, effects and colour, and the reader infers it from colour
 * plus bold or italic, so the two mappings must change together. Reading is a single pass that
 * carries a current format, a stack of formats for the open groups and the depth of a group being
 * skipped. Text is written through AppendRtfText, whose escapes the reader undoes.
 */
#include "project/log/LogRtf.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "project/log/RtfText.h"

namespace grapher {
namespace {

// Fonts: 0 Times New Roman, 1 Arial. Colours: 1 blue (8, 8, 220), 2 red (220, 0, 16).
struct RunFormat {
  int font = 0;
  bool bold = false;
  bool italic = false;
  int colour = 0;
};

RunFormat FormatOf(int type) {
  switch (type) {
    case 1: return {0, true, false, 1};
    case 2: return {0, false, false, 1};
    case 3: return {1, false, true, 2};
    case 4: return {1, true, false, 2};
    default: return {};
  }
}

// Colour decides first, so uncoloured text is type 0 whatever its effects; then bold separates 1
// from 2 and italic separates 3 from 4. The font plays no part.
int TypeOf(const RunFormat& f) {
  if (f.colour == 1) return f.bold ? 1 : 2;
  if (f.colour == 2) return f.italic ? 3 : 4;
  return 0;
}

}  // namespace

std::string WriteLogRtf(const std::vector<LogEntry>& entries) {
  std::string out =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\n"
      "{\\colortbl ;\\red8\\green8\\blue220;\\red220\\green0\\blue16;}\n"
      "\\viewkind4\\uc1\\pard\\fi-180\\li180\\ql\\f0\\fs19 ";
  for (const LogEntry& entry : entries) {
    const RunFormat f = FormatOf(entry.type);
    // "\plain" ends the effects of the run before, and the space after "\cf" closes that control
    // word, so an entry starting with a digit or a space keeps it.
    out += "\\plain\\f" + std::to_string(f.font) + "\\fs19" + (f.bold ? "\\b" : "") + (f.italic ? "\\i" : "") +
           "\\cf" + std::to_string(f.colour) + " ";
    AppendRtfText(out, entry.text);
  }
  return out + "}\n";
}

std::vector<LogEntry> ReadLogRtf(const std::string& rtf) {
  std::vector<LogEntry> entries;
  RunFormat format;
  std::vector<RunFormat> saved;
  int skipDepth = -1;  // the depth of a destination group being passed over
  int depth = 0;
  auto add = [&](const std::string& text) {
    if (skipDepth >= 0 || text.empty()) return;
    const int type = TypeOf(format);
    // Escapes, line breaks and plain stretches arrive as separate pieces, so text of the same type
    // is joined here. Two adjacent entries of one type therefore come back as one.
    if (!entries.empty() && entries.back().type == type)
      entries.back().text += text;
    else
      entries.push_back({text, type});
  };
  std::size_t i = 0;
  while (i < rtf.size()) {
    const char c = rtf[i];
    if (c == '{') {
      saved.push_back(format);
      ++depth;
      ++i;
      // Font and colour tables, and "\*" destinations, hold no text of the log.
      if (skipDepth < 0 && (rtf.compare(i, 8, "\\fonttbl") == 0 || rtf.compare(i, 9, "\\colortbl") == 0 ||
                            rtf.compare(i, 2, "\\*") == 0 || rtf.compare(i, 11, "\\stylesheet") == 0 ||
                            rtf.compare(i, 5, "\\info") == 0))
        skipDepth = depth;
      continue;
    }
    if (c == '}') {
      // Compared before the depth falls: the font table opens at depth 2, its inner font groups
      // close at depth 3 without effect, and the brace closing depth 2 ends the skipping.
      if (skipDepth == depth) skipDepth = -1;
      // Formats are tracked even while skipping, so this also undoes a "\f1" met inside the font
      // table. A surplus closing brace leaves the format as it is.
      if (!saved.empty()) {
        format = saved.back();
        saved.pop_back();
      }
      --depth;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      const std::size_t end = rtf.find_first_of("{}\\\r\n", i);
      add(rtf.substr(i, end == std::string::npos ? std::string::npos : end - i));
      i = end == std::string::npos ? rtf.size() : end;
      continue;
    }
    // A control symbol or word.
    ++i;
    if (i >= rtf.size()) break;
    const char next = rtf[i];
    if (next == '\\' || next == '{' || next == '}') {
      add(std::string(1, next));
      ++i;
      continue;
    }
    if (next == '\'') {
      const std::string hex = rtf.substr(i + 1, 2);
      add(std::string(1, static_cast<char>(std::strtol(hex.c_str(), nullptr, 16))));
      // Passes the quote and two digits: "\'e4" adds the byte 0xE4.
      i += 3;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(next))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    const std::string word = rtf.substr(i, end - i);
    std::size_t numberEnd = end;
    if (numberEnd < rtf.size() && rtf[numberEnd] == '-') ++numberEnd;
    while (numberEnd < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[numberEnd]))) ++numberEnd;
    const bool hasNumber = numberEnd > end;
    // A word without a number counts as 1, so "\b" switches bold on and "\b0" switches it off.
    const int number = hasNumber ? std::atoi(rtf.substr(end, numberEnd - end).c_str()) : 1;
    i = numberEnd;
    // One space belongs to the control word as its end; a second one is text.
    if (i < rtf.size() && rtf[i] == ' ') ++i;
    if (word == "par" || word == "line") add("\r\n");
    else if (word == "tab") add("\t");
    else if (word == "plain") format = RunFormat{};
    else if (word == "b") format.bold = number != 0;
    else if (word == "i") format.italic = number != 0;
    else if (word == "cf") format.colour = number;
    else if (word == "f") format.font = number;
  }
  return entries;
}

}  // namespace grapher
