/*
 * Checks that what the shipped content refers to exists. Follow walks the data files as JSON and
 * picks a check by key or shape: a character, status, map, item, template, picture, reward or
 * bundle. The predicates before the fixture decide when an id counts as valid. The other tests
 * cover what that walk does not: assets read on first use, figures and skins, cooldowns, picture
 * lists whose order matters, and the ids written into the code.
 */
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "core/build_paths.h"
#include "core/collections/list_functions.h"
#include "engine/assets/sprite_sources.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/battle/battle.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/records/battle_data.h"
#include "game/campaigns/records/campaign_reward_box_distribution_object.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/content/content_store.h"
#include "game/data/content/static_data_loader.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/data/stages/hero_stages_config_object.h"
#include "game/events/info/sprite_for_quest_id.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/pillars/pillars_config.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/party/training_grounds/training_grounds_data.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "game/progress/quests/quests_data.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/free_daily_item_data.h"
#include "game/shop/offers/hero_upgrade_offer_configuration.h"
#include "screens/figures/figure_catalog.h"
#include "support/shipped_game.h"

namespace velmora {
namespace {

using Json = nlohmann::json;
using testing::IsSupersetOf;

// Being in the data is not enough: a character must also be supported before other records may
// refer to it.
bool IsCharacter(int32_t id) { return DataLoader::GetCharactersBaseDataByID(id)->IsSupported(); }

// Narrower than IsCharacter, since it also asks for the hero type. Rewards of type hero need this,
// while npc rewards make do with IsCharacter.
bool IsHero(int32_t id) {
  return IsCharacter(id) && DataLoader::GetCharactersBaseDataByID(id)->type == CharacterTypes::CharacterTypeHero;
}

// Searches the consumables by id alone, for references that give no item type. Where the type is
// known, GetAnyInventoryItemData is asked with both.
bool IsItem(int32_t id) {
  return Exists(DataLoader::GetConsumbaleItems(), [&](const auto& item) { return item->itemID == id; });
}

// The reward type decides which table `itemId` points into, so the same number can be valid for
// one type and not for another.
bool CanBeGranted(const PlayerReward& reward) {
  switch (reward.rewardType) {
    case RewardType::hero:
      // The amount is checked along with the hero, and the limit is exclusive: 1000 is refused and
      // 1001 accepted.
      return IsHero(reward.itemId) && reward.amount > 1000;
    case RewardType::evoItem:  // 0 leaves the hero open
      return reward.itemId == 0 || DataLoader::HasCharacterOrbs(reward.itemId);
    case RewardType::npc:
      return IsCharacter(reward.itemId);
    case RewardType::item:
      return DataLoader::GetAnyInventoryItemData(reward.ItemType(), reward.itemId) != nullptr;
    case RewardType::energy:
      return IsItem(reward.itemId);
    case RewardType::dailyPack:
      return PlayerRewardsPackData::GetPack(reward.itemId) != nullptr;
    // Types without a case pass unchecked, so a new type whose `itemId` names a record needs a
    // case of its own here.
    default:
      return true;
  }
}

// Tells a picture's address from ordinary text by its first part: "icons/sword" counts if
// art/icons is a folder. Text without a slash is not taken for a picture, and the file itself is
// left for the caller to check.
bool IsInArtFolder(const std::string& text) {
  const size_t slash = text.find('/');
  return slash != std::string::npos &&
         std::filesystem::is_directory(BuildPaths::ContentDir() / "art" / text.substr(0, slash));
}

// Splits the attribute at whitespace and keeps the order, because callers use a word's position as
// its number. If the file or attribute cannot be read the list is empty, and the callers' at()
// then throws and fails the test.
std::vector<std::string> SpriteList(const char* name) {
  pugi::xml_document store;
  store.load_file((BuildPaths::ContentDir() / "templates/ui/sprite_store.xml").c_str());
  std::istringstream words(store.document_element().child("abilitySprites").attribute(name).value());
  return {std::istream_iterator<std::string>(words), {}};
}

class ReferencesTest : public ShippedGame {
 protected:
  // A reference is known by its key or its shape, so new files are followed without a change here.
  void Follow(const std::string& key, const Json& value) {
    // Only keys in these sets are checked as ids, so a field with a new name for a character or
    // status must be added here to be followed.
    static const std::set<std::string> CHARACTER_KEYS = {"characterId",   "characterIds", "bossCharacterId",
                                                         "boostedHeroes", "enemyIDs",     "requiredCharacterIds"};
    static const std::set<std::string> STATUS_KEYS = {"status", "battleStatusId", "effectStatusIds"};
    // Zero and negative numbers are passed over as naming no record.
    if (value.is_number_integer() && value.get<int64_t>() > 0) {
      if (CHARACTER_KEYS.contains(key)) EXPECT_TRUE(IsCharacter(value)) << key << " " << value;
      if (STATUS_KEYS.contains(key)) EXPECT_TRUE(DataLoader::LoadBattleStatusesData().Find(value)) << value;
      if (key == "battleMapId") EXPECT_TRUE(DataLoader::LoadBattleMaps().Find(value)) << value;
      if (key == "brewItemId") EXPECT_TRUE(IsItem(value)) << value;
    } else if (value.is_string()) {
      const std::string text = value;
      // A template is named by its address, which may begin as a folder of pictures does.
      if (key == "prefabRef") {
        // The address leaves out the extension: "ui/panel" must be the file
        // templates/ui/panel.xml.
        EXPECT_TRUE(std::filesystem::is_regular_file(BuildPaths::ContentDir() / "templates" / (text + ".xml"))) << text;
      } else if (IsInArtFolder(text)) {
        EXPECT_NO_THROW(sprites.Svg(text)) << text;
      }
      // Stands apart from the chain above, so a label is looked up whether or not it also looks
      // like a picture.
      if (key == "rewardBundleLabel") EXPECT_THAT(bundles, testing::Contains(text));
    } else if (value.is_structured()) {
      // An object with both fields is taken for a reward whatever its key is. Its fields are still
      // followed afterwards.
      if (value.contains("rewardType") && value.contains("itemId"))
        EXPECT_TRUE(CanBeGranted(FromJson<PlayerReward>(value.dump()).Value())) << value;
      // Elements of an array keep the array's key, since items() would name them "0", "1" and so
      // on. In "enemyIDs": [100, 201] both numbers are therefore checked as enemies.
      for (const auto& [childKey, child] : value.items()) Follow(value.is_array() ? key : childKey, child);
    }
  }

  const ContentStore& store = Get<ContentStore>();
  const engine::SpriteSources sprites{BuildPaths::ContentDir() / "art"};
  // Fetched once for each test, so that Follow does not ask for the labels again at each one it
  // meets.
  const std::vector<std::string> bundles = Get<IRewardDataContainer>().GetAllRewardBundleLabels();
};

TEST_F(ReferencesTest, EveryIdLabelAndPictureNamesSomething) {
  CheckStageDefinitions(store, DataLoader::GamesStaticData());
  for (const std::string& name : store.NamesIn("data")) {
    SCOPED_TRACE(name);
    // The root has no key, so a file that is a bare list of numbers matches none of the key sets.
    // The terms are left out here, and their icon and effect numbers are checked against the
    // pictures in a test below.
    if (!name.starts_with("data/terms/")) Follow("", *store.Load<Json>(name));
  }
}

// Asking for each asset is what loads it, so the smallest fact about its content is enough to show
// that it was read.
TEST_F(ReferencesTest, TheAssetsThatAreReadOnFirstUseLoad) {
  EXPECT_FALSE(Get<AllOfferLayoutConfigs>().configs.empty());
  EXPECT_FALSE(Get<OverworldStructureStringsObject>().LinesOf(OverworldObject::Inn).empty());
  EXPECT_FALSE(Get<SpriteForQuestIdAsset>().spriteForQuestIds.empty());
  // One entry for each tile type, so a type added to the enum needs its tile data as well.
  EXPECT_EQ(Get<BattleMapTileData>().mapBattleTiles.size(), EnumValues<TileType>().size());
  EXPECT_EQ(Get<PillarsCurrencies>().currencies.size(), 3u);
  // The last entry must reach the stated maximum, so the two have to be changed together.
  EXPECT_EQ(Get<TrainingGroundsDataObject>().data.back().availableSlots,
            Get<TrainingGroundsDataObject>().maxTrainingSlots);
  // The list must divide into fives: 10 levels pass, while 12 leave 2 over.
  EXPECT_EQ(Get<CampaignRewardBoxDistributionObject>().ForDifficulty(SagaDifficulty::Nightmare).size() % 5, 0u);
  for (FreeDailyItemType type : EnumValues<FreeDailyItemType>())
    EXPECT_TRUE(Get<FreeDailyItemsBaseData>().GetFreeDailyItemBaseData(type));
  for (const DailyCalendarPresetData& preset : Get<DailyCalendarConfigData>().presets) {
    // Tiles come in whole threes, so 9 pass and 10 leave 1 over.
    EXPECT_EQ(preset.calendar.tiles.size() % 3, 0u);
    EXPECT_FALSE(preset.conditions.empty());
  }
  // Each rarity needs its entry in all three configurations, so adding a rarity means extending
  // each of them.
  for (ObjectRarity rarity : OBJECT_RARITY_ORDER) {
    EXPECT_TRUE(Get<HeroPointsCostConfig>().GetTomesCostFor(rarity, 12));
    EXPECT_FALSE(Get<HeroStagesConfigObject>().rewardBundleForRarityMap[rarity].rewardProbabilities.empty());
    EXPECT_FALSE(Get<HeroUpgradeOfferConfiguration>().GetConfigurationForRarity(rarity).rewards.empty());
  }
}

TEST_F(ReferencesTest, EveryCharacterHasAFigureAndCanFight) {
  const FigureCatalog figures(BuildPaths::ContentDir() / "figures");
  for (const auto& kind : DataLoader::GetCharactersBaseData().charactersBase) {
    SCOPED_TRACE(kind->displayName);
    EXPECT_TRUE(figures.All().contains(kind->charClass));
    EXPECT_FALSE(kind->description.empty());
    // Weights may outnumber the abilities, but an ability must not be left without one.
    EXPECT_LE(kind->abilities.size(), kind->AbilityUpgradeWeights().size());
    const auto types = Select(
        kind->abilities, [](int32_t id) { return DataLoader::LoadAbilityData().GetAbilityBaseData(id)->abilityType; });
    // Both types must be present for a character to fight. Further abilities of other types are
    // welcome.
    EXPECT_THAT(types, IsSupersetOf({AbilityType::Move, AbilityType::Melee}));
  }
  for (const auto& skin : DataLoader::GetSkinsData()) {
    // The first allowed hero gives the figure that the skin belongs to. A skin that allows no hero
    // makes at(0) throw, which fails the test.
    const std::string& figure = DataLoader::GetCharactersBaseDataByID(skin->allowedHeroes.at(0))->charClass;
    // The name is put together from figure and number: skin 2 of a figure "Knight" must be called
    // "Knight/2". The figure's recipe must then know that number too.
    EXPECT_EQ(skin->spriteName, figure + "/" + std::to_string(skin->SkinToSet()));
    EXPECT_TRUE(figures.Recipe(figure).skins.contains(skin->SkinToSet())) << skin->itemName;
  }
  for (const auto& scheme : DataLoader::GetCharactersAISchemes()) {
    // Schemes name their strategies by number, so each number must lead to a strategy in the code.
    for (int32_t strategy : scheme->actions) EXPECT_TRUE(AIStrategyPlayer::FindStrategy(strategy)) << scheme->name;
  }
}

// The cooldown bar and the ability dialog count seconds: an ability takes a few of them, not so many that the bar
// overflows, and a defence costs more than a wait but less than a walk.
TEST_F(ReferencesTest, CooldownsLastSeconds) {
  for (const auto& kind : DataLoader::GetCharactersBaseData().charactersBase) {
    // Cooldowns are read from a built character, the way a battle sees them, not from the raw
    // ability data.
    Character hero(kind->id, 1);
    SCOPED_TRACE(kind->displayName);
    for (const Ref<Ability>& ability : hero.Abilities()) {
      const AbilityType type = ability->GetAbilityType();
      // Passive and death abilities are not held to these limits. Defend is skipped because it has
      // limits of its own after the loop.
      if (ability->IsPassive() || type == AbilityType::Death || type == AbilityType::Defend) continue;
      SCOPED_TRACE(ability->Name());
      // Both limits are exclusive, so a cooldown of exactly 2 or 30 fails.
      EXPECT_GT(ability->Cooldown(), 2);
      EXPECT_LT(ability->Cooldown(), 30);
    }
    // The defence is built from its id for this hero, so that it can be compared with the same
    // hero's move.
    const float defence = Ability(hero.DefendAbilityId(), hero).Cooldown();
    EXPECT_GT(defence, Battle::COOLDOWN_FOR_WAIT);
    EXPECT_LT(defence, hero.MoveAbility()->Cooldown());
  }
}

TEST_F(ReferencesTest, IconsStatusesAndEffectsHaveTheirPictures) {
  const Json numbers = *store.Load<Json>("data/terms/numbers");
  const std::vector<std::string> icons = SpriteList("abilitySprites");
  // The number in the terms is a position in the sprite list. If an icon is numbered 3, the fourth
  // word must be its name, so inserting a word in the middle shifts all the later icons and fails
  // here.
  for (const auto& [name, index] : numbers["icon"].items()) EXPECT_EQ(icons.at(index), name);

  const std::vector<std::string> statusSprites = SpriteList("statusSprites");
  // The status id itself is the position in the list, and the sprite's name must carry the mark
  // that agrees with `isGood`. An id past the end throws and fails the test.
  for (const auto& status : DataLoader::LoadBattleStatusesData().allStatuses)
    EXPECT_THAT(statusSprites.at(status->id), testing::HasSubstr(status->isGood ? "@good" : "@bad")) << status->name;

  for (const auto& [name, id] : numbers["effect"].items()) {
    const auto particles = BuildPaths::ContentDir() / "templates/effects" / (name + ".xml");
    // Effect 0 needs no particles; any other number must have a template under the effect's name.
    EXPECT_TRUE(id == 0 || std::filesystem::exists(particles)) << name;
  }
}

// These ids are listed by hand, so code that starts to rely on another one should add it here. The
// lists are checked as subsets: the data may grow freely, but removing or renumbering a listed
// record fails.
TEST_F(ReferencesTest, TheIdsThatTheCodeKnowsExist) {
  for (int32_t id :
       {1, 3, 5, 60, 64, 100, 104, 105, 106, 109, 111, 122, 131, 135, 160, 166, 172, 182, 191, 192, 256, 278, 279})
    EXPECT_TRUE(IsHero(id)) << id;
  // Only their existence as supported characters is asked for, so some of these may be of a type
  // other than hero.
  for (int32_t id : {24,   50,   65,   201,  202,  900,  901,  1001,  1002,  1003,  1004, 1005,
                     1006, 1007, 1024, 1040, 1041, 1042, 9075, 20001, 20003, 20004, 20103})
    EXPECT_TRUE(IsCharacter(id)) << id;
  EXPECT_THAT(
      Select(DataLoader::LoadAbilityData().abilitiesBase, &AbilityBaseData::id),
      IsSupersetOf({0, 1, 11, 12, 16, 20, 31, 32, 40, 60, 79, 100, 101, 102, 103, 104, 105, 110, 180, 181, 209}));
  EXPECT_THAT(Select(DataLoader::LoadBattleStatusesData().allStatuses, &CharacterBattleStatusData::id),
              IsSupersetOf({1, 8, 9, 10, 34, 35, 36, 37, 38, 40, 45, 54, 57, 58, 60, 64, 67}));
  EXPECT_THAT(Select(DataLoader::GetAllArtifactsData(), &ArtifactData::itemID),
              IsSupersetOf({1, 2, 3, 5, 39, 53, 10001, 30001, 40001}));
  EXPECT_THAT(Select(DataLoader::LoadBattleMaps().maps, &BattleData::mapId),
              IsSupersetOf({0, 11, 12, 13, 14, 15, 22, 24}));
  EXPECT_THAT(
      Select(DataLoader::GetSideQuestsData().sideQuests, &SideQuestData::questID),
      IsSupersetOf({20, 25, 49, 51, 52, 53, 54, 55, 56, 67, 74, 77, 78, 85, 86, 92, 93, 103, 106, 107, 111, 112}));
  EXPECT_THAT(Select(DataLoader::LoadRewardPacks(), &PlayerRewardsPackData::serialId), IsSupersetOf({2, 4, 5}));
  EXPECT_THAT(Select(DataLoader::LoadOffersData(), &OfferData::id), testing::Contains("offer.starter"));
  EXPECT_THAT(Select(DataLoader::LoadGeneratedOffersData(), &OfferData::id),
              IsSupersetOf({"bundle.orb.1", "bundle.orb.2", "bundle.orb.3"}));
  EXPECT_FALSE(DataLoader::WaypointById(1)->location.IsZero());

  using enum PurchaseableItemTypes;
  // Each id is looked up together with its type, so the table also records the kind of item that
  // is expected behind the number.
  const std::map<PurchaseableItemTypes, std::vector<int32_t>> items = {
      {Heal, {1, 2, 3}},
      {Revive, {9, 10}},
      {ResetSkills, {11}},
      {SpecialCurrency, {12}},
      {XP, {20, 21, 22, 23}},
      {Chest, {202, 203, 204, 300, 301, 302, 303, 304}},
      {TileItem, {400, 401}},
      {InstantItem, {500, 501}},
      {Anvil, {600, 601, 602, 607}},
      {Energy, {800, 802, 804, 806, 807}},
      {EnergyRefill, {801, 803, 805, 808}},
      {Collectible, {906, 912, 927, 928, 929, 932, 933, 956, 957, 958, 959, 960, 961}},
      {HeroSoul, {934, 935, 936, 937, 938, 939}},
      {Tome, {940, 941, 942, 943, 944, 945, 946, 947, 948, 949, 950, 951}},
      {PillarsCurrency, {953, 954, 955}}};
  for (const auto& [type, ids] : items) {
    for (int32_t id : ids) EXPECT_TRUE(DataLoader::GetAnyInventoryItemData(type, id)) << id;
  }
}

TEST_F(ReferencesTest, TheKitsUseEveryTypeAndShapeOfAbility) {
  const auto& abilities = DataLoader::LoadAbilityData().abilitiesBase;
  // Each value of the enum must be used by at least one ability, so a new type or range needs an
  // ability in the data before this passes.
  EXPECT_THAT(Select(abilities, &AbilityBaseData::abilityType), IsSupersetOf(EnumValues<AbilityType>()));
  EXPECT_THAT(Select(abilities, &AbilityBaseData::rangeType), IsSupersetOf(EnumValues<AbilityRangeType>()));
  for (const auto& status : DataLoader::LoadBattleStatusesData().allStatuses) {
    // A status with one of these origins must be named by some ability. Those with other origins
    // are not looked for among the abilities.
    if (IsContainedIn(status->origin, StatusOriginTypes::Default, StatusOriginTypes::Adjacent,
                      StatusOriginTypes::Delayed))
      EXPECT_TRUE(Exists(abilities, [&](const auto& kind) { return kind->battleStatusID == status->id; }))
          << status->name;
  }
}

}  // namespace
}  // namespace velmora
