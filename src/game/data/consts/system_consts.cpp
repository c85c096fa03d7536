/*
 * Reads web addresses from the loaded settings and decides which gift belongs to an app version.
 * The address functions ask `DataLoader` on every call instead of keeping a copy, so the settings
 * have to be available before the first call.
 */
#include "game/data/consts/system_consts.h"

#include "core/text/string_functions.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/rewards/records/player_reward.h"

namespace velmora::GameConsts {

namespace System {

// The setting is one comma-separated string, so a single address must not contain a comma itself.
std::vector<std::string> SYSTEM_INTERNET_TEST() { return Split(DataLoader::Setting("internetTestUrls"), ','); }

std::string SYSTEM_AGREEMENT_PRIVACY_URL() { return DataLoader::Setting("privacyUrl"); }

std::string SYSTEM_AGREEMENT_TERMS_URL() { return DataLoader::Setting("termsUrl"); }

}  // namespace System

namespace System::Server {

std::string CLOUD_STORAGE_URL() { return DataLoader::Setting("cloudStorageUrl"); }

}  // namespace System::Server

namespace System::WhatsNewFormats {

std::vector<Ref<PlayerReward>> RewardsForAppVersion(std::string_view appVersion) {
  // Currency gifts leave `itemId` at 0; item and energy gifts pass the id as the third argument.
  const auto gift = [](RewardType type, int32_t amount, int32_t itemId = 0) {
    return MakeRef<PlayerReward>(type, amount, itemId);
  };
  // Versions are compared as exact text, so "6.0" does not match "6.0.0" and gets the gift at the
  // end.
  if (appVersion == "6.0.0") return {gift(RewardType::diamond, 10)};
  if (appVersion == "6.2.0") return {gift(RewardType::energy, 5, Energy::ENERGY_ITEM_DEDOVO_ARENA_ID)};
  if (appVersion == "7.0.0") return {gift(RewardType::diamond, 10), gift(RewardType::gold, 10000)};
  // Amount comes before id: this is 10 of item 957, not 957 of item 10.
  if (appVersion == "7.5.0") return {gift(RewardType::item, 10, 957)};
  if (appVersion == "7.6.0") return {gift(RewardType::item, 10, 961)};
  // Every version not listed above gets 1 diamond, so the result is never empty.
  return {gift(RewardType::diamond, 1)};
}

}  // namespace System::WhatsNewFormats

namespace SocialValues {

std::string DISCORD_INVITE_URL() { return DataLoader::Setting("communityChatUrl"); }

std::string WIKI_URL() { return DataLoader::Setting("wikiUrl"); }

std::string SOCIAL_PAGE_LIKE_URL() { return DataLoader::Setting("socialPageUrl"); }

}  // namespace SocialValues

}  // namespace velmora::GameConsts
