/*
 * Sends events to the backend, product and attribution sinks, and keeps the user and super
 * properties of the product analytics up to date. `Initialize` starts the services, sets what is
 * known at once and leaves the rest for later, when the attribution data, the remote settings and
 * the local player arrive. Events pass through `ReportGenericEvent`, which turns the parameters
 * into text once for the sinks; social events take their own path through an executor. Callbacks
 * handed to other objects hold a weak reference, since they may run after the manager is gone.
 */
#include "game/services/analytics/analytics_manager.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/arena/dedovo/tier_type.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/services/analytics/mix_panel_scratch_file.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "platform/device/device_info.h"
#include "platform/preferences.h"
#include "platform/reporting/attribution_service.h"

namespace velmora {

namespace {

constexpr int OLD_ENTRIES_TTL_DAYS = 7;

// Takes the events that are live at this moment and have the given type, in list order. Two
// matches with the ids `a` and `b` give "a,b".
std::string LiveEventIds(const std::vector<Ref<LiveEvent>>& liveEvents, SideQuestType type) {
  std::vector<std::string> ids;
  for (const auto& event : liveEvents) {
    if (event->IsLive() && event->data->type == type) ids.push_back(event->data->id);
  }
  return Join(",", ids);
}

}  // namespace

void AnalyticsManager::Initialize() {
  socialExecutor->Initialize();
  mixPanelScratchFile->Load(TimeSpan::FromDays(OLD_ENTRIES_TTL_DAYS), {"People", "Event"});
  product.Start();
  // Nothing waits for this task, so the steps below do not depend on the attribution service's
  // answer.
  StartAttribution();
  RefreshUserIDS();
  SetDeviceProperties();
  remoteConfig->ApplyWhenFetched([self = Weak<AnalyticsManager>(this)](const ISystemValues&) {
    if (self) self->ReportExperiments();
  });
  RefreshArmySizeProperty();
}

Task<> AnalyticsManager::StartAttribution() { OnConversionDataSuccess(co_await attribution->Start()); }

void AnalyticsManager::OnConversionDataSuccess(const std::string& conversionData) {
  try {
    // Text that does not parse, or whose top level is not an object, throws before the first
    // property is set and ends in the log below.
    for (const auto& [key, value] : nlohmann::json::parse(conversionData).get<nlohmann::json::object_t>()) {
      if (key.empty() || value.is_null()) continue;
      // A string goes in without its JSON quotes. Other values keep their JSON form, so the number
      // 12 becomes "12" and a nested object becomes its whole text.
      product.SetUserProperty(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  } catch (const nlohmann::json::exception& failure) {
    VortisanLogger::LogError(failure.what());
  }
}

void AnalyticsManager::SetDeviceProperties() {
  const DeviceInfo::GraphicsInfo& graphics = DeviceInfo::Graphics();
  product.SetUserProperty("SysIs64Bit", sizeof(void*) == 8);
  // The standard library gives 0 here when it cannot tell the count.
  product.SetUserProperty("SysProcessorCount", std::thread::hardware_concurrency());
  product.SetUserProperty("SysMemorySize", DeviceInfo::MemoryMegabytes());
  product.SetUserProperty("SysGraphicsMemorySize", graphics.memoryMegabytes);
  product.SetUserProperty("SysMaxTextureSize", graphics.maxTextureSize);
  product.SetUserProperty("SysGraphicsDeviceType", graphics.deviceType);
  product.SetUserProperty("SysSupportsAstcMask", graphics.astcMask);
  product.SetUserProperty("PushAllowed", notifications->AreNotificationsAllowed());
}

void AnalyticsManager::ReportExperiments() {
  const char* variant = remoteConfig->ABTests().ShouldAllowAutoExploreZero() ? "Enabled" : "Disabled";
  ReportGenericEvent("$experiment_started", {{"Experiment name", "Auto-Explore"}, {"Variant name", variant}},
                     PRODUCT_ONLY);
}

// Builds the fields first, so that the backend and the product analytics get the same text. A
// parameter without a value is logged and left out, and the event still goes out with the others.
void AnalyticsManager::ReportGenericEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                          AnalyticsSinks sinks) {
  LogFields fields;
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) {
    if (!value.Text()) {
      VortisanLogger::LogReportedError("AnalyticsManager: Event " + eventName + " has a null value for key " + key);
      continue;
    }
    fields[key] = *value.Text();
    pairs.push_back(Format("{0}={1}", key, *value.Text()));
  }
  // The backend also needs leave from `firebaseManager`; the other two sinks follow the caller's
  // choice alone.
  if (sinks.backend && firebaseManager->AllowAnaltyics()) backend->Track(eventName, fields);
  if (sinks.product) product.Track(eventName, fields);
  // The attribution service gets the name of the event without its fields.
  if (sinks.attribution) attribution->SendEvent(eventName, {});
  // Written whichever sinks were chosen, so it also covers an event that the backend was not
  // allowed to take. Parameters a=1 and b=2 read "a=1;b=2".
  ErrorReportWrapper::Breadcrumb(Format("Reporting event '{0}' {1}", eventName, Join(";", pairs)));
}

void AnalyticsManager::ReportSocialEvent(const std::string& eventName, const LogFields& values) {
  // The name and the values are captured by copy, so the work does not need the caller's arguments
  // to stay alive.
  socialExecutor->Execute([self = Weak<AnalyticsManager>(this), eventName, values] {
    if (self) self->social->Track(eventName, values);
  });
}

AnalyticsValue AnalyticsManager::HeroName(int32_t baseId) {
  const auto hero = DataLoader::GetCharactersBaseDataByID(baseId);
  return hero ? std::optional(hero->charClass) : std::nullopt;
}

void AnalyticsManager::RefreshUserIDS() {
  const std::string userId = Preferences::GetString(SignInPreferences::USER_ID_KEY, LOCAL_USER_ID);
  Preferences::SetString(SignInPreferences::ATTRIBUTION_USER_ID_KEY, attribution->DeviceId());
  // Before a sign-in the id falls back to `LOCAL_USER_ID`, which is the same for every such player
  // and would join them all under one user in the services below. The attribution id above is
  // saved in either case.
  if (userId == LOCAL_USER_ID) return;
  errorReports->AddMetadata("user", "firebaseID", userId);
  attribution->SetCustomerUserId(userId);
  product.Identify(userId);
}

// Episode 3 with stage "7" gives "Episode 3" and "Stage 3-7". Each text is set twice, as a user
// property and, under another name, as a super property.
void AnalyticsManager::RefreshEpisodeProperties(int32_t episodeNumber, const std::string& stageNumber) {
  const std::string episode = Format("Episode {0}", episodeNumber);
  const std::string stage = Format("Stage {0}-{1}", episodeNumber, stageNumber);
  product.SetUserProperty("PlayerEpisode", episode);
  product.SetUserProperty("PlayerStage", stage);
  product.SetSuperProperty("currEpisode", episode);
  product.SetSuperProperty("currStage", stage);
}

void AnalyticsManager::RefreshSeasonProperties(const std::string& seasonName) {
  SetSeasonalBrewUserProperty();
  // An empty name means that no season runs, so the property is taken away instead of being sent
  // blank.
  if (seasonName.empty()) {
    product.RemoveSuperProperty("currSeason");
  } else {
    product.SetSuperProperty("currSeason", seasonName);
  }
}

void AnalyticsManager::SetBrewUserProperties() {
  using namespace ConsumableItemSystem;
  product.SetUserProperty("currBrewDaily", ItemAmount(ITEM_ID_COMMON_SUMMON_CURRENCY));
  product.SetUserProperty("currBrewKing", ItemAmount(ITEM_ID_UNCOMMON_SUMMON_CURRENCY));
  product.SetUserProperty("currBrewValor", ItemAmount(ITEM_ID_VALOR_SUMMON_CURRENCY));
  product.SetUserProperty("currBrewSupreme", ItemAmount(ITEM_ID_PREMIUM_SUMMON_CURRENCY));
  SetSeasonalBrewUserProperty();
}

void AnalyticsManager::SetSeasonalBrewUserProperty() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  // The item to count comes from the season itself, so without a season there is nothing to look
  // up and 0 is sent.
  product.SetUserProperty("currBrewSeasonal", season ? ItemAmount(season->BrewItemId()) : 0);
}

int32_t AnalyticsManager::ItemAmount(int32_t itemId) const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return 0;
  // Compares item ids, and a player who holds no stack of the item counts as having 0.
  const auto stack = Find(player->GetConsumableItems(), [&](const auto& item) { return item->itemID == itemId; });
  return stack ? stack->itemAmount : 0;
}

void AnalyticsManager::SetPlayerPlayingDays(int32_t days) { product.SetSuperProperty("playingDays", days); }

void AnalyticsManager::UpdatePlayerGuild(const std::string& guildId) {
  product.SetSuperProperty("guild_id", guildId.empty() ? "NA" : guildId);
}

// All three properties are written on each call, so a type whose last event has ended loses its
// old ids.
void AnalyticsManager::RefreshLiveEventProperty(const std::vector<Ref<LiveEvent>>& liveEvents) {
  product.SetSuperProperty("currLiveEventType", LiveEventIds(liveEvents, SideQuestType::LiveEvent));
  product.SetSuperProperty("currGuildLiveEventType", LiveEventIds(liveEvents, SideQuestType::GuildLiveEvent));
  product.SetSuperProperty("currPersonalEventType", LiveEventIds(liveEvents, SideQuestType::PersonalLiveEvent));
}

void AnalyticsManager::RefreshArmySizeProperty() {
  // The characters are counted when the callback runs, so a call made before the player is ready
  // still reports the right number later.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak<AnalyticsManager>(this)](Player& player) {
    if (self) self->product.SetSuperAndUserProperty("currArmySize", player.Data().characters.size());
  });
}

void AnalyticsManager::RefreshArmyCapSizeProperty(int32_t armyCap) {
  product.SetSuperAndUserProperty("currArmySizeCap", armyCap);
}

void AnalyticsManager::UpdateDedovoTrophies(int32_t trophies) {
  product.SetSuperAndUserProperty("currArenaTrophies", trophies);
}

void AnalyticsManager::UpdateDedovoTiers(TierType tier) { product.SetSuperAndUserProperty("currArenaTier", tier); }

void AnalyticsManager::UpdateDedovoDefensePower(int32_t power) {
  product.SetUserProperty("currArenaDefensePower", power);
}

void AnalyticsManager::UpdateCastleLevelSuperProperty(int32_t castleLevel) {
  product.SetSuperProperty("currCastleLevel", castleLevel);
  product.SetUserProperty("PlayerCastleLevel", castleLevel);
}

void AnalyticsManager::UpdateUserCoreSegment(const std::string& segment) {
  product.SetSuperProperty("UserCoreSegment", segment);
}

}  // namespace velmora
