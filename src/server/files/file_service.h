#pragma once

#include <map>
#include <string>

#include "server/requests/request.h"

namespace velmora::server {

class SqlDatabase;

// The users' files, and the public pages. A save is its owner's alone; a replay can be read by every user.
class FileService {
 public:
  // Whole in one request, with room to spare: the game's largest save is about 24 kB.
  static constexpr size_t MAX_FILE_BYTES = size_t{256} << 10;
  static constexpr size_t MAX_METADATA_BYTES = size_t{8} << 10;

  // `pages` holds the public texts by their path.
  FileService(SqlDatabase& sql, std::map<std::string, std::string> pages, Operations& operations);

 private:
  Json Put(const Request& request);
  Json GetMetadata(const Request& request);
  Json UpdateMetadata(const Request& request);
  Json Delete(const Request& request);
  Json GetDownloadUrl(const Request& request);
  Json Download(const Request& request);
  std::string StoredMetadata(const std::string& path);

  SqlDatabase& sql;
  std::map<std::string, std::string> pages;
};

}  // namespace velmora::server
