#pragma once

#include <map>
#include <string>

#include "server/requests/request.h"

namespace velmora::server {

class Store;

// The users' files, and the public pages. A save is its owner's alone; a replay can be read by every user.
class FileService {
 public:
  // Whole in one request, with room to spare: the game's largest save is about 24 kB.
  static constexpr size_t MAX_FILE_BYTES = size_t{256} << 10;
  static constexpr size_t MAX_METADATA_BYTES = size_t{8} << 10;
  // What one user may keep in all: a game keeps four saves and a replay of each battle it fought online.
  static constexpr size_t MAX_FILES_PER_USER = 500;
  static constexpr size_t MAX_BYTES_PER_USER = size_t{16} << 20;

  // `pages` holds the public texts by their path.
  FileService(Store& store, std::map<std::string, std::string> pages, Operations& operations);

 private:
  Json Put(const Request& request);
  Json GetMetadata(const Request& request);
  Json UpdateMetadata(const Request& request);
  Json Delete(const Request& request);
  Json GetDownloadUrl(const Request& request);
  Json Download(const Request& request);
  std::string StoredMetadata(const std::string& path);

  // Refuses a file that would take its owner past their quota, counting all they keep but the file it replaces.
  void CheckQuota(const std::string& userId, const std::string& path, size_t bytes);

  Store& store;
  std::map<std::string, std::string> pages;
  // Uploads and changes of one user's files: a game saves about once a minute, and after each online battle.
  Paces changesOf{30, 2'000};
  // Downloads by one user, or from one address by whoever has not signed in: each may be a file of 256 KiB, read
  // from the store and sent in Base64, where a game fetches a few as it opens a screen.
  Paces downloadsOf{60, 250};
};

}  // namespace velmora::server
