/*
 * Packs a code and a path into bytes, and reads them back from a buffer that may still be filling.
 */
#include "instance/HandOverMessage.h"

namespace platform {
namespace {

void putWord(std::string& out, std::uint32_t value) {
  // Shifting fixes the byte order on any machine: 0x0102 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t getWord(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the step through unsigned char, a byte from 0x80 up could be sign-extended and spoil
  // the higher bits.
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

std::string encodeHandOver(std::uint32_t code, std::string_view path) {
  std::string out;
  putWord(out, code);
  putWord(out, static_cast<std::uint32_t>(path.size()));
  out += path;
  return out;
}

std::optional<HandOver> decodeHandOver(std::string_view bytes, bool& bad) {
  bad = false;
  if (bytes.size() < kHandOverHeaderSize) return std::nullopt;
  const std::uint32_t length = getWord(bytes, 4);
  // Bytes past the message are bad too: with a length of 3, more than 11 in all.
  if (length > kLongestHandedPath || bytes.size() > kHandOverHeaderSize + length) {
    bad = true;
    return std::nullopt;
  }
  if (bytes.size() < kHandOverHeaderSize + length) return std::nullopt;
  HandOver message{getWord(bytes, 0), std::string(bytes.substr(kHandOverHeaderSize, length))};
  if (message.path.find('\0') != std::string::npos) {
    bad = true;
    return std::nullopt;
  }
  return message;
}

}  // namespace platform
