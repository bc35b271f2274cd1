#pragma once
// Whether this program is built with AddressSanitizer, whose allocator counts memory its own way,
// adds its shadow to the resident size and aborts where an allocation fails. Its checks also make
// work tens of times slower, but a test of long work holds the work rather than size it by the
// build (platform/testing/LongWorkUser.h).
#if defined(__SANITIZE_ADDRESS__)
#define GRADIX_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRADIX_ADDRESS_SANITIZED 1
#endif
#endif

namespace testbuild {

#ifdef GRADIX_ADDRESS_SANITIZED
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif

}  // namespace testbuild
