#include "screens/ui/stats/player_stat_text.h"

#include "core/text/number_text.h"
#include "engine/audio/audio.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void PlayerStatText::Bind(Binder& b) {
  b.Optional("field", field);
  b("shouldShowGainEffects", shouldShowGainEffects);
}

void PlayerStatText::Init(Weak<Text> textField, bool showGainEffects, Weak<engine::Image> icon) {
  field = std::move(textField);
  shouldShowGainEffects = showGainEffects;
  if (icon) {
    if (const auto sprite = Icon()) icon->SetSprite(sprite);
  }
  Present(presented);
}

Ref<Player> PlayerStatText::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

std::string PlayerStatText::StatFormat(int64_t value) const {
  return ToGameString(value, GameStringShortenFormatCondition::From100K);
}

void PlayerStatText::OnEnabled() {
  if (const auto player = LocalPlayer()) {
    registered = player.Get();
    RegisterToEvent(*player);
  }
  PlayerStatChanged(false);
}

void PlayerStatText::OnDisabled() {
  if (const auto player = std::exchange(registered, nullptr)) UnregisterFromStatsEvent(*player);
}

void PlayerStatText::PlayerStatChanged(bool shouldAnimate) {
  const int64_t value = CurrentStatValue();
  if (!shouldAnimate || value == presented) {
    elapsed = COUNT_SECONDS;
    target = value;
    return Present(value);
  }
  if (value > presented && std::exchange(shouldShowGainEffects, false)) GetAudio().PlayEffect("ui/gold");
  from = presented;
  target = value;
  elapsed = 0;
}

void PlayerStatText::Update() {
  if (elapsed >= COUNT_SECONDS) return;
  elapsed += DeltaTime();
  const double progress = std::min(1.0, elapsed / COUNT_SECONDS);
  Present(from + static_cast<int64_t>(static_cast<double>(target - from) * progress));
}

void PlayerStatText::Present(int64_t value) {
  presented = value;
  if (field) field->SetText(StatFormat(value));
}

}  // namespace velmora
