/*
 * Builds artifact and orb offers with randomly drawn rewards. GenerateOfferWithID picks the kind
 * from the prefix of the bundle id: an artifacts offer is filled in from constants, while an orbs
 * offer starts as a copy of a loaded record. The draws filter the loaded game data down to
 * candidates and pick one uniformly. When nothing fits, the helpers answer with null or -1, and
 * the callers skip that reward or fall back to a wider pool.
 */
#include "game/shop/offers/offers_generator.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/artifact_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/random_reward.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora::OffersGenerator {

namespace {

// The result points into the caller's vector, so that vector must outlive it and stay unchanged; a
// temporary would leave it dangling. Null means there was nothing to pick from.
template <class T>
const T* PickUniformly(const std::vector<T>& from) {
  if (from.empty()) return nullptr;
  return &from.at(static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(from.size()) - 1)));
}

}  // namespace

Ref<OfferData> GenerateOfferWithID(const std::vector<Ref<CharacterData>>& characters, const std::string& bundleId) {
  const Ref<OfferData> offer = OfferData::Create(bundleId, GameConsts::Shop::Offers::HOURS_PER_OFFER, "", "");
  if (bundleId.starts_with(GameConsts::Shop::Offers::OFFER_ARTIFACTS)) {
    // The number is the piece after the last dot, so an id ending in ".2" gives 2. std::stoi
    // throws if that piece does not start with a number.
    const std::vector<std::string> pieces = Split(bundleId, '.');
    return GetRandomArtifactsOffer(offer, std::stoi(pieces.back()));
  }
  // Only the id of the new offer is used here; the returned offer is another object, or null when
  // no record has that id.
  if (bundleId.starts_with(GameConsts::Shop::Offers::OFFER_ORBS)) return GetRandomOrbsOffer(*offer, characters);
  VortisanLogger::LogError("Unsupported offer id: " + bundleId);
  return nullptr;
}

// Fills in the offer it is given and returns that same object. Only numbers 1 to 3 get through: 0
// passes the rarity lookup but throws at the tier.
Ref<OfferData> GetRandomArtifactsOffer(Ref<OfferData> offer, int32_t offerNumber) {
  const ObjectRarity rarity = GetRarityForOfferNumber(offerNumber);
  offer->conditionType = OfferConditionType::StageCompleted;
  offer->stageCondition = GameConsts::Shop::Offers::OFFER_ARTIFACTS_STAGE_CONDITION_ID;
  offer->wasGenerated = true;
  offer->popupType = OfferPopupType::GameStart;
  offer->ribbon.clear();
  offer->currency = PurchaseCurrency::Fiat;
  offer->subtitle = Format(GameConsts::Shop::Offers::OFFER_ARTIFACTS_SUBTITLE_FORMAT, ToString(rarity));
  offer->tier = ArtifactOfferNumberToOfferTier(offerNumber);
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = GameConsts::Shop::Offers::ARTIFACTS_LAYOUT_TYPE;
  layout->characterId = -1;
  layout->background = BackgroundForArtifactOfferByOfferNumber(offerNumber);
  offer->layout = {layout};
  // Offer numbers start at 1 and the names at 0, hence the step down.
  offer->displayName = GameConsts::Shop::Offers::OFFER_ARTIFACTS_NAME_PER_OFFER_NUMBER(offerNumber - 1);
  offer->rewards = ChooseArtifacts(offerNumber);
  return offer;
}

ObjectRarity GetRarityForOfferNumber(int32_t offerNumber) {
  if (offerNumber < 0 || offerNumber > 3) throw std::out_of_range("No handling for given offerNumber");
  // The number is cast straight to the enum, so changing the values of ObjectRarity changes which
  // rarity each offer gets.
  return static_cast<ObjectRarity>(offerNumber);
}

int32_t ArtifactOfferNumberToOfferTier(int32_t artifactOfferNumber) {
  if (artifactOfferNumber < 1 || artifactOfferNumber > 3)
    throw std::out_of_range("No handling for given artifactOfferNumber");
  // Gives the odd tiers: offers 1, 2 and 3 become tiers 1, 3 and 5.
  return 2 * artifactOfferNumber - 1;
}

std::string BackgroundForArtifactOfferByOfferNumber(int32_t offerNumber) {
  using namespace GameConsts::Shop::Offers;
  switch (offerNumber) {
    case 1:
      return OFFER_BACKGROUND_ICE;
    case 2:
      return OFFER_BACKGROUND_WOODS;
    default:
      return OFFER_BACKGROUND_GOBLIN_LANDS;
  }
}

// Draws one artifact for each rarity in the offer's list, with no artifact type used twice.
std::vector<Ref<PlayerReward>> ChooseArtifacts(int32_t offerNumber) {
  using namespace GameConsts::Shop::Offers;
  std::vector<ObjectRarity> rarities;
  switch (offerNumber) {
    case 1:
      rarities = TIER_1_ARTIFACTS_OFFER_REWARD_RARITIES;
      break;
    case 2:
      rarities = TIER_2_ARTIFACTS_OFFER_REWARD_RARITIES;
      break;
    case 3:
      rarities = TIER_3_ARTIFACTS_OFFER_REWARD_RARITIES;
      break;
    default:
      // Only logged: the list of rarities stays empty, and so does the result.
      VortisanLogger::LogError(Format("Unsupported number for artifacts offer (number: {0})", offerNumber));
  }
  const DataLoader::Artifacts pool = DataLoader::GetPurchaseableArtifactsData();
  std::vector<ArtifactTypes> openTypes;
  // Counts from 0 up to and including Skin, so it relies on the enum's values having no gaps. A
  // type numbered after Skin would not be drawn.
  for (int32_t type = 0; type <= static_cast<int32_t>(ArtifactTypes::Skin); ++type)
    openTypes.push_back(static_cast<ArtifactTypes>(type));
  std::vector<Ref<PlayerReward>> rewards;
  for (const ObjectRarity rarity : rarities) {
    std::vector<Ref<ArtifactData>> candidates;
    for (const Ref<ArtifactData>& artifact : pool) {
      if (artifact->rarity == rarity && std::ranges::find(openTypes, artifact->artifactType) != openTypes.end())
        candidates.push_back(artifact);
    }
    const Ref<ArtifactData>* picked = PickUniformly(candidates);
    // With no artifact of this rarity left among the open types, the offer goes out with one
    // reward fewer.
    if (!picked) continue;
    // Closing the type keeps later picks off it. If the first pick is of one type, the second is
    // drawn from the others, even at the same rarity.
    std::erase(openTypes, (*picked)->artifactType);
    rewards.push_back(PlayerReward::PlayerRewardArtifact((*picked)->itemID));
  }
  return rewards;
}

Ref<OfferData> GetRandomOrbsOffer(const OfferData& offer, const std::vector<Ref<CharacterData>>& existingCharacters) {
  const auto& authored = DataLoader::LoadGeneratedOffersData();
  const auto found =
      std::ranges::find_if(authored, [&](const Ref<OfferData>& record) { return record->id == offer.id; });
  if (found == authored.end()) {
    VortisanLogger::LogWarning("No generated offer record for " + offer.id);
    return nullptr;
  }
  // Rewards are appended below, so they must go to a copy. On the loaded record itself they would
  // pile up with each offer generated from it.
  const Ref<OfferData> copy = (*found)->DeepCopy();
  AddRandomOrbRewards(*copy, existingCharacters);
  return copy;
}

void AddRandomOrbRewards(OfferData& offer, const std::vector<Ref<CharacterData>>& existingCharacters) {
  if (offer.randomRewards.empty()) return;
  const Heroes own = ConvertCharacterDataToBaseData(existingCharacters);
  const Heroes& all = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
  // Collects the heroes drawn so far, so that two orb slots of one offer do not name the same
  // hero.
  std::vector<int32_t> added;
  for (const Ref<RandomReward>& slot : offer.randomRewards) {
    if (slot->rewardType != RandomRewardType::orbs) continue;
    int32_t id = GetRandomCharacterBaseId(own, slot->rarity, added);
    // The player's own heroes come first; all heroes are tried only when none of the player's fits
    // the rarity or those that do are already in the offer.
    if (id == -1) id = GetRandomCharacterBaseId(all, slot->rarity, added);
    if (id == -1) {
      VortisanLogger::LogError("No character found for offer " + offer.id);
      // Only this slot is lost; the remaining ones are still filled.
      continue;
    }
    offer.rewards.push_back(PlayerReward::PlayerRewardEvoItems(id, slot->amount));
    added.push_back(id);
  }
}

Heroes GetFilteredCharactersForPurchase(const Heroes& fromCharacters, ObjectRarity rarity,
                                        const std::vector<int32_t>& existingCharacterRewardIds) {
  const auto& purchasable = DataLoader::GetAvailablePurchaseList();
  Heroes passing;
  for (const Ref<CharacterBaseData>& hero : fromCharacters) {
    // Matched by id, not by object, so the two lists need not share their hero records.
    const bool isBuyable =
        std::ranges::any_of(purchasable, [&](const Ref<CharacterBaseData>& other) { return other->id == hero->id; });
    if (isBuyable && !hero->shouldExcludeFromOffers && !Contains(existingCharacterRewardIds, hero->id) &&
        hero->type == CharacterTypes::CharacterTypeHero && hero->charValue == rarity)
      passing.push_back(hero);
  }
  return passing;
}

int32_t GetRandomCharacterBaseId(const Heroes& fromCharacters, ObjectRarity rarity,
                                 const std::vector<int32_t>& existingCharacterRewardIds) {
  const Heroes passing = GetFilteredCharactersForPurchase(fromCharacters, rarity, existingCharacterRewardIds);
  const Ref<CharacterBaseData>* picked = PickUniformly(passing);
  // Callers test for -1 to mean that no hero passed the filter, so no real hero may have that id.
  return picked ? (*picked)->id : -1;
}

Ref<PlayerReward> ChooseCharacter(ObjectRarity rarity, int32_t rank, int32_t level,
                                  const std::vector<int32_t>& existingCharacterRewardIds) {
  const int32_t id = GetRandomCharacterBaseId(DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas(),
                                              rarity, existingCharacterRewardIds);
  // PlayerRewardHero takes level before rank, the reverse of this function's own order. Both are
  // plain integers, so the compiler would not notice a swap.
  return id == -1 ? nullptr : PlayerReward::PlayerRewardHero(id, level, rank);
}

Ref<PlayerReward> ChooseRandomArtifact(ObjectRarity rarity, const std::vector<int32_t>* existingArtifactIds) {
  std::vector<Ref<ArtifactData>> candidates;
  for (const Ref<ArtifactData>& artifact : DataLoader::GetPurchaseableArtifactsData()) {
    // A null existingArtifactIds excludes nothing.
    if (artifact->rarity == rarity && !(existingArtifactIds && Contains(*existingArtifactIds, artifact->itemID)))
      candidates.push_back(artifact);
  }
  const Ref<ArtifactData>* picked = PickUniformly(candidates);
  return picked ? PlayerReward::PlayerRewardArtifact((*picked)->itemID) : nullptr;
}

Ref<PlayerReward> ChooseRandomHeroOrb(ObjectRarity rarity, int32_t amount,
                                      const std::vector<int32_t>& existingCharacterRewardIds) {
  // The hero reward serves only to carry the drawn id. The rank and level of 1 do not reach the
  // orbs.
  const Ref<PlayerReward> hero = ChooseCharacter(rarity, 1, 1, existingCharacterRewardIds);
  return hero ? PlayerReward::PlayerRewardEvoItems(hero->itemId, amount) : nullptr;
}

Heroes ConvertCharacterDataToBaseData(const std::vector<Ref<CharacterData>>& characters) {
  Heroes heroes;
  for (const Ref<CharacterData>& hero : characters) {
    // One entry for each character, in the same order. Two characters with the same base give two
    // entries, which doubles that hero's chance in a draw.
    heroes.push_back(DataLoader::GetCharactersBaseData().GetCharacterBaseById(hero->baseId));
  }
  return heroes;
}

}  // namespace velmora::OffersGenerator
