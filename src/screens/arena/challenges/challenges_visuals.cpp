/*
 * Drives the challenges popup: a tab change stores the tier and asks for a reload, which waits
 * while the viewing context is locked and then spreads the row models over a pool of row objects.
 * Each row hands its requirements model to a block of hero and enemy cells. Data goes down through
 * Init and LoadCharacter, and a press comes back up through onItemClicked. Pooled rows are hidden
 * when spare and never destroyed here, so each is subscribed to once, on entering the pool. Bind
 * must have filled the handles before the other methods run, as most are used without a check.
 */
#include "screens/arena/challenges/challenges_visuals.h"

#include "core/async/waits.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"

namespace velmora {

// ---- A hero cell ----

void ChallengeSingleRequirement::Bind(Binder& b) {
  // The keys are matched as text and differ in case ("AnyHero", "okIcon"), so renaming a field
  // must not change its key.
  b("AnyHero", anyHero);
  b("HeroImage", heroImage);
  b("CellBack", cellBack);
  b("FriendAvailableSprite", friendAvailableSprite);
  b("FriendMissingSprite", friendMissingSprite);
  b("EnemySprite", enemySprite);
  b("okIcon", okIcon);
  b("errorIcon", errorIcon);
  b("spriteHolder", spriteHolder);
}

void ChallengeSingleRequirement::LoadCharacter(const Ref<Character>& character, RequirementStatus newStatus,
                                               bool isAlly) {
  status = newStatus;
  // HideRequirements or LoadEnemies may have turned this cell off earlier.
  Object().SetActive(true);
  // Exactly one of the two images is on: the portrait with a hero, the other one for an open slot.
  anyHero->Object().SetActive(!character);
  heroImage->Object().SetActive(static_cast<bool>(character));
  if (character) {
    // Should the sprite arrive after the cell is gone, the weak handle tests false and the sprite
    // is dropped.
    const Weak<ChallengeSingleRequirement> self = this;
    spriteHolder->LoadSprite(SpriteAddressLocator::HeadByClassName(character->CharClass(), "HeroImage"),
                             [self](SpriteRef sprite) {
                               if (self && self->heroImage) self->heroImage->SetSprite(std::move(sprite));
                             });
  }
  const bool ok = status == RequirementStatus::OK;
  // An enemy gets the enemy back whatever its status, and neither icon, since both need isAlly. An
  // ally with OK gets the available back and the ok icon; any other status gives the missing back
  // and the error icon.
  cellBack->SetSprite(!isAlly ? enemySprite : ok ? friendAvailableSprite : friendMissingSprite);
  okIcon->SetActive(isAlly && ok);
  errorIcon->SetActive(isAlly && !ok);
}

// ---- A row's requirements ----

void ChallengeRequirementsVisuals::Bind(Binder& b) {
  b("minLevel", minLevel);
  b("heroRequirements", heroRequirements);
  b("enemies", enemies);
}

void ChallengeRequirementsVisuals::RefreshRequirementsStatus() {
  // Hiding first keeps unused slots off: with 4 cells and 2 statuses, cells 0 and 1 come back on
  // while 2 and 3 stay hidden.
  HideRequirements();
  if (!viewModel) return;
  const auto& statuses = viewModel->HeroRequirementsStatus();
  for (size_t i = 0; i < statuses.size() && i < heroRequirements.size(); ++i) {
    heroRequirements[i]->LoadCharacter(statuses[i].first, statuses[i].second, true);
  }
  minLevel->SetText(viewModel->MinLevelText());
}

void ChallengeRequirementsVisuals::LoadEnemies() {
  if (enemies.empty() || !viewModel) return;
  const auto& heroes = viewModel->Enemies();
  // Runs over the cells, not the heroes, so that leftovers are turned off: 3 cells with 2 enemies
  // hide the last one.
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (i < heroes.size()) {
      enemies[i]->LoadEnemy(heroes[i]);
    } else {
      enemies[i]->Object().SetActive(false);
    }
  }
}

// Leaves the enemy cells alone, because LoadEnemies sets each of them on or off itself.
void ChallengeRequirementsVisuals::HideRequirements() {
  for (const Weak<ChallengeSingleRequirement>& slot : heroRequirements) slot->Object().SetActive(false);
}

// ---- A row ----

void ChallengeListItem::Bind(Binder& b) {
  b("challengeName", challengeName);
  b("hardRibbon", hardRibbon);
  b("enemyLevel", enemyLevel);
  b("lockedReason", lockedReason);
  b("rewardCell", rewardCell);
  b("button", button);
  b("requirementsVisuals", requirementsVisuals);
  b("Pressed", &ChallengeListItem::Pressed);
}

void ChallengeListItem::Init(Ref<IChallengeListItemViewModel> model) {
  viewModel = std::move(model);
  if (!viewModel) return;
  // The block draws from its stored model, so this comes before both calls below. Enemies are
  // loaded only here; RefreshChallengeData repeats the statuses but not the enemies.
  requirementsVisuals->SetViewModel(viewModel->RequirementsViewModel());
  requirementsVisuals->RefreshRequirementsStatus();
  requirementsVisuals->LoadEnemies();
  RefreshChallengeData();
}

void ChallengeListItem::RefreshChallengeData() {
  if (!viewModel) return;
  enemyLevel->SetText(viewModel->EnemyRankText());
  hardRibbon->SetActive(viewModel->IsHard());
  challengeName->SetText(viewModel->ChallengeNameText());
  button->SetInteractable(viewModel->IsPlayable());
  requirementsVisuals->RefreshRequirementsStatus();
  lockedReason->SetText(viewModel->LockedReasonText());
  viewModel->SetupRewardCell(*rewardCell);
}

void ChallengeListItem::Pressed() {
  // Sends the model rather than the row object, which may show another challenge after the next
  // reload.
  if (viewModel) onItemClicked(viewModel);
}

// ---- The popup ----

void ChallengesVisuals::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("challengesList", challengesList);
  b("ArenaChallengeListItem", arenaChallengeListItem);
  b("challengesScroll", challengesScroll);
  b("tiers", tiers);
  b("tierTexts", tierTexts);
  b("tierLocked", tierLocked);
  b("tierLockedText", tierLockedText);
  b("SelectedTabChanged", &ChallengesVisuals::SelectedTabChanged);
}

void ChallengesVisuals::OnCreated() {
  ModalPopup::OnCreated();
  for (const Weak<engine::Toggle>& tier : tiers) {
    tier->onValueChanged.Add(this, [this](bool isOn) {
      // A toggle that goes off is ignored, so moving between tabs reloads for the new tab and not
      // for the old one as well.
      if (isOn) SelectedTabChanged();
    });
  }
}

void ChallengesVisuals::OnEnabled() {
  // Subscribed before HandleOnEnable so that a tier raised there is heard, and only until
  // disabling, so that reopening the popup doesn't double the handler.
  UntilDisabled().Add(ViewModel().OnRefreshTiers(), [this](int32_t tier) { OnRefreshTiers(tier); });
  ViewModel().HandleOnEnable();
  ModalPopup::OnEnabled();
}

void ChallengesVisuals::OnDisabled() {
  ModalPopup::OnDisabled();
  // Drops a reload that still waits for the unlock; it must not run on a disabled popup.
  reloadTask = {};
  ViewModel().HandleOnDisable();
}

void ChallengesVisuals::OnRefreshTiers(int32_t tier) {
  // Without the silent setter, each tab turned on would call SelectedTabChanged and reload. An
  // index outside the tabs turns them all off.
  for (size_t i = 0; i < tiers.size(); ++i) tiers[i]->SetOnWithoutNotify(static_cast<int32_t>(i) == tier);
}

void ChallengesVisuals::SelectedTabChanged() {
  int32_t active = -1;
  for (size_t i = 0; i < tiers.size(); ++i) {
    if (tiers[i]->IsOn()) {
      active = static_cast<int32_t>(i);
      break;
    }
  }
  // Set before the reload, which may run at once and build its rows for this tier.
  ViewModel().SetActiveTier(active);
  ReloadScreenData();
}

void ChallengesVisuals::ReloadScreenData() {
  if (playerViewingContextManager->IsLocked()) {
    // Replaces any earlier wait, so several requests during one lock end in a single reload.
    reloadTask = ReloadWhenUnlocked();
  } else {
    ReloadScreenDataInternal();
  }
}

// Stopped with the popup: a member task dies when it is replaced or the popup goes.
Task<> ChallengesVisuals::ReloadWhenUnlocked() {
  co_await WaitWhile([this] { return playerViewingContextManager->IsLocked(); });
  // A virtual call, so a subclass's extra steps also run after a wait.
  ReloadScreenDataInternal();
}

void ChallengesVisuals::Subscribe(ChallengeListItem& row) {
  row.onItemClicked.Add(this, [this](const Ref<IChallengeListItemViewModel>& model) {
    // ViewModel() is asked at the time of the press, which gives a subclass its own model; the
    // task is tied to the popup's life.
    ViewModel().OnChallengeClicked(model).StopWith(*this);
  });
}

void ChallengesVisuals::ReloadScreenDataInternal() {
  // The first reload adopts the rows already placed under the list. Adopting them again would
  // subscribe twice, and one press would start two clicks.
  if (listItems.empty()) {
    for (const Weak<ChallengeListItem>& row : challengesList->GetAllInChildren<ChallengeListItem>()) {
      Subscribe(*row);
      listItems.push_back(row);
    }
  }
  for (size_t i = 0; i < tierTexts.size(); ++i) {
    tierTexts[i]->SetText(ViewModel().GetTiersCompletedText(static_cast<int32_t>(i)));
  }
  // Kept in a member because the seasonal popup reads it after this method returns.
  data = ViewModel().ReloadData();
  {
    // The rows are filled under the default viewing context. The guard's destructor pops it at the
    // end of the block, also when filling a row throws, and is created after the push so that it
    // never pops without one.
    playerViewingContextManager->PushDefaultContextNoAllocs(PlayerViewingContextSource::ChallengesVisuals);
    struct Pop {
      IPlayerViewingContextManager& manager;
      ~Pop() { manager.PopContext(PlayerViewingContextSource::ChallengesVisuals); }
    } pop{*playerViewingContextManager};
    for (size_t i = 0; i < data.currentChallengeVMs.size(); ++i) {
      // With 3 pooled rows and 5 models, rows 3 and 4 are created here; a later reload with 2
      // models hides rows 2 to 4 below.
      if (i >= listItems.size()) {
        const Weak<ChallengeListItem> row = Instantiate<ChallengeListItem>(arenaChallengeListItem, challengesList);
        Subscribe(*row);
        listItems.push_back(row);
      }
      listItems[i]->Object().SetActive(true);
      listItems[i]->Init(data.currentChallengeVMs[i]);
    }
  }
  for (size_t i = data.currentChallengeVMs.size(); i < listItems.size(); ++i) listItems[i]->Object().SetActive(false);
  const bool unlocked = ViewModel().IsChallengesUnlocked();
  if (!unlocked) tierLockedText->SetText(ViewModel().TierLockedText());
  tierLocked->SetActive(!unlocked);
  challengesScroll->SetEnabled(unlocked);
}

}  // namespace velmora
