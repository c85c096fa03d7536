#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/di/container.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_types.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_victory_condition.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "game/session/i_scene_navigation_service.h"
#include "journeys/saved_game.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/inventory/backpack_manager.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/party/party_mgmt_filters.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/go_outcome.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

const std::string LATE_SAVE = ReadSavedGame("late_game.json");

class QuestGoTest : public ScreenTest {
 protected:
  QuestGoTest() : ScreenTest(HourAfterSaving(LATE_SAVE)) { driver.Allow("dedovo-event-initSession"); }

  // A quest of the game's own progress, of the given template.
  static SideQuestData QuestOf(int32_t questId, SideQuestType type) {
    SideQuestData data;
    data.questID = questId;
    data.type = type;
    data.victoryCondition.conditionType = VictoryConditionType::InternalQuestProgress;
    return data;
  }

  // Opens the quest log on a home screen loaded afresh, puts a quest of that template into its first row and taps its
  // "Go".
  std::string Go(const SideQuestData& data, const std::function<void()>& beforeTap = {}) {
    return Go(
        MakeRef<SideQuest>(data.GetMutableCopy(), MakeRef<SideQuestProgress>(data.questID, QuestStatus::InProgress),
                           MakeRef<PlayerReward>()),
        beforeTap);
  }
  // `beforeTap` readies what the home screen's loading would undo.
  std::string Go(const Ref<SideQuest>& quest, const std::function<void()>& beforeTap = {}) {
    LoadScene("HomeScene");
    driver.Run(1);
    MapScreensManager::Instance()->ShowQuestsLog();  // over the day's announcements
    driver.Wait("\"Daily\"");
    driver.Run(1);
    // The quest log of the home screen, not the season overview's lists, which its announcement loads beside it.
    const std::string home = GetContainer().Resolve<ISceneNavigationService>().GetMainSceneName();
    auto& list = *driver.GetEngine().Scenes().Find(home)->Root().GetInChildren<SideQuestsVisuals>();
    SideQuestListItem& row = *list.Object().Find("ScrollView/rows")->Children()[0]->Get<SideQuestListItem>();
    row.Load(quest, quest->Type(), 0);
    if (beforeTap) beforeTap();
    row.onQuestGoClick(row);
    return GoOutcome(driver);
  }

  // Joins the league, whose structure is taken once the player is in it, and gives the player one of its mines, idle.
  Ref<Mine> JoinWithAMine(ArenaTypes league) {
    LoadScene("HomeScene");
    driver.Run(1);
    bool joined = false;
    GetContainer().Resolve<ArenaManager>().JoinLeague(
        league, [&] { joined = true; }, [](const std::string& error) { ADD_FAILURE() << error; });
    for (int second = 0; second < 30 && !joined; ++second) driver.Run(1);
    EXPECT_TRUE(joined) << ToString(league);
    for (const Ref<MineStaticData>& mine : DataLoader::GetMinesStaticData()) {
      if (!mine->location.IsInOnlineMap() || ArenaLeague::ArenaTypeForMapID(mine->location.mapID) != league) continue;
      const Ref<Mine> owned = Me().GetOrCreatePlayerMine(mine->location);
      owned->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
      owned->SetStatus(MineStatus::NotWorking);
      return owned;
    }
    ADD_FAILURE() << "no mine in " << ToString(league);
    return nullptr;
  }
};

// Every daily, weekly and monthly quest and every feat that the content holds, given to a player of the late game: its
// "Go" leads to the place where the quest is advanced, or to the advisor while that screen is not open.
TEST_F(QuestGoTest, EveryQuestsGoLeadsWhereItIsDone) {
  const std::map<std::string, std::string> expected = {
      {"DailyTemplate Collect from gold mines {0} times", "heroes Mining, popup questsLog"},
      {"DailyTemplate Collect in a tournament {0} times", "popup arenaSelection, popup questsLog"},
      {"DailyTemplate Collect {0} expeditions", "heroes Exploring, popup questsLog"},
      {"DailyTemplate Collect {0} gold", "heroes Mining, popup questsLog"},
      {"DailyTemplate Complete all daily quests", "says: Complete the other quests on this list, popup questsLog"},
      {"DailyTemplate Complete {0} campaign stages", "CampaignsScene"},
      {"DailyTemplate Complete {0} guild stages", "GuildsScene"},  // the guild popup, to join one
      {"DailyTemplate Explore {0} stages", "stage Brutal, popup questsLog"},
      {"DailyTemplate Fight {0} Arena battles", "DedOvoScene"},
      {"DailyTemplate Level up heroes {0} times", "hero card, heroes Reserves, popup questsLog"},
      {"DailyTemplate Open {0} chests", "popup treasury"},
      {"DailyTemplate Summon at the tavern {0} times", "popup summonsList"},
      {"DailyTemplate Use {0} training dummies", "hero card, heroes Reserves, popup questsLog"},
      {"DailyTemplate Visit your kingdom", "HomeScene"},  // counted on arrival; the map is left open
      {"DailyTemplate Win {0} King's Trials", "RavezezoScene"},
      {"Lifetime Command {0} heroes", "popup summonsList"},
      {"Lifetime Complete {0} challenges", "popup challenges"},
      {"Lifetime Defeat {0} cannibals", "CampaignsScene"},
      {"Lifetime Defeat {0} goblins", "CampaignsScene"},
      {"Lifetime Defeat {0} of the tainted", "CampaignsScene"},
      {"Lifetime Defeat {0} pirates", "CampaignsScene"},
      {"Lifetime Defeat {0} skeletons", "CampaignsScene"},  // their campaigns
      {"Lifetime Discover {0} artifacts", "book, heroes Reserves, popup questsLog"},
      {"Lifetime Hold {0} gold", "heroes Mining, popup questsLog"},
      {"Lifetime Meet {0} heroes", "book, heroes Reserves, popup questsLog"},
      {"Lifetime Raise the castle to level {0}", "popup castleScreen"},
      {"Lifetime Reach {0} expedition levels in all", "heroes Exploring, popup questsLog"},
      {"Lifetime Upgrade gold mines {0} times", "heroes Mining, popup questsLog"},
      {"MonthlyTemplate Complete all daily quests {0} times", "popup questsLog"},
      {"MonthlyTemplate Complete all monthly quests", "says: Complete the other quests on this list, popup questsLog"},
      {"MonthlyTemplate Complete {0} campaign levels", "CampaignsScene"},
      {"MonthlyTemplate Raise {0} heroes to ascension 2", "altars, popup questsLog"},
      {"MonthlyTemplate Raise {0} heroes to rank 3", "hero card, heroes Reserves, popup questsLog"},
      {"MonthlyTemplate Score {0} tournament points", "popup arenaSelection, popup questsLog"},
      {"MonthlyTemplate Summon {0} times", "popup summonsList"},
      {"MonthlyTemplate Upgrade {0} artifacts to five stars", "heroes Reserves, backpack artifacts, popup questsLog"},
      {"MonthlyTemplate Win {0} Arena battles", "DedOvoScene"},
      {"WeeklyTemplate Buy {0} orb packs", "shop, popup questsLog"},
      {"WeeklyTemplate Collect {0} hero orbs", "shop, popup questsLog"},
      {"WeeklyTemplate Complete all daily quests {0} times", "popup questsLog"},
      {"WeeklyTemplate Complete all weekly quests", "says: Complete the other quests on this list, popup questsLog"},
      {"WeeklyTemplate Equip {0} artifacts", "hero card, heroes Reserves, popup questsLog"},
      {"WeeklyTemplate Put {0} points into artifacts", "heroes Reserves, backpack artifacts, popup questsLog"},
      {"WeeklyTemplate Recruit {0} heroes", "popup summonsList"},
      {"WeeklyTemplate Spend {0} gold on training", "hero card, heroes Reserves, popup questsLog"},
      {"WeeklyTemplate Use {0} tomes", "hero card, heroes Reserves, popup questsLog"},
  };
  StartFromSave(LATE_SAVE);
  std::map<std::string, std::string> found;
  for (const Ref<SideQuestData>& data : DataLoader::GetSideQuestsData().InitializedSideQuests()) {
    using enum SideQuestType;
    if (data->type != DailyTemplate && data->type != WeeklyTemplate && data->type != MonthlyTemplate &&
        data->type != Lifetime)
      continue;
    found[std::string(ToString(data->type)) + " " + data->shortDescription] = Go(*data);
  }
  EXPECT_THAT(found, testing::ContainerEq(expected));
}

// A quest to win against other players leads to the army screen on the tab of the first league whose mines the player
// has opened, which shows that league's mines alone, and to the tournaments while there is none.
TEST_F(QuestGoTest, APlayersBattleLeadsToTheArmyOnceALeaguesMineIsOpen) {
  StartFromSave(LATE_SAVE);
  const SideQuestData data =
      QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::PvpComplete), SideQuestType::DailyTemplate);
  ASSERT_TRUE(GetContainer().Resolve<ArenaManager>().GetUnlockedArenaType().empty());
  EXPECT_EQ(Go(data), "popup arenaSelection, popup questsLog");

  ASSERT_TRUE(JoinWithAMine(ArenaTypes::Oasis));
  ASSERT_TRUE(JoinWithAMine(ArenaTypes::ForestArena));
  EXPECT_THAT(GetContainer().Resolve<ArenaManager>().GetUnlockedArenaType(),
              testing::ElementsAre(ArenaTypes::Oasis, ArenaTypes::ForestArena));
  EXPECT_THAT(Go(data), testing::AllOf(testing::StartsWith("heroes"), testing::EndsWith(", popup questsLog")));
  const auto party = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(party);
  std::vector<PartyMgmtTab> on;
  for (const auto& tab : party->Object().GetAllInChildren<PartyMgmtFilterButton>()) {
    if (tab->GetToggle()->IsOn()) on.push_back(tab->TabType());
  }
  EXPECT_THAT(on, testing::ElementsAre(PartyMgmtTab::Oasis));
}

// A league's own quests lead to its arena, and those of gathering there first to a mine of its map with something to
// collect, on the army's mines; a quest of the leagues that no league holds goes to the tournaments.
TEST_F(QuestGoTest, ALeaguesQuestsLeadToItsArenaOrToAMineOfItsMapReadyToCollect) {
  StartFromSave(LATE_SAVE);
  const Ref<Mine> mine = JoinWithAMine(ArenaTypes::Oasis);
  ASSERT_TRUE(mine);
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::Oasis);
  std::map<std::string, std::string> found;
  Ref<SideQuest> collect;
  for (const Ref<SideQuest>& quest : std::vector(league->personalQuests)) {
    const auto id = static_cast<PlayerSideQuestManager::Quests>(quest->QuestID());
    found[std::string(ToString(id))] = Go(quest);
    if (quest->QuestID() == league->CollectQuestID()) collect = quest;
  }
  EXPECT_THAT(found, testing::ContainerEq(std::map<std::string, std::string>{
                         {"OnlineCapture", "ArenaScene"},
                         {"OnlineUniqueEnemies", "ArenaScene"},
                         {"OnlineSlayer", "ArenaScene"},
                         {"OnlineCompletionist", "says: Complete the other quests on this list, popup questsLog"},
                         {"OnlineCollectTrophies", "ArenaScene"},
                     }));

  // With a guard at the mine, which has gathered something to collect.
  ASSERT_TRUE(collect);
  const auto& heroes = Me().AllCharacters();
  const auto guard = std::ranges::find(heroes, CharacterWorldStatus::Reserves, &Character::Status);
  ASSERT_NE(guard, heroes.end());
  EXPECT_EQ(Go(collect,
               [&] {
                 mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
                 Me().UpdateCharacterInfo(*guard, 0, CharacterWorldStatus::Mining, mine->Location());
                 mine->MineData()->savedCurrencyToCollect = 100;
                 mine->RefreshStatus();
                 EXPECT_TRUE(mine->AllowCollect()) << ToString(mine->Status());
               }),
            "heroes Mining, popup questsLog");
  // That mine's panel alone, whose back leads straight back to the quests.
  const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(army);
  EXPECT_TRUE(army->IsSingleWindowPopupMode());
  ASSERT_TRUE(army->HerePanel());
  EXPECT_EQ(army->HerePanel()->Location(), mine->Location());
  EXPECT_EQ(army->PresentedPanels().size(), 1u);
  TakePicture(driver, "quest_league_mine_single_window");
  army->BackgroundTapped();
  EXPECT_EQ(GoOutcome(driver), "popup questsLog");

  driver.Allow("Could not find league for side quest");
  EXPECT_EQ(Go(QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::OnlineCapture), SideQuestType::PvPArea)),
            "popup arenaSelection, popup questsLog");
}

// A quest to free a hero leads to the list of campaigns while no campaign holds the hero: only the guild's campaigns,
// which the server writes, have hand-made levels that could.
TEST_F(QuestGoTest, AQuestToFreeAHeroThatNoCampaignHoldsLeadsToTheCampaigns) {
  StartFromSave(LATE_SAVE);
  SideQuestData data = QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::Battle), SideQuestType::Lifetime);
  data.victoryCondition.conditionType = VictoryConditionType::RescueAllies;
  data.victoryCondition.variableData2 = 172;
  EXPECT_EQ(Go(data), "CampaignsScene");
}

// A quest to win with a hero opens the party's tab asking for every hero whom the day's quests still want in it, and
// leaves the player on the map once the hero is in the party.
TEST_F(QuestGoTest, AQuestToWinWithAHeroAsksForTheDaysHeroesInTheParty) {
  StartFromSave(LATE_SAVE);
  const auto heroQuest = [](int32_t heroId) {
    SideQuestData data =
        QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::Battle), SideQuestType::DailyTemplate);
    data.victoryCondition.conditionType = VictoryConditionType::WinBattlesWithHero;
    data.victoryCondition.expectedPartyMember = heroId;
    return data;
  };
  // The late player's heroes all wait in the reserves; one of them goes into the party.
  const Ref<Character> member = Me().AllCharacters().front();
  {
    const ScopedViewingContext viewing(PlayerViewingContextSource::PartyMgmtManager);
    Me().UpdateCharacterInfo(member, 0, CharacterWorldStatus::Party, OverworldLocation::Zero);
  }
  ASSERT_THAT(Me().Party(), testing::ElementsAre(member));
  std::vector<int32_t> away;
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    if (hero->BaseId() != member->BaseId() && std::ranges::count(away, hero->BaseId()) == 0)
      away.push_back(hero->BaseId());
  }
  ASSERT_GE(away.size(), 4u);
  // Three of the day's quests become quests to win with a hero who is not in the party; the one already done asks
  // for nobody.
  const auto days = Me().SideQuestManager().GetActiveSideQuests(SideQuestType::DailyTemplate);
  std::vector<Ref<SideQuest>> going, done;
  for (const Ref<SideQuest>& quest : days) {
    if (quest->QuestID() == static_cast<int32_t>(PlayerSideQuestManager::Quests::Completion)) continue;
    auto& chosen = quest->Status() == QuestStatus::InProgress ? going : done;
    if (chosen.size() < (&chosen == &going ? 2u : 1u)) chosen.push_back(quest);
  }
  ASSERT_EQ(going.size() + done.size(), 3u);
  const std::vector<Ref<SideQuest>> changed = {going[0], done[0], going[1]};
  for (size_t i = 0; i < changed.size(); ++i) {
    changed[i]->Data()->victoryCondition.conditionType = VictoryConditionType::WinBattlesWithHero;
    changed[i]->Data()->victoryCondition.expectedPartyMember = away[i];
  }
  // The day's quests for a hero show that hero in their rows.
  EXPECT_EQ(Go(heroQuest(away[3]), [&] { TakePicture(driver, "quests_for_heroes"); }),
            "heroes Reserves, popup questsLog");
  const auto party = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(party);
  const auto tabs = party->Object().GetAllInChildren<PartyMgmtFilterButton>();
  const auto on = std::ranges::find_if(tabs, [](const auto& tab) { return tab->GetToggle()->IsOn(); });
  ASSERT_NE(on, tabs.end());
  EXPECT_EQ((*on)->TabType(), PartyMgmtTab::Main);
  std::vector<int32_t> asked;
  for (const auto& chip : party->Object().GetAllInChildren<BattleRuleVisuals>()) {
    if (chip->Object().IsActive()) asked.push_back(chip->Rule().characterId);
  }
  EXPECT_THAT(asked, testing::ElementsAre(away[0], away[2]));
  TakePicture(driver, "party_asked_heroes");

  EXPECT_EQ(Go(heroQuest(member->BaseId())), "HomeScene");
}

// The feat of upgrading the gold mines leads to the army's mines while one of them can still grow; a player who has
// none yet stays on the map, where the mines' buildings say when they open, rather than on an army screen with no tab.
TEST_F(QuestGoTest, TheFeatOfUpgradingMinesLeadsToTheMinesOnlyWhileOneCanGrow) {
  StartFromSave(ReadSavedGame("castle_ready.json"));
  ASSERT_TRUE(std::ranges::none_of(Me().Mines(), [](const Ref<Mine>& mine) { return mine->AllowUpgrade(); }));
  for (const Ref<SideQuestData>& data : DataLoader::GetSideQuestsData().InitializedSideQuests()) {
    if (data->victoryCondition.conditionType != VictoryConditionType::UpgradeMine) continue;
    EXPECT_EQ(Go(*data), "HomeScene") << data->shortDescription;
  }
}

// A quest to use items or to gain experience leads to the reserves with the inventory's experience items chosen, ready
// for the hero tapped; with no such item, one to use items leads to the army as it is and one to gain experience
// stays on the map.
TEST_F(QuestGoTest, AQuestOfExperienceLeadsToTheReservesWithTheExperienceItemsChosen) {
  StartFromSave(LATE_SAVE);
  ASSERT_GT(Me().InventoryTotalXP(), 0);
  const auto chosen = [&]() -> std::optional<InventoryCategory> {
    const auto party = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
    return party && party->Object().IsActive() ? party->Inventory()->GetCurrSelection().first : std::nullopt;
  };
  for (const auto quest : {PlayerSideQuestManager::Quests::ItemUse, PlayerSideQuestManager::Quests::GainXp}) {
    const SideQuestData data = QuestOf(static_cast<int32_t>(quest), SideQuestType::DailyTemplate);
    EXPECT_EQ(Go(data), "heroes Reserves, popup questsLog") << ToString(quest);
    EXPECT_EQ(chosen(), InventoryCategory::XP) << ToString(quest);
  }

  for (const Ref<PlayerConsumableItem>& item : Me().Data().consumableItems) {
    if (item->type == PurchaseableItemTypes::XP) item->itemAmount = 0;
  }
  ASSERT_EQ(Me().InventoryTotalXP(), 0);
  SideQuestData data =
      QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::ItemUse), SideQuestType::DailyTemplate);
  EXPECT_THAT(Go(data), testing::StartsWith("heroes "));
  EXPECT_EQ(chosen(), std::nullopt);
  data.questID = static_cast<int32_t>(PlayerSideQuestManager::Quests::GainXp);
  EXPECT_EQ(Go(data), "HomeScene");
}

// A quest to equip artifacts focuses a hero with an open place left bare while the stock has no artifact, and a hero
// who can wear the one artifact in stock once there is one.
TEST_F(QuestGoTest, AQuestToEquipArtifactsFocusesAHeroWhoCanWearOne) {
  StartFromSave(LATE_SAVE);
  const SideQuestData data =
      QuestOf(static_cast<int32_t>(PlayerSideQuestManager::Quests::ArtifactEquip), SideQuestType::WeeklyTemplate);
  const auto heroes = [&](const std::function<bool(const Character&)>& rule) {
    std::set<const Character*> chosen;
    for (const Ref<Character>& hero : Me().AllCharacters())
      if (rule(*hero)) chosen.insert(hero.Get());
    return chosen;
  };
  const auto bareAt = [](const Character& hero) -> std::optional<ArtifactPositions> {
    for (const ArtifactPositions at : PlayerArtifactsManager::GetUnlockedArtifactPositions(hero)) {
      const auto worn = hero.EquippedArtifacts().find(at);
      if (worn == hero.EquippedArtifacts().end() || !worn->second) return at;
    }
    return std::nullopt;
  };
  const auto focused = [&]() -> const Character* {
    const auto card = driver.GetEngine().Scenes().FindFirst<CharacterCard>();
    return card && card->IsShowing() ? card->CurrCharacterOriginal().Get() : nullptr;
  };
  for (const Ref<PlayerConsumableItem>& item : Me().Data().consumableItems) {
    if (item->type == PurchaseableItemTypes::Artifact) item->itemAmount = 0;
  }

  // One artifact in stock, for a place that a hero has left bare.
  const auto bare =
      std::ranges::find_if(Me().AllCharacters(), [&](const Ref<Character>& hero) { return bareAt(*hero).has_value(); });
  ASSERT_NE(bare, Me().AllCharacters().end());
  const Character& first = **bare;
  const ArtifactTypes type = first.GetArtifactTypeForPosition(*bareAt(first));
  const auto suited = std::ranges::find_if(DataLoader::GetAllArtifactsData(), [&](const Ref<ArtifactData>& artifact) {
    return artifact->artifactType == type && artifact->IsCharacterAllowed(first);
  });
  ASSERT_NE(suited, DataLoader::GetAllArtifactsData().end());
  Me().Data().consumableItems.push_back(
      MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, (*suited)->itemID, 1));
  const std::set<const Character*> wearers =
      heroes([&](const Character& hero) { return Me().ArtifactsManager().HasArtifactsToEquip(hero); });
  ASSERT_FALSE(wearers.empty());
  ASSERT_LT(wearers.size(), Me().AllCharacters().size());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Go(data), "hero card, heroes Reserves, popup questsLog");
    EXPECT_TRUE(wearers.contains(focused()));
  }
}

// A quest to upgrade artifacts leads to the shop's artifacts while the player has neither points to put into one nor
// an artifact in stock, and to the backpack's artifacts, over the army, once there is either, whichever tab the
// backpack was left on.
TEST_F(QuestGoTest, AQuestToUpgradeArtifactsLeadsToTheBackpackWhileThereIsSomethingToUpgrade) {
  StartFromSave(LATE_SAVE);
  const auto backpackOn = [&](BackpackTabs tab) {
    const auto backpack = driver.GetEngine().Scenes().FindFirst<BackpackManager>(Search::IncludeInactive);
    ASSERT_TRUE(backpack);
    backpack->ShowTab(tab);
  };
  std::vector<int32_t> stock;
  for (const Ref<PlayerConsumableItem>& item : Me().Data().consumableItems) {
    if (item->type == PurchaseableItemTypes::Artifact) stock.push_back(std::exchange(item->itemAmount, 0));
  }
  ASSERT_TRUE(std::ranges::any_of(stock, [](int32_t amount) { return amount > 0; }));
  using enum PlayerSideQuestManager::Quests;
  for (const auto quest : {UpgradeArtifact, MonthlyUpgradeArtifact, UpgradeArtifactEvent}) {
    const SideQuestData data = QuestOf(static_cast<int32_t>(quest), SideQuestType::WeeklyTemplate);
    Me().Data().artifactUnusedPoints = 0;
    EXPECT_EQ(Go(data), "shop, popup questsLog") << ToString(quest);

    Me().Data().artifactUnusedPoints = 1;
    EXPECT_EQ(Go(data), "heroes Reserves, backpack artifacts, popup questsLog") << ToString(quest);
    backpackOn(BackpackTabs::Orbs);
    EXPECT_EQ(Go(data), "heroes Reserves, backpack artifacts, popup questsLog") << ToString(quest);
  }
  // Artifacts in stock, with no point to spend.
  Me().Data().artifactUnusedPoints = 0;
  size_t next = 0;
  for (const Ref<PlayerConsumableItem>& item : Me().Data().consumableItems) {
    if (item->type == PurchaseableItemTypes::Artifact) item->itemAmount = stock[next++];
  }
  const SideQuestData data = QuestOf(static_cast<int32_t>(UpgradeArtifact), SideQuestType::WeeklyTemplate);
  backpackOn(BackpackTabs::Orbs);
  EXPECT_EQ(Go(data), "heroes Reserves, backpack artifacts, popup questsLog");
  const auto backpack = driver.GetEngine().Scenes().FindFirst<BackpackManager>();
  ASSERT_TRUE(backpack);
  EXPECT_TRUE(std::ranges::any_of(backpack->ArtifactCells(), [](const auto& cell) { return cell->IsActive(); }));
}

}  // namespace
}  // namespace velmora
