#include "screens/developer/test_scene_script.h"

#include <filesystem>

#include "core/log/vortisan_logger.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "core/random/game_random.h"
#include "core/text/enum.h"
#include "engine/controls/dropdown.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/data_loader.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/rewards/chests/chest_rewards_stats_provider.h"
#include "game/save/chests/player_chest.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "screens/battle_view/waves/disappearing_title.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/notifications/chest_stats_dialog_view_model.h"
#include "screens/ui/notifications/game_notifications.h"

namespace velmora {
namespace {

constexpr int32_t TEST_ADVISOR = 201;
constexpr int32_t ORB_HERO = 1;
constexpr int32_t FREE_CHEST_MAX_LEVEL = 5;
constexpr double WAVES_TITLE_SECONDS = 1.6;

Ref<PlayerReward> Reward(RewardType type, int32_t amount) { return MakeRef<PlayerReward>(type, amount); }

}  // namespace

void testSceneScript::Bind(Binder& b) {
  b.Optional("victoryAnimationManager", victoryAnimationManager);
  b.Optional("chestStatsDialog", chestStatsDialog);
  b.Optional("battleEvent", battleEvent);
  b.Optional("wavesTitle", wavesTitle);
  b.Optional("gameNotifications", gameNotifications);
  b.Optional("quickButton", quickButton);
  b.Optional("questPicture", questPicture);
  b.Optional("chooseChest", chooseChest);
  b.Optional("chooseLevel", chooseLevel);
  b.Optional("chooseChestType", chooseChestType);
  b.Optional("questDesc", questDesc);
  b.Optional("questGraphic", questGraphic);
  b.Optional("charId", charId);
  b.Optional("charStartingLevel", charStartingLevel);
  b.Optional("abilityId", abilityId);
  b.Optional("statusId", statusId);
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
}

// The bench plays with a debug player of its own, so the device's save is set aside, not lost.
void testSceneScript::OnCreated() {
  const std::filesystem::path save = DataLoader::UserDataFilePath();
  if (std::filesystem::exists(save)) {
    std::error_code error;
    std::filesystem::copy_file(save, save.string() + BACKUP_SUFFIX,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return VortisanLogger::LogError("The test bench could not set the save aside: " + error.message());
  }
  DataLoader::DeletePlayerData();
  rewardsData = {Reward(RewardType::gold, 100), Reward(RewardType::diamond, 2), Reward(RewardType::xp, 100)};
  quickReward = Reward(RewardType::gold, 50);
}

void testSceneScript::OnStarted() {
  gameLoader->onGameReadyToStart.Add(this, &testSceneScript::GameReady);
  if (gameLoader->IsGameReady()) GameReady();
}

void testSceneScript::GameReady() {
  const auto saved = MakeRef<PlayerSaveData>();
  saved->playerData = DataLoader::LoadDebugPlayerData();
  const auto player = MakeRef<Player>(saved, true);
  gameFlow->SetLocalPlayer(player);
  player->AddEvoItem(ORB_HERO, 250, "chest");
  player->SetName("Local Player");
  questData = MakeQuest();
  battle = GetBattleInfo();
  player->AddKnownCharacters(battle->enemyPlayer->Party(), false);
  if (battleEvent) battleEvent->Dismiss();
}

IVictoryAnimationManager& testSceneScript::Presentation() const { return victoryAnimationManager->Rules(); }

Ref<Player> testSceneScript::localPlayer() const { return gameFlow->LocalPlayer(); }

Ref<BattleInfo> testSceneScript::GetBattleInfo() { return BattleInfo::CreateDebugBattle(); }

Ref<QuestData> testSceneScript::MakeQuest() const {
  auto quest = MakeRef<QuestData>();
  for (const auto& reward : rewardsData) quest->rewards.push_back(reward->GetCopy());
  return quest;
}

Ref<PlayerChest> testSceneScript::ChosenChest() const {
  const auto rarity = static_cast<ObjectRarity>(chooseChest ? chooseChest->Value() : 0);
  const int32_t level = (chooseLevel ? chooseLevel->Value() : 0) + 1;
  const auto faction = static_cast<ChestFaction>(chooseChestType ? chooseChestType->Value() : 0);
  return MakeRef<PlayerChest>(rarity, level, faction);
}

Ref<PlayerChest> testSceneScript::CreateFreeChest(bool isSmall) const {
  const int32_t level = GameRandom::NextIntInRange(1, FREE_CHEST_MAX_LEVEL);
  return MakeRef<PlayerChest>(isSmall ? ObjectRarity::Uncommon : ObjectRarity::Legendary, level, ChestFaction::All);
}

void testSceneScript::PreBattle() {
  battle->localPlayer->HealParty();
  battle->enemyPlayer->HealParty();
  const Weak<BattleEvent> dialog = battleEvent;
  battleEvent->PresentBattlePreview(
      battle, [dialog](PlayerBattleChoice) {
        if (dialog) dialog->Dismiss();
      },
      false, 0);
}

void testSceneScript::OpenChest() {
  const Ref<PlayerChest> chest = ChosenChest();
  Presentation().PresentChestOpened(GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest), chest,
                                              1, false, "test");
}

void testSceneScript::ChestInfo() {
  const Ref<PlayerChest> chest = ChosenChest();
  const ChestRewardsStatsProvider stats(*chest);
  chestStatsDialog->LoadDialog(ChestStatsDialogViewModel(*chest, stats));
}

void testSceneScript::OpenFreeChest(bool isSmall) {
  const Ref<PlayerChest> chest = CreateFreeChest(isSmall);
  Presentation().PresentChestOpened(GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest), chest,
                                              1, true, "test");
}

void testSceneScript::ShowQuickReward() {
  Presentation().CollectQuickReward(quickReward->GetCopy(), "test", quickButton->Object().WorldPosition());
}

void testSceneScript::ShowLotsOfRewardsVictory() {
  const auto chest = MakeRef<PlayerChest>(ObjectRarity::Legendary, 5, ChestFaction::All);
  IVictoryAnimationManager::Rewards rewards;
  for (int roll = 0; roll < 3; ++roll) {
    for (auto& reward : GoldSystem::RewardsForPlayerChest(localPlayer().Get(), *chest)) rewards.push_back(reward);
  }
  rewards.push_back(Reward(RewardType::gold, 1000));
  Presentation().PresentChestOpened(std::move(rewards), chest, 1, false, "test");
}

void testSceneScript::ShowMultipleChestsVictory() {
  Presentation().PresentRewards(
      IVictoryAnimationManager::Rewards{MakeRef<PlayerReward>(RewardType::chest, 1, 0, 5),
                                        MakeRef<PlayerReward>(RewardType::chest, 2, 1, 5),
                                        Reward(RewardType::diamond, 12)},
      "reward");
}

void testSceneScript::ShowQuestComplete() {
  questData->shortDescription = questDesc;
  questData->questGraphic = questGraphic;
  Presentation().PresentQuestFinished(questData, 0);
}

void testSceneScript::ShowVictory() {
  battle->result = BattleInfoResult::Victory;
  const auto& army = battle->enemyPlayerStartingArmy.empty() ? battle->enemyPlayer->Party() : battle->enemyPlayerStartingArmy;
  for (const auto& hero : army) battle->AddCasualty(hero);
  Presentation().PresentBattleWon(battle, 1);
}

void testSceneScript::ShowGameNotification() {
  gameNotifications->AddNotification(
      MakeRef<GameNotificationData>(GameNotificationType::LiveEvent, "Quest-Gold", "Test", 0, "", true));
}

void testSceneScript::ShowNotification() {
  CharacterAlertDialog::LoadDialog({.characterID = TEST_ADVISOR,
                                    .dialogText = "Test",
                                    .okStringLeft = "Ok",
                                    .cancelStringLeft = "Cancel",
                                    .content = questPicture,
                                    .isQuestMode = true});
}

void testSceneScript::ShowAbilityNotification() {
  const Ref<Character> hero = localPlayer()->Party().at(0);
  CharacterAbilityDialog::LoadDialogWithAbility(hero, MakeRef<Ability>(abilityId, *hero));
}

void testSceneScript::ShowStatusNotification() {
  CharacterAbilityDialog::LoadDialogWithStatus(nullptr, MakeRef<CharacterBattleStatus>(statusId, 0));
}

void testSceneScript::ShowWavesTitle() {
  battle->result = BattleInfoResult::Victory;
  auto& waves = battle->RemainingEnemyArmies();
  if (!waves.empty()) waves.erase(waves.begin());
  wavesTitle->Load(*battle);
  // In a battle the next wave takes the title's place; here it goes once it has faded.
  CallAfter(*this, WAVES_TITLE_SECONDS, [title = wavesTitle] {
    if (title) title->Object().SetActive(false);
  });
}

}  // namespace velmora
