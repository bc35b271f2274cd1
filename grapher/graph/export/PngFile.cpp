#include "graph/export/PngFile.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

namespace graph {
namespace {

// What the callbacks reach through libpng's user pointers. Plain data only: libpng's errors
// longjmp past every frame between the failing call and setjmp.
struct PngSink {
  PngResult* result;
  char message[512];
};

void OnError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "");
  png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  try {
    sink->result->warnings.push_back(std::string("Problem in PNG library") + (message ? ":\r\n" + std::string(message) : ""));
  } catch (...) {
    // A warning that cannot be kept is dropped; the writing goes on.
  }
}

void OnWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    sink->result->bytes.append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    stored = false;
  }
  // Raised only here, after the exception is gone, so no C++ unwinding crosses libpng.
  if (!stored) png_error(png, "Out of memory for the PNG file");
}

void OnFlush(png_structp) {}

// The steps that may longjmp back here; no object with a destructor lives in this frame.
bool WriteSteps(png_structp png, png_infop info, const PixelImage& image, int dpi, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const png_uint_32 perMetre = PixelsPerMetre(dpi);
  png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
  // One filter for every row and zlib's fast level: a diagram is mostly flat colour, which
  // compresses well either way, and the adaptive filter choice and deeper search cost several
  // times the writing at print resolution.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // Each pixel is a native 0xFFRRGGBB word: libpng drops the filler byte and, on little-endian
  // machines, takes the rest in BGR order.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

PngResult EncodePng(const PixelImage& image, int dpi) {
  PngResult result;
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(image.Row(y)));
  PngSink sink{&result, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnError, OnWarning);
  if (!png) {
    result.error = "PNG Library initialization failed!";
    return result;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    result.error = "Failed to initialize the PNG library!";
    return result;
  }
  png_set_write_fn(png, &sink, OnWrite, OnFlush);
  result.ok = WriteSteps(png, info, image, dpi, rows.data());
  png_destroy_write_struct(&png, &info);
  if (!result.ok) {
    result.bytes.clear();
    result.error = std::string("Error in PNG library") + (sink.message[0] ? ":\r\n" + std::string(sink.message) : "");
  }
  return result;
}

}  // namespace graph
