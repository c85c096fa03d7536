/*
 * Puts a debug player in place of the saved one and lets each button open one of the game's
 * popups, overlays or reward presentations with made-up data. Creation sets the save aside, the
 * start waits for the loader, and GameReady then builds the player, the quest and the battle.
 * Handlers that work on any of these three first ask DebugPlayerIsIn, and do nothing before that
 * point. The three are kept and shared between handlers, so what one press changes is still there
 * for the next.
 */
#include "screens/developer/test_scene_script.h"

#include <algorithm>
#include <filesystem>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/controls/dropdown.h"
#include "engine/scene/scene.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/local_player_util.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/rewards/generation/chests/chest_rewards_stats_provider.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/player_chest.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "screens/arena/selection/choose_hero_reward_dialog.h"
#include "screens/battle_debug/battle_info_debug_helper.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"
#include "screens/ui/notifications/game_notifications.h"
#include "screens/ui/waves/disappearing_title.h"

namespace velmora {
namespace {

constexpr int32_t TEST_ADVISOR = 201;
constexpr int32_t ORB_HERO = 1;
constexpr int32_t FREE_CHEST_MAX_LEVEL = 5;
constexpr double WAVES_TITLE_SECONDS = 1.6;
constexpr int32_t COMPLETED_QUEST = 2;
// The bench's backpack: artifacts by id, and how many of each.
constexpr std::pair<int32_t, int32_t> BENCH_ARTIFACTS[] = {{1, 10}, {10001, 39}, {30001, 2}, {40001, 2},
                                                           {5, 8},  {39, 12},    {3, 88}};
// An artifact's id counts its stars in ten thousands.
constexpr int32_t ARTIFACT_STAR_IDS = 10000;
// The heroes whose orbs the bench's live event lets the player choose between.
const std::vector<int32_t> BENCH_EVENT_HEROES = {100, 172};

Ref<PlayerReward> Reward(RewardType type, int32_t amount) { return MakeRef<PlayerReward>(type, amount); }

// Five heroes of the same id attack, against the fifteen listed below.
const std::vector<int32_t> ATTACKER_IDS(5, 20003);
const std::vector<int32_t> DEFENDER_IDS = {3,     3,     3,     3,     3,     20001, 20001, 20001,
                                           20003, 20001, 20103, 20103, 20103, 20004, 20003};

// The match gets heroes of its own, so later changes to them do not reach the loaded lists, which
// GenerateMessage still reads for the health at the end.
std::vector<Ref<CharacterData>> Copies(const std::vector<Ref<CharacterData>>& heroes) {
  std::vector<Ref<CharacterData>> copies;
  for (const auto& hero : heroes) copies.push_back(DeepCopy(hero));
  return copies;
}

// Half of each hero's health for the winner, nothing for the loser.
std::vector<int32_t> EndHealth(const std::vector<Ref<CharacterData>>& heroes, bool won) {
  std::vector<int32_t> health;
  for (const auto& data : heroes) {
    // The Character is made only to work out the health from the data, and is dropped after each
    // turn.
    const Character hero(data, true);
    const auto story = static_cast<float>(hero.GetHealth(GameConsts::Healing::PredefinedLabels::STORY));
    // The results keep the order of the heroes, one number for each. A winner with 240 health ends
    // at 120, a loser at 0.
    health.push_back(won ? RoundToInt(story * 0.5f) : 0);
  }
  return health;
}

// Several rewards of one type are added up, and a list without that type gives 0.
int32_t Sum(const std::vector<Ref<PlayerReward>>& rewards, RewardType type) {
  int32_t total = 0;
  for (const auto& reward : rewards) {
    if (reward->rewardType == type) total += reward->amount;
  }
  return total;
}

}  // namespace

// The views and values are bound as optional, so a scene may leave some out; ChosenChest,
// GetBattleInfo and ShowJoined, for example, test theirs and fall back. The handlers are bound by
// name as plain, not optional, entries.
void testSceneScript::Bind(Binder& b) {
  b.Optional("victoryAnimationManager", victoryAnimationManager);
  b.Optional("chestStatsDialog", chestStatsDialog);
  b.Optional("battleEvent", battleEvent);
  b.Optional("wavesTitle", wavesTitle);
  b.Optional("battleInfoDebugHelper", battleDebugHelper);
  b.Optional("gameNotifications", gameNotifications);
  b.Optional("quickButton", quickButton);
  b.Optional("joinedButton", joinedButton);
  b.Optional("questPicture", questPicture);
  b.Optional("levelUpPrefab", levelUpPrefab);
  b.Optional("rankUpPrefab", rankUpPrefab);
  b.Optional("joinedPrefab", joinedPrefab);
  b.Optional("artifactPopupPrefab", artifactPopupPrefab);
  b.Optional("chooseHeroRewardDialog", chooseHeroRewardDialog);
  b.Optional("chooseChest", chooseChest);
  b.Optional("chooseLevel", chooseLevel);
  b.Optional("chooseChestType", chooseChestType);
  b.Optional("questDesc", questDesc);
  b.Optional("questGraphic", questGraphic);
  b.Optional("charId", charId);
  b.Optional("charStartingLevel", charStartingLevel);
  b.Optional("abilityId", abilityId);
  b.Optional("statusId", statusId);
  b.Optional("artifactId", artifactId);
  b("PreBattle", &testSceneScript::PreBattle);
  b("OpenChest", &testSceneScript::OpenChest);
  b("ChestInfo", &testSceneScript::ChestInfo);
  b("OpenFreeChest", &testSceneScript::OpenFreeChest);
  b("ShowQuickReward", &testSceneScript::ShowQuickReward);
  b("ShowLotsOfRewardsVictory", &testSceneScript::ShowLotsOfRewardsVictory);
  b("ShowMultipleChestsVictory", &testSceneScript::ShowMultipleChestsVictory);
  b("ShowQuestComplete", &testSceneScript::ShowQuestComplete);
  b("ShowVictory", &testSceneScript::ShowVictory);
  b("ShowGameNotification", &testSceneScript::ShowGameNotification);
  b("ShowNotification", &testSceneScript::ShowNotification);
  b("ShowAbilityNotification", &testSceneScript::ShowAbilityNotification);
  b("ShowStatusNotification", &testSceneScript::ShowStatusNotification);
  b("ShowWavesTitle", &testSceneScript::ShowWavesTitle);
  b("BattleSummary", &testSceneScript::BattleSummary);
  b("BattleReplay", &testSceneScript::BattleReplay);
  b("ShowLeagueEndMessage", &testSceneScript::ShowLeagueEndMessage);
  b("ShowRankUp", &testSceneScript::ShowRankUp);
  b("ShowLevelUp", &testSceneScript::ShowLevelUp);
  b("ShowJoined", &testSceneScript::ShowJoined);
  b("ShowUpgradeArtifactPopup", &testSceneScript::ShowUpgradeArtifactPopup);
  b("ShowViewArtifactPopup", &testSceneScript::ShowViewArtifactPopup);
  b("ShowCharacterCard", &testSceneScript::ShowCharacterCard);
  b("ChooseHeroRewardDialog", &testSceneScript::ChooseHeroRewardDialog);
  b("SetAllCharactersKnown", &testSceneScript::SetAllCharactersKnown);
  b("ClearKnownCharacters", &testSceneScript::ClearKnownCharacters);
}

// The bench plays with a debug player of its own, so the device's save is set aside, not lost.
void testSceneScript::OnCreated() {
  const std::filesystem::path save = DataLoader::UserDataFilePath();
  // On a device without a save there is nothing to set aside, and the copy is passed over.
  if (std::filesystem::exists(save)) {
    std::error_code error;
    std::filesystem::copy_file(save, save.string() + BACKUP_SUFFIX, std::filesystem::copy_options::overwrite_existing,
                               error);
    // Leaving here keeps the save where it is when the copy failed: the delete below must come
    // only after a good copy.
    if (error) return VortisanLogger::LogError("The test bench could not set the save aside: " + error.message());
  }
  DataLoader::DeletePlayerData();
  // These are patterns: MakeQuest copies them into the quest it builds.
  rewardsData = {Reward(RewardType::gold, 100), Reward(RewardType::diamond, 2), Reward(RewardType::xp, 100)};
  quickReward = Reward(RewardType::gold, 50);
}

void testSceneScript::OnStarted() {
  // The debug player has no account: it stays off the backend for the rest of the run.
  arena->SetAllowBackendLogin(false);
  // The game may become ready after this point or may be so already. The event covers the first
  // case and the direct call below the second, when the event would have come too early to be
  // heard.
  gameLoader->onGameReadyToStart.Add(this, &testSceneScript::GameReady);
  if (gameLoader->IsGameReady()) GameReady();
}

// Builds the bench's whole state in order: the player is put into the game flow first, then
// stocked, and the quest and the battle come after. DebugPlayerIsIn turns true only with those
// last two, so the handlers open once the player is in place.
void testSceneScript::GameReady() {
  const auto saved = MakeRef<PlayerSaveData>();
  saved->playerData = DataLoader::LoadDebugPlayerData();
  const auto player = MakeRef<Player>(saved, true);
  gameFlow->SetLocalPlayer(player);
  player->AddEvoItem(ORB_HERO, 250, "chest");
  // Gives the bench one quest that is already completed.
  player->GetQuestProgress(COMPLETED_QUEST)->status = QuestStatus::Completed;
  for (const auto [id, amount] : BENCH_ARTIFACTS) {
    // The game's catalogue may lack a star of one of them.
    if (DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::Artifact, id))
      player->AddItemToInventory(PurchaseableItemTypes::Artifact, id, amount, true);
  }
  player->SetName("Local Player");
  questData = MakeQuest();
  battle = GetBattleInfo();
  // This has to follow the battle's making, since the heroes made known are those of its enemy
  // party.
  player->AddKnownCharacters(battle->enemyPlayer->Party(), false);
  if (battleEvent) battleEvent->Dismiss();
}

// The way to the rewards screens for the handlers below. It follows the bound manager without
// testing it, so the scene must hold one.
IVictoryAnimationManager& testSceneScript::Presentation() const { return victoryAnimationManager->Rules(); }

// Asked of the game flow at each call and not kept here, so the handlers work on whichever player
// the flow holds at that moment.
Ref<Player> testSceneScript::localPlayer() const { return gameFlow->LocalPlayer(); }

// Both are set in GameReady, after the player. A button pressed while the game still loads
// therefore finds them empty, and its handler returns without doing anything.
bool testSceneScript::DebugPlayerIsIn() const { return battle && questData; }

Ref<BattleInfo> testSceneScript::GetBattleInfo() {
  // The helper's battle is taken only when the helper is there, is switched on and does return a
  // battle; in the other cases the stock debug battle is used.
  if (battleDebugHelper && battleDebugHelper->enableDebugData()) {
    if (Ref<BattleInfo> debug = battleDebugHelper->GetDebugBattleInfo()) return debug;
  }
  return BattleInfo::CreateDebugBattle();
}

Ref<QuestData> testSceneScript::MakeQuest() const {
  auto quest = MakeRef<QuestData>();
  // Each reward is copied so that the quest does not share its rewards with the pattern list.
  for (const auto& reward : rewardsData) quest->rewards.push_back(reward->GetCopy());
  return quest;
}

// The choices' positions are cast straight to the enums, so the options must stand in the order of
// the enum values. A dropdown that the scene lacks counts as position 0.
Ref<PlayerChest> testSceneScript::ChosenChest() const {
  const auto rarity = static_cast<ObjectRarity>(chooseChest ? chooseChest->Value() : 0);
  // Positions count from 0 and levels from 1: the first option is level 1, the fifth level 5, and
  // a missing dropdown gives level 1.
  const int32_t level = (chooseLevel ? chooseLevel->Value() : 0) + 1;
  const auto faction = static_cast<ChestFaction>(chooseChestType ? chooseChestType->Value() : 0);
  return MakeRef<PlayerChest>(rarity, level, faction);
}

// The size settles only the rarity. The level is rolled anew at each call, so two presses may show
// chests of different levels.
Ref<PlayerChest> testSceneScript::CreateFreeChest(bool isSmall) const {
  const int32_t level = GameRandom::NextIntInRange(1, FREE_CHEST_MAX_LEVEL);
  return MakeRef<PlayerChest>(isSmall ? ObjectRarity::Uncommon : ObjectRarity::Legendary, level, ChestFaction::All);
}

void testSceneScript::PreBattle() {
  if (!DebugPlayerIsIn()) return;
  // The battle is kept between presses, so both sides are healed before it is previewed again.
  battle->localPlayer->HealParty();
  battle->enemyPlayer->HealParty();
  // The callback holds its own weak handle rather than the bench, and tests it, because the dialog
  // may be gone by the time a choice is made. Whatever the choice is, it only closes the preview.
  const Weak<BattleEvent> dialog = battleEvent;
  battleEvent->PresentBattlePreview(battle,
                                    [dialog](PlayerBattleChoice) {
                                      if (dialog) dialog->Dismiss();
                                    },
                                    {.charsByPosition = false});
}

void testSceneScript::OpenChest() {
  if (!DebugPlayerIsIn()) return;
  // One chest serves both for rolling the rewards and for the picture, so the two agree; a second
  // call to ChosenChest would make another object.
  const Ref<PlayerChest> chest = ChosenChest();
  Presentation().PresentChestOpened(GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest), chest, 1, false,
                                    "test");
}

void testSceneScript::ChestInfo() {
  if (!DebugPlayerIsIn()) return;
  const Ref<PlayerChest> chest = ChosenChest();
  // The chances are worked out for this very chest, and the dialog's model is then built from the
  // chest and its chances together.
  const ChestRewardsStatsProvider stats(*chest);
  chestStatsDialog->LoadDialog(ChestStatsDialogViewModel(*chest, stats));
}

void testSceneScript::OpenFreeChest(bool isSmall) {
  if (!DebugPlayerIsIn()) return;
  const Ref<PlayerChest> chest = CreateFreeChest(isSmall);
  // It differs from OpenChest in where the chest comes from and in the flag before the last
  // argument, which is true here and false there.
  Presentation().PresentChestOpened(GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest), chest, 1, true,
                                    "test");
}

void testSceneScript::ShowQuickReward() {
  // A copy is handed over, so the kept reward is not the object the presentation works on and can
  // serve for the next press. The button's position is passed along, so the scene must hold that
  // button.
  Presentation().CollectQuickReward(quickReward->GetCopy(), "test", quickButton->Object().WorldPosition());
}

void testSceneScript::ShowLotsOfRewardsVictory() {
  if (!DebugPlayerIsIn()) return;
  const auto chest = MakeRef<PlayerChest>(ObjectRarity::Legendary, 5, ChestFaction::All);
  IVictoryAnimationManager::Rewards rewards;
  // The same chest is rolled three times and the results are put into one list, followed by 1000
  // gold, to show how the screen copes with many rewards at once.
  for (int roll = 0; roll < 3; ++roll) {
    for (auto& reward : GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest)) rewards.push_back(reward);
  }
  rewards.push_back(Reward(RewardType::gold, 1000));
  Presentation().PresentChestOpened(std::move(rewards), chest, 1, false, "test");
}

void testSceneScript::ShowMultipleChestsVictory() {
  // The rewards are fixed, two chests and 12 diamonds, so nothing here reads the debug player and
  // the handler does not wait for it.
  Presentation().PresentRewards(IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::chest, 1, 0, 5),
                                                                  MakeRef<PlayerReward>(RewardType::chest, 2, 1, 5),
                                                                  Reward(RewardType::diamond, 12)},
                                "reward");
}

void testSceneScript::ShowQuestComplete() {
  if (!DebugPlayerIsIn()) return;
  // The one kept quest is reused: its text and picture are written again at each press from the
  // values bound to the bench.
  questData->shortDescription = questDesc;
  questData->questGraphic = questGraphic;
  Presentation().PresentQuestFinished(questData, 0);
}

void testSceneScript::ShowVictory() {
  if (!DebugPlayerIsIn()) return;
  battle->result = BattleInfoResult::Victory;
  // A battle with no recorded starting army has its enemy party used instead, so that there are
  // heroes to count as fallen.
  const auto& army =
      battle->enemyPlayerStartingArmy.empty() ? battle->enemyPlayer->Party() : battle->enemyPlayerStartingArmy;
  // The whole enemy side is entered as casualties, as a full victory needs.
  for (const auto& hero : army) battle->AddCasualty(hero);
  Presentation().PresentBattleWon(battle, 1);
}

void testSceneScript::ShowGameNotification() {
  gameNotifications->AddNotification(
      MakeRef<GameNotificationData>(GameNotificationType::LiveEvent, "Quest-Gold", "Test", 0, "", true));
}

void testSceneScript::ShowNotification() {
  // Fields named in this way must stand in the order in which the struct declares them, or the
  // code does not compile.
  CharacterAlertDialog::LoadDialog({.characterID = TEST_ADVISOR,
                                    .dialogText = "Test",
                                    .okStringLeft = "Ok",
                                    .cancelStringLeft = "Cancel",
                                    .content = questPicture,
                                    .isQuestMode = true});
}

void testSceneScript::ShowAbilityNotification() {
  if (!DebugPlayerIsIn()) return;
  // The first hero of the party is the ability's owner. On an empty party at() throws, where plain
  // indexing would be undefined.
  const Ref<Character> hero = localPlayer()->Party().at(0);
  CharacterAbilityDialog::LoadDialogWithAbility(hero, MakeRef<Ability>(abilityId, *hero));
}

void testSceneScript::ShowStatusNotification() {
  // No hero is given, so the status is shown by itself and the handler needs no debug player.
  CharacterAbilityDialog::LoadDialogWithStatus(nullptr, MakeRef<CharacterBattleStatus>(statusId, 0));
}

void testSceneScript::ShowWavesTitle() {
  if (!DebugPlayerIsIn()) return;
  battle->result = BattleInfoResult::Victory;
  // This is a reference into the battle, so the wave is taken off the battle itself. With three
  // waves left, successive presses show the title for two, one and none; after that nothing more
  // is removed.
  auto& waves = battle->RemainingEnemyArmies();
  if (!waves.empty()) waves.erase(waves.begin());
  // The title is loaded after the wave is gone, so it is given the battle as it stands once that
  // wave is beaten.
  wavesTitle->Load(*battle);
  // In a battle the next wave takes the title's place; here it goes once it has faded.
  CallAfter(*this, WAVES_TITLE_SECONDS, [title = wavesTitle] {
    // The title may have been destroyed during the wait, so its weak handle is tested first.
    if (title) title->Object().SetActive(false);
  });
}

// Makes up the message of a finished match, as the one the game turns into a battle summary or
// replay. The argument is the outcome as the bench's player sees it, and that player defends.
Ref<ArenaMessage> testSceneScript::GenerateMessage(bool didWin) const {
  auto message = MakeRef<ArenaMessage>("Temp");
  message->type = ArenaMessageType::Match;
  // An attack is on a mine: the first of the realm's.
  const auto& mines = DataLoader::GetMinesStaticData();
  // Without mines in the data the location keeps its default.
  if (!mines.empty()) message->overworldLocation = mines.front()->location;
  // The bench's parties were drawn at ranks 18 and 13, above the game's highest: a match of such heroes is refused as
  // a forged one would be, and its summary would stand empty, so they take the highest rank there is.
  const auto attackers =
      DataLoader::LoadDebugPlayerData(ATTACKER_IDS, 25, std::min(18, GameConsts::Characters::MAX_RANK), 0)->characters;
  // Both sides are loaded through the same debug loader with a list of ids, a level and a capped
  // rank: level 25 for the attackers and 20 for the defenders.
  const auto defenders =
      DataLoader::LoadDebugPlayerData(DEFENDER_IDS, 20, std::min(13, GameConsts::Characters::MAX_RANK), 0)->characters;
  auto match = MakeRef<ArenaMatch>();
  match->attackerStartChars = Copies(attackers);
  match->defenderStartChars = Copies(defenders);
  // The bench's player is the one attacked.
  match->result = didWin ? ArenaMatch::DEFENDER_WON : ArenaMatch::ATTACKER_WON;
  // The flags are opposite, so exactly one side survives. With didWin true the five attackers end
  // at 0 and the defenders at half their health; with false it is the other way round. This must
  // agree with the result set above.
  match->attackerEndHP = EndHealth(attackers, !didWin);
  match->defenderEndHP = EndHealth(defenders, didWin);
  message->match = match;
  return message;
}

void testSceneScript::BattleSummary() {
  if (!DebugPlayerIsIn()) return;
  const Weak<testSceneScript> self(this);
  // Starting with one battle left shows two summaries, the first won and the second lost. The
  // totals begin at 0 and reach this callback after the second is closed, and it presents them as
  // uncollected gold and experience.
  presentSummary(1, 0, 0, [self](int32_t gold, int32_t xp) {
    if (self)
      self->Presentation().PresentUncollectedReward({Reward(RewardType::gold, gold), Reward(RewardType::xp, xp)});
  });
}

// Shows one summary and, when it is closed, calls itself for the next with one battle fewer. The
// running totals travel as arguments, so nothing about the sequence is stored in the bench.
void testSceneScript::presentSummary(int32_t battlesLeft, int32_t gold, int32_t xp,
                                     std::function<void(int32_t, int32_t)> onFinished) {
  // The outcome follows from the count: a summary with battles still to come is a win, and the
  // last one, with 0 left, is a loss.
  const Ref<BattleInfo> summary = BattleInfo::BattleInfoFromMessage(GenerateMessage(battlesLeft > 0));
  const Weak<testSceneScript> self(this);
  // The callback runs later, so it holds the summary by a counted reference, for its rewards, and
  // the bench by a weak one, which it tests before use.
  battleEvent->PresentBattleReplay(summary, [self, summary, battlesLeft, gold, xp, onFinished](PlayerBattleChoice) {
    if (!self) return;
    self->battleEvent->Dismiss();
    // The sequence ends here before this summary's rewards are read, so the last battle, the lost
    // one, adds nothing to the totals.
    if (battlesLeft <= 0) return onFinished(gold, xp);
    const auto& rewards = summary->RewardsPerBattle();
    // If the first summary brings 30 gold and 10 experience, the second is opened with 0 left, 30
    // and 10, and closing it passes 30 and 10 to onFinished.
    self->presentSummary(battlesLeft - 1, gold + Sum(rewards, RewardType::gold), xp + Sum(rewards, RewardType::xp),
                         onFinished);
  });
}

void testSceneScript::BattleReplay() {
  if (!DebugPlayerIsIn()) return;
  const Ref<BattleInfo> replay = BattleInfo::BattleInfoFromMessage(GenerateMessage(true));
  const Weak<testSceneScript> self(this);
  battleEvent->PresentBattleReplay(replay, [self, replay](PlayerBattleChoice choice) {
    if (!self) return;
    self->battleEvent->Dismiss();
    // The dialog is closed for each choice, but only a replay goes on to the battle.
    if (choice != PlayerBattleChoice::ReplayBattle) return;
    // The orchestrator has to be given the battle before it is told to start it.
    self->battleOrchestrator->PlayerPotentialBattle(replay);
    self->battleOrchestrator->StartBattle(true);
  });
}

void testSceneScript::ShowLeagueEndMessage() {
  auto message = MakeRef<ArenaMessage>();
  message->type = ArenaMessageType::LeagueEnded;
  message->score.score = 1;
  message->score.rank = 1;
  // The message is filled in by hand with a first place and two rewards, so it needs neither the
  // arena nor the debug player's data.
  message->rewards = {Reward(RewardType::gold, 1000), Reward(RewardType::diamond, 5)};
  Presentation().PresentArenaMessage(message, {Object().WorldPosition()});
}

// The hero's id and level are values bound to the bench, and the caller chooses the rank. Each
// call makes a new hero, which the callers then add to the player.
Ref<Character> testSceneScript::MakeHero(int32_t rank) const {
  auto hero = MakeRef<Character>(charId, charStartingLevel);
  hero->SetRank(rank);
  return hero;
}

// Makes an overlay from its template, finds the wanted component in it, plays it to its end and
// removes it. The show function is taken by value, so the coroutine keeps it, and the hero it
// captured, alive while the overlay plays.
template <class Overlay>
Task<> testSceneScript::PlayOverlay(const TemplateRef& prefab, std::function<Task<>(Overlay&)> show) {
  const Weak<SceneObject> made = GetScene().Instantiate(prefab, &Object());
  // The guard removes the overlay on every way out of the coroutine: after the show, on the early
  // return below, and when the routine is dropped halfway.
  ScopeGuard destroy([made] {
    if (made) made->Destroy();
  });
  // A template that could not be made and one without the component both end as an empty handle,
  // so one test covers the two.
  const Weak<Overlay> overlay = made ? made->GetInChildren<Overlay>() : Weak<Overlay>();
  if (!overlay) co_return VortisanLogger::LogError("The test bench has no such overlay");
  // Init comes before the show is started.
  overlay->Init({});
  co_await show(*overlay);
}

void testSceneScript::ShowRankUp() {
  if (!DebugPlayerIsIn()) return;
  const Ref<Character> hero = MakeHero(1);
  localPlayer()->AddCharacterToPlayer(hero);
  // The hero joins the player at rank 1 and is raised to 3 only then, so by the time the overlay
  // starts it already has its new rank.
  hero->SetRank(3);
  StartRoutine(PlayOverlay<CharacterRankUp>(
      rankUpPrefab, [hero](CharacterRankUp& overlay) { return overlay.ShowCharacterRankUp(hero, nullptr); }));
}

void testSceneScript::ShowLevelUp() {
  if (!DebugPlayerIsIn()) return;
  const Ref<Character> hero = MakeHero(1);
  localPlayer()->AddCharacterToPlayer(hero);
  // The hero is shown at the level it was made with: nothing is raised here, and the overlay alone
  // plays the rise.
  StartRoutine(PlayOverlay<CharacterLeveledUp>(
      levelUpPrefab, [hero](CharacterLeveledUp& overlay) { return overlay.ShowCharacterLevelUp(hero, nullptr); }));
}

void testSceneScript::ShowJoined() {
  if (!DebugPlayerIsIn()) return;
  const Ref<Character> hero = MakeHero(1);
  localPlayer()->AddCharacterToPlayer(hero);
  // The button is optional, and without it the overlay gets an empty target.
  const Weak<SceneObject> target = joinedButton ? Weak<SceneObject>(&joinedButton->Object()) : Weak<SceneObject>();
  StartRoutine(PlayOverlay<CharacterJoined>(joinedPrefab, [hero, target](CharacterJoined& overlay) {
    return overlay.ShowCharacterJoined(hero, nullptr, target);
  }));
}

// The remainder takes the stars off the id, so 30001 opens artifact 1; the view handler below
// keeps the id as it is and opens 30001 itself.
void testSceneScript::ShowUpgradeArtifactPopup() { OpenArtifactPopup(artifactId % ARTIFACT_STAR_IDS); }

void testSceneScript::ShowViewArtifactPopup() { OpenArtifactPopup(artifactId); }

void testSceneScript::OpenArtifactPopup(int32_t id) {
  if (!DebugPlayerIsIn()) return;
  const Ref<Player> player = localPlayer();
  // Two more of the artifact are given at each press, so that the player owns what the popup
  // shows.
  player->AddItemToInventory(PurchaseableItemTypes::Artifact, id, 2);
  const Ref<ArtifactData> artifact =
      Find(DataLoader::GetAllArtifactsData(), [id](const Ref<ArtifactData>& each) { return each->itemID == id; });
  // An id that the catalogue lacks stops here with a log line, before the popup already open is
  // touched.
  if (!artifact) return VortisanLogger::LogError(Format("There is no artifact {0}", id));
  // The popup of the last press is removed first, so presses do not pile popups up.
  if (artifactPopup) artifactPopup->Destroy();
  // On top of the bench: the last of its canvas.
  artifactPopup = GetScene().Instantiate(artifactPopupPrefab, Object().Parent());
  if (const auto popup = artifactPopup->GetInChildren<UpgradeArtifactPopup>())
    popup->LoadWithArtifact(player, artifact, {}, ArtifactPositions::Head, false);
}

void testSceneScript::ShowCharacterCard() {
  if (!DebugPlayerIsIn()) return;
  auto hero = MakeRef<Character>(charId, 1);
  hero->SetRank(1);
  // The hero goes to the reserves, unlike in the overlay handlers, which use AddCharacterToPlayer.
  localPlayer()->AddCharacterToReserves(hero);
  // TryResolve gives null where no hero card is installed, and the test below turns that into a
  // log line.
  auto* cards = GetScene().GetContainer().TryResolve<ICharacterCardUIController>();
  if (!cards) return VortisanLogger::LogError("The bench has no hero card");
  CharacterCardArgs args;
  // The list holds just the one hero, which is also the current one, so the card has no others to
  // move to.
  args.charactersToLoad = {hero};
  args.currCharacter = hero;
  args.state = CardStates::ViewAndManage;
  cards->Show(std::move(args));
}

void testSceneScript::ChooseHeroRewardDialog() {
  if (!DebugPlayerIsIn()) return;
  // Only one choice is kept open: the one from the last press is destroyed before another is made.
  if (chooseHeroPopup) chooseHeroPopup->Destroy();
  // A popup of its own, over the bench's canvas, as the scenes hold it.
  chooseHeroPopup = GetScene().Instantiate(chooseHeroRewardDialog);
  const Weak<velmora::ChooseHeroRewardDialog> dialog =
      chooseHeroPopup ? chooseHeroPopup->GetInChildren<velmora::ChooseHeroRewardDialog>() : nullptr;
  if (!dialog) return VortisanLogger::LogError("The bench has no hero choice");
  // The overworld is passed over as a background by moving one place on. The remainder wraps the
  // end of the list to its start, so with four sceneries place 3 is followed by place 0.
  if (allBattleScenaries[currentBattleScenary] == BattleScenery::Overworld)
    currentBattleScenary = (currentBattleScenary + 1) % allBattleScenaries.size();
  const auto event = MakeRef<LiveEventData>();
  event->id = "test";
  event->name = "Test event";
  event->heroOptions = BENCH_EVENT_HEROES;
  // The two tiers are left at their defaults; they are there so that the event has tiers at all.
  event->rewardTiers = {RewardTier{}, RewardTier{}};
  event->backgroundId = allBattleScenaries[currentBattleScenary];
  // Under way for three days, so that the countdown is to its end.
  event->startTime = ToTimestamp(timeProvider->Now());
  event->endTime = ToTimestamp(timeProvider->Now().AddDays(3));
  dialog->Init(MakeRef<LiveEvent>(event));
  // The button's own handlers are cleared first, so a press here does nothing but close the
  // dialog. The dialog is held weakly and tested, since it may be gone before the press.
  if (const Weak<SceneObject> done = chooseHeroPopup->Find("done")) {
    if (const Weak<Button> button = done->Get<Button>()) {
      button->onClick.Clear();
      button->onClick.Add([dialog] {
        if (dialog) dialog->Close();
      });
    }
  }
  // Moving on after the event is set up gives the next press another background. The early return
  // above skips this, so a failed opening does not use up a scenery.
  currentBattleScenary = (currentBattleScenary + 1) % allBattleScenaries.size();
}

// Like the clearing below, this changes the debug player's list of known heroes, and does nothing
// until that player is in.
void testSceneScript::SetAllCharactersKnown() {
  if (DebugPlayerIsIn()) LocalPlayerUtil::SetAllCharactersKnown(*localPlayer());
}

void testSceneScript::ClearKnownCharacters() {
  if (DebugPlayerIsIn()) LocalPlayerUtil::ClearKnownCharacters(*localPlayer());
}

}  // namespace velmora
