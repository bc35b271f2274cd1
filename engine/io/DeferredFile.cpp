#include "io/DeferredFile.h"

#include <array>
#include <optional>
#include <streambuf>
#include <vector>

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
  DeferredBuffer(std::string name, const std::optional<platform::WritePlace>& agreed, std::optional<OutputKind> standIn)
      : name_(std::move(name)), checked_(agreed ? *agreed : platform::writePlaceOf(name_)), standIn_(standIn) {
    restart();
  }

  bool stagePublish() {
    if (!drain()) return false;
    if (file_) return file_->stagePublish();
    if (!standsIn()) return true;
    // Until the run writes to the file, its stand-in is in its place.
    if (!standInCopy_) {
      standInCopy_ = std::make_unique<SafeOutputFile>(name_, checked_);
      const std::string text = noResultsText(*standIn_);
      standInCopy_->write(text.data(), text.size());
    }
    return standInCopy_->stagePublish();
  }
  void finishPublish() {
    if (SafeOutputFile* file = published()) file->finishPublish();
    // The run's own text has taken the stand-in's place.
    if (file_ && file_->failure().empty()) standInCopy_.reset();
  }
  void unstagePublish() {
    if (SafeOutputFile* file = published()) file->unstagePublish();
  }
  bool publish() {
    if (!stagePublish()) return false;
    finishPublish();
    return failure().empty();
  }
  std::string failure() const {
    if (file_) return file_->failure();
    return standInCopy_ ? standInCopy_->failure() : std::string();
  }
  bool written() const { return file_ || pptr() != pbase(); }
  // Whether the run wrote nothing, and the stand-in goes in the place of an earlier output of
  // its kind (a stand-in published before included).
  bool standsIn() const {
    return standIn_ && !closed_ && !written() && classifyTarget(name_, *standIn_) == TargetState::OutputOfKind;
  }
  std::string ready() {
    drain();
    if (standsIn()) {
      const std::string text = noResultsText(*standIn_);
      sputn(text.data(), static_cast<std::streamsize>(text.size()));
      drain();
    }
    if (!file_ || closed_) return failure();
    return file_->prepare() ? std::string() : file_->failure();
  }
  // Returns the reason the file could not be written, empty when it was (or nothing was).
  std::string close() {
    if (closed_) return failure();
    ready();
    closed_ = true;
    if (!file_) return failure();
    std::string reason = file_->commit() ? std::string() : file_->failure();
    standInCopy_.reset();
    return reason;
  }
  // Drops what was written and not yet published: the earlier file (or the last copy
  // published) stays as it was.
  void discard() {
    restart();
    file_.reset();
    standInCopy_.reset();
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
  // The file whose copy a publish puts in place: the run's, else its stand-in.
  SafeOutputFile* published() { return file_ ? file_.get() : standInCopy_.get(); }

  std::string name_;
  platform::WritePlace checked_;
  std::optional<OutputKind> standIn_;
  std::array<char, 1 << 16> buffer_{};
  std::unique_ptr<SafeOutputFile> file_;
  std::unique_ptr<SafeOutputFile> standInCopy_;  // the stand-in while it is published
  bool closed_ = false;
};

// The stream writes through the deferred buffer in place of its own file buffer; a stream
// that goes without being closed (an orderly end) is closed, so its file takes its place.
class DeferredStream : public std::ofstream {
 public:
  DeferredStream(const std::string& name, const std::optional<platform::WritePlace>& agreed,
                 std::optional<OutputKind> standIn)
      : buffer_(name, agreed, standIn) {
    std::ios::rdbuf(&buffer_);
  }
  ~DeferredStream() override { buffer_.close(); }

  DeferredBuffer& buffer() { return buffer_; }

 private:
  DeferredBuffer buffer_;
};

DeferredBuffer* deferredBuffer(std::ofstream& stream) {
  auto* deferred = dynamic_cast<DeferredStream*>(&stream);
  return deferred ? &deferred->buffer() : nullptr;
}

}  // namespace

std::unique_ptr<std::ofstream> deferredFile(const std::string& name, const std::optional<platform::WritePlace>& agreed,
                                           std::optional<OutputKind> standIn) {
  return std::make_unique<DeferredStream>(name, agreed, standIn);
}

void publishFile(std::ofstream& stream) {
  if (DeferredBuffer* deferred = deferredBuffer(stream)) {
    if (!deferred->publish()) stream.setstate(std::ios::badbit);
  } else {
    stream.flush();
  }
}

bool publishTogether(std::span<std::ofstream* const> streams) {
  std::vector<DeferredBuffer*> staged;
  bool failed = false;
  for (std::ofstream* stream : streams) {
    DeferredBuffer* deferred = deferredBuffer(*stream);
    if (!deferred) {
      failed = !stream->flush() || failed;
    } else if (deferred->stagePublish()) {
      staged.push_back(deferred);
    } else {
      stream->setstate(std::ios::badbit);
      failed = true;
    }
  }
  for (DeferredBuffer* deferred : staged) {
    if (failed) deferred->unstagePublish();
    else deferred->finishPublish();
  }
  return !failed;
}

bool standsIn(std::ofstream& stream) {
  const DeferredBuffer* deferred = deferredBuffer(stream);
  return deferred && deferred->standsIn();
}

bool replacesFile(std::ofstream& stream) {
  const DeferredBuffer* deferred = deferredBuffer(stream);
  return !deferred || deferred->written() || deferred->standsIn();
}

void discardFile(std::ofstream& stream) {
  if (DeferredBuffer* deferred = deferredBuffer(stream)) deferred->discard();
}

std::string writeFailure(std::ofstream& stream) {
  std::string failure;
  if (const DeferredBuffer* deferred = deferredBuffer(stream)) failure = deferred->failure();
  if (failure.empty() && !stream) failure = "the write failed";
  return failure;
}

std::string unwrittenLine(const std::string& name, const std::string& reason) {
  return " Error writing file " + fmtio::terminalSafeName(name) + ": " + fmtio::terminalSafeName(reason);
}

std::string readyFile(std::ofstream& stream) {
  if (DeferredBuffer* deferred = deferredBuffer(stream)) {
    std::string failure = deferred->ready();
    if (failure.empty() && !stream) failure = "the write failed";
    return failure;
  }
  return stream.flush() ? std::string() : std::string("the write failed");
}

std::string closeFile(std::ofstream& stream) {
  if (DeferredBuffer* deferred = deferredBuffer(stream)) {
    std::string failure = deferred->close();
    if (failure.empty() && !stream) failure = "the write failed";
    return failure;
  }
  return stream.flush() ? std::string() : std::string("the write failed");
}

}  // namespace engine
