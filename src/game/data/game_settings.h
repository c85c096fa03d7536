#pragma once

#include <string>
#include <vector>

namespace velmora {

class Archive;

// A link that the game may open.
struct WhitelistedUrl {
  std::string name;
  std::string url;

  void Fields(Archive& a);
};

// The addresses, links and keys that differ from one release of the game to another.
struct GameSettings {
  std::vector<std::string> internetTestUrls;
  std::string cloudStorageUrl;
  std::string databaseUrl;
  std::string storageDownloadUrl;  // the address of the bucket's public files
  std::string supportEmail;
  std::string privacyUrl;
  std::string termsUrl;
  std::string communityChatUrl;
  std::string wikiUrl;
  std::string socialPageUrl;
  std::string attributionDevKey;
  std::string iosAppId;

  void Fields(Archive& a);
};

}  // namespace velmora
