/*
 * Builds chest pictures from address strings and fills the artifact, star and hero head tables
 * from template attributes. A chest request first composes the address of the chest in its rarity,
 * then lays the faction's badge over it, and only then loads the sprite. Nothing is cached here,
 * so each request goes through `SpriteAt` again.
 */
#include "screens/ui/tables/small_sprite_tables.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {

namespace {

// A name's place is the numeric value of its `ChestFaction`, so the enumeration and this table
// must change together.
constexpr auto BADGES = std::to_array({"all", "forest", "midlands", "duviris", "barbarians", "golden_vale",
                                       "forest_arena", "midland_pits", "oasis", "hive", "iron_city", "iron_tourney"});

FactionalChestSprites Chest(const std::string& state, ObjectRarity rarity) {
  // State "closed" with a rarity that prints as "Rare" gives "icons/chests/closed@rare".
  return {"icons/chests/" + state + "@" + ToLower(ToString(rarity))};
}

}  // namespace

void NamedSprite::Bind(Binder& b) {
  b("name", name);
  b("sprite", sprite);
}

SpriteRef FactionalChestSprites::GetForFaction(ChestFaction faction) const {
  // A negative value turns into a huge index here, so the one comparison below catches both ends.
  const auto index = static_cast<size_t>(faction);
  if (index >= BADGES.size()) {
    VortisanLogger::LogError(Format("No matching sprite for given faction ({0}). Defaulting to general sprite",
                                    static_cast<int32_t>(faction)));
    // This ends after one more call as long as `All` itself has a place in the table.
    return GetForFaction(ChestFaction::All);
  }
  // With the picture "icons/chests/closed@rare" and index 1 the address is
  // "icons/chests/closed@rare+icons/chests/badges/forest"; with no picture it is the badge's
  // address alone.
  return SpriteAt((picture.empty() ? "" : picture + "+") + "icons/chests/badges/" + BADGES[index]);
}

SpriteRef ChestSprites::GetClosedSprite(ObjectRarity rarity, ChestFaction faction) const {
  return Chest("closed", rarity).GetForFaction(faction);
}

SpriteRef ChestSprites::GetOpenSprite(ObjectRarity rarity, ChestFaction faction) const {
  return Chest("open", rarity).GetForFaction(faction);
}

void ArtifactsGeneralSprites::Bind(Binder& b) {
  artifactTypes.Read(b, "artifactTypes");
  artifactTypesSliced.Read(b, "artifactTypesSliced");
  anvilsMap.Read(b, "anvilsMap");
  backgroundsMap.Read(b, "backgroundsMap");
  b("unknownAnvil", unknownAnvil);
  b("seriesInfo", seriesInfo);
}

void StarSprites::Bind(Binder& b) {
  activeSprites.Read(b, "activeSprites");
  disabledSprites.Read(b, "disabledSprites");
  fullRankSprite.Read(b, "fullRankSprite");
  b("ascendedSprite", ascendedSprite);
}

void HeroHeadSprites::Bind(Binder& b) {
  EmptyOrbsMap.Read(b, "EmptyOrbsMap");
  EmptyHeroesMap.Read(b, "EmptyHeroesMap");
  OrbsSlidersMap.Read(b, "OrbsSlidersMap");
}

}  // namespace velmora
