// Where a quest's "Go" leads: the place in the game where that quest is advanced.
#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quest_victory_condition.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/signals/general_signals.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/inventory/i_backpack.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {
namespace {

// A hero below this level can still take XP: 209 passes the checks in RouteToHeroes, 210 does not.
constexpr int32_t MAX_HERO_LEVEL = 210;
// Doubles as the value that lifts GoToRankUp's rank filter: a caller that passes it lets the
// fallback consider heroes of any rank.
constexpr int32_t HIGHEST_RANK = 6;

}  // namespace

// Tries the routes from the most specific to the most general: a quest tied to one hero, then the
// type of the victory condition, then the quest's id. The first that applies ends the method, so a
// character-specific quest never reaches the other two. Without a quest in the row, a local player
// or a map screens manager, the press does nothing.
void SideQuestsVisuals::OnGoToSideQuestPressed(SideQuestListItem& row) {
  const Ref<SideQuest> quest = row.Quest();
  const Ref<Player> player = LocalPlayer();
  const auto screens = MapScreensManager::Instance();
  if (!quest || !player || !screens) return;
  const QuestVictoryCondition& condition = quest->Data()->victoryCondition;

  if (quest->IsCharacterSpecific()) {
    const auto& party = player->Party();
    const bool inParty = std::ranges::any_of(
        party, [&](const Ref<Character>& hero) { return hero->BaseId() == condition.expectedPartyMember; });
    if (inParty) return screens->HidePopups();
    // The party, with every hero that the day's quests still want in it asked for.
    std::vector<BattleRule> wanted;
    // Only quests still in progress add a rule. With daily quests for heroes 12 and 30 in progress
    // and one for hero 45 completed, two rules are built, for 12 and 30.
    for (const Ref<SideQuest>& daily : player->SideQuestManager().GetActiveSideQuests(SideQuestType::DailyTemplate)) {
      if (daily->IsCharacterSpecific() && daily->Status() == QuestStatus::InProgress) {
        wanted.push_back(BattleRule::CreateHeroRequirement(daily->Data()->victoryCondition.expectedPartyMember, 0, 0));
      }
    }
    partyController->ShowFormation(std::move(wanted));
    return;
  }
  // A condition of type InternalQuestProgress does not say where to go, so those quests are told
  // apart by their id further down.
  if (condition.conditionType != VictoryConditionType::InternalQuestProgress) {
    RouteByCondition(condition, *player, *screens);
    return;
  }
  // A text means there is no place to lead to, and the advisor says why. Without one,
  // RouteByQuestId has already dealt with the press.
  const std::optional<std::string> text = RouteByQuestId(*quest, *player, *screens);
  if (!text) return;
  SetAlertDialog(alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, *text));
}

void SideQuestsVisuals::FocusHero(const Ref<Character>& hero) { partyController->ShowFormation(hero, true); }

// Picks a random hero from the first group that is not empty: heroes with artifacts ready to
// equip, then heroes with an unlocked position standing bare, then the whole roster. If nobody has
// an artifact to equip and two heroes have bare positions, one of those two is focused. With no
// heroes at all, nothing opens.
void SideQuestsVisuals::HandleArtifactEquipQuestGoTo(Player& player) {
  std::vector<Ref<Character>> withArtifactsToEquip;
  std::vector<Ref<Character>> withBarePlaces;
  for (const Ref<Character>& hero : player.AllCharacters()) {
    if (player.ArtifactsManager().HasArtifactsToEquip(*hero)) withArtifactsToEquip.push_back(hero);
    const auto& worn = hero->EquippedArtifacts();
    // A position is bare both when the map has no entry for it and when its entry holds null.
    // Reading with find avoids adding entries to the map of worn artifacts.
    const auto isBare = [&worn](ArtifactPositions position) {
      const auto found = worn.find(position);
      return found == worn.end() || !found->second;
    };
    if (std::ranges::any_of(PlayerArtifactsManager::GetUnlockedArtifactPositions(*hero), isBare)) {
      withBarePlaces.push_back(hero);
    }
  }
  const std::vector<Ref<Character>>& heroes = !withArtifactsToEquip.empty() ? withArtifactsToEquip
                                              : !withBarePlaces.empty()     ? withBarePlaces
                                                                            : player.AllCharacters();
  if (!heroes.empty()) FocusHero(RandomElement(heroes));
}

// Routes the conditions whose type alone names the goal. The meaning of variableData2 changes with
// that type: an area for RandomMap, a faction for DefeatEnemies. A type without a case is logged
// and closes the popups, so a new type needs a case here to lead anywhere.
void SideQuestsVisuals::RouteByCondition(const QuestVictoryCondition& condition, Player& player,
                                         MapScreensManager& screens) {
  using enum VictoryConditionType;
  switch (condition.conditionType) {
    // These leave the quest list as it is: no screen opens and no popup closes.
    case ArenaBattle:
    case InviteFriends:
      return;
    case RandomMap:
      campaignsUIController->ShowAreaCampaigns(condition.variableData2, std::nullopt, true);
      return;
    case ArmySize:
      screens.ShowSummonsList(true);
      return;
    case DefeatEnemies:
      screens.NavigateToDefeatFaction(static_cast<CharacterFaction>(condition.variableData2));
      return;
    case RescueAllies:
      screens.NavigateToRescue(condition.variableData2);
      return;
    case UpgradeMine:
      // Only a mine that can still grow is worth the army screen; with none, the player is left on the map.
      if (player.HasMineThatCanGrow()) {
        partyController->ShowFormation(CharacterWorldStatus::Mining);
      } else {
        screens.HidePopups();
      }
      return;
    case UpgradeExpedition:
      partyController->ShowFormation(CharacterWorldStatus::Exploring);
      return;
    case CollectGold:
      GoToCollectGold(player, screens);
      return;
    case CompleteMainQuests:
      screens.ShowQuestsLog();
      return;
    case CompleteChallenges:
      screens.ShowQuestsChallenges();
      return;
    case OnlineScoreCollected:
      screens.ShowArena();
      return;
    case KingdomLevel: {
      // The castle's screens live in the kingdom, which opens on them from anywhere else.
      if (sceneManager->IsLoaded(KINGDOM_SCENE)) {
        screens.ShowCastleScreen();
        return;
      }
      // Nothing here waits for the load. The input passed along tells the kingdom scene which
      // screen to open.
      [[maybe_unused]] const auto load =
          gameSceneManager->LoadKingdomScene(KingdomSceneInputDto{.screenToShow = KingdomScreenToShow::CastleOverview},
                                             LoadingCanvasMode::ShowAndHideAuto);
      return;
    }
    case KnownHeroes:
    case BookReveal:
      partyController->ShowBookOfHeroes();
      return;
    default:
      VortisanLogger::LogError("Unknown victory condition");
      screens.HidePopups();
  }
}

// Serves both the CollectGold condition and the two CollectGold quest ids. The sources are tried
// in a fixed order: a gold mine, a completed expedition, a free item in the treasury. The first
// one found wins, so a ready mine is shown even when an expedition is waiting too. With none of
// them, the popups close.
void SideQuestsVisuals::GoToCollectGold(Player& player, MapScreensManager& screens) {
  // All four tests must hold. Online mines are left out, and so is a mine whose gathered amount
  // has not yet reached 1.
  const bool mineReady = std::ranges::any_of(player.Mines(), [](const Ref<Mine>& mine) {
    return !mine->IsOnlineMine() && mine->AllowCollect() && mine->CurrencyToCollect() >= 1 &&
           GameConsts::Tiles::Mines::IsGoldMine(mine->MineType());
  });
  if (mineReady) {
    partyController->ShowFormation(CharacterWorldStatus::Mining);
  } else if (player.GetExpeditionManager().HasCompletedExpeditions()) {
    partyController->ShowFormation(CharacterWorldStatus::Exploring);
  } else if (const auto& treasury = player.Data().treasuryData;
             treasury && treasury->HasItemsForPurchase([](const PlayerFortItemData& item) { return item.IsFree(); })) {
    screens.ShowTreasury();
  } else {
    screens.HidePopups();
  }
}

// Focuses a hero who can rank up now, searching from highestRank down to 1. With a limit of 2, a
// ready hero of rank 2 is chosen before a ready one of rank 1, and a ready hero of rank 3 is
// passed over. If nobody is ready, the hero closest to ranking up is shown, and if there is no
// such hero either, the orbs shop opens.
void SideQuestsVisuals::GoToRankUp(Player& player, MapScreensManager& screens, int32_t highestRank) {
  const auto& heroes = player.AllCharacters();
  for (int32_t rank = highestRank; rank >= 1; --rank) {
    for (const Ref<Character>& hero : heroes) {
      // A hero locked in a status is passed over even when ready. The fallback loop below filters
      // by rank alone.
      if (hero->Rank() == rank && player.CanRankUpCharacter(*hero) && !player.IsCharacterLockedInStatus(*hero)) {
        FocusHero(hero);
        return;
      }
    }
  }
  Player::Characters candidates;
  for (const Ref<Character>& hero : heroes) {
    // With HIGHEST_RANK every hero is a candidate; with a limit of 2, only heroes of rank 2 or
    // lower are.
    if (highestRank == HIGHEST_RANK || hero->Rank() <= highestRank) candidates.push_back(hero);
  }
  if (const Ref<Character> closest = player.ClosestCharacterToRankUp(candidates)) {
    FocusHero(closest);
  } else {
    screens.ShowOrbsShop();
  }
}

// Gathers the heroes who can improve in a way that counts for the quest and focuses a random one.
// The flags choose the test: quests of training gold and dummies count skills, the quest of tomes
// counts stats. If nobody qualifies, the draw is made from the whole roster, so a hero is still
// shown as long as the player has one.
void SideQuestsVisuals::GoToTrainableCharacter(Player& player, bool countSkills, bool countStats) {
  Player::Characters trainable;
  for (const Ref<Character>& hero : player.AllCharacters()) {
    // A hero with no levels left is dropped before either flag is looked at.
    if (!hero->HasMoreLevels()) continue;
    if ((countStats && ProgressionSystem::CanUpgradeCharacterHeroPoints(*hero)) ||
        (countSkills && ProgressionSystem::CanUpgradeCharacterAbilities(*hero)))
      trainable.push_back(hero);
  }
  const Player::Characters& from = trainable.empty() ? player.AllCharacters() : trainable;
  if (!from.empty()) FocusHero(RandomElement(from));
}

// A league's quest is played in that league's arena; gold and trophies are also gathered from its mines.
void SideQuestsVisuals::GoToLeague(const SideQuest& quest, Player& player, MapScreensManager& screens,
                                   bool orFromItsMines) {
  // A quest that belongs to no league still leads somewhere: to the general arena screen.
  const Ref<ArenaLeague> league = player.SideQuestManager().LeagueFromSideQuest(quest);
  if (!league) return screens.ShowArena();
  if (orFromItsMines) {
    const auto& mines = player.Mines();
    // The first collectable mine on this league's map is taken. Unlike GoToCollectGold, this asks
    // neither for the kind of mine nor for the amount waiting in it.
    const auto ready = std::ranges::find_if(mines, [&](const Ref<Mine>& mine) {
      return mine->AllowCollect() && league->IsLocationInLeagueMap(mine->Location());
    });
    // The mine's panel alone, whose back leads straight back to the quests.
    if (ready != mines.end()) {
      return partyController->ShowFormation(CharacterWorldStatus::Mining, (*ready)->Location(), true);
    }
  }
  // When the arena scene is already loaded, closing the popups takes the place of loading it
  // again.
  if (sceneManager->IsLoaded(ARENA_SCENE)) return screens.HidePopups();
  [[maybe_unused]] const auto load =
      gameSceneManager->LoadArenaScene(ArenaSceneInputDto{.arenaType = league->GetArenaType()});
}

// Used for GainXp, and for Training when no hero has an upgrade ready. The XP items open only when
// the inventory holds at least 1 XP, so the player is not sent to a category with nothing to use.
void SideQuestsVisuals::GoToXpItems(Player& player, MapScreensManager& screens) {
  if (player.InventoryTotalXP() >= 1) {
    (void)partyController->ShowFormation(InventoryCategory::XP, false, true);
  } else {
    screens.HidePopups();
  }
}

// Quests of growing heroes: the army screen on a hero, the backpack or the altars.
bool SideQuestsVisuals::RouteToHeroes(Quests id, Player& player, MapScreensManager& screens) {
  using enum Quests;
  // True means that the id belongs to this group and the search must stop, even where nothing was
  // opened, as for BoostHero or for Levelup without heroes. False passes the id on to the next
  // group.
  switch (id) {
    case RankUp:
      GoToRankUp(player, screens, HIGHEST_RANK);
      return true;
    case MonthlyRankup:
      GoToRankUp(player, screens, 2);
      return true;
    case Training: {
      const auto& heroes = player.AllCharacters();
      const auto found = std::ranges::find_if(heroes, [&](const Ref<Character>& hero) {
        return hero->HasAnyAvailableUpgrades() && !player.IsCharacterLockedInStatus(*hero, false);
      });
      if (found != heroes.end()) {
        FocusHero(*found);
      } else {
        GoToXpItems(player, screens);
      }
      return true;
    }
    case Levelup: {
      const auto& heroes = player.AllCharacters();
      // On an empty roster min_element returns the end iterator, which must not be dereferenced
      // below.
      if (heroes.empty()) return true;
      // Among equals the first in the roster is taken: with levels 40, 12 and 12, the second hero
      // is focused, provided there is XP to spend. If even the lowest hero is at the maximum
      // level, nobody can grow and the popups close.
      const auto lowest =
          std::ranges::min_element(heroes, {}, [](const Ref<Character>& hero) { return hero->Level(); });
      if ((*lowest)->Level() < MAX_HERO_LEVEL && player.InventoryTotalXP() > 0) {
        FocusHero(*lowest);
      } else {
        screens.HidePopups();
      }
      return true;
    }
    case ItemUse: {
      const auto& heroes = player.AllCharacters();
      // One hero below the maximum level is enough, because the player chooses who gets the items.
      const bool canGrow =
          std::ranges::any_of(heroes, [](const Ref<Character>& hero) { return hero->Level() < MAX_HERO_LEVEL; });
      if (player.InventoryTotalXP() > 0 && canGrow) {
        (void)partyController->ShowFormation(InventoryCategory::XP, false, true);
      } else {
        (void)partyController->ShowFormation(true);
      }
      return true;
    }
    case GainXp:
      GoToXpItems(player, screens);
      return true;
    case UpgradeArtifact:
    case MonthlyUpgradeArtifact:
    case UpgradeArtifactEvent: {
      // Points to put in, or an artifact to put them in, are spent from the backpack; without either, the shop sells
      // artifacts.
      const bool hasArtifact = std::ranges::any_of(player.Data().consumableItems, [](const auto& item) {
        return item->type == PurchaseableItemTypes::Artifact && item->itemAmount > 0;
      });
      // Either resource is enough for the backpack: 5 unused points and no artifact open it, while
      // 0 points and no artifact lead to the shop.
      if (player.Data().artifactUnusedPoints < 1 && !hasArtifact) {
        screens.ShowShop(ShopPanelTypes::Artifacts);
      } else {
        partyController->ShowBackpack(BackpackTabs::Artifacts);
      }
      return true;
    }
    case BoostHero:
      return true;
    case ArtifactEquip:
      HandleArtifactEquipQuestGoTo(player);
      return true;
    case SpendGoldInTraining:
    case TrainingDummiesUse:
      GoToTrainableCharacter(player, true, false);
      return true;
    case TomesUse:
      GoToTrainableCharacter(player, false, true);
      return true;
    case Sacrifice:
    case UpgradeHero:
      // The altars open on their own choice of altar, from any scene.
      projectSignalBus->Fire(AltarOpenSignal{});
      return true;
    case Ascend:
    case MonthlyAscend:
      projectSignalBus->Fire(AltarOpenSignal(AltarType::Ascend, nullptr));
      return true;
    default:
      return false;
  }
}

// Quests of buying and summoning.
bool SideQuestsVisuals::RouteToShops(Quests id, MapScreensManager& screens) {
  using enum Quests;
  // Each of these ids has one fixed screen, whatever the player owns, which is why no player is
  // passed in.
  switch (id) {
    case SpendGold:
    case OrbCollect:
    case PurchaseOrbPack:
      screens.ShowOrbsShop();
      return true;
    case OpenChest:
    case UseChestKeys:
      screens.ShowTreasury();
      return true;
    case Recruit:
    case Summon:
    case DailySummon:
    case MonthlySummon:
    case SummonSpecificRarityHeroes:
      screens.ShowSummonsList(true);
      return true;
    case ItemCollect:
      screens.ShowShop(ShopPanelTypes::Items);
      return true;
    default:
      return false;
  }
}

// Quests of the tournaments, the attack-and-defence arena and the trials.
bool SideQuestsVisuals::RouteToArena(const SideQuest& quest, Player& player, MapScreensManager& screens) {
  using enum Quests;
  // The whole quest is passed in and not just its id, because GoToLeague works out the league from
  // it.
  switch (static_cast<Quests>(quest.QuestID())) {
    case OnlineCapture:
    case OnlineUniqueEnemies:
    case OnlineSlayer:
      GoToLeague(quest, player, screens, false);
      return true;
    // The last argument lets GoToLeague open a ready mine of the league before it turns to the
    // arena itself.
    case OnlineCollectGold:
    case OnlineCollectTrophies:
      GoToLeague(quest, player, screens, true);
      return true;
    case CompleteArenaCycle:
    case MonthlyTournaments:
      screens.ShowArena();
      return true;
    case PvpComplete: {
      // The guards of the first league whose mines the player has opened.
      const std::vector<ArenaTypes> unlocked = arenaManager->GetUnlockedArenaType();
      // Calling front() needs at least one element, so a player with no unlocked arena is sent to
      // the general arena screen.
      if (unlocked.empty()) {
        screens.ShowArena();
      } else {
        partyController->ShowFormation(unlocked.front());
      }
      return true;
    }
    case WinArenaFights:
    case ArenaDefeatSpecificClass:
    case DailyDedovoBattle:
    case Dedovo:
    case MonthlyDedOvo:
      screens.ShowDedovo();
      return true;
    case DailyRavezezoBattle:
    case GainTomesWisdom:
    case GainTomesForce:
    case GainTomesFaith:
    case GainTomesValor:
      (void)ravezezoUIController->Show({}, {});
      return true;
    default:
      return false;
  }
}

// Quests of the kingdom, its maps and campaigns, the guild and the quest lists.
bool SideQuestsVisuals::RouteToMaps(Quests id, Player& player, MapScreensManager& screens) {
  using enum Quests;
  // This is the last group asked, so an id that gets false here ends up logged by RouteByQuestId.
  switch (id) {
    case CollectGold:
    case CollectGoldLocal:
      GoToCollectGold(player, screens);
      return true;
    case ExploreArea:
    case LocalExploreArea:
    case MonthlyExploreCampaign:
    case CompleteSpecificCampaignLevel:
      campaignsUIController->ShowCampaigns(false);
      return true;
    case Battle:
    case Login:
      screens.HidePopups();
      return true;
    case NewStoryStage:
    case StageExploreComplete:
    case SpendEnergy:
      screens.TryOpenAvailableStage(EpisodeType::Story);
      return true;
    case GuildComplete: {
      // The guild scene is loaded only for a member. A player without a guild, or without an arena
      // player, goes to the tab for joining one.
      const Ref<ArenaPlayer> arenaPlayer = localArenaPlayerProvider->LocalArenaPlayer();
      if (arenaPlayer && arenaPlayer->HasGuild()) {
        gameSceneManager->LoadGuildScene(GuildSceneInputDto{}, false);
      } else {
        screens.ShowGuildsJoinTab();
      }
      return true;
    }
    case ExpeditionCollect:
    case DailyUpgradeExpedition:
      partyController->ShowFormation(CharacterWorldStatus::Exploring);
      return true;
    case GoldMineCollect:
    case DailyUpgradeMine:
      partyController->ShowFormation(CharacterWorldStatus::Mining);
      return true;
    case CompleteAllDaily:
    case MonthlyCompleteAllDaily:
      screens.ShowQuestsLog();
      return true;
    case CompleteGuildCampaigns:
      gameSceneManager->LoadGuildScene(GuildSceneInputDto{.screenToShow = GuildScreenToShow::CampaignsScreen}, false);
      return true;
    case CompleteAllSeasonal:
      seasonOverviewController->ShowTab(SeasonsScreenTabs::DailyQuests);
      return true;
    case CompleteHeroStage:
      screens.HidePopups();
      gameSceneManager->LoadHomeScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto, {}, false);
      return true;
    default:
      return false;
  }
}

// Returns the advisor's text for quests that are finished by finishing others, as those have no
// place of their own. In every other case it acts at once and returns nullopt.
std::optional<std::string> SideQuestsVisuals::RouteByQuestId(const SideQuest& quest, Player& player,
                                                             MapScreensManager& screens) {
  using enum Quests;
  const auto id = static_cast<Quests>(quest.QuestID());
  switch (id) {
    case Completion:
    case OnlineCompletionist:
    case CompleteAllWeekly:
    case CompleteAllMonthly:
      return "Complete the other quests on this list";
    default:
      break;
  }
  // The chain stops at the first group that knows the id, so at most one group opens a screen. For
  // OpenChest, RouteToHeroes returns false, RouteToShops opens the treasury and returns true, and
  // the last two groups are not called.
  if (RouteToHeroes(id, player, screens) || RouteToShops(id, screens) || RouteToArena(quest, player, screens) ||
      RouteToMaps(id, player, screens)) {
    return std::nullopt;
  }
  // Reached only by an id that no group lists. A new quest id must be added to one of the groups
  // for its button to lead anywhere.
  VortisanLogger::LogError(Format("Found a quest id which doesn't have a go button ({0})", quest.QuestID()));
  screens.HidePopups();
  return std::nullopt;
}

}  // namespace velmora
