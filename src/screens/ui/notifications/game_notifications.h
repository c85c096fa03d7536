#pragma once

#include <deque>
#include <string>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "screens/ui/notifications/single_notification.h"

namespace velmora {

class ILocalPlayerProvider;
class IAudioManager;
class IQuestIdSpriteProvider;
class LiveEvent;
class Player;
class SideQuest;

VELMORA_ENUM(GameNotificationType, LiveEvent = 0, DailyQuest = 1);

// One banner of the notification strip: points earned in a live event, or a daily, weekly or monthly quest done. It
// never enters the notification queue.
class GameNotificationData : public SingleNotification {
 public:
  using GameNotificationType = velmora::GameNotificationType;

  GameNotificationData(GameNotificationType gameNotificationType, std::string questGraphic, std::string textFormat,
                       int32_t value, std::string icon, bool shouldAggregate)
      : Type(gameNotificationType),
        QuestGraphic(std::move(questGraphic)),
        TextFormat(std::move(textFormat)),
        Icon(std::move(icon)),
        ShouldAggregate(shouldAggregate),
        Value(value) {}

  void AddValue(int32_t value) {
    if (ShouldAggregate) Value += value;
  }

  const GameNotificationType Type;
  // Also what banners of one kind are merged by.
  const std::string QuestGraphic;
  const std::string TextFormat;
  const std::string Icon;
  const bool ShouldAggregate;
  int32_t Value;
};

// The banner itself: a picture of the quest, a line and a mark when a quest is done. Its animation hides it again.
class GameNotification : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowNotification(const GameNotificationData& gameNotificationData);
  void AnimationEnded() { SetActive(false); }

 private:
  Weak<SceneObject> MainIconContainer;
  Weak<Text> MessageText;
  Weak<Image> MessageIcon;
  Weak<SceneObject> completedIcon;
  Weak<Image> mainIcon;
  std::string mainIconType;
  Inject<IQuestIdSpriteProvider> questSprites;
};

// Shows the player's live-event points and finished quests as banners over the screen, one at a time and with a
// sound; banners of one quest that wait are merged.
class GameNotifications : public Component {
 public:
  void Bind(Binder& b) override;
  void AddNotification(Ref<GameNotificationData> notification);
  void SkipClicked();
  void OnSideQuestCompleteHandler(SideQuest& completed);
  void LiveEventActivityAdded(LiveEvent& liveEvent, int32_t score, bool shouldAggregate);
  bool IsPlaying() const { return Notification && Notification->Object().IsActiveSelf(); }
  size_t QueuedCount() const { return notifications.size(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void Update() override;

 private:
  static constexpr int32_t WEEKLY_LOGIN_QUEST_ID = 49;

  Ref<Player> LocalPlayer() const;
  void OnLiveEventPoints(LiveEvent& liveEvent, int32_t score) { LiveEventActivityAdded(liveEvent, score, false); }

  Weak<GameNotification> Notification;
  std::string NotificationClip = "ui/banner";
  std::deque<Ref<GameNotificationData>> notifications;
  Weak<Player> registeredPlayer;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAudioManager> audioManager;
  Inject<IQuestIdSpriteProvider> questSprites;
};

}  // namespace velmora
