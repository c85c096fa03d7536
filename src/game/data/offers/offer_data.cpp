/*
 * Builds OfferData records, answers questions about them and names their fields for the JSON
 * archive. A backend offer enters through CreateFromBackendOffer, which fills in a missing layout
 * type, logs rewards without a group id, starts from Create and then copies the remaining fields
 * over. The kind checks look at the bundle id alone, and Layout supplies a default when the offer
 * does not hold exactly one layout.
 */
#include "game/data/offers/offer_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/shop_consts.h"
#include "game/rewards/generation/selection_strategy_config.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/random_reward.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

namespace {

// Only logs: the offer is still built with the incomplete reward. Rewards with no strategy object,
// or with strategy None, need no group id and are skipped. The index counts from 0, so a gap in
// the third reward is logged as rewards[2].
void ReportMissingGroupIds(const BackendOfferDTO& dto) {
  for (size_t index = 0; index < dto.rewards.size(); ++index) {
    const Ref<SelectionStrategyConfig>& selection = dto.rewards[index].selectionStrategy;
    if (!selection || selection->strategy == SelectionStrategy::None || !selection->groupId.empty()) continue;
    VortisanLogger::LogReportedError(
        Format("Unexpected: offer {0} is missing selectionStrategy.groupId in rewards[{1}].", dto.id, index));
  }
}

}  // namespace

// Fields that are not passed here keep the defaults from the struct, such as Gold as currency and
// QuestStart as condition.
Ref<OfferData> OfferData::Create(std::string bundleId, int32_t hoursPerOffer, std::string uniqueId,
                                 std::string analyticsId) {
  auto offer = MakeRef<OfferData>();
  offer->id = std::move(bundleId);
  offer->hours = hoursPerOffer;
  offer->uniqueId = std::move(uniqueId);
  offer->analyticsId = std::move(analyticsId);
  return offer;
}

Ref<OfferData> OfferData::CreateFromBackendOffer(const BackendOfferDTO& dto, std::string unlockStageId,
                                                 const RewardsMapper& mapRewards) {
  // The layout is reached through a Ref, so the default type is written into the DTO's own layout
  // although dto is const. It happens before mapRewards runs, so the mapper sees the filled type.
  if (dto.layout && dto.layout->type.empty()) dto.layout->type = GameConsts::Shop::Offers::DEFAULT_LAYOUT_TYPE;
  ReportMissingGroupIds(dto);

  // The two ids cross over here: the backend's bundleId becomes the offer's id, while the
  // backend's own id becomes uniqueId. Hours stay 0, and the offering window comes from the start
  // and end times below.
  Ref<OfferData> offer = Create(dto.bundleId, 0, dto.id, dto.analyticsId);
  offer->displayName = dto.displayName;
  offer->subtitle = dto.subtitle;
  offer->ribbon = dto.ribbon;
  offer->backgroundType = dto.backgroundType;
  offer->tier = dto.tier;
  offer->maxPurchaseAmount = dto.maxPurchaseAmount;
  offer->isPromoted = dto.isPromoted;
  offer->groupName = dto.groupName;
  offer->bubbleIconId = dto.bubbleIconId;
  // An empty mapRewards throws std::bad_function_call here, so callers must pass a real function.
  offer->rewards = mapRewards(dto);
  offer->offeringStartTime = dto.startTime;
  offer->offeringEndTime = dto.endTime;
  offer->conditionType = OfferConditionType::StageCompleted;
  offer->stageCondition = std::move(unlockStageId);
  offer->currency = PurchaseCurrency::Fiat;
  offer->popupType = OfferPopupType::Both;
  // This makes one entry even when dto.layout is null, so Layout() then returns that null and not
  // the default.
  offer->layout = {dto.layout};
  offer->isBackendOffer = true;
  return offer;
}

// These three checks compare prefixes of the bundle id, case-sensitively, so renaming a bundle can
// change its kind.
bool OfferData::IsOrbOffer() const { return id.starts_with(GameConsts::Shop::Offers::OFFER_ORBS); }

bool OfferData::IsArtifactsOffer() const { return id.starts_with(GameConsts::Shop::Offers::OFFER_ARTIFACTS); }

bool OfferData::IsHeroUpgrade() const { return id.starts_with(GameConsts::Shop::HeroUpgradeOffer::ID_BASE); }

// Zero entries, or two and more, give the default. That default is a new object on each call, so
// changes to it are not kept in the offer, while changes to a single stored layout are.
Ref<OfferLayoutDto> OfferData::Layout() const {
  if (layout.size() == 1) return layout.front();
  auto standard = MakeRef<OfferLayoutDto>();
  standard->type = GameConsts::Shop::Offers::DEFAULT_LAYOUT_TYPE;
  return standard;
}

// The namespace is needed because the member of the same name would otherwise hide the free
// function.
Ref<OfferData> OfferData::DeepCopy() const { return MakeRef<OfferData>(velmora::DeepCopy(*this)); }

// Passes every data member under its quoted key. A new member must be added here too or it is not
// archived, and a renamed key no longer matches data stored under the old one.
void OfferData::Fields(Archive& a) {
  a("id", id);
  a("tier", tier);
  a("currency", currency);
  a("displayName", displayName);
  a("subtitle", subtitle);
  a("ribbon", ribbon);
  a("featuredOfferBadge", featuredOfferBadge);
  a("hours", hours);
  a("popupType", popupType);
  a("rewards", rewards);
  a("randomRewards", randomRewards);
  a("wasGenerated", wasGenerated);
  a("wasOfferedToPlayer", wasOfferedToPlayer);
  a("endTime", endTime);
  a("didPurchase", didPurchase);
  a("backgroundType", backgroundType);
  a("offeringStartTime", offeringStartTime);
  a("offeringEndTime", offeringEndTime);
  a("conditionType", conditionType);
  a("firstTimePurchaseOnly", firstTimePurchaseOnly);
  a("holidayType", holidayType);
  a("episodeCondition", episodeCondition);
  a("stageCondition", stageCondition);
  a("stageConditionAssetPath", stageConditionAssetPath);
  a("tournamentType", tournamentType);
  a("unlockPrevOfferId", unlockPrevOfferId);
  a("kingdomLevelCondition", kingdomLevelCondition);
  a("uniqueId", uniqueId);
  a("analyticsId", analyticsId);
  a("maxPurchaseAmount", maxPurchaseAmount);
  a("layout", layout);
  a("isBackendOffer", isBackendOffer);
  a("isPromoted", isPromoted);
  a("groupName", groupName);
  a("bubbleIconId", bubbleIconId);
}

}  // namespace velmora
