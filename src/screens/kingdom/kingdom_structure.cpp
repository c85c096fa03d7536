/*
 * Drives the buildings on the kingdom's land: whether each is locked, glows as new, shows a
 * collect bubble, a progress bar, heroes or a notification. Injection finds a building's view
 * model, creation sets up its picture, and start runs the first poll; after that Update polls
 * about once a second. UpdateUI pulls state from the view model, while taps go the other way, into
 * the view model and then to a hook that faction buildings override. Without a view model a
 * building stays inert. Subclasses change how the view model is found, how the picture is made and
 * what an open building does when tapped.
 */
#include "screens/kingdom/kingdom_structure.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/i_unlockables_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

// Bounds how stale a building can look: a change in the view model that raises no event shows at
// the next poll.
constexpr float POLL_SECONDS = 1;
constexpr float TOOLTIP_SECONDS = 3;

// The sign shown by a hero's head for what the hero is doing there.
std::string ActivityIcon(PartyAnimationType animation) {
  // Both mining activities share the pickaxe. An activity without a sign of its own gets the
  // shield, so a figure is not left without one.
  switch (animation) {
    case PartyAnimationType::Mining:
    case PartyAnimationType::MiningNoEquipment:
      return "icons/symbols/pickaxe";
    case PartyAnimationType::Sleeping:
      return "icons/symbols/sleep";
    case PartyAnimationType::Walking:
      return "icons/symbols/compass";
    case PartyAnimationType::Celebrate:
      return "icons/symbols/star";
    case PartyAnimationType::Training:
      return "icons/symbols/dummy";
    default:
      return "icons/symbols/shield";
  }
}

// Compares position by position, so the same heroes in another order count as different. Two empty
// records at one place match, and one empty record against a filled one does not. The pointers are
// compared first, which spares Equals when both lists share a record.
bool SameCharacters(const KingdomStructureCharacters& a, const KingdomStructureCharacters& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].second != b[i].second) return false;
    if (a[i].first != b[i].first && (!a[i].first || !b[i].first || !a[i].first->Equals(*b[i].first))) return false;
  }
  return true;
}

}  // namespace

// Locked indication.

void KingdomStructureLockedIndication::Bind(Binder& b) {
  Component::Bind(b);
  b("lockImage", lockImage);
  b.Optional("structureImages", structureImages);
  b.Optional("lockTint", lockTint);
  b.Optional("defaultTint", defaultTint);
}

// Sets tint and material in both directions, so it can be called on each poll with the same value
// and also undoes an earlier lock.
void KingdomStructureLockedIndication::SetLocked(bool isLocked) {
  for (const Weak<SceneObject>& image : structureImages) {
    if (!image) continue;
    image->SetTint(isLocked ? lockTint : defaultTint);
    image->SetMaterial(isLocked ? Material::Greyscale : Material::Default);
  }
  if (lockImage) lockImage->SetActive(isLocked);
}

// New indication.

void KingdomStructureNewIndication::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("newIndication", newIndication);
  b.Optional("newIndicationSparkles", newIndicationSparkles);
  b.Optional("newIndicationGlow", newIndicationGlow);
  b.Optional("newIndicationAnimator", newIndicationAnimator);
  b.Optional("newIndicationAnimationController", newIndicationAnimationControllerAddress);
}

void KingdomStructureNewIndication::OnCreated() {
  Component::OnCreated();
  // Without an address the controller stays null, and ToggleNewIndication then returns before it
  // touches anything.
  if (!newIndicationAnimationControllerAddress.empty()) {
    newIndicationAnimationController = GetAssets().LoadController(newIndicationAnimationControllerAddress);
  }
}

// Compares the controllers' files rather than their pointers, so two objects loaded from one file
// count as the same glow. It reads the animator and the glow's controller unchecked: call it only
// after the null checks in ToggleNewIndication.
bool KingdomStructureNewIndication::IsPlayingNewGlow() const {
  const Ref<AnimatorController>& current = newIndicationAnimator->Controller();
  return current && current->file == newIndicationAnimationController->file;
}

// Runs on each poll, so repeated calls with the same value must change nothing. The first "on"
// stores the animator's controller and the first "off" puts it back.
void KingdomStructureNewIndication::ToggleNewIndication(bool isOn) {
  if (!newIndication || !newIndicationSparkles || !newIndicationGlow || !newIndicationAnimator ||
      !newIndicationAnimationController) {
    return;
  }
  newIndication->SetActive(isOn);
  newIndicationSparkles->SetActive(isOn);
  newIndicationGlow->SetActive(isOn);
  if (isOn) {
    newIndicationAnimator->SetEnabled(true);
    if (IsPlayingNewGlow()) return;  // already on: what it had before stays kept
    previousController = newIndicationAnimator->Controller();
    newIndicationAnimator->SetController(newIndicationAnimationController);
    return;
  }
  // If the glow is playing, this stops the animator. When there was no controller before the glow,
  // nothing is restored below and the animator stays off, still holding the glow until the next
  // "on" enables it again.
  newIndicationAnimator->SetEnabled(!IsPlayingNewGlow());
  if (previousController) {
    // The exchange empties previousController, so a second "off" does not restore it again. The
    // animator is then enabled once more, because it no longer holds the glow.
    newIndicationAnimator->SetController(std::exchange(previousController, nullptr));
    newIndicationAnimator->SetEnabled(!IsPlayingNewGlow());
  }
}

// Characters container.

void KingdomStructureCharactersContainer::Bind(Binder& b) {
  Component::Bind(b);
  b("overworldParty", overworldParty);
  b("memberPrefab", memberPrefab);
}

namespace {
// The heroes at a building stand a little smaller than on the episode map.
constexpr float FIGURE_SCALE = 0.4f;
}  // namespace

// Brings the party in line with the list, keeping each Character whose record is unchanged at its
// place. With a party of A, B and a list of A, C, D, A is kept, C replaces B and D is added; all
// three figures are then rebuilt, since one difference is enough for that.
void KingdomStructureCharactersContainer::RefreshParty(const KingdomStructureCharacters& list) {
  bool changed = party.size() != list.size();
  for (size_t i = 0; i < list.size(); ++i) {
    const Ref<CharacterData>& record = list[i].first;
    const bool same = i < party.size() && party[i]->Data() && party[i]->Data()->Equals(*record);
    if (same) continue;
    changed = true;
    Ref<Character> hero = MakeRef<Character>(record, false);
    if (i < party.size()) {
      party[i] = std::move(hero);
    } else {
      party.push_back(std::move(hero));
    }
  }
  // Drops the heroes beyond the end of a shorter list. The size comparison at the top has already
  // marked that case as changed.
  party.resize(list.size());
  overworldParty->SetActive(!party.empty());
  if (party.empty()) return;
  // The same heroes only change what they are doing: their figures stay, and only their signs change.
  if (!changed) return SetAnimations(list);
  // The old figures go before the new ones are made under the same parent, and members is cleared
  // with them so that it holds just the new ones.
  overworldParty->DestroyChildren();
  members.clear();
  for (const Ref<Character>& hero : party) {
    const Weak<SceneObject> member = Instantiate<SceneObject>(memberPrefab, overworldParty);
    // A figure that could not be made still takes its place in the list, because SetAnimations
    // matches members to heroes by index.
    members.push_back(member);
    if (!member) continue;
    if (const auto figure = member->Find("figure")) {
      if (const auto avatar = figure->Get<LoadCharacterAvatar>()) {
        // A press on a hero's head does not act on the avatar here.
        avatar->allowPressing = false;
        avatar->LoadAvatar(hero, {.avatarScale = FIGURE_SCALE, .forceRecreate = true, .shouldLookRight = true});
      }
    }
  }
  SetAnimations(list);
}

// Relies on members and list having the same order. It stops at the shorter of the two and skips a
// figure that lacks its "activity" child or that child's image.
void KingdomStructureCharactersContainer::SetAnimations(const KingdomStructureCharacters& list) {
  for (size_t i = 0; i < members.size() && i < list.size(); ++i) {
    if (const auto activity = members[i] ? members[i]->Find("activity") : Weak<SceneObject>{}) {
      if (const auto image = activity->Get<Image>()) image->SetSprite(ActivityIcon(list[i].second));
    }
  }
}

// The building.

void KingdomStructure::Bind(Binder& b) {
  Component::Bind(b);
  b("structureType", structureType);
  b("title", title);
  b("titleContainer", titleContainer);
  b("button", button);
  b("collectButton", collectButton);
  b("collectButtonItem", collectButtonItem);
  b("notification", notification);
  // The parts bound as optional may be missing from a building, so code that uses them checks them
  // first.
  b.Optional("tooltip", tooltip);
  b.Optional("tooltipText", tooltipText);
  b.Optional("charactersContainer", charactersContainer);
  b("lockedIndication", lockedIndication);
  b.Optional("kingdomStructureNewIndication", kingdomStructureNewIndication);
  b("progressBar", progressBar);
  b("progressBarTimerVisuals", progressBarTimerVisuals);
  b("progressBarTextTitle", progressBarTextTitle);
  b.Optional("progressBarFillImage", progressBarFillImage);
  b("OnStructureClicked", &KingdomStructure::OnStructureClicked);
  b("OnCollectClicked", &KingdomStructure::OnCollectClicked);
}

Ref<IKingdomStructureViewModel> KingdomStructure::FindViewModel(IKingdomStructureViewModelProvider& provider) {
  return provider.GetViewModel(structureType);
}

void KingdomStructure::OnInjected() {
  Component::OnInjected();
  // FindViewModel is virtual: mines and expeditions look theirs up by place and type instead of by
  // structureType. A null result is logged here, and the other methods then return early.
  if (IKingdomStructureViewModelProvider* provider = viewModelProvider.TryGet()) viewModel = FindViewModel(*provider);
  if (!viewModel) {
    VortisanLogger::LogError(Format("KingdomStructure: no view model for {0}", EnumName(structureType)));
  }
}

void KingdomStructure::OnCreated() {
  Component::OnCreated();
  if (!viewModel) return;
  // Paired with HandleOnDestroy in OnDestroyed.
  viewModel->HandleAwake();
  // A visit clears the glow at once, without waiting for the next poll.
  UntilDestroyed().Add(viewModel->onVisited, &KingdomStructure::RefreshNewIndication);
  SetupUI();
}

void KingdomStructure::OnStarted() {
  Component::OnStarted();
  started = true;
  if (button) UntilDestroyed().Add(button->onClick, &KingdomStructure::OnStructureClicked);
  if (collectButton) UntilDestroyed().Add(collectButton->onClick, &KingdomStructure::OnCollectClicked);
  // Fills the building in right away; otherwise it would show its template's state until the first
  // poll, a second later.
  UpdateUI();
}

void KingdomStructure::Update() {
  // A negative tooltipShownFor means that no tooltip is being timed; from 0 upwards it is the time
  // in seconds since the tap.
  if (tooltipShownFor >= 0) {
    tooltipShownFor += DeltaTime();
    if (tooltipShownFor >= TOOLTIP_SECONDS) {
      tooltipShownFor = -1;
      if (tooltip) tooltip->SetActive(false);
    } else if (tooltip) {
      // Placed anew on each frame, since the building moves on the screen while the player pans.
      KeepTooltipInSight();
    }
  }
  sincePoll += DeltaTime();
  if (sincePoll < POLL_SECONDS) return;
  // Starts again from 0 instead of subtracting the interval, so a long frame of 2.5 seconds causes
  // one poll and not two.
  sincePoll = 0;
  UpdateUI();
}

void KingdomStructure::OnDestroyed() {
  if (viewModel) viewModel->HandleOnDestroy();
  Component::OnDestroyed();
}

// Subclasses extend this with their picture or emblem and call it first. It runs on creation, and
// for upgradeable buildings again after each upgrade.
void KingdomStructure::SetupUI() { RefreshNewIndication(); }

bool KingdomStructure::HasPlayer() {
  const ILocalPlayerProvider* players = localPlayerProvider.TryGet();
  return players && players->LocalPlayer();
}

void KingdomStructure::RefreshNewIndication() {
  if (viewModel && kingdomStructureNewIndication && HasPlayer()) {
    kingdomStructureNewIndication->ToggleNewIndication(viewModel->ShouldShowNewIndication());
  }
}

// Can be called at any time and as often as wanted. The lock is settled first: a locked building
// hides its bubble, bar, notification and heroes and returns, so what follows, UpdatedSpecificUI
// included, runs for open buildings only.
void KingdomStructure::UpdateUI() {
  if (!viewModel || !HasPlayer()) return;  // the rules of the buildings all read the player
  const bool isLocked = viewModel->IsLocked();
  lockedIndication->SetLocked(isLocked);
  // The text is kept current while the building is locked, so a tap only has to show the tooltip.
  if (isLocked && tooltipText) tooltipText->SetText(viewModel->LockedTooltipText());
  // A building that opens while its tooltip is up loses it here, before its three seconds are
  // over.
  if (!isLocked && tooltip) tooltip->SetActive(false);
  RefreshNewIndication();
  const std::string titleText = viewModel->Title();
  title->SetText(titleText);
  titleContainer->SetActive(!titleText.empty());
  if (isLocked) {
    collectButton->SetActive(false);
    progressBar->SetActive(false);
    notification->SetActive(false);
    if (charactersContainer) charactersContainer->SetActive(false);
    return;
  }
  if (charactersContainer) charactersContainer->SetActive(true);

  const KingdomCollectBubbleInfo bubble = viewModel->CollectBubbleInfo();
  collectButton->SetActive(bubble.show);
  collectButton->Object().SetTint(bubble.color);
  // An empty sprite leaves the item's last picture in place.
  if (!bubble.sprite.empty()) collectButtonItem->SetSprite(bubble.sprite);

  UpdateProgressBar();

  // No value from the view model means no change, and the heroes already shown stay. An empty list
  // is a value: it reaches RefreshParty, which hides the party. The copy in displayedCharacters
  // keeps an unchanged list from being handed on at each poll.
  if (const std::optional<KingdomStructureCharacters> list = viewModel->CharactersData();
      list && charactersContainer && !SameCharacters(*list, displayedCharacters)) {
    displayedCharacters = *list;
    charactersContainer->RefreshParty(*list);
  }

  // The glow takes precedence: a building that is still new shows no notification beside it.
  notification->SetActive(viewModel->ShouldShowNotification() && !viewModel->ShouldShowNewIndication());
  UpdatedSpecificUI();
}

void KingdomStructureDailyDiamonds::Bind(Binder& b) {
  KingdomStructure::Bind(b);
  b("structureAnimator", structureAnimator);
}

void KingdomStructureDailyDiamonds::UpdatedSpecificUI() {
  const auto* diamonds = dynamic_cast<const KingdomStructureViewModelDailyDiamonds*>(viewModel.Get());
  // Returns when the flag already matches, so the animator is written only on a change. The flag
  // starts as false, so a pack that is active at the first poll does set it.
  if (!diamonds || diamonds->IsPackActive() == isStructureAnimationActive) return;
  isStructureAnimationActive = diamonds->IsPackActive();
  structureAnimator->SetBool("IsActive", isStructureAnimationActive);
}

// The bar gives way to the glow: while the building is new it stays hidden, whatever its type.
void KingdomStructure::UpdateProgressBar() {
  const KingdomProgressBarType type = viewModel->ProgressBarType();
  if (type == KingdomProgressBarType::None || viewModel->ShouldShowNewIndication()) {
    progressBar->SetActive(false);
    return;
  }
  const KingdomProgressData data = viewModel->ProgressData();
  switch (type) {
    // Starts a countdown only on a hidden bar, so later polls do not set the refresh method again.
    // From then on the timer calls RefreshTimer for new values.
    case KingdomProgressBarType::Timer: {
      // A running countdown is left to run; it hides the bar when it gets to the end.
      if (data.remaining < 1 || data.total < 1 || progressBar->Object().IsActiveSelf()) return;
      progressBar->SetActive(true);
      TintFill(data.color);
      progressBarTextTitle->SetActive(false);
      progressBarTimerVisuals->SetActive(true);
      // The end callback holds a weak handle to the bar, so it does nothing if the bar is gone by
      // then.
      const Weak<Slider> bar = progressBar;
      progressBarTimerVisuals->SetRefreshMethod([this] { return RefreshTimer(); }, false,
                                                [bar] {
                                                  if (bar) bar->SetActive(false);
                                                });
      return;
    }
    case KingdomProgressBarType::Manual:
      progressBar->SetActive(true);
      progressBarTextTitle->SetActive(true);
      progressBarTimerVisuals->SetActive(false);
      progressBarTextTitle->SetText(data.text);
      progressBar->SetRange(0, static_cast<float>(data.total));
      // The slider shows what is done, not what is left: with a total of 5 and 2 remaining it
      // stands at 3.
      progressBar->SetValueWithoutNotify(static_cast<float>(data.total - data.remaining));
      TintFill(data.color);
      return;
    default:
      VortisanLogger::LogWarning(Format("{0}.{1}: Unknown progress bar type received ({2})", "KingdomStructure",
                                        "UpdateProgressBar", static_cast<int32_t>(type)));
      progressBar->SetActive(false);
  }
}

// A building may name its own fill image; otherwise the slider's fill takes the colour.
void KingdomStructure::TintFill(Color color) {
  const Weak<SceneObject> fill = progressBarFillImage ? progressBarFillImage : progressBar->Fill();
  if (fill) fill->SetTint(color);
}

// Called by the timer's visuals: it moves the slider and returns the seconds for the text. The
// amounts are divided by 1000 for the slider, so a total of 60000 with 15000 remaining gives a
// range of 0 to 60 and a value of 45.
int64_t KingdomStructure::RefreshTimer() {
  if (!viewModel) return 0;
  const KingdomProgressData data = viewModel->ProgressData();
  progressBar->SetRange(0, static_cast<float>(data.total) / 1000.0f);
  progressBar->SetValueWithoutNotify(static_cast<float>(data.total - data.remaining) / 1000.0f);
  return data.TimerSeconds(structureType);
}

// A tap on a locked building only shows its tooltip. On an open one the view model hears the tap
// first, then the glow is read again, and last the subclass opens its feature.
void KingdomStructure::OnStructureClicked() {
  if (!viewModel || !HasPlayer()) return;
  if (viewModel->IsLocked()) {
    // The lock says how the building opens.
    if (tooltip) {
      tooltip->SetActive(true);
      KeepTooltipInSight();
      // A further tap on a building that is still locked starts the three seconds again.
      tooltipShownFor = 0;
    }
    return;
  }
  viewModel->HandleOnClick();
  RefreshNewIndication();
  OnOpenBuildingTapped();
}

// The bubble stands above the building; for a building at the top of the view it comes down just far enough that the
// top bar leaves all of it in sight, and for one at a side of the view it comes in just far enough that the side
// leaves all of its words in sight, its tail still pointing at the building, also while the land is panned.
void KingdomStructure::KeepTooltipInSight() {
  constexpr float SIDE_MARGIN = 8;
  // The template's position is remembered at the first call and restored before each measurement.
  // Measuring from an already shifted place would make the shifts build on one another from frame
  // to frame.
  if (!tooltipPlace) tooltipPlace = tooltip->LocalPosition();
  tooltip->SetLocalPosition(*tooltipPlace);
  const Weak<SceneObject> frame = tooltip->Parent();
  if (!frame) return;
  const Rect screen = GetEngine().GetViewport().ScreenRect();
  const Rect bubble = tooltip->ScreenRect();
  Vector2 by{0, 0};
  // A bubble too wide for the view and both margins is not moved sideways, as one side would be
  // cut off either way. For one that fits, with the view starting at x = 0 and the bubble at -20,
  // by.x is 0 + 8 + 20 = 28, which puts its left edge at 8.
  if (bubble.Width() + 2 * SIDE_MARGIN <= screen.Width()) {
    if (bubble.min.x < screen.min.x + SIDE_MARGIN) by.x = screen.min.x + SIDE_MARGIN - bubble.min.x;
    if (bubble.max.x > screen.max.x - SIDE_MARGIN) by.x = screen.max.x - SIDE_MARGIN - bubble.max.x;
  }
  const Weak<TopPanel> topPanel = GetEngine().Scenes().FindFirst<TopPanel>();
  const Weak<SceneObject> bar = topPanel ? topPanel->Strip() : nullptr;
  // Screen y grows upwards here: a bubble whose top is at 940 under a bar whose lower edge is at
  // 900 moves by -40.
  if (bar && bubble.max.y > bar->ScreenRect().min.y) by.y = bar->ScreenRect().min.y - bubble.max.y;
  // The move on the screen, in the frame that places the bubble, whichever way it counts.
  const Vector2 origin = frame->FromScreen(bubble.min);
  // Subtracting two converted points cancels the frame's own offset and leaves just the shift in
  // the frame's units.
  tooltip->SetLocalPosition(*tooltipPlace + frame->FromScreen(bubble.min + by) - origin);
  // Its tail still points down at the building, short of the bubble's rounded corners.
  if (const Weak<SceneObject> tail = tooltip->Find("tail")) {
    constexpr float CORNER_ROOM = 48;
    if (!tailPlace) tailPlace = tail->LocalPosition();
    // The furthest the tail may go from the middle: a width of 300 gives 150 - 48 = 102 to either
    // side. The floor of 0 keeps the lower bound of std::clamp from exceeding the upper one on a
    // narrow bubble.
    const float room = std::max(0.0f, tooltip->Size().x / 2 - CORNER_ROOM);
    // The bubble's shift with its sign turned, in the bubble's own units: when the bubble moves
    // right, the tail moves left by as much and stays over the building.
    const float back = tooltip->FromScreen(bubble.Center()).x - tooltip->FromScreen(bubble.Center() + by).x;
    tail->SetLocalPosition({std::clamp(tailPlace->x + back, -room, room), tailPlace->y});
  }
}

void KingdomStructure::OnCollectClicked() {
  if (!viewModel || !HasPlayer() || viewModel->IsLocked()) return;
  // The view model gets the world position of the bubble that was tapped, read before the tap is
  // handled.
  const Vector2 position = collectButton->Object().WorldPosition();
  viewModel->HandleOnCollectClick({position.x, position.y, 0});
  // Hides the bubble at once; the next poll shows it again if there is still something to collect.
  if (viewModel->ShouldDismissCollectButtonAfterTap()) collectButton->SetActive(false);
}

// Upgradeable building.

void UpgradeableKingdomStructurePrefab::Bind(Binder& b) {
  Component::Bind(b);
  b("structureImage", structureImage);
  b.Optional("clouds", clouds);
}

void UpgradeableKingdomStructurePrefab::ToggleClouds(bool shouldShow) {
  for (const Weak<SceneObject>& cloud : clouds) {
    if (cloud) cloud->SetActive(shouldShow);
  }
}

// Anchors and pivot all lie at the middle of the lower edge with no offset, so the picture's foot
// stays on its parent's foot at any scale and a larger scale grows upwards and to both sides.
void UpgradeableKingdomStructurePrefab::StandOnParentsFoot(float scale) {
  SceneObject& object = Object();
  object.SetScale(scale);
  object.SetAnchors({0.5f, 0}, {0.5f, 0});
  object.SetPivot({0.5f, 0});
  object.SetAnchoredPosition({0, 0});
}

void UpgradeableKingdomStructure::Bind(Binder& b) {
  KingdomStructure::Bind(b);
  b("structureImage", structureImage);
  b.Optional("objectType", objectType);
}

void UpgradeableKingdomStructure::OnStarted() {
  if (IKingdomStructureUpgradeManager* manager = kingdomStructureUpgradeManager.TryGet()) {
    UntilDestroyed().Add(manager->onKingdomStructureUpgraded, &UpgradeableKingdomStructure::RefreshUI);
  }
  KingdomStructure::OnStarted();
}

// With a prefab the picture is instantiated; with a sprite only the image changes, and an empty
// name keeps the current one. Without a manager or a player the building keeps the picture it has.
void UpgradeableKingdomStructure::SetupUI() {
  KingdomStructure::SetupUI();
  IKingdomStructureUpgradeManager* manager = kingdomStructureUpgradeManager.TryGet();
  if (!manager || !HasPlayer()) return;
  if (objectType == ObjectType::Prefab) return SetupPrefab(*manager);
  const std::string sprite = manager->GetSpriteForKingdomStructure(structureType);
  if (!sprite.empty()) structureImage->SetSprite(sprite);
}

void UpgradeableKingdomStructure::SetupPrefab(IKingdomStructureUpgradeManager& manager) {
  // Pictures from an earlier call are removed first, so upgrades do not pile them up. This happens
  // even when no address is found for the new one.
  for (const Weak<SceneObject>& child : Object().Children()) {
    if (child && child->Get<UpgradeableKingdomStructurePrefab>()) child->Destroy();
  }
  const std::string address = manager.GetTemplateForKingdomStructure(structureType);
  if (address.empty()) return;
  const Weak<UpgradeableKingdomStructurePrefab> picture =
      Instantiate<UpgradeableKingdomStructurePrefab>(address, Object());
  if (!picture) return;
  picture->Object().SetLocalPosition({0, 0});
  picture->ToggleClouds(false);
  if (const Weak<Image>& image = picture->StructureImage()) {
    // Only the sprite is taken over, onto the building's own image; the template's image is then
    // destroyed so that the picture is not drawn twice. Whatever else the template holds stays as
    // a child.
    structureImage->SetSprite(image->GetSprite());
    image->Object().Destroy();
  }
}

// The event comes for upgrades of any building, so the others are filtered out. The level passed
// along is not needed, because SetupUI asks the manager again.
void UpgradeableKingdomStructure::RefreshUI(KingdomStructureType type, int32_t) {
  if (type == structureType) SetupUI();
}

// Mines and expeditions.

void KingdomStructureOfFaction::Bind(Binder& b) {
  KingdomStructure::Bind(b);
  b("factionIcon", factionIcon);
}

void KingdomStructureOfFaction::SetupUI() {
  KingdomStructure::SetupUI();
  // Faction comes from the subclass: "pirates" gives "icons/factions/pirates".
  factionIcon->SetSprite("icons/factions/" + Faction());
}

void KingdomStructureOfFaction::OnOpenBuildingTapped() {
  if (IUnlockablesManager* unlockables = unlockablesManager.TryGet()) {
    unlockables->HandleClick(UnlockableKind(), UnlockableId());
  }
}

// Mine.

void KingdomStructureMine::Bind(Binder& b) {
  KingdomStructureOfFaction::Bind(b);
  b("location", location);
  b("mineType", mineType);
  b("faction", faction);
}

Ref<IKingdomStructureViewModel> KingdomStructureMine::FindViewModel(IKingdomStructureViewModelProvider& provider) {
  // A location that can't be parsed ends as a null view model instead of an exception during
  // injection. OnInjected then logs its own error as well, and the mine stays inert.
  try {
    return provider.GetViewModelMine(OverworldLocation(location), mineType);
  } catch (const std::invalid_argument&) {
    VortisanLogger::LogError(Format("KingdomStructureMine: bad location \"{0}\"", location));
    return nullptr;
  }
}

// Expedition.

void KingdomStructureExpedition::Bind(Binder& b) {
  KingdomStructureOfFaction::Bind(b);
  b("mapId", mapId);
  b("expeditionType", expeditionType);
}

Ref<IKingdomStructureViewModel> KingdomStructureExpedition::FindViewModel(
    IKingdomStructureViewModelProvider& provider) {
  return provider.GetViewModelExpedition(OverworldLocation(mapId), expeditionType);
}

std::string KingdomStructureExpedition::Faction() const {
  switch (expeditionType) {
    case KingdomStructureExpeditionType::PiratesCove:
      return "pirates";
    case KingdomStructureExpeditionType::Deadlands:
      return "barbarians";
    case KingdomStructureExpeditionType::GoblinWatch:
      return "duviris";
    case KingdomStructureExpeditionType::Archipelago:
      return "amazonas";
    // Covers None as well, so an expedition without a set type still gets an emblem.
    default:
      return "forest_dwellers";
  }
}

}  // namespace velmora
