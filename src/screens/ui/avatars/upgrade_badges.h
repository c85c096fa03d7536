#pragma once

#include "engine/view.h"

namespace velmora {

class Character;
class IGameProgressManager;
class IHeroTrainingPointsUnlockCondition;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ITrainingGroundsController;
struct ExpeditionUnlockedSignal;
class Player;

VELMORA_ENUM(NotificationType, None = 0, RankUp = 1, HeroPoints = 2, UpgradePoints = 3, ArtifactsAvailable = 4,
             General = 5, Number = 6);

// A small badge in a corner: a count, a star for a rank-up, or a mark for anything else worth a look.
class BaseUpgradeNotification : public Component {
 public:
  void Bind(Binder& b) override;
  NotificationType Type() const { return notificationType; }
  void HideNotification();
  // "99+" from 99 on; nothing at 0.
  void ShowNumber(int32_t number);
  void ShowRankUp();
  // Each kind on its own badge.
  void ShowHeroPoints() { ShowKind(NotificationType::HeroPoints, heroPoints); }
  void ShowUpgradePoints() { ShowKind(NotificationType::UpgradePoints, upgradePoints); }
  void ShowArtifactsAvailable() { ShowKind(NotificationType::ArtifactsAvailable, artifactsAvailable); }
  void ShowGeneralNotification() { ShowKind(NotificationType::General, generalNotification); }
  // The badge shown, with no count on it.
  void Reset();

 protected:
  void OnCreated() override;

 private:
  void ShowKind(NotificationType type, const SpriteRef& sprite);

  Weak<Image> background;
  Weak<Image> foreground;
  Weak<Text> numberText;
  SpriteRef heroPoints;
  SpriteRef upgradePoints;
  SpriteRef artifactsAvailable;
  SpriteRef generalNotification;
  SpriteRef evolveNotificationBg;
  // The badge's own look, under a count.
  SpriteRef numberBackground;
  NotificationType notificationType = NotificationType::None;
};

// On a hero: what the hero can be upgraded with now.
class CharacterUpgradeNotification : public BaseUpgradeNotification {
 public:
  // The badge follows the hero's experience and the local player's news of heroes, orbs and artifacts.
  void SetCharacter(Ref<Character> hero);

 protected:
  void OnEnabled() override;

 private:
  void UpdateNotification();
  void FollowPlayer(const Ref<Player>& player);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IHeroTrainingPointsUnlockCondition> heroPointsUnlock;
  Ref<Character> character;
  Weak<Player> followedPlayer;
  Subscriptions heardOfHero{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfPlayer{*this, Subscriptions::Until::Destroyed};
};

// On the army button of the home screen: a mark while something waits at the army, a finished expedition, a full
// mine, a trainee ready for its next level or a new page of the book of heroes.
class ArmyButtonUpgradeNotification : public BaseUpgradeNotification {
 public:
  void Init(Weak<Player> owner);
  void UpdateNotification();
  void ResetAndShowNotification() {
    Reset();
    ShowGeneralNotification();
  }

 protected:
  void OnStarted() override;

 private:
  bool HasSomethingWaiting(Player& owner) const;
  void OnExpeditionUnlocked(const ExpeditionUnlockedSignal&) { ResetAndShowNotification(); }

  Inject<IProjectContextSignalBus> signalBus;
  Inject<ITrainingGroundsController> trainingGrounds;
  Inject<IGameProgressManager> gameProgressManager;
  Weak<Player> player;
};

// Whether the stage is won on Normal, read from the saved progress without making a record of it.
bool IsStageWonOnNormal(const Player& owner, const std::string& stageId);

}  // namespace velmora
