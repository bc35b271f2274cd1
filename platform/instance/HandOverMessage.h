#pragma once
// The message in which a second instance hands a file to the running one: a 4-byte code, a
// 4-byte length (both little-endian) and the path's bytes. The receiver checks both before
// it uses anything.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::uint32_t kHandOverHeaderSize = 8;
inline constexpr std::uint32_t kLongestHandedPath = 4096;

std::string encodeHandOver(std::uint32_t code, std::string_view path);

struct HandOver {
  std::uint32_t code = 0;
  std::string path;
};

// Nothing while the message is incomplete; `bad` is set for a message that can never be
// valid (a length over the limit), so the receiver can drop the connection.
std::optional<HandOver> decodeHandOver(std::string_view bytes, bool& bad);

}  // namespace platform
