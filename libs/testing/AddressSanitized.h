#pragma once
// Whether this program is built with AddressSanitizer: its checks make work tens of times slower,
// its allocator counts memory its own way and aborts where an allocation fails.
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
