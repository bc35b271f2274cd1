#pragma once
// Memory for a picture's pixels. A picture at print resolution spans tens of megabytes, and
// touching it page by page costs more than drawing it; large blocks are therefore aligned to and
// backed by huge pages where the system offers them.

#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace graph {

template <class T>
struct PictureAllocator {
  using value_type = T;
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;

  PictureAllocator() = default;
  template <class U>
  PictureAllocator(const PictureAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T) - kHugePage) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kHugePage) return std::allocator<T>().allocate(n);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (!p) throw std::bad_alloc();
    madvise(p, rounded, MADV_HUGEPAGE);  // a hint: without huge pages the block still serves
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) < kHugePage)
      std::allocator<T>().deallocate(p, n);
    else
      std::free(p);
  }
  template <class U>
  bool operator==(const PictureAllocator<U>&) const {
    return true;
  }
};

}  // namespace graph
