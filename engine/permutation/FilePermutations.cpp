/*
 * Loads the records of a whole test in advance and judges them as a set. readTestPermutations
 * appends each valid record to one flat list and returns at the first record that fails, with a
 * status and a message. Only a complete set goes on to the count of distinct records.
 */
#include "permutation/FilePermutations.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace engine {
namespace {

// Sorts record indices instead of the records, so that equal records become neighbours and one
// pass counts the changes. Records 012, 102, 012 sort as 012, 012, 102 and give 2. The count
// starts at 1 for the first record, hence the early return for none.
long long distinctRecords(const std::vector<int>& pis, std::size_t n, std::size_t count) {
  if (count == 0) return 0;
  const auto record = [&](std::size_t r) { return std::span<const int>(pis).subspan(r * n, n); };
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const auto x = record(a), y = record(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
  });
  long long distinct = 1;
  for (std::size_t k = 1; k < count; ++k) {
    const auto x = record(order[k - 1]), y = record(order[k]);
    if (!std::equal(x.begin(), x.end(), y.begin())) ++distinct;
  }
  return distinct;
}

bool leavesEverySample(std::span<const int> pi) {
  for (std::size_t p = 0; p < pi.size(); ++p)
    if (pi[p] != static_cast<int>(p)) return false;
  return true;
}

}  // namespace

FilePermutations readTestPermutations(PermutationFile& file, int samples, int count) {
  FilePermutations r;
  r.samples = samples;
  const auto n = static_cast<std::size_t>(samples);
  std::vector<int> pi(n);
  bool nothing = true;
  for (int k = 0; k < count; ++k) {
    const RecordRead read = file.next(pi);
    if (read == RecordRead::Permutation) {
      // Once one record moves a sample, nothing stays false and later records are no longer
      // compared.
      nothing = nothing && leavesEverySample(pi);
      r.pis.insert(r.pis.end(), pi.begin(), pi.end());
      continue;
    }
    switch (read) {
      case RecordRead::ReadError:
      case RecordRead::Unreadable:
        r.status = 110;
        r.fault = "Error reading permutation file " + file.fault();
        break;
      case RecordRead::End:
        r.status = 109;
        r.ranOut = true;
        r.fault = "Too few records in permutation file " + file.fault() + " after " + std::to_string(k) + " of the " +
                  std::to_string(count) + " permutations the test asks for";
        break;
      default:
        r.status = 109;
        r.fault = "Invalid line in permutation file " + file.fault();
    }
    // The records read before the failure stay in pis, while distinct and permutesNothing keep
    // their defaults.
    return r;
  }
  // nothing starts out true, so a test of no records must be excluded here.
  r.permutesNothing = count > 0 && nothing;
  r.distinct = distinctRecords(r.pis, n, static_cast<std::size_t>(r.count()));
  return r;
}

}  // namespace engine
