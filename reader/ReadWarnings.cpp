/*
 * Runs free-format and formatted reads and gathers what they pass over as short quotes with line
 * numbers. Each read adds to its object's lists and hands back the status unchanged, so dealing
 * with a failure stays with the caller. The warning methods only put the gathered notes into
 * words, so they tell the whole story only after the last read.
 */
#include "ReadWarnings.h"

#include "text/TextCuts.h"
#include "format/ListedItems.h"

namespace datafile {

namespace {

constexpr std::size_t kShownCharacters = 20;

}  // namespace

std::string quotedOnLine(const std::string& text, std::size_t line) {
  // The dots are added only when text was really cut, so a short text is quoted exactly as
  // written.
  const std::size_t kept = platform::wholeLettersWithin(text, kShownCharacters);
  const std::string shown = kept < text.size() ? text.substr(0, kept) + "..." : text;
  return "\"" + shown + "\" on line " + std::to_string(line);
}

std::string whereReadStopped(const fmtio::FileLineSource& source, fmtio::ReadStatus status) {
  if (status == fmtio::ReadStatus::EndOfFile) return "the file ends after line " + std::to_string(source.lineNumber());
  return quotedOnLine(source.lastLine(), source.lineNumber());
}

fmtio::ReadStatus ValuesPastSamples::read(fmtio::FileLineSource& source, const fmtio::InputList& items) {
  fmtio::ListRest rest;
  const fmtio::ReadStatus status = fmtio::readList(source, items, &rest);
  if (rest.valuesPast > 0)
    pastLines_.push_back(std::to_string(rest.valuesPast) + " on line " + std::to_string(source.lineNumber()));
  if (!rest.afterSlash.empty()) slashLines_.push_back(quotedOnLine(rest.afterSlash, source.lineNumber()));
  return status;
}

std::string ValuesPastSamples::warning(int valuesPerSample) const {
  std::string text;
  if (!pastLines_.empty())
    text = "Values after the last of a sample's " + std::to_string(valuesPerSample) +
           " are not read (each sample begins on a new line): " + fmtio::listed(pastLines_, kListedItems, " lines");
  if (!slashLines_.empty())
    text += std::string(text.empty() ? "" : "\n") +
            "A \"/\" ends a sample's values (the rest read as 0), and what follows it on its line is not read: " +
            fmtio::listed(slashLines_, kListedItems, " lines");
  return text;
}

fmtio::ReadStatus TextPastFormat::read(const fmtio::Format& format, fmtio::FileLineSource& source,
                                       const fmtio::InputList& items) {
  const std::size_t lineBefore = source.lineNumber();
  std::vector<fmtio::UnreadText> unread;
  const fmtio::ReadStatus status = fmtio::readFormatted(format, source, items, &unread);
  for (const fmtio::UnreadText& u : unread) lines_.push_back(quotedOnLine(u.text, lineBefore + 1 + u.line));
  return status;
}

std::string TextPastFormat::warning() const {
  if (lines_.empty()) return {};
  return "Text past the columns that the format reads is not read: " + fmtio::listed(lines_, kListedItems, " lines");
}

}  // namespace datafile
