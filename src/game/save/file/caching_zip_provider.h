#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace velmora {

// GZip compression of save texts. Safe on any thread.
class ICachingZipProvider {
 public:
  virtual ~ICachingZipProvider() = default;

  virtual void ClearZipCache() = 0;
  virtual std::string Zip(std::string_view text) = 0;
  // Throws std::runtime_error for bytes that are damaged, incomplete, or unpack to more than any save could.
  virtual std::string Unzip(std::string_view bytes) = 0;
  virtual std::string ZipBase64(std::string_view jsonData) = 0;
};

// Keeps its output buffer from one save to the next.
class CachingZipProvider : public ICachingZipProvider {
 public:
  static constexpr size_t MAX_UNZIPPED_BYTES = size_t{64} << 20;

  void ClearZipCache() override;
  std::string Zip(std::string_view text) override;
  std::string Unzip(std::string_view bytes) override;
  std::string ZipBase64(std::string_view jsonData) override;

 private:
  // The result points into the buffer: the caller holds the lock for as long as it uses it.
  std::string_view Compress(std::string_view text);

  std::mutex zipMutex;
  std::string zipBuffer;
};

}  // namespace velmora
