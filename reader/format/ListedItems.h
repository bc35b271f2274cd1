#pragma once
// Items named in a sentence for the user: all of them when they are few, else the first few
// and a count of the rest.
#include <cstddef>
#include <string>
#include <vector>

namespace fmtio {

// "a", "a and b", "a, b and c"; past `limit` items the first `limit` and "and 3 more", the
// count followed by `more` (" lines").
std::string listed(const std::vector<std::string>& items, std::size_t limit, const std::string& more = "");

}  // namespace fmtio
