#pragma once
// The loops over every neighbour are built twice by GCC on x86-64: for every processor and for
// those with AVX2, picked when the library loads. Without fused multiply-adds (the library is
// built with -ffp-contract=off) both round alike, so results do not depend on the processor.

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define LOESS_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define LOESS_VECTOR_CLONES
#endif

namespace loesslib {

// Four doubles handled as one value; the compiler maps it onto the processor's vector unit.
using Quad = double __attribute__((vector_size(32)));
// The lanes of a comparison of two Quads: all bits set where it holds.
using QuadMask = long long __attribute__((vector_size(32)));

}  // namespace loesslib
