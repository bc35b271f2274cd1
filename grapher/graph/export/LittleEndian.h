#pragma once
// Appending little-endian integers to a byte string, as the picture formats store them.

#include <cstdint>
#include <string>

namespace graph {

inline void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void PutSigned16(std::string& out, int v) { Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
inline void PutSigned32(std::string& out, int v) { Put32(out, static_cast<std::uint32_t>(v)); }

}  // namespace graph
