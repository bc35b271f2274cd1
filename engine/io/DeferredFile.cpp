#include "io/DeferredFile.h"

#include <array>
#include <optional>
#include <streambuf>

#include "format/TerminalText.h"
#include "io/SafeOutputFile.h"
#include "files/WritePlace.h"

namespace engine {
namespace {

// Collects the text and hands it to the file, made on the first text that reaches it.
class DeferredBuffer : public std::streambuf {
 public:
  // The file is made where the name led when it was agreed to (else where it leads now), or
  // not at all.
  DeferredBuffer(std::string name, const std::optional<platform::WritePlace>& agreed)
      : name_(std::move(name)), checked_(agreed ? *agreed : platform::writePlaceOf(name_)) {
    restart();
  }

  bool publish() { return drain() && (!file_ || file_->publish()); }
  std::string failure() const { return file_ ? file_->failure() : std::string(); }
  // Returns the reason the file could not be written, empty when it was (or nothing was).
  std::string close() {
    drain();
    if (!file_ || closed_) return file_ ? file_->failure() : std::string();
    closed_ = true;
    return file_->commit() ? std::string() : file_->failure();
  }
  // Drops what was written and not yet published: the earlier file stays as it was.
  void discard() {
    restart();
    file_.reset();
    closed_ = true;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return drain() ? 0 : -1; }

 private:
  void restart() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  bool drain() {
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    restart();
    if (count == 0) return !file_ || file_->failure().empty();
    if (closed_) return false;
    if (!file_) file_ = std::make_unique<SafeOutputFile>(name_, checked_);
    return file_->write(buffer_.data(), count);
  }

  std::string name_;
  platform::WritePlace checked_;
  std::array<char, 1 << 16> buffer_{};
  std::unique_ptr<SafeOutputFile> file_;
  bool closed_ = false;
};

// The stream writes through the deferred buffer in place of its own file buffer; a stream
// that goes without being closed (an orderly end) is closed, so its file takes its place.
class DeferredStream : public std::ofstream {
 public:
  DeferredStream(const std::string& name, const std::optional<platform::WritePlace>& agreed) : buffer_(name, agreed) {
    std::ios::rdbuf(&buffer_);
  }
  ~DeferredStream() override { buffer_.close(); }

  DeferredBuffer& buffer() { return buffer_; }

 private:
  DeferredBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::ofstream> deferredFile(const std::string& name, const std::optional<platform::WritePlace>& agreed) {
  return std::make_unique<DeferredStream>(name, agreed);
}

void publishFile(std::ofstream& stream) {
  if (auto* deferred = dynamic_cast<DeferredStream*>(&stream)) {
    if (!deferred->buffer().publish()) stream.setstate(std::ios::badbit);
  } else {
    stream.flush();
  }
}

void discardFile(std::ofstream& stream) {
  if (auto* deferred = dynamic_cast<DeferredStream*>(&stream)) deferred->buffer().discard();
}

std::string writeFailure(std::ofstream& stream) {
  std::string failure;
  if (auto* deferred = dynamic_cast<DeferredStream*>(&stream)) failure = deferred->buffer().failure();
  if (failure.empty() && !stream) failure = "the write failed";
  return failure;
}

std::string unwrittenLine(const std::string& name, const std::string& reason) {
  return " Error writing file " + fmtio::terminalSafeName(name) + ": " + fmtio::terminalSafeName(reason);
}

std::string closeFile(std::ofstream& stream) {
  if (auto* deferred = dynamic_cast<DeferredStream*>(&stream)) {
    std::string failure = deferred->buffer().close();
    if (failure.empty() && !stream) failure = "the write failed";
    return failure;
  }
  return stream.flush() ? std::string() : std::string("the write failed");
}

}  // namespace engine
