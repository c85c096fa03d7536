/*
 * Defines the record that describes one offer, along with the enums for when it pops up and what
 * unlocks it. Offers are made by Create or CreateFromBackendOffer, then read through the accessors
 * or the public fields directly. Which of the condition fields matters depends on conditionType.
 * The two list structs at the end hold offers under different member names.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/arena/arena_types.h"
#include "game/data/enums/battle_scenery.h"
#include "game/player/economy/purchase_currency.h"
#include "game/progress/story/saga_progress_data.h"

namespace velmora {

class Archive;
struct BackendOfferDTO;
struct OfferLayoutDto;
struct PlayerReward;
struct RandomReward;

// Both is the sum of OfferStart and GameStart, 1 + 2 = 3, so the values also work as bits.
VELMORA_ENUM(OfferPopupType, None = 0, OfferStart = 1, GameStart = 2, Both = 3);

// CreateFromBackendOffer uses StageCompleted and puts the stage's id in stageCondition.
VELMORA_ENUM(OfferConditionType, QuestStart = 0, QuestComplete = 1, EpisodeStart = 2, StageCompleted = 3,
             TournamentUnlocked = 4, DidntPurchasePrevOffer = 5, KingdomLevelReached = 6);

// A bundle of rewards on sale: authored, generated, sent by the backend, or remembered in a save.
struct OfferData {
  std::string id;  // the bundle id
  int32_t tier = 0;
  PurchaseCurrency currency = PurchaseCurrency::Gold;
  std::string displayName;
  std::string subtitle;
  std::string ribbon;
  std::string featuredOfferBadge;
  int32_t hours = 0;  // how long it stays open once offered
  OfferPopupType popupType = OfferPopupType::None;
  std::vector<Ref<PlayerReward>> rewards;
  std::vector<Ref<RandomReward>> randomRewards;
  bool wasGenerated = false;
  bool wasOfferedToPlayer = false;
  int64_t endTime = 0;
  bool didPurchase = false;
  BattleScenery backgroundType = BattleScenery::Woods;
  // For backend offers this window is copied from the backend's startTime and endTime. The
  // separate endTime field above is not set by CreateFromBackendOffer and stays 0.
  int64_t offeringStartTime = 0;
  int64_t offeringEndTime = 0;
  OfferConditionType conditionType = OfferConditionType::QuestStart;
  bool firstTimePurchaseOnly = false;
  int32_t holidayType = 0;
  KeyAndEpisodeIndex episodeCondition;
  std::string stageCondition;
  std::string stageConditionAssetPath;
  ArenaTypes tournamentType = ArenaTypes::GoldenVale;
  std::string unlockPrevOfferId;
  int32_t kingdomLevelCondition = 0;
  // For backend offers this holds the backend's own id for the offer, while id holds the bundle.
  // It may be empty, so readers that need some id use UniqueIdWithFallback.
  std::string uniqueId;
  std::string analyticsId;
  int32_t maxPurchaseAmount = 0;
  // Layout() uses this list only when it has exactly one entry, and that entry may be null.
  std::vector<Ref<OfferLayoutDto>> layout;
  bool isBackendOffer = false;
  bool isPromoted = false;
  std::string groupName;
  int32_t bubbleIconId = 0;

  static Ref<OfferData> Create(std::string bundleId, int32_t hoursPerOffer, std::string uniqueId,
                               std::string analyticsId);
  // `mapRewards` chooses the player's own rewards for those that the backend leaves open.
  using RewardsMapper = std::function<std::vector<Ref<PlayerReward>>(const BackendOfferDTO&)>;
  static Ref<OfferData> CreateFromBackendOffer(const BackendOfferDTO& dto, std::string unlockStageId,
                                               const RewardsMapper& mapRewards);

  const std::string& BundleId() const { return id; }
  int32_t MaxPurchaseAmount() const { return maxPurchaseAmount; }
  bool IsBackendOffer() const { return isBackendOffer; }
  bool IsPromoted() const { return isPromoted; }
  bool IsOrbOffer() const;
  bool IsArtifactsOffer() const;
  bool IsHeroUpgrade() const;
  // With id "bundle_a" and an empty uniqueId this gives "bundle_a"; with uniqueId "x1" it gives
  // "x1". The reference points into this offer and must not outlive it.
  const std::string& UniqueIdWithFallback() const { return uniqueId.empty() ? id : uniqueId; }
  const std::string& AnalyticsIdWithFallback() const { return uniqueId.empty() ? id : analyticsId; }
  // The offer's one layout, or else a new default one. Empty for a backend offer that came without any.
  Ref<OfferLayoutDto> Layout() const;
  Ref<OfferData> DeepCopy() const;

  void Fields(Archive& a);
};

struct OfferDataList {
  std::vector<Ref<OfferData>> offers;
};

struct GeneratedOfferDataList {
  std::vector<Ref<OfferData>> generatedOffers;
};

}  // namespace velmora
