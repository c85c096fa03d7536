#include "game/save/file/caching_zip_provider.h"

#include <zlib.h>
#include <algorithm>
#include <stdexcept>

#include "core/log/error_report_wrapper.h"
#include "core/ownership/scope_guard.h"
#include "core/text/string_functions.h"

namespace velmora {

namespace {

// The largest window, with the GZip header and trailer around the stream.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

void SetInput(z_stream& stream, std::string_view bytes) {
  if (bytes.size() > CachingZipProvider::MAX_UNZIPPED_BYTES) throw std::runtime_error("The data is too large");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
}

// Lets the stream go on in `buffer` behind what it has written so far.
void SetOutput(z_stream& stream, std::string& buffer) {
  stream.next_out = reinterpret_cast<Bytef*>(buffer.data()) + stream.total_out;
  stream.avail_out = static_cast<uInt>(buffer.size() - stream.total_out);
}

// A GZip stream ends with its unpacked size, modulo 2^32. Only a hint: a damaged or crafted one may say anything, and
// the text is made that large and cleared before a byte is unpacked, so it is bounded by a ratio that saves stay well
// within, beyond which the text grows as the stream fills it, and by what a save may hold. Taken at its word, four
// bytes at the end of any upload of a hundred kilobytes cost the server 64 MB cleared at each read.
size_t UnzippedSizeHint(std::string_view bytes) {
  constexpr size_t TRAILER = 8;
  constexpr size_t LIKELY_RATIO = 64;
  if (bytes.size() < TRAILER) return 0;
  const auto* last = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 4);
  const size_t said = last[0] | size_t{last[1]} << 8 | size_t{last[2]} << 16 | size_t{last[3]} << 24;
  return std::min({said, bytes.size() * LIKELY_RATIO, CachingZipProvider::MAX_UNZIPPED_BYTES});
}

void Expect(int status, int expected, const z_stream& stream) {
  if (status == expected) return;
  throw std::runtime_error(status == Z_BUF_ERROR ? "The data is cut short" : stream.msg ? stream.msg : zError(status));
}

}  // namespace

void CachingZipProvider::ClearZipCache() {
  const std::scoped_lock lock(zipMutex);
  ErrorReportWrapper::Breadcrumb("Clearing zip cache...");
  std::string().swap(zipBuffer);
}

std::string CachingZipProvider::Zip(std::string_view text) {
  const std::scoped_lock lock(zipMutex);
  return std::string(Compress(text));
}

std::string CachingZipProvider::ZipBase64(std::string_view jsonData) {
  const std::scoped_lock lock(zipMutex);
  return ToBase64(Compress(jsonData));
}

std::string_view CachingZipProvider::Compress(std::string_view text) {
  z_stream stream{};
  Expect(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, DEFAULT_MEMORY_LEVEL,
                      Z_DEFAULT_STRATEGY),
         Z_OK, stream);
  const ScopeGuard end([&stream] { deflateEnd(&stream); });
  SetInput(stream, text);

  // A tenth to spare, since a save grows a little at a time.
  const size_t needed = deflateBound(&stream, text.size());
  if (zipBuffer.size() < needed) zipBuffer.resize(needed + needed / 10);
  SetOutput(stream, zipBuffer);
  Expect(deflate(&stream, Z_FINISH), Z_STREAM_END, stream);
  return {zipBuffer.data(), stream.total_out};
}

std::string CachingZipProvider::Unzip(std::string_view bytes) {
  constexpr size_t FIRST_BLOCK = size_t{64} << 10;
  // What is no GZip stream at all is told at once, before any room is made for it.
  if (bytes.size() < 2 || bytes[0] != '\x1f' || bytes[1] != '\x8b')
    throw std::runtime_error("The data is no GZip stream");
  z_stream stream{};
  Expect(inflateInit2(&stream, GZIP_WINDOW_BITS), Z_OK, stream);
  const ScopeGuard end([&stream] { inflateEnd(&stream); });
  SetInput(stream, bytes);

  // A byte to spare past the size that the stream says, so that the last call still has room and a stream longer
  // than it says grows the text as one without it would.
  std::string text(UnzippedSizeHint(bytes) + 1, '\0');
  SetOutput(stream, text);
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.avail_out == 0) {
      if (text.size() > MAX_UNZIPPED_BYTES) throw std::runtime_error("The data unpacks to more than a save may hold");
      text.resize(std::clamp(text.size() * 4, FIRST_BLOCK, MAX_UNZIPPED_BYTES + 1));
      SetOutput(stream, text);
    }
    status = inflate(&stream, Z_NO_FLUSH);
  }
  Expect(status, Z_STREAM_END, stream);
  text.resize(stream.total_out);
  return text;
}

}  // namespace velmora
