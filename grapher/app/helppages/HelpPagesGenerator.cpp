/*
 * Works in two steps: GeneratePages builds every page in memory, and WriteHelpFolder puts them on
 * disk. For each sample the purpose is looked up, the window made and read into a record, and the
 * record turned into HTML. A sample without a purpose therefore throws before any page is written.
 */
#include "app/helppages/HelpPagesGenerator.h"

#include <QWidget>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/helppages/HelpIndex.h"
#include "app/helppages/HelpPageReader.h"
#include "app/helppages/HelpPageWriter.h"

namespace gradplot::helppages {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  // Binary here and in WriteText, so that the line ends of topics.map and index.html come back
  // unchanged.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing first brings out errors that buffered output would hide, such as a full disk; a file
  // that could not be opened fails here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<GeneratedPage> GeneratePages(const std::vector<DialogSample>& samples,
                                         const std::map<int, Purpose>& purposes) {
  std::vector<GeneratedPage> pages;
  for (const DialogSample& sample : samples) {
    const auto purpose = purposes.find(sample.number);
    if (purpose == purposes.end())
      throw std::runtime_error("dialog " + std::to_string(sample.number) + " has no purpose in purposes.txt");
    const std::unique_ptr<QWidget> window = sample.make();
    HelpPage page = ReadHelpPage(*window, sample.number);
    page.purpose = purpose->second.text;
    // Must come before WritePage; the same title later becomes the link text for the index.
    if (!purpose->second.title.empty()) page.title = purpose->second.title;
    pages.push_back({sample.number, page.title, WritePage(page)});
  }
  return pages;
}

void WriteHelpFolder(const std::filesystem::path& folder, const std::vector<GeneratedPage>& pages) {
  std::vector<HelpLink> links;
  for (const GeneratedPage& page : pages) {
    WriteText(folder / PageFileName(page.number), page.html);
    links.push_back({page.number, page.title});
  }
  if (const auto map = folder / "topics.map"; std::filesystem::exists(map))
    WriteText(map, WithDialogTopicLines(ReadText(map), links));
  if (const auto index = folder / "index.html"; std::filesystem::exists(index))
    WriteText(index, WithDialogIndexEntries(ReadText(index), links));
}

}  // namespace gradplot::helppages
