/*
 * Gives access to the one store of shared sprites, loading it on demand, and answers the lookups
 * that need more than a single field. Instance finds or loads the store, Bind fills it and its
 * nested tables, and the lookups are const and only read it. Icons for world statuses, arenas and
 * random areas are chosen here, while the price icon of a consumable currency is passed on to the
 * inventory sprites.
 */
#include "screens/ui/tables/prefabe_store_manager.h"

#include <stdexcept>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_types.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/player/items/consumable_item_data.h"
#include "screens/ui/sprites/sprite_widgets.h"

namespace velmora {

const PrefabeStoreManager& PrefabeStoreManager::Instance() {
  // Held by reference, so the assignment below is remembered for the next call. The handle is weak
  // and does not keep the store alive: once the object is gone, the next call loads it again.
  auto& store = Runtime::State<Weak<PrefabeStoreManager>>();
  if (!store) {
    // The store hangs under the root of the persistent scene, in a child of its own.
    const auto holder = ProjectServicesLocator::Locate<SceneManager>().Persistent().Root().CreateChild("Sprites");
    store = AddressableAssetLoader::LoadAsset(holder, TEMPLATE)->Get<PrefabeStoreManager>();
  }
  return *store;
}

void PrefabeStoreManager::ArenaSprites::Bind(Binder& b) {
  b("whiteSprite", whiteSprite);
  b("colorSprite", colorSprite);
  tierSprites.Read(b, "tierSprites");
  b("mapIds", mapIds);
}

// The map only matters for a hero who is mining on an online map; any other status is answered by
// its own icon.
SpriteRef PrefabeStoreManager::SpriteForWorldStatus(CharacterWorldStatus status, int32_t mapId) const {
  SpriteRef sprite = worldStatusSprites.At(status);
  if (status == CharacterWorldStatus::Mining && IsMapIdOnline(mapId)) {
    // Arenas are searched by their map ids here, whereas TierSpritesForArenaType takes them by
    // position. The first arena that lists the map wins.
    const auto arena = std::ranges::find_if(
        arenaSprites, [mapId](const ArenaSprites& entry) { return std::ranges::count(entry.mapIds, mapId) > 0; });
    if (arena != arenaSprites.end()) {
      sprite = arena->whiteSprite;
    } else {
      // The general mining icon from the first lookup stays in place, so an unlisted map still
      // shows something.
      VortisanLogger::LogWarning("Can't find icon for online map " + std::to_string(mapId));
    }
  }
  if (!sprite) VortisanLogger::LogError("Unsupported sprite icon for status " + ToString(status));
  return sprite;
}

const SpriteList& PrefabeStoreManager::TierSpritesForArenaType(ArenaTypes type) const {
  // arenaSprites must be in the order of ArenaTypes. A type beyond the list throws
  // std::out_of_range, so the returned reference always points to a real entry of the store.
  return arenaSprites.at(static_cast<size_t>(type)).tierSprites;
}

void PrefabeStoreManager::RandomAreaSprites::Bind(Binder& b) {
  b("mapId", mapId);
  b("sprite", sprite);
}

// An area without an entry gives a null sprite and no log entry, so the caller decides what to
// show instead.
SpriteRef PrefabeStoreManager::SpriteForRandomArea(int32_t baseMapId) const {
  const auto icon = std::ranges::find(randomAreaIcons, baseMapId, &RandomAreaSprites::mapId);
  return icon == randomAreaIcons.end() ? SpriteRef() : icon->sprite;
}

// The nested tables are bound along with the store's own fields, so one pass makes all the lookups
// ready. Each key must match the name in the loaded asset.
void PrefabeStoreManager::Bind(Binder& b) {
  b("goldSprite", goldSprite);
  b("diamondSprite", diamondSprite);
  b("diamondsGoldSprite", diamondsGoldSprite);
  b("diamondsPackCollectSprite", diamondsPackCollectSprite);
  b("xpSprite", xpSprite);
  b("armyPowerSprite", armyPowerSprite);
  b("trophySprite", trophySprite);
  b("treasuryIconSprite", treasuryIconSprite);
  b("trainDummySprite", trainDummySprite);
  b("hpSprite", hpSprite);
  b("messageSprite", messageSprite);
  b("watchAdSprite", watchAdSprite);
  b("regularBattleSprite", regularBattleSprite);
  b("quickBattleSprite", quickBattleSprite);
  b("resultOK", resultOK);
  b("resultIssue", resultIssue);
  characterClasses.Read(b, "characterClasses");
  offerBubbleSprites.Read(b, "offerBubbleSprites");
  worldStatusSprites.Read(b, "worldStatusSprites");
  holidaySprites.Read(b, "holidaySprites");
  chestLevelFactionBadgeSprites.Read(b, "chestLevelFactionBadgeSprites");
  chestLevelFactionProgressSprites.Read(b, "chestLevelFactionProgressSprites");
  b("characterFactions", characterFactions);
  b("randomAreaIcons", randomAreaIcons);
  b("arenaSprites", arenaSprites);
  b("abilitySprites", abilitySprites);
  b("inventorySprites", inventorySprites);
  b("pickableDisplayParams", pickableDisplayParams);
  b("artifactsGeneralSprites", artifactsGeneralSprites);
  b("starSprites", starSprites);
  b("headSprites", headSprites);
  b("featureUnlockedPopupData", featureUnlockedPopupData);
  b("guildBannerSprites", guildBannerSprites);
  b("benefitsAssetsData", benefitsAssetsData);
}

// Gold and diamonds call back at once with a fixed icon and accept an empty callback. Fiat and evo
// items have no icon here and throw std::invalid_argument, so callers must sort those prices out
// beforehand.
void PrefabeStoreManager::SpriteForPurchasableCurrency(const IPurchaseable& purchasable,
                                                       AddressableSpriteHolder& holder, const SpriteCallback& onLoaded,
                                                       const std::string& ownerId) const {
  switch (purchasable.Currency()) {
    case PurchaseCurrency::Gold:
      if (onLoaded) onLoaded(goldSprite);
      return;
    case PurchaseCurrency::Diamonds:
      if (onLoaded) onLoaded(diamondSprite);
      return;
    case PurchaseCurrency::Fiat:
      throw std::invalid_argument("Unsupported currency sprite for Fiat");
    case PurchaseCurrency::EvoItems:
      throw std::invalid_argument("Unsupported currency sprite for EvoItems");
    case PurchaseCurrency::ConsumableItem: {
      // A cast to a reference cannot yield null: a purchasable that claims a consumable price
      // without implementing the interface throws std::bad_cast.
      const auto& currency = dynamic_cast<const IConsumableCurrency&>(purchasable);
      const auto item = DataLoader::GetAnyInventoryItemData(currency.PurchasableType(), currency.ConsumableItemId());
      // The price is drawn as the item that pays it. If the item has no data, the callback does
      // not run.
      if (item) inventorySprites.SpriteForItem(*item, holder, onLoaded, ownerId);
      return;
    }
  }
  // Every listed currency returns or throws inside the switch, so only a value outside the enum's
  // cases arrives here.
  throw std::out_of_range("currency");
}

}  // namespace velmora
