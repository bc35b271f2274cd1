#include "DeferredFile.h"

#include <cerrno>
#include <streambuf>
#include <system_error>

namespace engine {
namespace {

// Opens the file on the first character and passes everything on to it; keeps the system's
// reason of the first failure, which is gone by the time the run closes its files.
class DeferredBuffer : public std::streambuf {
 public:
  explicit DeferredBuffer(std::string name) : name_(std::move(name)) {}

  const std::string& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    errno = 0;
    const int_type put = open() ? file_.sputc(traits_type::to_char_type(c)) : traits_type::eof();
    if (traits_type::eq_int_type(put, traits_type::eof())) noteFailure();
    return put;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    errno = 0;
    const std::streamsize put = open() ? file_.sputn(text, count) : 0;
    if (put < count) noteFailure();
    return put;
  }
  int sync() override {
    if (!file_.is_open()) return 0;
    errno = 0;
    const int result = file_.pubsync();
    if (result != 0) noteFailure();
    return result;
  }

 private:
  bool open() {
    if (!file_.is_open() && !failed_)
      failed_ = file_.open(name_, std::ios::out | std::ios::trunc | std::ios::binary) == nullptr;
    return file_.is_open();
  }
  void noteFailure() {
    if (failure_.empty()) failure_ = errno != 0 ? std::generic_category().message(errno) : "the write failed";
  }

  std::string name_;
  std::filebuf file_;
  bool failed_ = false;
  std::string failure_;
};

// The stream writes through the deferred buffer in place of its own file buffer.
class DeferredStream : public std::ofstream {
 public:
  explicit DeferredStream(const std::string& name) : buffer_(name) { std::ios::rdbuf(&buffer_); }
  ~DeferredStream() override { flush(); }

 private:
  DeferredBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::ofstream> deferredFile(const std::string& name) { return std::make_unique<DeferredStream>(name); }

std::string writeFailureOf(const std::ofstream& stream) {
  const auto* buffer = dynamic_cast<const DeferredBuffer*>(static_cast<const std::ostream&>(stream).rdbuf());
  return buffer ? buffer->failure() : std::string();
}

}  // namespace engine
