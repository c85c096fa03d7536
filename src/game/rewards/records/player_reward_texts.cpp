
/*
 * Builds the texts and the text colour for a reward, each by a switch on its type. DisplayName
 * puts the amount in front where it is a quantity and leaves the rest to NameWithoutQuantity,
 * which AnalyticsName also uses for the currencies. Item, hero, energy and chest names are looked
 * up from the item id or var1, so those fields must hold what the type expects.
 */
#include "core/log/vortisan_logger.h"
#include "core/math/color.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

namespace {

// The id must belong to a known hero, as the looked-up data is used without a test.
std::string HeroName(int32_t baseId) { return DataLoader::GetCharactersBaseDataByID(baseId)->displayName; }

// An item that can't be looked up gets the plain word instead of failing.
std::string ItemName(const PlayerReward& reward) {
  const Ref<ConsumableItemData> item = reward.ItemData();
  return item ? item->itemName : "Reward";
}

std::string EnergyName(int32_t itemId) {
  if (const auto type = GameConsts::Energy::EnergyTypeForItemId(itemId))
    return GameConsts::Energy::FullEnergyNameFromType(*type);
  VortisanLogger::LogWarning(Format("EnergyType for itemId ({0}) was null, returning null", itemId));
  return "Energy";
}

}  // namespace

std::string PlayerReward::DisplayName() const {
  const std::string count = ToGameString(amount, GameStringShortenFormatCondition::From100K);
  switch (rewardType) {
    case RewardType::gold:
      return count + " gold";
    case RewardType::xp:
      return count + " xp";
    case RewardType::diamond:
      // One diamond reads "1 diamond" and two read "2 diamonds".
      return count + " diamond" + (amount >= 2 ? "s" : "");
    case RewardType::item:
    case RewardType::evoItem:
    case RewardType::chest:
      return count + " x " + NameWithoutQuantity();
    case RewardType::energy:
      // An item id with no energy type drops the count, leaving just the fallback name.
      return (GameConsts::Energy::EnergyTypeForItemId(itemId) ? count + " " : "") + NameWithoutQuantity();
    case RewardType::OrbSack:
      // The sack's own text replaces the count, which is not used here.
      return PlayerOrbSackProvider::ConvertToOrbSack(*this)->DisplayName();
    default:
      // Heroes and npcs end up here because their amount is packed: 5003 means rank 3 at level 5
      // and must not be shown as a quantity.
      return NameWithoutQuantity();
  }
}

std::string PlayerReward::NameWithoutQuantity() const {
  switch (rewardType) {
    case RewardType::gold:
      return "Gold";
    case RewardType::xp:
      return "XP";
    case RewardType::diamond:
      return "Diamonds";
    case RewardType::item:
      return ItemName(*this);
    case RewardType::evoItem:
      return HeroName(itemId) + " orbs";
    case RewardType::chest:
      // The rarity is held in the item id and the faction in var1, so var1 20005 names faction 2
      // and its level 5 is left out.
      return Format("{0} {1} {2}", velmora::ToString(ChestRarity()),
                    velmora::ToString(PlayerChestProvider::SplitChestRewardVar1Data(var1).faction), "Chest");
    case RewardType::hero:
    case RewardType::npc:
      return HeroName(itemId);
    case RewardType::dailyPack:
      return "Daily Supply";
    case RewardType::energy:
      return EnergyName(itemId);
    case RewardType::structure:
      return velmora::ToString(StructureRewardType());
    case RewardType::OrbSack:
      return "Orb Sack";
    case RewardType::ChanceReward:
      // A reward that yields no box leaves the switch and gets the logged fallback below, as do
      // types without a case, such as energyCap.
      if (const Ref<ChanceReward> box = ConvertToChanceReward(*this)) return box->DisplayName();
      break;
    default:
      break;
  }
  VortisanLogger::LogWarning("Unsupported reward display name");
  return "Reward";
}

std::string PlayerReward::AnalyticsName() const {
  switch (rewardType) {
    case RewardType::gold:
    case RewardType::xp:
    case RewardType::diamond:
      return NameWithoutQuantity();
    case RewardType::item:
      // Both the item type and the id must match before an item counts as a scout map; other items
      // are told apart only as chests or plain items.
      if (IsItemOf(PurchaseableItemTypes::SpecialCurrency) && itemId == ConsumableItemSystem::SCOUTING_ID)
        return "ScoutMap";
      return IsItemOf(PurchaseableItemTypes::Chest) ? "chest" : "Item";
    case RewardType::evoItem:
      // Uses charValue, not the display name, so changing the name players see leaves the
      // analytics name as it was.
      return Format("Orbs_{0}", velmora::ToString(DataLoader::GetCharactersBaseDataByID(itemId)->charValue));
    case RewardType::dailyPack:
      // The pack's serial id is part of the name, so pack 12 is reported as "Pack12".
      return Format("Pack{0}", itemId);
    default:
      // The remaining types report their enumerator's name, which ties these names to the spelling
      // in RewardType.
      return velmora::ToString(rewardType);
  }
}

Color PlayerReward::TextColor() const {
  switch (rewardType) {
    case RewardType::gold:
      return GameColors::CommonColorPalette::ColorForCurrency(PurchaseCurrency::Gold);
    case RewardType::diamond:
      return GameColors::CommonColorPalette::ColorForCurrency(PurchaseCurrency::Diamonds);
    case RewardType::xp:
      return GameColors::CommonColorPalette::XP;
    default:
      return Color::WHITE;
  }
}

}  // namespace velmora
