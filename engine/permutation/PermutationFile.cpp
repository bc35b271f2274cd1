#include "permutation/PermutationFile.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }

bool parseInteger(std::string_view text, long long& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool PermutationFile::open(const std::string& name) {
  close();
  name_ = name;
  return in_.open(name);
}

void PermutationFile::close() {
  if (in_.is_open()) in_.close();
  in_.clear();
}

bool PermutationFile::nextLine(std::string& line) { return static_cast<bool>(std::getline(in_, line)); }

RecordRead PermutationFile::next(std::span<int> pi) {
  const std::size_t n = pi.size();
  values_.assign(n, 0);
  std::size_t got = 0;
  bool ended = false;  // by a slash
  std::string line;
  while (got < n && !ended) {
    if (!nextLine(line)) return in_.failed() ? RecordRead::Unreadable : RecordRead::NotPermutation;
    std::size_t i = 0;
    while (got < n && !ended) {
      while (i < line.size() && isSeparator(line[i])) ++i;
      if (i >= line.size()) break;
      if (line[i] == '/') {
        ended = true;
        break;
      }
      std::size_t end = i;
      while (end < line.size() && !isSeparator(line[end]) && line[end] != '/') ++end;
      const std::string_view token(line.data() + i, end - i);
      i = end;
      long long repeat = 1, value = 0;
      const auto star = token.find('*');
      if (star != std::string_view::npos) {
        if (!parseInteger(token.substr(0, star), repeat) || repeat < 1) return RecordRead::ReadError;
        const std::string_view rest = token.substr(star + 1);
        if (rest.empty()) {  // r null values: those entries keep what they held
          got = std::min(n, got + static_cast<std::size_t>(repeat));
          continue;
        }
        if (!parseInteger(rest, value)) return RecordRead::ReadError;
      } else if (!parseInteger(token, value)) {
        return RecordRead::ReadError;
      }
      for (long long r = 0; r < repeat && got < n; ++r) values_[got++] = value;
    }
  }
  // Every sample exactly once: a sum and a range alone would let "2 2 2" through.
  std::vector<char> seen(n, 0);
  for (const long long v : values_) {
    if (v < 1 || v > static_cast<long long>(n) || seen[static_cast<std::size_t>(v - 1)]) return RecordRead::NotPermutation;
    seen[static_cast<std::size_t>(v - 1)] = 1;
  }
  for (std::size_t p = 0; p < n; ++p) pi[p] = static_cast<int>(values_[p] - 1);
  return RecordRead::Permutation;
}

}  // namespace engine
