/*
 * Paints a corner badge and decides when it is due. The base class draws one look at a time and
 * records its kind. The hero badge picks the most important upgrade and repaints on events from
 * the hero and the followed player. The army button checks several sources for anything waiting,
 * and repaints when its owner asks or an expedition is unlocked.
 */
#include "screens/ui/avatars/upgrade_badges.h"

#include <algorithm>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void BaseUpgradeNotification::Bind(Binder& b) {
  b("background", background);
  b("foreground", foreground);
  b("numberText", numberText);
}

// Every badge tells its kind by the same colours, wherever it stands: hero points in green, upgrade points in blue,
// artifacts in purple, anything else in red, and a rank-up in gold.
void BaseUpgradeNotification::OnCreated() {
  // Taken before the first badge is drawn, because the methods below replace this sprite and the
  // original look would be lost.
  numberBackground = background->GetSprite();
  Assets& assets = GetAssets();
  heroPoints = assets.LoadSprite("ui/badge@ui_green");
  upgradePoints = assets.LoadSprite("ui/badge@ui_blue");
  artifactsAvailable = assets.LoadSprite("ui/badge@ui_purple");
  generalNotification = assets.LoadSprite("ui/badge@ui_red");
  evolveNotificationBg = assets.LoadSprite("ui/badge@ui_gold");
}

void BaseUpgradeNotification::Reset() {
  // Leaves the sprite and the recorded kind as they were, so a caller follows it with one of the
  // Show methods, as ResetAndShowNotification does.
  background->Object().SetActive(true);
  numberText->Object().SetActive(false);
}

void BaseUpgradeNotification::HideNotification() {
  // Only the background is switched off. The mark and the text keep their own state, which is why
  // each Show method sets both again.
  background->Object().SetActive(false);
  notificationType = NotificationType::None;
}

void BaseUpgradeNotification::ShowNumber(int32_t number) {
  // Hiding first means that zero or a negative count ends with no badge and the kind None.
  HideNotification();
  if (number <= 0) return;
  background->Object().SetActive(true);
  background->SetSprite(numberBackground);
  foreground->Object().SetActive(false);
  numberText->Object().SetActive(true);
  // 7 gives "7", while 99 and 250 both give "99+".
  numberText->SetText(Format("{0}{1}", std::clamp(number, 0, 99), number >= 99 ? "+" : ""));
  notificationType = NotificationType::Number;
}

void BaseUpgradeNotification::ShowRankUp() {
  background->Object().SetActive(true);
  // Without the gold sprite, the background keeps whatever it showed last; ShowKind falls back to
  // the count's look instead.
  if (evolveNotificationBg) background->SetSprite(evolveNotificationBg);
  foreground->Object().SetActive(true);
  numberText->Object().SetActive(false);
  notificationType = NotificationType::RankUp;
}

// The kind's own badge, with a mark on it.
void BaseUpgradeNotification::ShowKind(NotificationType type, const SpriteRef& sprite) {
  background->Object().SetActive(true);
  background->SetSprite(sprite ? sprite : numberBackground);
  foreground->Object().SetActive(false);
  numberText->Object().SetActive(true);
  numberText->SetText("!");
  notificationType = type;
}

void CharacterUpgradeNotification::SetCharacter(Ref<Character> hero) {
  // The previous hero's subscription ends first, or its experience would go on repainting a badge
  // that now stands for another hero.
  heardOfHero.End();
  character = std::move(hero);
  if (character) heardOfHero.Add(character->onXpChanged, [this] { UpdateNotification(); });
  // The player's events are taken up here only, so a replaced player is followed from the next
  // SetCharacter on. UpdateNotification itself asks for the local player on every run.
  FollowPlayer(localPlayerProvider->LocalPlayer());
  UpdateNotification();
}

void CharacterUpgradeNotification::OnEnabled() {
  BaseUpgradeNotification::OnEnabled();
  UpdateNotification();
}

// The local player may be replaced: the badge leaves the old one's events for the new one's.
void CharacterUpgradeNotification::FollowPlayer(const Ref<Player>& player) {
  // For the same player the subscriptions stay as they are; adding them again would repaint
  // several times per event.
  if (followedPlayer.Get() == player.Get()) return;
  heardOfPlayer.End();
  followedPlayer = player;
  if (!player) return;
  for (Event<>* news :
       {&player->onPlayerEvoItemsChanged, &player->onPartyMembersChanged, &player->onShouldShowUpgradableChanged})
    heardOfPlayer.Add(*news, [this] { UpdateNotification(); });
  heardOfPlayer.Add(player->onNewKnownCharacter, [this] { UpdateNotification(); });
  heardOfPlayer.Add(player->onNewKnownArtifact, [this] { UpdateNotification(); });
}

void CharacterUpgradeNotification::UpdateNotification() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // The null checks come first, as the later conditions and the whole chain below use both player
  // and hero.
  if (!player || !character || !character->ShouldShowUpgradable() || !gameProgressManager->AllowBarracksForPlayer() ||
      player->IsCharacterLockedInStatus(*character)) {
    HideNotification();
    return;
  }
  // The first match wins, so the order is the ranking: a hero who can rank up and also has
  // artifacts to equip shows only the star. Locked hero points do not end the search; it moves on
  // to abilities.
  if (player->CanRankUpCharacter(*character)) {
    ShowRankUp();
  } else if (heroPointsUnlock->IsUnlocked() && ProgressionSystem::CanUpgradeCharacterHeroPoints(*character)) {
    ShowHeroPoints();
  } else if (ProgressionSystem::CanUpgradeCharacterAbilities(*character)) {
    ShowUpgradePoints();
  } else if (player->ArtifactsManager().HasArtifactsToEquip(*character)) {
    ShowArtifactsAvailable();
  } else {
    HideNotification();
  }
}

// Read from the saved progress itself: asking the story's progress about a stage would keep a record of it, and a
// badge only looks.
bool IsStageWonOnNormal(const Player& owner, const std::string& stageId) {
  if (stageId.empty()) return false;
  for (const Ref<SagaProgressData>& record : owner.Data().sagaProgressDatas) {
    // The first Normal record settles the answer, and later ones are not looked at. A stage
    // without progress in it counts as not won.
    if (record->difficulty != SagaDifficulty::Normal) continue;
    const Ref<StageProgress> progress = record->GetStageProgress(stageId);
    return progress && progress->DidComplete();
  }
  return false;
}

void ArmyButtonUpgradeNotification::OnStarted() {
  BaseUpgradeNotification::OnStarted();
  // An unlocked expedition puts up the mark directly, without asking HasSomethingWaiting. The mark
  // stays until the next UpdateNotification, which may take it down again.
  UntilDestroyed().Subscribe<ExpeditionUnlockedSignal>(*signalBus,
                                                       &ArmyButtonUpgradeNotification::OnExpeditionUnlocked);
}

void ArmyButtonUpgradeNotification::Init(Weak<Player> owner) {
  player = std::move(owner);
  UpdateNotification();
}

void ArmyButtonUpgradeNotification::UpdateNotification() {
  HideNotification();
  // The lock keeps the player alive during the checks; if the player is already gone, the badge
  // stays hidden.
  if (const Ref<Player> owner = player.Lock(); owner && HasSomethingWaiting(*owner)) ShowGeneralNotification();
}

bool ArmyButtonUpgradeNotification::HasSomethingWaiting(Player& owner) const {
  const std::string& bookStage = gameProgressManager->BookNotificationUnlockStageId();
  // Unrevealed book items count only once the book's stage is won on Normal. With an empty stage
  // id that is never so, and the book alone raises no mark.
  if (owner.HasUnrevealedBookItems() && IsStageWonOnNormal(owner, bookStage)) return true;
  if (owner.GetExpeditionManager().HasCompletedExpeditions()) return true;
  if (std::ranges::any_of(owner.Mines(), [](const Ref<Mine>& mine) { return mine->IsOfflineAndFull(); })) return true;
  return trainingGrounds->IsAnyTrainingCharacterReadyForLevelUp();
}

}  // namespace velmora
