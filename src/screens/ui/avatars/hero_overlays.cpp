/*
 * Plays the overlays for a hero who joins, levels up, gains a rank or ascends, each as a coroutine
 * that loads the model, waits, cheers and reports back through an optional callback. They share
 * HeroOverlayStage, whose skip flag is the link between a tap and the running animation. Each show
 * clears the flag before its first wait; once set, it makes the remaining waits return at once.
 * The joined and levelled-up overlays close themselves before the callback, while the stars
 * overlays leave that to their presenter.
 */
#include "screens/ui/avatars/hero_overlays.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/audio/audio.h"
#include "game/data/enums/character_star_ranks.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/session/signals/general_signals.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {
namespace {

constexpr float AVATAR_SCALE = 2.8f;
constexpr float EXIT_SMOOTH_TIME = 0.2f;

// The standard critically damped approach of `current` to `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // With a smooth time of 0.2, omega is 10. A step of 0.02 from 10 towards 0, starting at rest,
  // gives x = 0.2, a decay of about 0.819, a velocity of about -16.4 and a result of about 9.83.
  // The smooth time must not be zero, while a step of zero leaves the value where it was.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// The copy gets its own CharacterData, so a rank or ascension level set on it for show does not
// touch the hero's own data.
Ref<Character> DisplayCopy(const Character& hero) {
  return MakeRef<Character>(MakeRef<CharacterData>(*hero.Data()), true, hero.GetPlayer(), false);
}

}  // namespace

// ---- LevelUpInfo ----

void LevelUpInfo::Bind(Binder& b) {
  b("nextHP", nextHP);
  b("upgradePoints", upgradePoints);
}

void LevelUpInfo::SetCharacter(Ref<Character> hero) {
  character = std::move(hero);
  topValue = 0;
  bottomValue = 0;
}

void LevelUpInfo::UpdateValues() {
  // This adds to what is there: with 3 points for the level, a second call without SetCharacter in
  // between would show +6.
  if (character) topValue += ProgressionSystem::HeroPointsPerLevel(character->Level());
  SetValues(topValue, bottomValue);
}

void LevelUpInfo::SetValues(int32_t top, int32_t bottom) {
  topValue = top;
  bottomValue = bottom;
  upgradePoints->SetText(Format("+{0}", top));
  nextHP->SetText(Format("+{0}", bottom));
}

// ---- HeroOverlayStage ----

void HeroOverlayStage::Bind(Binder& b) {
  b("backgroundSprites", backgroundSprites);
  b("avatarContainer", avatarContainer);
  b.Optional("contentCanvas", contentCanvas);
  b.Optional("sound", sound);
  b("backgroundImage", backgroundImage);
  b.Optional("animator", animator);
  b.Optional("levelUpInfo", levelUpInfo);
}

void HeroOverlayStage::Cycle() {
  if (!backgroundImage || backgroundSprites.empty() || FrameLoop::Current().FrameCount() % 4 != 0) return;
  // Three sprites go 0, 1, 2 and back to 0; the empty check above keeps the remainder from
  // dividing by zero.
  currentBackground = (currentBackground + 1) % static_cast<int32_t>(backgroundSprites.size());
  backgroundImage->SetSprite(backgroundSprites[currentBackground]);
}

Task<> HeroOverlayStage::WaitForSecondsOrCancel(float duration) const {
  // The flag is looked at once a frame, and a wait can overrun by up to a frame. A duration of
  // zero returns without giving up the frame.
  while (duration > 0 && !skip) {
    co_await NextFrame();
    duration -= FrameLoop::Current().DeltaTime();
  }
}

Weak<SceneObject> HeroOverlayStage::LoadModel(const Ref<Character>& hero) const {
  return avatarContainer->LoadAvatar(hero, {.avatarScale = AVATAR_SCALE,
                                            .showHero = true,
                                            .isDead = false,
                                            .shouldShowHP = false,
                                            .shouldShowClassWithLevel = false,
                                            .cardState = CardStates::ViewAndManage});
}

void HeroOverlayStage::PlaySound(engine::Audio& audio) const {
  if (!sound.empty()) audio.PlayEffect(sound);
}

// ---- CharacterJoined ----

void CharacterJoined::Bind(Binder& b) {
  ModalPopup::Bind(b);
  stage.Bind(b);
  b("characterName", characterName);
  b.Optional("ExitTarget", exitTarget);
  b("Skip", &CharacterJoined::Skip);
}

void CharacterJoined::Init(Weak<SceneObject> /*camera*/) {
  // The overlay draws on the screen's canvas, which follows the one camera.
}

void CharacterJoined::Skip() {
  stage.skip = true;
  GetAudio().StopEffects();
}

Task<> CharacterJoined::ShowCharacterJoined(Ref<Character> hero, std::function<void()> finished,
                                            Weak<SceneObject> finalPosition) {
  characterName->SetText(hero->DisplayName());
  Show();
  stage.skip = false;
  // Without a given position the target already held stands, and with neither there is no flight.
  if (finalPosition) exitTarget = finalPosition;
  stage.PlaySound(GetAudio());
  co_await JoinAnimation(hero);
  if (finished) finished();
}

// A skip empties the waits here, yet the cheer, the flight and the closing still run. The hero is
// held by value, so it lives through the waits.
Task<> CharacterJoined::JoinAnimation(Ref<Character> hero) {
  stage.LoadModel(hero);
  co_await WaitForSecondsOrCancel(0.5f);
  if (const auto animations = stage.avatarContainer->Animations()) animations->HeroLevelUpAnimation();
  co_await WaitForSecondsOrCancel(2.5f);
  if (exitTarget) co_await ExitFlight();
  // A tap on the shade or the back key may have closed it already.
  CloseIfShowing();
}

Task<> CharacterJoined::ExitFlight() {
  if (stage.backgroundImage) stage.backgroundImage->SetEnabled(false);
  characterName->Object().SetActive(false);
  SceneObject& model = stage.avatarContainer->Object();
  // The target is read once, so the flight heads for where it stood at the start.
  const Vector2 target = exitTarget->WorldPosition();
  Vector2 velocity{0, 0};
  float scaleVelocity = 0;
  float scale = model.Scale().x;
  const auto distance = [&] {
    const Vector2 at = model.WorldPosition();
    return std::hypot(at.x - target.x, at.y - target.y);
  };
  // Distance alone ends the loop; the scale need not have reached 0.2 by then.
  while (distance() > 0.1f) {
    co_await WaitForEndOfFrame();
    // The target may have been destroyed during the wait; JoinAnimation then goes on to close the
    // overlay.
    if (!exitTarget) co_return;
    const float step = DeltaTime();
    const Vector2 at = model.WorldPosition();
    model.SetWorldPosition({SmoothDamp(at.x, target.x, velocity.x, EXIT_SMOOTH_TIME, step),
                            SmoothDamp(at.y, target.y, velocity.y, EXIT_SMOOTH_TIME, step)});
    scale = SmoothDamp(scale, 0.2f, scaleVelocity, EXIT_SMOOTH_TIME, step);
    model.SetScale(scale);
  }
}

// ---- CharacterLeveledUp ----

void CharacterLeveledUp::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  stage.Bind(b);
  b("Skip", &CharacterLeveledUp::Skip);
}

void CharacterLeveledUp::Init(Weak<SceneObject> /*camera*/) {}

Task<> CharacterLeveledUp::ShowCharacterLevelUp(Ref<Character> hero, std::function<void()> finished) {
  Show();
  stage.skip = false;
  stage.levelUpInfo->SetCharacter(hero);
  stage.levelUpInfo->Object().SetActive(false);
  stage.PlaySound(GetAudio());
  co_await LevelUpAnimation(hero);
  // The back key may have closed it already.
  CloseIfShowing();
  if (finished) finished();
}

Task<> CharacterLeveledUp::LevelUpAnimation(Ref<Character> hero) {
  stage.LoadModel(hero);
  co_await WaitForSecondsOrCancel(0.5f);
  // A skip before Entrance leaves the animator alone; a later one still sends Done.
  if (stage.skip) co_return;
  stage.animator->SetTrigger("Entrance");
  if (const auto animations = stage.avatarContainer->Animations()) animations->HeroLevelUpAnimation();
  stage.levelUpInfo->UpdateValues();
  stage.levelUpInfo->Object().SetActive(true);
  co_await WaitForSecondsOrCancel(2.0f);
  stage.animator->SetTrigger("Done");
}

// ---- The stars overlays ----

void HeroStarsOverlay::Bind(Binder& b) {
  stage.Bind(b);
  b("stars", stars);
  b("addedStarSprite", addedStarSprite);
  b("Skip", &HeroStarsOverlay::Skip);
}

void HeroStarsOverlay::Init(Weak<SceneObject> /*camera*/) {}

Task<> HeroStarsOverlay::StarsAnimation(Ref<Character> model, Ref<Character> before, Ref<Character> after) {
  Object().SetActive(true);
  stage.skip = false;
  stars->Init(before);
  stage.levelUpInfo->Object().SetActive(false);
  addedStarSprite->SetSprite(PrefabeStoreManager::Instance().starSprites.StarsByRank(CharacterStarRanks::Gold).first);
  stage.PlaySound(GetAudio());
  stage.LoadModel(model);
  co_await WaitForSecondsOrCancel(0.5f);
  if (stage.skip) co_return;
  stage.animator->SetTrigger("Entrance");
  if (const auto animations = stage.avatarContainer->Animations()) animations->HeroLevelUpAnimation();
  stage.levelUpInfo->SetValues(1, 0);
  stage.levelUpInfo->Object().SetActive(true);
  co_await WaitForSecondsOrCancel(0.5f);
  if (stage.skip) co_return;
  stars->Init(after);
  co_await WaitForSecondsOrCancel(1.5f);
  if (!stage.skip) stage.animator->SetTrigger("Done");
}

Task<> CharacterRankUp::ShowCharacterRankUp(Ref<Character> hero, std::function<void()> finished) {
  const Ref<Character> after = DisplayCopy(*hero);
  // The hero still has its old rank here: at rank 2 the copy shows 3.
  after->SetRank(hero->Rank() + 1);
  co_await StarsAnimation(hero, hero, after);
  if (!finished) co_return;
  finished();
  signalBus->Fire(RankUpAnimationCompletedSignal{});
}

Task<> CharacterAscendAnimationHandler::ShowCharacterAscend(Ref<Character> hero, std::function<void()> finished) {
  const Ref<Character> before = DisplayCopy(*hero);
  // The hero has already ascended, so the earlier stars are rebuilt: at level 4 the copy shows 3.
  before->SetAscensionLevel(hero->AscensionLevel() - 1);
  co_await StarsAnimation(hero, before, hero);
  if (finished) finished();
}

}  // namespace velmora
