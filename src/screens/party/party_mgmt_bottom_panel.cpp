/*
 * Runs the strip under a mine's or an expedition's panel, which shows either a progress bar or the
 * heroes' power against the power needed. Init hands the work to the bar and builds two getters
 * that read its power live. From then on Update calls SetState each frame, which compares the two
 * powers under the place's viewing context and sets the animator to one look or the other. The bar
 * polls the same work in its own Update, taking its words from PanelProgress and moving its fill
 * gradually towards the target.
 */
#include "screens/party/party_mgmt_bottom_panel.h"

#include <cmath>

#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_formatter.h"
#include "engine/animation/animator.h"
#include "game/data/consts/tile_consts.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/progress/mines/mine.h"

namespace velmora {

namespace {

// The bottom panel's animator numbers its two looks from one.
constexpr int32_t SHOW_PROGRESS_BAR = 1;
// ProgressBarState counts from zero, so its values can't stand in for these: its NotEnoughPower is
// 1, which the animator takes as the progress bar.
constexpr int32_t SHOW_REQUIRED_POWER = 2;

std::string PowerText(int32_t power) { return ToGameString(power, GameStringShortenFormatCondition::From100K); }

}  // namespace

// The order of the checks decides which word wins: a collection under way hides the amount, and a
// mine that can be collected shows its amount whatever its status. With 30 stored of 120 the value
// is 0.25; a mine that can hold nothing gives 0 instead of dividing by zero.
std::optional<PanelProgress> PanelProgress::ForMine(const Mine& mine) {
  const int32_t held = mine.MaxCurrencyToHold();
  const float stored = held > 0 ? static_cast<float>(mine.CurrencyToCollect()) / static_cast<float>(held) : 0;
  // While a word says what the mine is doing, the bar drains.
  if (mine.attemptingToCollect) return PanelProgress{0, "Collecting..."};
  if (mine.AllowCollect()) return PanelProgress{stored, PowerText(mine.CurrencyToCollect())};
  if (mine.waitingForOnlineUpdates) return PanelProgress{0, "Loading..."};
  switch (mine.Status()) {
    case MineStatus::Offline:
      return PanelProgress{0, "Offline"};
    case MineStatus::Working:
      return PanelProgress{0, "Working..."};
    case MineStatus::Contested:
      return PanelProgress{stored, "Contested"};
    default:
      // UpdateMine then keeps the last progress and text, which after Init means a progress of
      // zero.
      return std::nullopt;
  }
}

PanelProgress PanelProgress::ForExpedition(const Expedition& expedition) {
  const float explored = expedition.ExploredPercent();
  if (expedition.DidCompleteExplore()) return {explored, "Collect!"};
  if (expedition.IsMakingProgress()) return {explored, TimeFormatter::FormatTimer(expedition.SecondsToEnd(), true, 2)};
  // The share is rounded to a whole percent, so 0.426 reads "43%".
  return {explored, Format("{0}%", RoundToInt(explored * 100))};
}

void RequiredPowerPanel::Bind(Binder& b) {
  b("powerText", powerText);
  b("requiredPowerText", requiredPowerText);
}

void RequiredPowerPanel::SetPower(int32_t power, int32_t requiredPower) {
  powerText->SetText(PowerText(power));
  requiredPowerText->SetText(PowerText(requiredPower));
}

void PanelProgressBar::Bind(Binder& b) {
  b("fillImage", fillImage);
  b("icon", icon);
  b("progressText", progressText);
  b("expeditionTimer", expeditionTimer);
  b("expeditionIconSprite", expeditionIconSprite);
  b("expeditionBarSprite", expeditionBarSprite);
  b("expeditionCompleteBarSprite", expeditionCompleteBarSprite);
  b("mineBarSprite", mineBarSprite);
  b("mineIconSprite", mineIconSprite);
  b("arenaIconSprite", arenaIconSprite);
  b.Optional("fillSpeed", fillSpeed);
  b("Pressed", &PanelProgressBar::Pressed);
}

void PanelProgressBar::Pressed() {
  // Calling an empty std::function throws, so a tap before a handler is set is ignored.
  if (OnPressEvent) OnPressEvent();
}

float PanelProgressBar::FillAmount() const { return fillImage->FillAmount(); }

// An expedition's bar sprite is not set here because UpdateExpedition chooses it each frame;
// likewise a mine's text is switched on by SetStatusText.
void PanelProgressBar::Init(Ref<Mine> newMine, Ref<Expedition> newExpedition) {
  mine = std::move(newMine);
  expedition = std::move(newExpedition);
  if (mine) {
    fillImage->SetSprite(mineBarSprite);
    const bool gold = GameConsts::Tiles::Mines::IsGoldMine(mine->MineType());
    icon->SetSprite(gold ? mineIconSprite : arenaIconSprite);
  } else if (expedition) {
    icon->SetSprite(expeditionIconSprite);
    progressText->Object().SetActive(false);
    expeditionTimer->Object().SetActive(true);
  }
  // A bar shown for another work starts empty.
  fillImage->SetFillAmount(0);
  progress = 0;
}

void PanelProgressBar::Update() {
  if (mine) {
    UpdateMine();
  } else if (expedition) {
    UpdateExpedition();
  }
  // Runs after the work has been read, so the fill heads for this frame's progress.
  if (mine || expedition) UpdateFill(DeltaTime());
}

void PanelProgressBar::SetStatusText(const std::string& text) {
  progressText->Object().SetActive(true);
  progressText->SetText(text);
  expeditionTimer->Object().SetActive(false);
}

void PanelProgressBar::UpdateMine() {
  maxProgress = static_cast<float>(mine->MaxCurrencyToHold());
  if (const std::optional<PanelProgress> shown = PanelProgress::ForMine(*mine)) {
    // Turned back into units of currency, as UpdateFill divides by maxProgress again: 0.25 of 120
    // is 30. That is why maxProgress is refreshed first.
    progress = shown->value * maxProgress;
    SetStatusText(shown->text);
  }
}

void PanelProgressBar::UpdateExpedition() {
  maxProgress = static_cast<float>(expedition->MaxProgressRequired());
  progress = static_cast<float>(expedition->ExploreProgress());
  if (expedition->DidCompleteExplore()) {
    SetStatusText("Collect!");
    fillImage->SetSprite(expeditionCompleteBarSprite);
    return;
  }
  expeditionTimer->Object().SetActive(true);
  progressText->Object().SetActive(false);
  expeditionTimer->SetText(PanelProgress::ForExpedition(*expedition).text);
  fillImage->SetSprite(expeditionBarSprite);
}

void PanelProgressBar::UpdateFill(float seconds) {
  const float target = maxProgress > 0 ? std::clamp(progress / maxProgress, 0.0f, 1.0f) : 0;
  // The step is limited by time: at a fillSpeed of 1, a frame of 0.1 seconds moves the fill by at
  // most 0.1.
  fillImage->SetFillAmount(MoveTowards(fillImage->FillAmount(), target, seconds * fillSpeed));
}

void PartyMgmtBottomPanel::Bind(Binder& b) {
  b("progressBar", progressBar);
  b("requiredPower", requiredPower);
  b("animator", animator);
}

void PartyMgmtBottomPanel::OnCreated() { ShowRequiredPower(false); }

void PartyMgmtBottomPanel::Init(Ref<Mine> newMine, Ref<Expedition> newExpedition) {
  // Cleared first so that no getter of the previous work outlives it; without both, hasEnoughPower
  // is false.
  partyPowerGetter = {};
  requiredPowerGetter = {};
  mine = std::move(newMine);
  expedition = std::move(newExpedition);
  progressBar->Init(mine, expedition);
  if (mine) {
    partyPowerGetter = [this] { return mine->GuardsPower(); };
    // Rounded up so that a fraction still counts: a need of 100.2 becomes 101, and guards with 100
    // fall short.
    requiredPowerGetter = [this] { return static_cast<int32_t>(std::ceil(mine->RequiredPower())); };
  }
  if (expedition) {
    partyPowerGetter = [this] { return expedition->CurrentPartyPower(); };
    requiredPowerGetter = [this] { return expedition->RequiredPower(); };
  }
  SetState(false);
}

bool PartyMgmtBottomPanel::hasEnoughPower() const {
  return partyPowerGetter && requiredPowerGetter && partyPowerGetter() >= requiredPowerGetter();
}

// Needs a mine or an expedition, since without a mine it reads the expedition; SetState checks
// this before calling. The context is kept until the location changes, and the returned reference
// is into that cache.
const PlayerViewingContext& PartyMgmtBottomPanel::ViewingContext() {
  const OverworldLocation location = mine ? mine->Location() : OverworldLocation{0, 0, expedition->Id()};
  if (!playerViewingContextCache || playerViewingContextCache->location != location) {
    playerViewingContextCache =
        PlayerViewingContext::Create(location, ContextHealthBehaviour::InheritParentContext, SagaDifficulty::Normal);
  }
  return *playerViewingContextCache;
}

void PartyMgmtBottomPanel::SetState(bool animate) {
  if (!mine && !expedition) return;
  // The heroes' power counts under the rules of the place they work at.
  playerViewingContextManager->PushContext(ViewingContext(), PlayerViewingContextSource::PartyMgmtBottomPanel);
  // Both getters are set here, as Init fills them whenever there is a work. This and
  // hasEnoughPower must stay between the push and the pop, so that the figures shown and the look
  // chosen come from the same rules.
  requiredPower->SetPower(partyPowerGetter(), requiredPowerGetter());
  // An expedition explored to its end is collected whatever its explorers' power.
  if ((expedition && expedition->DidCompleteExplore()) || hasEnoughPower()) {
    ShowProgressBar(animate);
  } else {
    ShowRequiredPower(animate);
  }
  // Must match the push above on every path; an early return in between would leave one more
  // context pushed each frame.
  playerViewingContextManager->PopContext(PlayerViewingContextSource::PartyMgmtBottomPanel);
}

void PartyMgmtBottomPanel::ShowProgressBar(bool animate) {
  animator->SetInteger(StateAnimatorParam, SHOW_PROGRESS_BAR);
  // The parameter is set in either case, so the next SetState, a frame later, asks for the same
  // look that was played directly.
  if (!animate) animator->Play("ShowProgressBar", 1);
}

void PartyMgmtBottomPanel::ShowRequiredPower(bool animate) {
  animator->SetInteger(StateAnimatorParam, SHOW_REQUIRED_POWER);
  if (!animate) animator->Play("ShowRequiredPower", 1);
}

void PartyMgmtBottomPanel::Update() { SetState(true); }

}  // namespace velmora
