#pragma once
// Names in the scripts users write labels in, drawn by a seeded generator, and label lines of
// them padded by bytes, as the suite writes them, or by characters, as other tools pad UTF-8.
// A test draws a modest sample; GRADIX_PROPERTY_CASES draws as many cases as it says.
#include <algorithm>
#include <cstddef>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextCuts.h"
#include "testing/PropertyCases.h"
#include "text/TextLetters.h"

namespace readertest {

using propertytest::propertyCases;

// Letters of one script, each one character; `upper` begins a name.
struct Script {
  const char* name;
  std::vector<std::string> upper, lower;
};

inline const std::vector<Script>& scripts() {
  static const std::vector<Script> all = {
      {"ASCII", {"A", "C", "F", "P", "S"}, {"a", "c", "e", "i", "l", "o", "r", "u", "x"}},
      // Codes of small letters, as ecologists shorten names ("achimill", "poa prat").
      {"ASCII codes", {"a", "c", "p", "s"}, {"a", "c", "e", "i", "l", "o", "r", "u", "x"}},
      {"Latin-1 accents", {"\xc3\x85", "\xc3\x89", "\xc3\x96", "B"}, {"\xc3\xa4", "\xc3\xa9", "\xc3\xb1", "\xc3\xb6", "\xc3\x9f", "\xc3\xbc", "e", "n"}},
      {"Czech", {"\xc4\x8c", "\xc5\x98", "\xc5\xa0", "\xc5\xbd", "T"}, {"\xc4\x9b", "\xc5\xa1", "\xc4\x8d", "\xc5\x99", "\xc5\xbe", "\xc3\xbd", "\xc5\xaf", "\xc5\xa5", "a", "o"}},
      {"Polish", {"\xc5\x81", "\xc5\x9a", "\xc5\xbb", "K"}, {"\xc4\x85", "\xc4\x87", "\xc4\x99", "\xc5\x82", "\xc5\x84", "\xc3\xb3", "\xc5\xba", "w", "y"}},
      // Few letters of two bytes among many of one ("Wiązówka"): such names padded to 8 characters
      // may read whole as labels of 8 bytes too.
      {"Polish, few accents", {"W", "K", "P", "\xc5\xbb"}, {"a", "e", "i", "o", "r", "z", "w", "k", "\xc4\x85", "\xc3\xb3"}},
      {"Greek", {"\xce\x91", "\xce\xa3", "\xce\xa9"}, {"\xce\xb1", "\xce\xb2", "\xce\xb3", "\xce\xb5", "\xce\xbb", "\xce\xbf", "\xcf\x81", "\xcf\x89", "\xce\xac"}},
      {"Cyrillic", {"\xd0\x90", "\xd0\x96", "\xd0\xaf"}, {"\xd0\xb0", "\xd0\xb1", "\xd0\xb2", "\xd0\xb6", "\xd0\xbb", "\xd0\xbe", "\xd1\x80", "\xd1\x8f", "\xd1\x89"}},
      {"CJK", {"\xe8\x8d\x89", "\xe5\xb1\xb1"}, {"\xe5\x9c\xb0", "\xe6\xa4\x8d", "\xe7\x89\xa9", "\xe8\x8a\xb1", "\xe6\x9c\xa8", "\xe6\xb0\xb4"}},
  };
  return all;
}

// Scripts of letters that take other than one cell of a fixed-pitch line: two (Hangul, emoji)
// or none (a combining accent or vowel sign drawn over the letter before it).
inline const std::vector<Script>& cellScripts() {
  static const std::vector<Script> all = {
      {"Hangul", {"\xea\xb0\x80", "\xeb\x82\x98"}, {"\xeb\x8b\xa4", "\xeb\x9d\xbc", "\xeb\xa7\x88", "\xec\x82\xac", "\xec\x95\x84"}},
      // Letters with a combining accent drawn over them ("Cre\u0301pide"): two characters a letter.
      {"combining accents", {"E\xcc\x81", "C", "A\xcc\x8a"}, {"e\xcc\x81", "a\xcc\x88", "o\xcc\x83", "n", "r", "i"}},
      // Consonants with vowel signs drawn over or under them, which take no cell, or beside them,
      // which take one ("कु", "सं", "ना"; "สั", "ก้", "ดี"): a letter and its marks stay whole.
      {"Devanagari", {"\xe0\xa4\x95", "\xe0\xa4\xb8"},
       {"\xe0\xa4\x95\xe0\xa5\x81", "\xe0\xa4\xb8\xe0\xa4\x82", "\xe0\xa4\xa8\xe0\xa4\xbe", "\xe0\xa4\xae", "\xe0\xa4\xb0"}},
      {"Thai", {"\xe0\xb8\xaa", "\xe0\xb8\x81"},
       {"\xe0\xb8\xaa\xe0\xb8\xb1", "\xe0\xb8\x81\xe0\xb9\x89", "\xe0\xb8\x94\xe0\xb8\xb5", "\xe0\xb8\x99", "\xe0\xb8\xa1"}},
      // Bengali vowel signs on either side of their consonant ("কি", "কে", "মা").
      {"Bengali", {"\xe0\xa6\x95", "\xe0\xa6\xae"},
       {"\xe0\xa6\x95\xe0\xa6\xbf", "\xe0\xa6\x95\xe0\xa7\x87", "\xe0\xa6\xae\xe0\xa6\xbe", "\xe0\xa6\xb0", "\xe0\xa6\xa8"}},
      // Thai SARA AM and Lao AM, letters that belong to the consonant before them ("ลำ", "ຄຳ").
      {"Thai and Lao AM", {"\xe0\xb8\xa5\xe0\xb8\xb3", "\xe0\xba\x84\xe0\xba\xb3"},
       {"\xe0\xb8\x99\xe0\xb8\xb3", "\xe0\xb8\x81", "\xe0\xba\x99\xe0\xba\xb3", "\xe0\xba\x81"}},
      // Hangul syllables written as their letters: an initial of two cells, a vowel and a final
      // of none ("하" as ᄒ ᅡ, "넉" as ᄂ ᅥ ᆨ). A syllable with a final takes 9 bytes, more than a
      // label holds, so a name begins with one without.
      {"Hangul letters", {"\xe1\x84\x92\xe1\x85\xa1"},
       {"\xe1\x84\x80\xe1\x85\xa1", "\xe1\x84\x82\xe1\x85\xa5\xe1\x86\xa8", "\xe1\x84\x8b\xe1\x85\xb5"}},
      // Flags: two regional indicators each.
      {"flags", {"\xf0\x9f\x87\xa8\xf0\x9f\x87\xbf", "F"},
       {"\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", "\xf0\x9f\x87\xb9\xf0\x9f\x87\xad", "a", "o"}},
      // Pictures of two cells among letters of one.
      {"emoji", {"R", "\xf0\x9f\x8c\xbf"}, {"\xf0\x9f\x8c\xb8", "\xf0\x9f\x8d\x80", "o", "s", "e"}},
  };
  return all;
}

// A name of 1 to 14 characters in one script of either list, now and then of two words ("Poa
// prat").
inline std::string generatedName(std::mt19937& random) {
  const std::size_t drawn = random() % (scripts().size() + cellScripts().size());
  const Script& script =
      drawn < scripts().size() ? scripts()[drawn] : cellScripts()[drawn - scripts().size()];
  const std::size_t length = 1 + random() % 14;
  std::string name = script.upper[random() % script.upper.size()];
  for (std::size_t i = 1; i < length; ++i)
    name += (i > 2 && random() % 8 == 0 && name.back() != ' ') ? std::string(" ") : script.lower[random() % script.lower.size()];
  if (name.back() == ' ') name.pop_back();
  return name;
}

inline std::vector<std::string> generatedNames(std::mt19937& random, std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.push_back(generatedName(random));
  return names;
}

// A name that fills a label's 8 bytes and ends in a letter that joins the letter after it or
// takes marks after it: a virama ("abक्"), a joiner ("a👩‍", "م‌" with a non-joiner), a letter
// with its accent, tone mark or variation selector.
inline std::string nameEndingInJoiner(std::mt19937& random) {
  static const std::vector<std::string> ends = {
      "\xe0\xa4\x95\xe0\xa5\x8d", "\xe0\xa6\x95\xe0\xa7\x8d", "\xf0\x9f\x91\xa9\xe2\x80\x8d",
      "\xd9\x85\xe2\x80\x8c",     "e\xcc\x81",                   "\xe0\xb8\x81\xe0\xb9\x89",
      "\xe2\x9d\xa4\xef\xb8\x8f"};
  const std::string& end = ends[random() % ends.size()];
  std::string name;
  while (name.size() + end.size() < 8)
    name += name.size() + end.size() + 2 <= 8 && random() % 2 == 0 ? "\xc5\xa1" : "a";
  return name + end;
}

// A name that begins with what would join a letter before it: a mark (an accent, a vowel sign,
// a virama, SARA AM, a skin tone, a variation selector), a joiner, a consonant of a conjunct
// ("दू"), a picture of an emoji sequence ("🔬x"); now and then a name follows it.
inline std::string nameBeginningJoined(std::mt19937& random) {
  static const std::vector<std::string> leads = {
      "\xcc\x81",     "\xe0\xa5\x82", "\xe0\xa5\x8d",         "\xe0\xb8\xb3", "\xf0\x9f\x8f\xbd",
      "\xef\xb8\x8f", "\xe2\x80\x8d", "\xe0\xa4\xa6\xe0\xa5\x82", "\xf0\x9f\x94\xac" "x"};
  return leads[random() % leads.size()] + (random() % 2 == 0 ? generatedName(random) : std::string());
}

// Now and then two neighbours on a label line become a name ending in a joiner and one beginning
// joined: each label is a field of its own, whatever their letters would make together.
inline void joinNeighbours(std::mt19937& random, std::vector<std::string>& names) {
  if (names.size() < 2 || random() % 2 == 0) return;
  std::size_t at = random() % (names.size() - 1);
  if (at % 10 == 9) --at;
  names[at] = nameEndingInJoiner(random);
  names[at + 1] = nameBeginningJoined(random);
}

// The 8 bytes a label holds of a name: its whole characters within them, padded with blanks.
inline std::string labelOf(const std::string& name) {
  std::string label = name.substr(0, platform::wholeLettersWithin(name, 8));
  label.resize(8, ' ');
  return label;
}

// The name cut to 8 characters and padded to them with blanks.
inline std::string paddedToCharacters(const std::string& name) {
  const std::vector<std::size_t> starts = platform::letterStarts(name);
  const std::size_t characters = std::min<std::size_t>(starts.size() - 1, 8);
  return name.substr(0, starts[characters]) + std::string(8 - characters, ' ');
}

// The label's shadow in ASCII: an x for each cell of its letters (two for a wide letter, none for
// an accent drawn over the letter before), a blank for a blank. A table lays it out in the same
// fixed-pitch columns as the label.
inline std::string shadowOf(std::string_view label) {
  std::string shadow;
  for (char32_t letter : platform::textLetters(label))
    shadow += letter == ' ' ? std::string(" ") : std::string(platform::letterCells(letter), 'x');
  return shadow;
}

// The text with each cell of its letters and blanks as an x: tables whose other characters
// (digits, signs, separators) stand in the same fixed-pitch columns mask alike.
inline std::string columnMask(std::string_view text) {
  std::string mask;
  for (char32_t c : platform::textLetters(text)) {
    const bool letter = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
    mask += letter ? std::string(platform::letterCells(c), 'x') : std::string(1, static_cast<char>(c));
  }
  return mask;
}

// Padded to 8 bytes, to 8 characters, or to 8 characters with each line's last blanks left off.
enum class Padding { Bytes, Characters, CharactersLastBlanksOff };

// Label lines of the names, ten a line: each name as the padding writes it, and each label as a
// reader takes it. Lines padded by bytes now and then leave their last blanks off, and lines
// padded by CharactersLastBlanksOff always; `shortened` says whether one does.
struct LabelLines {
  std::string text;
  std::vector<std::string> labels;
  bool shortened = false;
};

inline LabelLines labelLines(std::mt19937& random, const std::vector<std::string>& names, Padding padding) {
  LabelLines lines;
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string written = padding == Padding::Bytes ? labelOf(names[i]) : paddedToCharacters(names[i]);
    line += written;
    lines.labels.push_back(labelOf(written));
    if (i % 10 == 9 || i + 1 == names.size()) {
      if (padding == Padding::CharactersLastBlanksOff || (padding == Padding::Bytes && random() % 4 == 0)) {
        line.erase(line.find_last_not_of(' ') + 1);
        lines.shortened = true;
      }
      lines.text += line + "\n";
      line.clear();
    }
  }
  return lines;
}

// The beginnings of the reader's notes of label lines that read whole both by bytes and by
// characters (read by bytes), and of names that run on past their label.
inline constexpr const char* kEitherWayNote = "Labels are 8 bytes, or 8 characters as some tools pad them: ";
inline constexpr const char* kRunningOnNote = "Labels are 8 characters: a name longer than its label runs on";

// The warning without its notes (one a line) that begin with any of the texts.
inline std::string notesBesides(const std::string& warning, const std::vector<std::string>& beginnings) {
  std::string rest, note;
  std::istringstream in(warning);
  while (std::getline(in, note)) {
    const bool left = std::any_of(beginnings.begin(), beginnings.end(),
                                  [&note](const std::string& b) { return note.rfind(b, 0) == 0; });
    if (!left) rest += (rest.empty() ? "" : "\n") + note;
  }
  return rest;
}

// The lines that the warning names as reading whole both ways: "line 7 (...)", "lines 7 (...) and 9 (...)".
inline std::vector<std::size_t> linesReadEitherWay(const std::string& warning) {
  std::vector<std::size_t> lines;
  const std::size_t at = warning.find(kEitherWayNote);
  if (at == std::string::npos) return lines;
  const std::string note = warning.substr(at, warning.find('\n', at) - at);
  static const std::regex kLine("(\\d+) \\(\"");
  for (auto it = std::sregex_iterator(note.begin(), note.end(), kLine); it != std::sregex_iterator(); ++it)
    lines.push_back(std::stoul((*it)[1].str()));
  return lines;
}

// Empty when each label read back (without its trailing blanks) is its name as given, or the label
// the writer's report gives it ("NAME to LABEL"), in whole characters; else the first that is not.
inline std::string unreportedChange(const std::vector<std::string>& names, const std::vector<std::string>& read,
                                    const std::string& report) {
  if (names.size() != read.size()) return "read " + std::to_string(read.size()) + " labels of " + std::to_string(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i].substr(0, names[i].find_last_not_of(' ') + 1);
    if (!platform::isUtf8(read[i])) return "\"" + read[i] + "\" is cut inside a character";
    // A long name is named by its start, cut between whole letters, and "...".
    const std::vector<std::size_t> starts = platform::wholeLetterStarts(name);
    const bool told = report.find(name + " to " + read[i]) != std::string::npos ||
                      std::any_of(starts.begin() + 1, starts.end(), [&](std::size_t cut) {
                        return report.find(name.substr(0, cut) + "... to " + read[i]) != std::string::npos;
                      });
    if (read[i] != name && !told) return "\"" + name + "\" reads back as \"" + read[i] + "\", which the report does not say";
  }
  return {};
}

}  // namespace readertest
