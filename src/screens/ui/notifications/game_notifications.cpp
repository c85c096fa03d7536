/*
 * Queues banners for quest events and shows them one after another. The handlers turn an event of
 * the player's quests into banner data, which joins the queue or meets an entry already waiting
 * there. Update takes the front entry once the banner object is inactive. That active flag is the
 * one record of whether something plays: showing sets it, and the end of the animation or a skip
 * clears it.
 */
#include "screens/ui/notifications/game_notifications.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void GameNotification::Bind(Binder& b) {
  Component::Bind(b);
  b("MainIconContainer", MainIconContainer);
  b("MessageText", MessageText);
  b("MessageIcon", MessageIcon);
  b("completedIcon", completedIcon);
  b("AnimationEnded", &GameNotification::AnimationEnded);
}

void GameNotification::ShowNotification(const GameNotificationData& data) {
  switch (data.Type) {
    case GameNotificationType::LiveEvent: {
      completedIcon->SetActive(false);
      MessageText->SetText(
          Format(data.TextFormat, ToGameString(data.Value, GameStringShortenFormatCondition::From100K)));
      MessageIcon->SetActive(!data.Icon.empty());
      if (!data.Icon.empty()) MessageIcon->SetSprite(data.Icon);
      // The picture is rebuilt only when its name changes, so banners of one event in a row keep
      // the same object.
      if (data.QuestGraphic != mainIconType) {
        mainIconType = data.QuestGraphic;
        if (mainIcon) mainIcon->Object().Destroy();
        mainIcon = nullptr;
        if (!mainIconType.empty()) {
          const auto picture = MainIconContainer->CreateChild("questGraphic");
          mainIcon = picture->Add<Image>();
          mainIcon->SetSprite(mainIconType);
        }
      }
      break;
    }
    case GameNotificationType::DailyQuest:
      if (mainIcon) mainIcon->Object().Destroy();
      mainIcon = nullptr;
      // The name is forgotten along with the picture. Otherwise a following live event with the
      // same graphic as before would find it unchanged and show no picture.
      mainIconType.clear();
      MessageText->SetText(data.TextFormat);
      completedIcon->SetActive(true);
      MessageIcon->SetActive(false);
      break;
    default:
      VortisanLogger::LogError("Unsupported notification type to show");
      break;
  }
  SetActive(true);
}

void GameNotifications::Bind(Binder& b) {
  Component::Bind(b);
  b("Notification", Notification);
  b("NotificationClip", NotificationClip);
  b("SkipClicked", &GameNotifications::SkipClicked);
}

Ref<Player> GameNotifications::LocalPlayer() const {
  const ILocalPlayerProvider* provider = localPlayerProvider.TryGet();
  return provider ? provider->LocalPlayer() : nullptr;
}

void GameNotifications::OnCreated() {
  Component::OnCreated();
  // A banner left active here would count as playing and hold the queue back.
  Notification->SetActive(false);
  notifications.clear();
}

void GameNotifications::OnEnabled() {
  Component::OnEnabled();
  // The handlers stay on while this is hidden, so adding them again at a later enabling would
  // handle each event twice.
  if (registeredPlayer) return;
  const Ref<Player> player = LocalPlayer();
  // Nothing is recorded without a player, so the next enabling tries again.
  if (!player) return;
  // Heard from the first showing until the notifications are gone, hidden or not.
  UntilDestroyed().Add(player->SideQuestManager().onLiveEventActivityAdded, &GameNotifications::OnLiveEventPoints);
  UntilDestroyed().Add(player->SideQuestManager().onSideQuestComplete, &GameNotifications::OnSideQuestCompleteHandler);
  registeredPlayer = player.Get();
}

void GameNotifications::LiveEventActivityAdded(LiveEvent& liveEvent, int32_t score, bool shouldAggregate) {
  std::string graphic = liveEvent.data ? liveEvent.data->questGraphic : "";
  if (IQuestIdSpriteProvider* sprites = questSprites.TryGet(); sprites && liveEvent.data) {
    // A picture found for the quest id takes the place of the event's own graphic, and an empty
    // answer leaves that one standing.
    if (std::string picture = sprites->GetSpriteByQuestId(liveEvent.data->questID); !picture.empty()) {
      graphic = std::move(picture);
    }
  }
  AddNotification(MakeRef<GameNotificationData>(GameNotificationType::LiveEvent, std::move(graphic), "+{0}", score,
                                                liveEvent.ScoreIcon(), shouldAggregate));
}

void GameNotifications::OnSideQuestCompleteHandler(SideQuest& completed) {
  const SideQuestType type = completed.Type();
  // Weekly quests count except for the login one. A quest of a type not named here ends without a
  // banner.
  const bool periodic = type == SideQuestType::DailyTemplate || type == SideQuestType::MonthlyTemplate ||
                        (type == SideQuestType::WeeklyTemplate && completed.QuestID() != WEEKLY_LOGIN_QUEST_ID);
  if (!periodic) return;
  AddNotification(
      MakeRef<GameNotificationData>(GameNotificationType::DailyQuest, "", completed.Data()->name, 0, "", true));
}

void GameNotifications::AddNotification(Ref<GameNotificationData> notification) {
  if (!notification) return;
  // Only waiting entries are compared: the banner on screen has left the queue already. The flag
  // of the waiting entry decides whether the value is added; with it set, 20 and then 30 show as
  // 50.
  for (const Ref<GameNotificationData>& queued : notifications) {
    if (queued->QuestGraphic != notification->QuestGraphic) continue;
    queued->AddValue(notification->Value);
    return;
  }
  notifications.push_back(std::move(notification));
}

void GameNotifications::Update() {
  if (notifications.empty() || IsPlaying()) return;
  IAudioManager* audio = audioManager.TryGet();
  // The sound is optional: without an audio manager, with effects off or with no clip, the banner
  // still appears.
  if (audio && audio->AllowSfx() && !NotificationClip.empty()) audio->PlayEffect(NotificationClip);
  // This reference keeps the data alive once the queue has dropped its own.
  const Ref<GameNotificationData> next = notifications.front();
  notifications.pop_front();
  Notification->ShowNotification(*next);
}

void GameNotifications::SkipClicked() {
  // Hiding the banner is enough, as the next Update finds it inactive and goes on with the queue.
  if (IsPlaying()) Notification->SetActive(false);
}

}  // namespace velmora
