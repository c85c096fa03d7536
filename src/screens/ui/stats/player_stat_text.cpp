/*
 * Keeps a label in step with a number of the local player. Creation reads a first value, and each
 * enable subscribes to the player's event and reads the number again. Events then pass through the
 * virtual PlayerStatChanged to HandlePlayerStatChanged, which either sets the value at once or
 * starts a routine that counts up to it. Both ways end in SetCurrentPresentedValue, the one place
 * that writes the label's text. The limited variant also reports its amount state and refreshes
 * when the game regains focus.
 */
#include "screens/ui/stats/player_stat_text.h"

#include <cmath>
#include <stdexcept>

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/math/mathf.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_emitter.h"
#include "engine/engine.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/motion/animation_helper.h"

namespace velmora {

namespace {

// The difference below which a count-up lands on its target.
constexpr float LANDING_DIFFERENCE = 2;

}  // namespace

void PlayerStatText::Bind(Binder& b) {
  b.Optional("statText", statText);
  b.Optional("statIcon", statIcon);
  b.Optional("absorber", absorber);
  b("gainSound", gainSound);
  b("showGainEffects", showGainEffects);
}

// Replaces what Bind or OnCreated set, so an argument left out clears its field. Nothing is drawn
// here: a new label gets its text at the next refresh.
void PlayerStatText::Init(Weak<Text> textComponent, bool gainEffects, Weak<engine::ParticleEmitter> particleRenderer,
                          std::string sound, Weak<engine::Image> iconComponent,
                          Weak<AddressableSpriteHolder> spriteHolder) {
  statText = std::move(textComponent);
  showGainEffects = gainEffects;
  absorber = std::move(particleRenderer);
  gainSound = std::move(sound);
  statIcon = std::move(iconComponent);
  iconSpriteHolder = std::move(spriteHolder);
}

Ref<Player> PlayerStatText::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

void PlayerStatText::SetCurrentPresentedValue(int64_t value) {
  // StatFormat reads this member, so it has to be set before the text is made.
  currentPresentedValue = value;
  wasCurrentValueInitialized = true;
  if (statText) statText->SetText(StatFormat());
}

std::string PlayerStatText::StatFormat() const {
  return ToGameString(currentPresentedValue, GameStringShortenFormatCondition::From100K);
}

void PlayerStatText::SetColor(Color color) {
  if (statText) statText->SetColor(color);
}

void PlayerStatText::OnCreated() {
  Component::OnCreated();
  if (!statText) statText = Object().GetInChildren<Text>();
  // Taken before OnEnabled subscribes to colour signals, so that no tint sent by one is kept as
  // the original.
  if (statText && RestoresColor()) originalColor = statText->GetColor();
  // Injection may not have happened yet, so the viewing context comes from the project.
  auto* contexts = ProjectServicesLocator::TryLocate<IPlayerViewingContextManager>();
  if (contexts) contexts->PushContext(PlayerViewingContext::DEFAULT, PlayerViewingContextSource::PlayerStatText);
  // Pops the context on every way out, so the default view holds only while the first number is
  // read.
  const ScopeGuard pop([contexts] {
    if (contexts) contexts->PopContext(PlayerViewingContextSource::PlayerStatText);
  });
  if (LocalPlayer()) SetCurrentPresentedValue(CurrentStatValue());
}

void PlayerStatText::OnEnabled() {
  Component::OnEnabled();
  if (const auto player = LocalPlayer()) RegisterToEvent(*player);
  if (projectContextSignalBus && projectContextSignalBus->IsSignalDeclared<UpdateTopPanelCurrencyColor>())
    UntilDisabled().Subscribe<UpdateTopPanelCurrencyColor>(*projectContextSignalBus, &PlayerStatText::OnColor);
  // Changes made while the text was disabled were not heard, so the number is read again, without
  // a count-up.
  HandlePlayerStatChanged(false);
  if (originalColor) SetColor(*originalColor);
}

namespace {

Event<>& EventOf(Player& player, PlayerStatEvent event) {
  switch (event) {
    case PlayerStatEvent::Gold:
      return player.onPlayerGoldChanged;
    case PlayerStatEvent::Diamonds:
      return player.onPlayerDiamondsChanged;
    case PlayerStatEvent::CharactersAmount:
      return player.onPlayerCharactersAmountChanged;
    case PlayerStatEvent::Inventory:
      return player.onPlayerInventoryChanged;
    case PlayerStatEvent::Party:
      return player.onPartyChanged;
    case PlayerStatEvent::None:
      break;
  }
  // RegisterToEvent returns on None before it asks for an event, so only a value without a case of
  // its own would get here from there.
  throw std::invalid_argument("Unknown player stat event");
}

}  // namespace

void PlayerStatText::RegisterToEvent(Player& player) {
  const auto event = RefreshEvent();
  if (event == PlayerStatEvent::None) return;
  if (CountsUpOnRefresh()) {
    UntilDisabled().Add(EventOf(player, event), &PlayerStatText::Changed);
  } else {
    UntilDisabled().Add(EventOf(player, event), &PlayerStatText::ChangedQuietly);
  }
}

int64_t PlayerStatText::ValueOf(int64_t (*value)(const Player&)) const {
  const auto player = LocalPlayer();
  return player ? value(*player) : 0;
}

void PlayerStatText::OnColor(const UpdateTopPanelCurrencyColor& signal) {
  if (TakesColorOf(signal.currencyType)) SetColor(signal.color);
}

void PlayerStatText::HandlePlayerStatChanged(bool shouldAnimate) {
  if (Object().IsDestroyed()) {
    ErrorReportWrapper::Breadcrumb(
        Format("HandlePlayerStatChanged: Invoked for null component/game object. this: {0}", Object().Name()));
    return;
  }
  // A count-up needs an active object to run on and an earlier value to start from; otherwise the
  // number is set at once.
  if (shouldAnimate && IsActiveSelf() && wasCurrentValueInitialized) {
    // A count-up that runs already goes on; both end on the true value.
    StartRoutine(ChangeValueOverTime());
  } else {
    SetCurrentPresentedValue(CurrentStatValue());
  }
  if (const auto icon = Icon(); icon && statIcon) statIcon->SetSprite(icon);
}

Task<> PlayerStatText::ChangeValueOverTime() {
  float elapsed = 0;
  const int64_t startValue = currentPresentedValue;
  if (showGainEffects) {
    if (absorber) absorber->Play();
    if (!gainSound.empty()) GetAudio().PlayEffect(gainSound);
  }
  while (true) {
    // The target is read afresh, so a balance that moves during the count is followed.
    const int64_t target = CurrentStatValue();
    const float difference = std::fabs(static_cast<float>(currentPresentedValue - target));
    // A change of at most 2, such as 10 to 12, skips the loop. The time limit matters for large
    // balances: near one billion a float moves in steps of 64, so 1000000030 becomes 1000000000
    // and the difference would stay at 30.
    if (!(difference > LANDING_DIFFERENCE && elapsed < MAX_COUNT_SECONDS)) break;
    elapsed += DeltaTime();
    const float eased = AnimationHelper::SmoothShare(elapsed, 1);
    // Blends from the fixed start to the current target: going from 100 to 300, an eased share of
    // 0.25 shows 0.25 * 300 + 0.75 * 100 = 150.
    SetCurrentPresentedValue(
        TruncateToLong(eased * static_cast<float>(target) + (1 - eased) * static_cast<float>(startValue)));
    co_await WaitForEndOfFrame();
  }
  if (absorber) absorber->Stop();
  // Puts the exact integer in place of whatever the float blend last showed.
  SetCurrentPresentedValue(CurrentStatValue());
  // Disarms the effects, so later counts run without them until SetShowGainEffects or Init arms
  // them again.
  showGainEffects = false;
}

// A number with a cap.

void PlayerLimitedStatText::PlayerStatChanged(bool shouldAnimate) {
  HandlePlayerStatChanged(shouldAnimate);
  // After a quiet change the presented value is already the new one, so a state worked out from
  // it, as in ArmySizeCapText, fits the number shown.
  if (onValueChanged.HasHandlers()) onValueChanged(CurrentValueAmountState());
}

void PlayerLimitedStatText::OnEnabled() {
  // The base refreshes through HandlePlayerStatChanged directly, so enabling updates the number
  // without raising onValueChanged.
  PlayerStatText::OnEnabled();
  UntilDisabled().Add(GetEngine().onFocusChanged, &PlayerLimitedStatText::OnFocusChanged);
}

void PlayerLimitedStatText::OnFocusChanged(bool hasFocus) {
  if (hasFocus) PlayerStatChanged(false);
}

}  // namespace velmora
