/*
 * Chooses the picture path for a reward or a catalogue item. RewardToSprite switches on the
 * reward's type and passes item rewards on to ItemToSprite, which tries artifacts, then orbs, then
 * single ids, and last the item's type. The helpers put the paths together as text, with "@"
 * before a palette and "+" before a picture laid on top. An empty result means that no picture was
 * found.
 */
#include "game/rewards/records/reward_utils.h"

#include <algorithm>
#include <cctype>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora::RewardUtils {

namespace {

using namespace ConsumableItemSystem;

constexpr char GOLD[] = "icons/currencies/gold";
constexpr char DIAMOND[] = "icons/currencies/diamond";
constexpr char GIFT[] = "icons/items/gift";

// Icons and palettes are named after enumerators: GoldenVale is golden_vale.
template <class Enum>
std::string ArtName(Enum value) {
  // An underscore goes before each capital but the first, so every capital counts as a new word:
  // "XP" would become "x_p". Renaming an enumerator therefore changes the path that is asked for.
  std::string name;
  // The letters are read as unsigned char because std::isupper and std::tolower are undefined for
  // negative values.
  for (const unsigned char letter : ToString(value)) {
    if (!name.empty() && std::isupper(letter)) name += '_';
    name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

// With a palette, "brew" and "daily" give "icons/items/brew@daily"; without one the "@" is left
// out too.
std::string Item(std::string_view icon, std::string_view palette = {}) {
  return Format("icons/items/{0}{1}{2}", icon, palette.empty() ? "" : "@", palette);
}

// Chance boxes look rarer with each level.
std::string PaletteForLevel(int32_t level) { return ArtName(Add(ObjectRarity::Common, level - 1)); }

// The picture depends on the hero's class, so heroes of one class share it. The base id must be a
// known one.
std::string Figure(std::string_view picture, int32_t baseId) {
  return Format("{0}/{1}", picture, DataLoader::GetCharactersBaseDataByID(baseId)->charClass);
}

std::string Chest(ObjectRarity rarity, ChestFaction faction) {
  const std::string chest = "icons/chests/closed@" + ArtName(rarity);
  // A chest for all factions carries no badge; any other gets its faction's badge added after the
  // "+".
  return faction == ChestFaction::All ? chest : chest + "+icons/chests/badges/" + ArtName(faction);
}

// An id without an energy type is logged and gives an empty path, which the callers return
// unchanged.
std::string Energy(std::string_view icon, int32_t itemId) {
  const std::optional<EnergyType> type = GameConsts::Energy::EnergyTypeForItemId(itemId);
  if (!type) {
    VortisanLogger::LogWarning(Format("EnergyType for itemId ({0}) was null, skipping this reward", itemId));
    return {};
  }
  // This one type has a palette that doesn't follow its enumerator, which ArtName would turn into
  // "ded_ovo_arena".
  return Format("icons/energy/{0}@{1}", icon, type == EnergyType::DedOvoArena ? "arena" : ArtName(*type));
}

std::string Structure(OverworldObject structure) {
  if (GameConsts::Tiles::IsStructureInn(structure)) return "icons/symbols/tent";
  if (GameConsts::Tiles::IsStructureTavern(structure)) return Item("brew", "daily");
  if (GameConsts::Tiles::IsStructureBarracks(structure)) return "icons/symbols/dummy";
  // Whatever is neither inn, tavern nor barracks is shown as a tower.
  return "icons/symbols/tower";
}

// A pack shows what its days begin with, or gold and diamonds when they differ.
std::string Pack(int32_t serialId) {
  const Ref<PlayerRewardsPackData> pack = PlayerRewardsPackData::GetPack(serialId);
  // An unknown pack, one without tiers and one whose first tier is empty all get the calendar.
  // This test must come first, as the next line takes the first tier's first reward.
  if (!pack || pack->tiers.empty() || pack->tiers.front()->rewards.empty()) return Item("calendar");
  const PlayerReward& first = *pack->tiers.front()->rewards.front();
  // Only the first reward of each tier is compared, and only by type: gold 100 and gold 500 still
  // match, while gold and diamonds are mixed. Tiers without rewards are passed over.
  const bool isMixed = std::ranges::any_of(pack->tiers, [&](const Ref<PlayerRewardsTier>& tier) {
    return !tier->rewards.empty() && tier->rewards.front()->rewardType != first.rewardType;
  });
  if (isMixed) return "icons/currencies/gold_and_diamonds";
  // A pack that begins with another pack stops at the calendar. Passing it to RewardToSprite would
  // come back here, without end if a pack led to itself.
  return first.rewardType == RewardType::dailyPack ? Item("calendar") : RewardToSprite(first);
}

// The items that look unlike the rest of their type.
std::string ItemById(int32_t itemId) {
  switch (itemId) {
    case SCOUTING_ID:
      return Item("scout_map");
    case XP_SCROLL_ID:
      return Item("xp_scroll");
    case XP_POUCH_ID:
      return Item("xp_pouch");
    case XP_SACK_ID:
      return Item("xp_sack");
    case GameConsts::Chests::MYSTERY_CHEST_ITEM_ID:
      return "icons/chests/mystery";
    case ITEM_ID_BUILDING_SHEILD:
      return Item("building_shield");
    case ITEM_ID_BUILDING_PROTECTION:
      return Item("building_protection");
    case INSTANT_ITEM_TRAINING_ID:
      return "icons/symbols/instant";
    case INSTANT_ITEM_CHEST_ID:
      return Item("key");
    case GameConsts::Tiles::Forge::MYSTERY_ANVIL_ITEM_ID:
      return Item("mystery_anvil");
    case ITEM_ID_HAMMER:
      return Item("hammer");
    case ITEM_ID_COMMON_SUMMON_CURRENCY:
      return Item("brew", "daily");
    case ITEM_ID_UNCOMMON_SUMMON_CURRENCY:
      return Item("brew", "king");
    case ITEM_ID_ARENA_SUMMON_CURRENCY:
      return Item("brew", "arena_brew");
    case ITEM_ID_HALLOWEEN_SUMMON_CURRENCY:
      return Item("brew", "halloween");
    case ITEM_ID_CHRISTMAS_SUMMON_CURRENCY:
      return Item("brew", "christmas");
    case ITEM_ID_PREMIUM_SUMMON_CURRENCY:
      return Item("brew", "supreme");
    case ITEM_ID_VALOR_SUMMON_CURRENCY:
      return Item("brew", "valor");
    case ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY:
    case ITEM_ID_SEASONAL_SKY_SUMMON_CURRENCY:
      return Item("brew", "seasonal");
    // Boxes that come as catalogue items have no level at hand, so they get no palette, unlike
    // ChanceReward rewards.
    case ITEM_ID_ARENA_REWARD_BOX:
    case ITEM_ID_CAMPAIGN_REWARD_BOX:
      return Item("chance_box");
    default:
      return {};
  }
}

// The rarity serves as the palette for potions, anvils and orb sacks, and as the colour of a
// chest. Types without a case of their own get the gift.
std::string ItemByType(const ConsumableItemData& item) {
  const std::string rarity = ArtName(item.rarity);
  switch (item.ItemType()) {
    case PurchaseableItemTypes::Heal:
      return Item("heal_potion", rarity);
    case PurchaseableItemTypes::Revive:
      return Item("revive_potion", rarity);
    case PurchaseableItemTypes::ConvertDiamonds:
      return "icons/currencies/gold_pile";
    case PurchaseableItemTypes::BuyDiamonds:
    case PurchaseableItemTypes::DailyDiamondsPack:
      return DIAMOND;
    case PurchaseableItemTypes::XP:
      return Item("xp_book");
    case PurchaseableItemTypes::Chest:
      return Chest(item.rarity, ChestFaction::All);
    case PurchaseableItemTypes::ResetSkills:
      return Item("memory_stone");
    case PurchaseableItemTypes::HeroSkin:
      return "icons/artifacts/skin";
    case PurchaseableItemTypes::Anvil:
      return Item("anvil", rarity);
    case PurchaseableItemTypes::HeroBoost:
      return Item("hero_boost");
    case PurchaseableItemTypes::Energy:
      // Both energy cases find the energy type from the item's id and differ only in the icon.
      return Energy("spark", item.itemID);
    case PurchaseableItemTypes::EnergyRefill:
      return Energy("refill", item.itemID);
    case PurchaseableItemTypes::OrbSack:
      return Item("orb_sack", rarity);
    case PurchaseableItemTypes::HeroSoul:
      // The palette is made from the soul's rank, which its id encodes: rank 3 gives "soul@rank3".
      return Item("soul", Format("rank{0}", RankForHeroSoulItemId(item.itemID)));
    case PurchaseableItemTypes::PillarsCurrency:
      return Item("medal", ArtName(PillarsCurrencyTypeFromItemId(item.itemID)));
    case PurchaseableItemTypes::Tome: {
      // One id holds both halves: the type picks the icon and the class its palette.
      const auto [type, tomeClass] = ItemIdToTomeClassAndType(item.itemID);
      return Item("tome_" + ArtName(type), ArtName(tomeClass));
    }
    default:
      return GIFT;
  }
}

}  // namespace

// The meaning of itemId and var1 follows the reward's type, so each case reads only the fields its
// type fills. Pack calls back into this function for the reward that a pack begins with.
std::string RewardToSprite(const PlayerReward& reward) {
  switch (reward.rewardType) {
    case RewardType::gold:
      return GOLD;
    case RewardType::diamond:
      return DIAMOND;
    case RewardType::xp:
      return "icons/currencies/experience";
    case RewardType::item: {
      const Ref<ConsumableItemData> item = reward.ItemData();
      // An item that can't be looked up gives an empty path, with no warning logged here.
      return item ? ItemToSprite(*item) : "";
    }
    case RewardType::evoItem:
      return Figure("orbs", reward.itemId);
    case RewardType::chest:
      // The rarity comes from the item id and the faction from var1; the level that var1 also
      // holds doesn't change the picture.
      return Chest(reward.ChestRarity(), PlayerChestProvider::SplitChestRewardVar1Data(reward).faction);
    case RewardType::hero:
    case RewardType::npc:
      return Figure("heads", reward.itemId);
    case RewardType::dailyPack:
      return Pack(reward.itemId);
    case RewardType::energy:
      return Energy("bolt", reward.itemId);
    case RewardType::structure:
      return Structure(reward.StructureRewardType());
    case RewardType::OrbSack:
      // Orb sacks are the one type whose picture comes from loaded data, chosen by the level split
      // out of var1.
      return DataLoader::GetChestOrbsDataObject().GetOrbSackSprite(
          PlayerOrbSackProvider::SplitOrbSackRewardVar1Data(reward).level);
    case RewardType::ChanceReward:
      // Here var1 is the plain box level, with no faction packed into it.
      return Item("chance_box", PaletteForLevel(reward.var1));
    default:
      VortisanLogger::LogWarning("Unsupported reward type");
      return {};
  }
}

std::string ItemToSprite(const ConsumableItemData& item) {
  // Artifacts and orbs number their ids apart from the catalogue.
  if (const auto* artifact = dynamic_cast<const ArtifactData*>(&item)) {
    // A skin's name is its hero's figure in that skin, drawn standing.
    if (artifact->IsSkin()) return "stills/" + artifact->spriteName;
    // An artifact's own sprite name wins; without one the path is made from its type, with its
    // series as the palette.
    if (!artifact->spriteName.empty()) return artifact->spriteName;
    return Format("icons/artifacts/{0}@{1}", ArtName(artifact->artifactType), ArtName(artifact->series));
  }
  // For orbs the item id is the hero's base id, so it too must not reach ItemById.
  if (item.ItemType() == PurchaseableItemTypes::EvoPack) return Figure("orbs", item.itemID);
  const std::string own = ItemById(item.itemID);
  return own.empty() ? ItemByType(item) : own;
}

}  // namespace velmora::RewardUtils
