/*
 * Holds a float table in its own anonymous memory mapping, so that leading pages can be handed
 * back while the rest stays in use.
 */
#include "project/imports/ReleasableTable.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace grapher {

// At least one value, because mmap rejects a zero length.
ReleasableTable::ReleasableTable(std::size_t count) : count_(std::max<std::size_t>(count, 1)) {
  if (count_ > SIZE_MAX / sizeof(float)) throw std::bad_alloc();
  bytes_ = count_ * sizeof(float);
  void* mapped = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<float*>(mapped);
}

ReleasableTable::~ReleasableTable() { munmap(data_, bytes_); }

void ReleasableTable::ReleaseFirst(std::size_t count) {
  static const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounds down to whole pages: with 4096-byte pages, 1500 floats are 6000 bytes and release 4096.
  const std::size_t end = std::min(count, count_) * sizeof(float) / kPage * kPage;
  if (end <= released_) return;
  // The pages stay mapped (the whole table is unmapped at the end) but hold no memory.
  madvise(reinterpret_cast<char*>(data_) + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

}  // namespace grapher
