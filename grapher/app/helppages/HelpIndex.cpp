/*
 * Adds missing dialog pages to two help texts, the topics map and the index page, and returns the
 * new text. Pages already named there are skipped and existing entries keep their order, so a
 * second run over the result adds nothing.
 */
#include "app/helppages/HelpIndex.h"

#include <cstdio>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "app/helppages/HelpPageWriter.h"
#include "asciicase/AsciiCase.h"
#include "forms/DialogTopicBase.h"

namespace gradplot::helppages {
namespace {

std::string TopicLine(int number) {
  char id[16];
  std::snprintf(id, sizeof id, "0x%05lX", kDialogTopicBase + static_cast<unsigned long>(number));
  return std::string(id) + " " + PageFileName(number);
}

}  // namespace

std::string WithDialogTopicLines(const std::string& topicsMap, const std::vector<HelpLink>& pages) {
  std::vector<std::string> lines;
  std::istringstream in(topicsMap);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  static const std::regex dialogLine(R"(^0x([0-9A-Fa-f]+)\s+dialog-\d+\.html\s*$)");
  for (const HelpLink& page : pages) {
    if (topicsMap.find(" " + PageFileName(page.number)) != std::string::npos) continue;
    const unsigned long id = kDialogTopicBase + static_cast<unsigned long>(page.number);
    // The new line goes before the first dialog line with a greater id, else after the last dialog
    // line, else at the end. With pages 3 and 7 listed, 5 lands between them and 9 right after 7,
    // ahead of other topics that follow.
    auto at = lines.end();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      std::smatch match;
      if (!std::regex_match(*line, match, dialogLine)) continue;
      at = std::next(line);
      if (std::stoul(match[1].str(), nullptr, 16) > id) {
        at = line;
        break;
      }
    }
    lines.insert(at, TopicLine(page.number));
  }
  std::string text;
  // Each line gets its newline back, the last one too even if the input lacked it.
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string WithDialogIndexEntries(const std::string& index, const std::vector<HelpLink>& pages) {
  std::string text = index;
  const std::size_t heading = text.find("<h3>Dialogs</h3>");
  const std::size_t listStart = heading == std::string::npos ? heading : text.find("<ul>", heading);
  if (listStart == std::string::npos) throw std::runtime_error("index.html has no list of dialogs");
  static const std::regex entry(R"(<li><a href="dialog-\d+\.html">([^<]*)</a></li>)");
  for (const HelpLink& page : pages) {
    const std::string file = PageFileName(page.number);
    if (text.find("\"" + file + "\"") != std::string::npos) continue;
    const std::string title = HtmlText(page.title);
    // Sought anew for each page, as an insertion moves the list's end; listStart stays put because
    // entries go in behind it.
    const std::size_t listEnd = text.find("</ul>", listStart);
    std::size_t at = listEnd;
    const auto begin = std::sregex_iterator(text.begin() + static_cast<long>(listStart),
                                            text.begin() + static_cast<long>(listEnd), entry);
    for (auto it = begin; it != std::sregex_iterator(); ++it)
      if (asciicase::lower((*it)[1].str()) > asciicase::lower(title)) {
        // position() counts from listStart, where the search began.
        at = listStart + static_cast<std::size_t>(it->position());
        break;
      }
    text.insert(at, "<li><a href=\"" + file + "\">" + title + "</a></li>");
  }
  return text;
}

}  // namespace gradplot::helppages
