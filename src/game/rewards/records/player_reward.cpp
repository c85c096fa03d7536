/*
 * Builds reward records and answers what kind of reward each one is, for code that shows, checks
 * or converts it. A reward is a type plus three numbers, amount, itemId and var1, whose meaning
 * depends on that type: a hero packs rank and level into amount, while an item keeps its catalogue
 * type in var1. Checks such as IsAnvil go through ItemType, which looks up a missing type once and
 * stores it; GetCharacter builds and keeps its character in the same way. Copies and the archive
 * carry only the type and the three numbers.
 */
#include "game/rewards/records/player_reward.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/records/hero_amount.h"
#include "game/save/chests/player_chest.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora {

namespace {

using HeroAmountExtensionMethods::CharacterRankAndLevelToAmount;

// Rank 1 and level 1 pack to 1 + 1 * 1000 = 1001.
constexpr int32_t FIRST_LEVEL_AND_RANK = CharacterRankAndLevelToAmount(1, 1);

std::optional<PurchaseableItemTypes> CatalogueTypeOf(int32_t itemId) {
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
    if (item->itemID == itemId) return item->type;
  }
  return std::nullopt;
}

// Logs and returns false, so that a validation can refuse in a single return statement.
bool Refuse(std::string_view problem) {
  VortisanLogger::LogError(problem);
  return false;
}

}  // namespace

PlayerReward::PlayerReward(RewardType rewardType, int32_t amount, int32_t itemId,
                           std::optional<PurchaseableItemTypes> itemType, bool deservesOwnScreen,
                           Ref<Character> character)
    : rewardType(rewardType),
      amount(amount),
      itemId(itemId),
      deservesOwnScreen(deservesOwnScreen),
      character(std::move(character)) {
  // Without a given type, an item is looked up by id. Id 0 skips the lookup without a message; an
  // unknown id is logged and leaves var1 untouched, and the reward is still built.
  if (!itemType && IsItem() && itemId != 0) {
    itemType = CatalogueTypeOf(itemId);
    if (!itemType) VortisanLogger::LogError(Format("w00t null result for id: {0}", itemId));
  }
  if (itemType) var1 = static_cast<int32_t>(*itemType);
}

// Takes var1 as it is, with no catalogue lookup; for an item, a 0 here is resolved later by
// ItemType.
PlayerReward::PlayerReward(RewardType rewardType, int32_t amount, int32_t itemId, int32_t var1,
                           Ref<Character> character)
    : rewardType(rewardType), amount(amount), itemId(itemId), var1(var1), character(std::move(character)) {}

PlayerReward::PlayerReward(const ArtifactData& artifact)
    : PlayerReward(RewardType::item, 1, artifact.itemID, PurchaseableItemTypes::Artifact) {}

// The character and deservesOwnScreen are not carried over. A copied hero therefore builds a
// character of its own when asked, instead of sharing this one.
PlayerReward::PlayerReward(const PlayerReward& other)
    : PlayerReward(other.rewardType, other.amount, other.itemId, other.var1) {}

// The temporary is an rvalue, so this selects the move assignment; without one declared, the
// operator would call itself without end. The character and deservesOwnScreen of the source are
// left behind, as in the copy constructor.
PlayerReward& PlayerReward::operator=(const PlayerReward& other) { return *this = PlayerReward(other); }

// The given character is attached, so GetCharacter returns that very object, while the amount says
// rank 1 and level 1 whatever the character's own are.
Ref<PlayerReward> PlayerReward::PlayerRewardHero(const Ref<Character>& character) {
  return MakeRef<PlayerReward>(RewardType::hero, FIRST_LEVEL_AND_RANK, character->BaseId(), 0, character);
}

Ref<PlayerReward> PlayerReward::PlayerRewardHero(int32_t baseId, int32_t heroLevel, int32_t heroRank) {
  // The packing takes rank before level, the reverse of this method's parameters. Level 12 and
  // rank 3 make 12003, read back as 12003 / 1000 = 12 and 12003 % 100 = 3; a rank of 100 or more
  // would not read back.
  return MakeRef<PlayerReward>(RewardType::hero, CharacterRankAndLevelToAmount(heroRank, heroLevel), baseId);
}

Ref<PlayerReward> PlayerReward::PlayerRewardEvoItems(int32_t baseId, int32_t amount) {
  return MakeRef<PlayerReward>(RewardType::evoItem, amount, baseId);
}

Ref<PlayerReward> PlayerReward::PlayerNpcReward(int32_t baseId) {
  return MakeRef<PlayerReward>(RewardType::npc, FIRST_LEVEL_AND_RANK, baseId);
}

Ref<PlayerReward> PlayerReward::PlayerStructureReward(OverworldObject structureType, int32_t var1) {
  return MakeRef<PlayerReward>(RewardType::structure, 1, static_cast<int32_t>(structureType), var1);
}

Ref<PlayerReward> PlayerReward::PlayerRewardArtifact(int32_t itemId, int32_t amount) {
  return MakeRef<PlayerReward>(RewardType::item, amount, itemId, PurchaseableItemTypes::Artifact);
}

Ref<PlayerReward> PlayerReward::PlayerRewardChest(ObjectRarity rarity, int32_t amount) {
  return MakeRef<PlayerReward>(RewardType::chest, amount, static_cast<int32_t>(rarity));
}

// The level travels in var1, since amount is the number of boxes and is fixed at 1.
Ref<PlayerReward> PlayerReward::PlayerChanceBoxReward(ChanceRewardType type, int32_t level) {
  return MakeRef<PlayerReward>(RewardType::ChanceReward, 1, ConsumableItemSystem::ChanceRewardTypeToItemId(type),
                               level);
}

Ref<PlayerReward> PlayerReward::GetCopy() const { return MakeRef<PlayerReward>(*this); }

// A var1 of 0 means that the type is not known yet. A type found is stored even though the method
// is const, so the catalogue is searched once; an unknown id is searched and logged again on every
// call. A reward that is not an item is logged and gets its raw var1 cast to a type, so check
// IsItem first.
PurchaseableItemTypes PlayerReward::ItemType() const {
  if (!IsItem()) {
    VortisanLogger::LogError("Trying to get an item type for a non-item reward!");
  } else if (var1 == 0) {
    if (const auto type = CatalogueTypeOf(itemId)) {
      var1 = static_cast<int32_t>(*type);
    } else {
      VortisanLogger::LogError(Format("Could not find item with id {0} at all!", itemId));
    }
  }
  return static_cast<PurchaseableItemTypes>(var1);
}

// Null, with an error logged, both for a reward that is not an item and for an item that is not
// found.
Ref<ConsumableItemData> PlayerReward::ItemData() const {
  Ref<ConsumableItemData> item = IsItem() ? DataLoader::GetAnyInventoryItemData(ItemType(), itemId) : nullptr;
  if (!item) VortisanLogger::LogError("Could not find item for reward!");
  return item;
}

Ref<ArtifactData> PlayerReward::GetArtifactData() const {
  return IsArtifact() ? ItemData().As<ArtifactData>() : nullptr;
}

Ref<Character> PlayerReward::GetCharacter() const {
  if (rewardType != RewardType::hero && rewardType != RewardType::npc) return {};
  if (!character) {
    // The character is built from a copy, with no owning player, and then kept, so later calls
    // return the same object.
    PlayerReward description = *this;
    character = MakeRef<Character>(description, Weak<IPlayer>());
  }
  return character;
}

// IsItem is tested first because ItemType logs an error for other rewards.
bool PlayerReward::IsItemOf(PurchaseableItemTypes type) const { return IsItem() && ItemType() == type; }

bool PlayerReward::IsAnvil() const { return IsItemOf(PurchaseableItemTypes::Anvil); }

bool PlayerReward::IsArtifact() const { return IsItemOf(PurchaseableItemTypes::Artifact); }

bool PlayerReward::IsXpItem() const { return IsItemOf(PurchaseableItemTypes::XP); }

bool PlayerReward::IsHealing() const {
  return IsItemOf(PurchaseableItemTypes::Heal) || IsItemOf(PurchaseableItemTypes::Revive);
}

bool PlayerReward::IsSummonCurrency() const { return IsItem() && ConsumableItemSystem::IsSummonCurrency(itemId); }

bool PlayerReward::IsExploreOnly() const {
  // These kinds are answered before the item data is fetched, so they cause no lookup and no error
  // when it is absent.
  if (!IsItem() || IsItemOf(PurchaseableItemTypes::Chest) || IsAnvil() || IsArtifact()) return false;
  const Ref<ConsumableItemData> item = ItemData();
  return item && !item->inventoryItem;
}

bool PlayerReward::IsQuickRewardType() const {
  // Outside items, everything but chests, chance rewards and daily packs counts as quick, heroes
  // included.
  if (!IsItem()) return !IsChestType() && !IsChanceReward() && rewardType != RewardType::dailyPack;
  switch (ItemType()) {
    case PurchaseableItemTypes::Anvil:
    case PurchaseableItemTypes::Artifact:
    case PurchaseableItemTypes::Chest:
    case PurchaseableItemTypes::BuyDiamonds:
    case PurchaseableItemTypes::BuySummonCurrency:
    case PurchaseableItemTypes::EvoPack:
    case PurchaseableItemTypes::TileItem:
      return false;
    // A new item type counts as quick unless it is added to the list above.
    default:
      return true;
  }
}

// An amount of 0 is no treasure even for a listed type, and types not listed, such as heroes and
// structures, never are.
bool PlayerReward::IsTreasure() const {
  switch (rewardType) {
    case RewardType::gold:
    case RewardType::xp:
    case RewardType::diamond:
    case RewardType::item:
    case RewardType::chest:
    case RewardType::energy:
    case RewardType::OrbSack:
    case RewardType::ChanceReward:
      return amount >= 1;
    default:
      return false;
  }
}

// Here the reward is an order to set a chest level: amount is the level, from 0 to the maximum
// inclusive, and itemId is a faction, not the rarity that PlayerRewardChest puts there.
bool PlayerReward::IsSetChestLevelDataValid() const {
  if (!IsChest()) return Refuse("All reward types must be chest");
  if (amount < 0 || amount > GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL) {
    return Refuse("Chest level to set (amount) is invalid");
  }
  const auto faction = static_cast<ChestFaction>(itemId);
  // The cast accepts any integer, so IsDefined has to reject values that name no faction; All is
  // refused too, as the level is set for one faction.
  if (faction == ChestFaction::All || !IsDefined(faction)) return Refuse("Chest faction to set (itemId) is invalid");
  return true;
}

bool PlayerReward::IsCurrencyResetValueValid() const {
  if (rewardType != RewardType::gold && rewardType != RewardType::diamond) {
    return Refuse("Reward type must be gold or diamonds");
  }
  // Zero passes, so a currency can be emptied.
  if (amount < 0) return Refuse("Can not set currency to less than 0");
  return true;
}

Ref<PlayerRewardsPackData> PlayerReward::ConvertToRewardsPack() const {
  if (rewardType == RewardType::dailyPack) return PlayerRewardsPackData::CreatePack(itemId, 0);
  VortisanLogger::LogError("Tried to get a daily pack from a non-dailyPack reward");
  return {};
}

// Whatever is not a chest goes to the orb sack conversion, with no check of the type here.
Ref<AbstractPlayerChest> PlayerReward::ConvertToPlayerChest() const {
  if (IsChest()) return PlayerChestProvider::ConvertToChest(*this);
  return PlayerOrbSackProvider::ConvertToOrbSack(*this);
}

// An item whose type was never resolved keeps var1 at 0 here, and ItemType can still find it after
// loading.
void PlayerReward::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("amount", amount);
  a("itemId", itemId);
  a("var1", var1);
}

}  // namespace velmora
