/*
 * Finds the picture for an item that can be bought or owned, and for the currencies of the top
 * panel. SpriteForItem is the main path: skins and evo packs are loaded by address through the
 * holder, and everything else is looked up in the bound lists, first as a shop pack and then by
 * its item record. The record's type selects the list, and its rarity, value or id selects the
 * entry. Currencies take a separate path that ends in the same energy and collectible lists, so an
 * item and its currency bar can share a picture.
 */
#include "screens/ui/tables/consumable_inventory_sprites.h"

#include <map>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/save/shops/player_fort_item_data.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// These two ids have a picture of their own, which overrides the one their rarity would give.
constexpr int32_t MYSTERY_CHEST_ID = 303;
constexpr int32_t MYSTERY_ANVIL_ID = 607;
// Instant items are numbered from here, and the remainder by this number is their position in
// instantItems.
constexpr int32_t FIRST_INSTANT_ITEM_ID = 500;

}  // namespace

void ConsumableInventorySprites::EnergySprites::Bind(Binder& b) {
  b("energy", energy);
  b("energyRefill", energyRefill);
  b("energyCollectible", energyCollectible);
}

// The lists have to be bound before any lookup. Their order is part of the data's contract, since
// the entries are found by rarity, value, id or enum value and not by name.
void ConsumableInventorySprites::Bind(Binder& b) {
  healItems.Read(b, "healItems");
  reviveItems.Read(b, "reviveItems");
  convertDiamondsItems.Read(b, "convertDiamondsItems");
  xpItems.Read(b, "xpItems");
  tileItems.Read(b, "tileItems");
  chestItems.Read(b, "chestItems");
  instantItems.Read(b, "instantItems");
  anvils.Read(b, "anvils");
  monetizationItems.Read(b, "monetizationItems");
  collectibleItems.Read(b, "collectibleItems");
  heroSouls.Read(b, "heroSouls");
  tomes.Read(b, "tomes");
  pillarsCurrency.Read(b, "pillarsCurrency");
  b("mysteryChest", mysteryChest);
  b("mysteryAnvil", mysteryAnvil);
  b("genericHeroSoul", genericHeroSoul);
  b("ResetSkillsItem", ResetSkillsItem);
  b("ScoutingToken", ScoutingToken);
  b("calendar", calendar);
  b("campaignHeroesCounter", campaignHeroesCounter);
  b("armyCapCounter", armyCapCounter);
  b("energySprites", energySprites);
}

// The order of the attempts is artifact, evo pack, shop pack, then item record; the first that
// applies wins. The two addressed loads hand the callback to the holder, and the other paths call
// it directly.
void ConsumableInventorySprites::SpriteForItem(const IPurchaseableItem& item, AddressableSpriteHolder& spriteHolder,
                                               const SpriteCallback& onSpriteLoaded,
                                               const std::string& spriteOwnerId) const {
  // Runs before any branch, so the owner's earlier request is cleared even when the new item has a
  // picture from a list or none at all.
  spriteHolder.ClearByAddressOwnerId(spriteOwnerId);
  const auto* consumable = dynamic_cast<const IPurchasableConsumableItem*>(&item);
  // Stays null for something purchasable that is not a consumable, such as a plain shop pack. The
  // dynamic_cast below accepts a null pointer and yields null, so it needs no check.
  const ConsumableItemData* record = consumable ? &consumable->ConsumableItem() : nullptr;
  if (const auto* artifact = dynamic_cast<const ArtifactData*>(record)) {
    // An ordinary artifact names its sprite directly, while a skin goes through the holder under
    // the owner's id.
    if (!artifact->IsSkin()) return onSpriteLoaded(SpriteAt(artifact->spriteName));
    return spriteHolder.LoadSprite(SpriteAddressLocator::SkinByName(artifact->spriteName, spriteOwnerId),
                                   onSpriteLoaded);
  }
  if (record && record->type == PurchaseableItemTypes::EvoPack) {
    // For an evo pack the itemID is used as the character's id.
    return spriteHolder.LoadSprite(SpriteAddressLocator::EvoItemByCharId(record->itemID, spriteOwnerId),
                                   onSpriteLoaded);
  }
  SpriteRef sprite = SpriteForPack(item);
  // The record is consulted only when the pack lookup gave nothing, so a pack's own picture takes
  // precedence.
  if (!sprite && record) sprite = SpriteForRecord(*record, item);
  if (!sprite) return VortisanLogger::LogWarning(Format("Couldn't find sprite for {0}", item.PurchaseId()));
  onSpriteLoaded(sprite);
}

// Returns null for anything that is not a diamond or summon currency pack, which tells
// SpriteForItem to go on to the item record.
SpriteRef ConsumableInventorySprites::SpriteForPack(const IPurchaseableItem& item) const {
  if (item.ItemType() == PurchaseableItemTypes::BuyDiamonds) {
    // A pack outside the list, such as the week's chest, takes the picture that follows the listed packs' ones.
    const auto& packs = GameConsts::Shop::DIAMOND_IAPS_LIST;
    // The position in the list of packs is the position of the picture. If three packs are listed,
    // the second takes entry 1, and an id not found takes entry 3, because the end iterator minus
    // begin() equals the size.
    return monetizationItems.At(std::ranges::find(packs, item.PurchaseId()) - packs.begin());
  }
  if (item.ItemType() != PurchaseableItemTypes::BuySummonCurrency) return nullptr;
  const auto packs = GameConsts::Shop::SUMMON_CURRENCY_IAPS_DICT();
  const auto pack = packs.find(item.PurchaseId());
  if (pack == packs.end()) return nullptr;
  // A pack shows the currency it contains: the purchase id leads to an item id, that to the item's
  // record, and the record's value to the picture.
  const auto brew = DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::Collectible, pack->second.itemId);
  return brew ? collectibleItems.At(brew->value) : nullptr;
}

SpriteRef ConsumableInventorySprites::SpriteForRecord(const ConsumableItemData& record,
                                                      const IPurchaseableItem& item) const {
  using enum PurchaseableItemTypes;
  switch (record.type) {
    case InstantItem:
      // Item 503 gives 503 % 500 = 3, the fourth entry.
      return instantItems.At(record.itemID % FIRST_INSTANT_ITEM_ID);
    case Collectible:
      return collectibleItems.At(record.value);
    case HeroSoul:
      return heroSouls.At(record.value);
    case Tome:
      return tomes.At(record.value);
    case PillarsCurrency:
      return pillarsCurrency.At(record.value);
    case Chest:
      // Checked before the forged chest, so the mystery chest keeps its picture whichever kind of
      // item carries it.
      if (record.itemID == MYSTERY_CHEST_ID) return mysteryChest;
      // The record alone does not know a faction; only the fort's item does, which is why the item
      // is passed along with the record. Other chests go by rarity alone.
      if (const auto* forged = dynamic_cast<const PlayerFortItemData*>(&item)) {
        return PrefabeStoreManager::Instance().chests.GetClosedSprite(record.rarity, forged->GetChestFaction());
      }
      return chestItems.At(record.rarity);
    case Anvil:
      return record.itemID == MYSTERY_ANVIL_ID ? mysteryAnvil : anvils.At(record.rarity);
    case Energy:
    case EnergyRefill:
      return SpriteForEnergy(record);
    case Heal:
      return healItems.At(record.rarity);
    case Revive:
      return reviveItems.At(record.rarity);
    case ConvertDiamonds:
      return convertDiamondsItems.At(record.rarity);
    case XP:
      return xpItems.At(record.rarity);
    case TileItem:
      return tileItems.At(record.rarity);
    case ResetSkills:
      return ResetSkillsItem;
    case SpecialCurrency:
      return ScoutingToken;
    default:
      return nullptr;
  }
}

// Serves both Energy and EnergyRefill: the item id gives the energy type, and the record's type
// then picks between the two pictures.
SpriteRef ConsumableInventorySprites::SpriteForEnergy(const ConsumableItemData& record) const {
  const auto type = GameConsts::Energy::EnergyTypeForItemId(record.itemID);
  if (!type) {
    VortisanLogger::LogWarning(Format("EnergyType for itemId ({0}) was null, returning null", record.itemID));
    return nullptr;
  }
  const EnergySprites& sprites = *GetEnergySprites(*type);
  return record.type == PurchaseableItemTypes::Energy ? sprites.energy : sprites.energyRefill;
}

const ConsumableInventorySprites::EnergySprites* ConsumableInventorySprites::GetEnergySprites(
    EnergyType energyType) const {
  const auto index = static_cast<size_t>(energyType);
  // A negative enum value becomes a huge index in the cast, so the single comparison covers both
  // ends of the range. The pointer refers into energySprites and is valid only as long as that
  // vector is unchanged.
  return index < energySprites.size() ? &energySprites[index] : nullptr;
}

// Energies and counters are answered by the switch; what is left is looked up among the brews, and
// a currency found in neither gives null.
SpriteRef ConsumableInventorySprites::GetSpriteForCurrency(TopPanelCurrency currency) const {
  using enum TopPanelCurrency;
  switch (currency) {
    case WorldEnergy:
      return GetEnergySprites(EnergyType::World)->energy;
    case TournamentEnergy:
      return GetEnergySprites(EnergyType::Tournament)->energy;
    case GuildEnergy:
      return GetEnergySprites(EnergyType::Guild)->energy;
    case DedOvoArenaEnergy:
      return GetEnergySprites(EnergyType::DedOvoArena)->energy;
    case TrainEnergy:
      return GetEnergySprites(EnergyType::Train)->energy;
    case CampaignHeroesLeft:
    case GuildCampaignHeroesLeft:
    case OfflineCampaignHeroesLeft:
      return campaignHeroesCounter;
    case ArmySizeCap:
      return armyCapCounter;
    default:
      break;
  }
  // A brew's bar shows the brew's own picture; the seasons' brews share one.
  using namespace ConsumableItemSystem;
  // Built once, on the first call that gets this far. A new summon currency needs an entry here,
  // or its bar has no picture.
  static const std::map<TopPanelCurrency, int32_t> BREWS{
      {SummonCommon, ITEM_ID_COMMON_SUMMON_CURRENCY},
      {SummonUncommon, ITEM_ID_UNCOMMON_SUMMON_CURRENCY},
      {SummonArena, ITEM_ID_ARENA_SUMMON_CURRENCY},
      {SummonHalloween, ITEM_ID_HALLOWEEN_SUMMON_CURRENCY},
      {SummonChristmas, ITEM_ID_CHRISTMAS_SUMMON_CURRENCY},
      {SummonPremium, ITEM_ID_PREMIUM_SUMMON_CURRENCY},
      {SummonSeasonal, ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY},
      {SummonValor, ITEM_ID_VALOR_SUMMON_CURRENCY},
  };
  const auto brew = BREWS.find(currency);
  if (brew == BREWS.end()) return nullptr;
  const Ref<ConsumableItemData> record =
      DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::Collectible, brew->second);
  // The entry is chosen by the record's value, not by the item id in the map above.
  return record ? collectibleItems.At(record->value) : nullptr;
}

}  // namespace velmora
