#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/board/battle_map_config.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/effects/environment_effects_config.h"
#include "game/data/enums/object_rarity.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/party_animation_type.h"

namespace velmora {

class Archive;
struct CharacterData;
struct OverworldTileRequirement;
struct OverworldVehicleData;
struct PlayerReward;

// An item that a player has placed on a tile for a time.
struct OverworldTileItem {
  // The keys that the server writes and reads on their own, which `Fields` lists.
  struct Keys {
    static constexpr char ITEM_ID[] = "itemId";
    static constexpr char AMOUNT[] = "amount";
    static constexpr char END_TIME[] = "endTime";
    static constexpr char ACTIVATED_USER[] = "activatedUser";
  };

  int32_t itemId = 0;
  int32_t amount = 0;
  int64_t endTime = 0;
  std::string activatedUser;

  void Fields(Archive& a);
};

VELMORA_ENUM(TileEffectStartType, OnAppear = 0);

struct OverworldDynamicTileEffectData {
  using StartType = TileEffectStartType;

  int32_t effectId = 0;
  StartType startType = StartType::OnAppear;

  void Fields(Archive& a);
};

// What stands or lies on a tile just now. The first character's intent is the role of them all.
struct OverworldDynamicTileData {
  // The keys of the members that the server writes and reads on their own, and that the game finds a player's
  // structures by, which `Fields` lists with the others.
  struct Keys {
    static constexpr char CHARACTERS[] = "characters";
    static constexpr char ITEMS[] = "items";
    static constexpr char CONTENT_LEVEL[] = "contentLevel";
    static constexpr char OWNER_ID[] = "ownerId";
    static constexpr char LAST_COLLECTED[] = "lastCollected";
    static constexpr char LAST_ONLINE_UPDATE[] = "lastOnlineUpdate";
  };

  OverworldLocation location;
  // Counts only with an amount above 0.
  Ref<PlayerReward> reward;
  std::vector<Ref<CharacterData>> characters;
  PartyAnimationType charactersAnimation = PartyAnimationType::Idle;
  bool charactersLookLeft = false;
  std::vector<Ref<OverworldTileItem>> items;
  // The level of a chest, or of what the structure holds.
  int32_t contentLevel = 0;
  ObjectRarity contentRarity{};
  std::vector<std::string> thingsToSay;
  Ref<OverworldVehicleData> vehicleData;
  std::vector<int32_t> availableQuests;
  std::string ownerId;
  int64_t lastCollected = 0;
  int64_t lastOnlineUpdate = 0;
  std::vector<BattleRule> battleRules;
  BattleMapConfig battleMapConfig;
  // The name of the scripted battle that is played here, if one is.
  std::string scriptedBattle;
  EnvironmentEffectsConfig environmentEffectsConfig;
  Ref<OverworldTileRequirement> requirement;
  std::vector<OverworldDynamicTileEffectData> effectsData;

  OverworldDynamicTileData() = default;
  explicit OverworldDynamicTileData(OverworldLocation location) : location(location) {}

  // Shares nothing with this one, and leaves out the two times, the scripted battle and the effects.
  Ref<OverworldDynamicTileData> Copy() const;

  // The lines are said in turn; empty when there are none.
  static std::string GetSomethingToSay(int32_t index, const std::vector<std::string>& lines);
  std::string GetSomethingToSay(int32_t index) const { return GetSomethingToSay(index, thingsToSay); }

  bool HasDynamicData() const;
  bool OffersQuests() const { return !availableQuests.empty(); }
  bool HasCharacters() const { return !characters.empty(); }
  bool HasEnemies() const;
  bool HasRescues() const;
  bool HasVehicles() const;
  bool HasTileRequirements() const;
  Ref<OverworldTileItem> GetTileItem(int32_t itemId) const;

  // The same rules in any order.
  static bool AreSameBattleRules(const std::vector<BattleRule>& a, const std::vector<BattleRule>& b);
  // The reward, the vehicle and the items must be the very same objects.
  bool Equals(const OverworldDynamicTileData& other) const;

  void Fields(Archive& a);
};

}  // namespace velmora
