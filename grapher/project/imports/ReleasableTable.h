#pragma once
// A row-major table of floats that the reader library fills and that is then copied out a band
// of rows at a time: each band copied gives its memory back, so turning a table into columns
// never holds its values twice. Its memory is mapped for it alone, zeroed and untouched until
// written.
#include <cstddef>

namespace grapher {

class ReleasableTable {
 public:
  // A table of `count` zeros (at least one); throws std::bad_alloc when there is no room.
  explicit ReleasableTable(std::size_t count);
  ~ReleasableTable();
  ReleasableTable(const ReleasableTable&) = delete;
  ReleasableTable& operator=(const ReleasableTable&) = delete;

  float* data() { return data_; }
  const float* data() const { return data_; }
  std::size_t size() const { return count_; }
  // Gives back the memory of the first `count` values (whole pages of them only); they must not
  // be read again.
  void ReleaseFirst(std::size_t count);

 private:
  float* data_ = nullptr;
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;     // mapped
  std::size_t released_ = 0;  // bytes given back from the start
};

}  // namespace grapher
