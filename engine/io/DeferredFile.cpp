#include "DeferredFile.h"

#include <streambuf>

namespace engine {
namespace {

// Opens the file on the first character and passes everything on to it.
class DeferredBuffer : public std::streambuf {
 public:
  explicit DeferredBuffer(std::string name) : name_(std::move(name)) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return open() ? file_.sputc(traits_type::to_char_type(c)) : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    return open() ? file_.sputn(text, count) : 0;
  }
  int sync() override { return file_.is_open() ? file_.pubsync() : 0; }

 private:
  bool open() {
    if (!file_.is_open() && !failed_)
      failed_ = file_.open(name_, std::ios::out | std::ios::trunc | std::ios::binary) == nullptr;
    return file_.is_open();
  }

  std::string name_;
  std::filebuf file_;
  bool failed_ = false;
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

}  // namespace engine
