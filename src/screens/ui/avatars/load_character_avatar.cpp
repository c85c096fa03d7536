/*
 * Fills a slot with a hero's figure, bars, information line and status icons, then keeps them
 * current. LoadAvatar decides whether the standing figure can stay or has to be rebuilt, and then
 * forces a full refresh. Update repeats the lighter part of that refresh each frame for as long as
 * the slot has a hero. Both work inside the viewing context remembered at loading, which is pushed
 * for the length of a scope. A tap goes to the screen's own handler if there is one, and otherwise
 * opens the card.
 */
#include "screens/ui/avatars/load_character_avatar.h"

#include "core/async/frame_loop.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/progress/revive/revive_timing_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

// Update refreshes the information only on frames whose number divides by this, such as 60 and 90.
// The frame count is shared, so all slots refresh on the same frames.
constexpr int FRAMES_BETWEEN_INFO_UPDATES = 30;

template <class T>
void ShowIfPresent(const Weak<T>& part, bool isShown) {
  if (part) part->SetActive(isShown);
}

// Views heroes in that context while the result lives.
auto ViewIn(IPlayerViewingContextManager& contexts, const PlayerViewingContext& context,
            PlayerViewingContextSource source, PushMode mode) {
  // The pop must match a successful push: if the push was refused, popping would take away
  // something this call did not add. Keep the result in a named variable, as a discarded one would
  // pop at once.
  const bool isPushed = contexts.PushContext(context, source, mode);
  return ScopeGuard([&contexts, source, isPushed] {
    if (isPushed) contexts.PopContext(source);
  });
}

}  // namespace

void LoadCharacterAvatar::Bind(Binder& b) {
  SortingLayerController::Bind(b);
  b("allowPressing", allowPressing);
  b("forceInteractable", forceInteractable);
  b("updateStatsBarOrder", updateStatsBarOrder);
  b.Optional("stand", stand);
  b.Optional("heroTimer", heroTimer);
  b.Optional("heroStats", heroStats);
  b.Optional("dualHeroBars", dualHeroBars);
  b.Optional("bottomInfo", bottomInfo);
  b.Optional("bottomInfoIcon", bottomInfoIcon);
  b.Optional("missingAvatar", missingAvatar);
  b.Optional("lockedCell", lockedCell);
  b.Optional("missingPlusImage", missingPlusImage);
  b.Optional("shadow", shadow);
  b.Optional("aura", aura);
  b.Optional("battleStatusItems", battleStatusItems);
}

void LoadCharacterAvatar::OnCreated() {
  SortingLayerController::OnCreated();
  Object().GetOrAdd<Button>()->onClick.Add(this, &LoadCharacterAvatar::AvatarClicked);
  RefreshButton();
}

void LoadCharacterAvatar::RefreshButton() {
  // Reads both the hero and the flag, so it has to run again after either of them changes.
  if (const auto button = Get<Button>()) button->SetInteractable(character || forceInteractable);
}

Weak<HeroAnimations> LoadCharacterAvatar::Animations() const { return hero ? hero->Get<HeroAnimations>() : nullptr; }

void LoadCharacterAvatar::SetInvitesHero(bool value) {
  forceInteractable = value;
  // The lock is read only at this moment; if the cell is locked or unlocked later, call again to
  // bring the plus in line.
  ShowIfPresent(missingPlusImage, value && !IsLocked());
  RefreshButton();
}

Weak<SceneObject> LoadCharacterAvatar::LoadAvatar(Ref<Character> newCharacter, AvatarOptions options) {
  // These are stored before the choice to keep the figure, so a tap uses the new party and card
  // state even when nothing is rebuilt.
  cardState = options.cardState;
  shouldShowClassWithLevel = options.shouldShowClassWithLevel;
  party = std::move(options.party);
  playerViewingContext = playerViewingContextManager->CurrentContext();
  const auto viewing = ViewIn(*playerViewingContextManager, *playerViewingContext,
                              PlayerViewingContextSource::LoadCharacterAvatarLoadAvatar, PushMode::PushIgnoringLock);

  // The class is compared as well, so the same hero gets a new figure once its class differs from
  // the one built. A kept figure ignores a new scale, direction or shouldShowHP; pass
  // forceRecreate to apply them.
  const bool keepsModel = hero && !options.forceRecreate && options.showHero && newCharacter == character &&
                          heroClassLoaded == character->CharClass();
  if (!keepsModel) {
    if (hero) hero->Destroy();
    character = std::move(newCharacter);
    isDead = options.isDead;
    ShowSurroundings(options);
    if (character && options.showHero) CreateModel(options);
  }
  UpdateBattleStatuses();
  // Forced, because isDead may already equal the option and a new figure would then never be told
  // its state.
  UpdateAvatarState(true, options.isDead);
  UpdateOrder();
  return hero;
}

void LoadCharacterAvatar::ShowSurroundings(const AvatarOptions& options) {
  const bool hasHero = character != nullptr;
  ShowIfPresent(missingAvatar, !hasHero);
  ShowIfPresent(bottomInfo, hasHero);
  // The sprite is read before ShowIfPresent can test the part, hence the extra check here. An icon
  // without a sprite stays hidden until ShowInfo brings one.
  ShowIfPresent(bottomInfoIcon, hasHero && bottomInfoIcon && bottomInfoIcon->GetSprite());
  ShowIfPresent(shadow, hasHero);
  ShowIfPresent(aura, false);
  ShowIfPresent(heroTimer, false);
  RefreshButton();

  const bool hasBars = hasHero && options.showHero;
  // At most one of the two bars is shown. A hero with a healing label gets dualHeroBars even when
  // shouldShowHP is false, and the bar left out is loaded with null and hidden.
  const bool showsHealth =
      hasBars && (options.shouldShowHP || ReviveTimingManager::IsHealingLabel(character->CurrHealthLabel()));
  if (heroStats) heroStats->LoadAvatar(hasBars && !showsHealth ? character : nullptr, shouldShowClassWithLevel);
  if (dualHeroBars) dualHeroBars->LoadAvatar(showsHealth ? character : nullptr, shouldShowClassWithLevel);
  ShowIfPresent(heroStats, hasBars && !showsHealth);
  ShowIfPresent(dualHeroBars, showsHealth);
}

void LoadCharacterAvatar::CreateModel(const AvatarOptions& options) {
  heroClassLoaded = character->CharClass();
  // A failed build is reported and not passed on, so LoadAvatar still goes on to the status icons.
  // Only the instantiation is covered; an exception from the set-up below would leave this method.
  try {
    hero = &InstantiateFigure(heroClassLoaded, stand ? *stand : Object())->Object();
  } catch (const std::exception& failure) {
    ErrorReportWrapper::Breadcrumb(Format("this.transform = {0}", Object().Path()));
    ErrorReportWrapper::Breadcrumb("character.charClass = " + heroClassLoaded);
    return VortisanLogger::LogReportedError(
        Format("Failed to load avatar for {0} - {1}", heroClassLoaded, failure.what()));
  }
  hero->Get<AvatarAnimationParams>()->SetCharacter(character);
  hero->SetScale(PIXELS_PER_UNIT * options.avatarScale);
  hero->Add<RenderChilderenColor>();
  hero->Add<HeroAnimations>()->Init(character);
  hero->Add<LookAtDirections>()->SetShouldLookRight(options.shouldLookRight.value_or(true));
}

void LoadCharacterAvatar::UpdateAvatarState(bool forceUpdate, bool dead) {
  if (!hero) return;
  // The exchange stores the new state and hands back the old one. Going from alive to dead
  // compares false with true and runs the block; a second call with dead skips it unless forced.
  if (std::exchange(isDead, dead) != dead || forceUpdate) {
    Animations()->HeroDead(isDead);
    ShowIfPresent(shadow, !isDead);
  }
  if (forceUpdate || FrameLoop::Current().FrameCount() % FRAMES_BETWEEN_INFO_UPDATES == 0) UpdateInfo();
}

void LoadCharacterAvatar::UpdateInfo() {
  if (getCharacterInfo) {
    // Starts from the defaults on each call, so whatever the handler leaves alone falls back to
    // white text, no aura and no health bar, not to its previous answer.
    CharacterInfo info;
    getCharacterInfo(*this, character, info);
    ShowInfo(info);
  } else if (heroStats && heroStats->IsActiveSelf()) {
    heroStats->LoadAvatar(character, shouldShowClassWithLevel);
  } else if (dualHeroBars) {
    dualHeroBars->LoadAvatar(character, shouldShowClassWithLevel);
  }
}

void LoadCharacterAvatar::ShowInfo(const CharacterInfo& info) {
  if (bottomInfo) {
    bottomInfo->SetText(info.info);
    bottomInfo->SetColor(info.color);
  }
  if (bottomInfoIcon) bottomInfoIcon->SetSprite(info.icon);
  ShowIfPresent(bottomInfoIcon, character && info.icon);
  ShowIfPresent(aura, info.shouldShowAura);

  // A timer needs both the element and a method from the screen, and it takes the place of the
  // stars. Without a timer, a hero with 40 seconds left in its status still shows no stars.
  const bool hasTimer = heroTimer && info.timerMethod;
  const bool showsStars = character && !hasTimer && character->StatusSecondsLeft() == 0;
  if (heroStats) {
    heroStats->UpdateShownBars(info.shouldShowHP, info.shouldShowXP);
    ShowIfPresent(heroStats->stars, showsStars);
    ShowIfPresent(heroStats->xpSlider, !hasTimer);
  }
  if (dualHeroBars) {
    dualHeroBars->UpdateShownBars(info.shouldShowHP && !hasTimer, info.shouldShowXP && !hasTimer);
    ShowIfPresent(dualHeroBars->stars, showsStars);
  }
  ShowIfPresent(heroTimer, hasTimer);
  if (hasTimer) heroTimer->SetRefreshMethod(info.timerMethod);
}

void LoadCharacterAvatar::UpdateBattleStatuses() {
  // Works on a copy, so the filtering does not touch the hero's own list.
  auto statuses = character ? character->ActiveOverworldStatuses() : Character::Statuses();
  std::erase_if(statuses, [](const auto& status) { return status->IsHeroBoost(); });
  // Must follow the filter, which dereferences each entry, while this may add empty ones. With
  // four items, two statuses leave the last two items an empty entry each, and six statuses lose
  // their last two.
  statuses.resize(battleStatusItems.size());
  for (size_t i = 0; i < statuses.size(); ++i) battleStatusItems[i]->LoadBattleStatus(statuses[i]);
}

void LoadCharacterAvatar::Update() {
  // The context below is filled whenever there is a hero, since LoadAvatar sets it before the
  // character.
  if (!character || playerViewingContextManager->IsLocked()) return;
  {
    const auto viewing = ViewIn(*playerViewingContextManager, *playerViewingContext,
                                PlayerViewingContextSource::LoadCharacterAvatarUpdate, PushMode::Default);
    // Death sticks: once isDead is set, a living hero does not clear it here; only another
    // LoadAvatar does.
    UpdateAvatarState(false, isDead || !character->IsAlive());
  }
  // Runs every frame, outside the interval used for the other information and after the context is
  // popped.
  if (dualHeroBars && character->Status() == CharacterWorldStatus::TrainingGrounds)
    dualHeroBars->xpSlider->UpdateValues();
}

void LoadCharacterAvatar::UpdateCanvas(int32_t index) {
  // Remembered, so that a figure loaded later takes its place through LoadAvatar's own call to
  // UpdateOrder.
  baseSortingIndex = index;
  UpdateOrder();
}

void LoadCharacterAvatar::UpdateOrder() {
  if (!hero || !baseSortingIndex) return;
  // With a base of 10 and an offset of 2 the figure sorts at 12 and the bars at 13, which draws
  // them over it.
  const int32_t order = *baseSortingIndex + sortingIndexOffset;
  hero->Get<SortingGroup>()->SetSorting(sortingLayerID, order);
  if (!updateStatsBarOrder) return;
  if (heroStats) heroStats->Object().GetOrAdd<Canvas>()->SetSorting(sortingLayerID, order + 1);
  if (dualHeroBars) dualHeroBars->Object().GetOrAdd<Canvas>()->SetSorting(sortingLayerID, order + 1);
}

void LoadCharacterAvatar::AvatarClicked() {
  if (!allowPressing) return;
  // A copy, as the handler may reload the slot.
  if (const auto handler = onCharacterActionPressed) return handler(*this);
  if (character) ShowCard(cardState);
}

void LoadCharacterAvatar::ShowCard(CardStates state) {
  if (!party.empty()) {
    // Only a party card is given the slot's viewing context; the single-hero card below goes
    // without it.
    return characterCardUIController->Show({.charactersToLoad = party,
                                            .state = state,
                                            .currCharacter = character,
                                            .playerViewingContext = playerViewingContext});
  }
  const auto player = FindLocalPlayer();
  const bool allowsUpgrades = state == CardStates::Upgrade || state == CardStates::ViewAndManage;
  // This only reports; the card opens in the requested state all the same.
  if (player && allowsUpgrades && std::ranges::count(player->AllCharacters(), character) == 0) {
    VortisanLogger::LogReportedError("Allowing upgrade on non-player character!");
  }
  characterCardUIController->Show({.charactersToLoad = {character}, .state = state, .currCharacter = character});
}

}  // namespace velmora
