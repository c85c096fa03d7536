/*
 * Handles map features that open with stage progress, from the saved unlock record to the picture,
 * padlock and tap of each one. A view builds its id from row, column and map, asks the manager
 * whether that id is saved, and moves between locked, unlocked and ready as progress or mark
 * signals arrive. An open view passes its taps back to the manager, which turns the id into a
 * location again and picks the screen by type. The id ties saves, marks and views together, so a
 * view's settings must be applied before its id is used.
 */
#include "screens/maps_view/episode/unlockables/unlockable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/signals/signal_bus.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/unlocks/unlockable_grants.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

// The whole text must be a number: "12" gives 12, while "", "12a", " 12" and a value too big for
// int32_t give none.
std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string SimpleUnlockConditionToString(StageStateCondition condition) {
  return condition == StageStateCondition::OnArriveToStage ? "reach" : "complete";
}

// The manager.

std::optional<OverworldLocation> UnlockablesManager::ConvertIdToLocation(const std::string& unlockableId) {
  // The colon is searched for from the comma on, so the order matters. In "3,7:12" the comma is at
  // 1 and the colon at 3, which gives row "3", a column of 3 - 1 - 1 = 1 character, "7", and map
  // "12". "3:7,12" has no colon after its comma and ends in the log.
  const size_t comma = unlockableId.find(',');
  const size_t colon = comma == std::string::npos ? std::string::npos : unlockableId.find(':', comma);
  if (colon != std::string::npos) {
    const auto row = ParseInt(std::string_view(unlockableId).substr(0, comma));
    const auto col = ParseInt(std::string_view(unlockableId).substr(comma + 1, colon - comma - 1));
    const auto map = ParseInt(std::string_view(unlockableId).substr(colon + 1));
    if (row && col && map) return OverworldLocation(*row, *col, *map);
  }
  VortisanLogger::LogError(unlockableId + " is not in the expected format");
  return std::nullopt;
}

void UnlockablesManager::Initialize() {
  for (const UnlockableProgressData& saved : progressManager->UnlockablesProgressData()) {
    InitUnlockables(saved.unlockableType, saved.unlockableId);
  }
}

// Grants what is already in the save, so the progress manager is not handed over here as it is in
// InitNewUnlockable. An id that does not parse is still passed on, with an empty location.
void UnlockablesManager::InitUnlockables(UnlockableType unlockableType, const std::string& unlockableId) {
  UnlockableGrants::Grant(playerProvider->LocalPlayer().Get(), *projectContextSignalBus, unlockableType,
                          ConvertIdToLocation(unlockableId));
}

void UnlockablesManager::InitNewUnlockable(UnlockableType unlockableType, const std::string& unlockableId) {
  UnlockableGrants::Unlock(*progressManager, playerProvider->LocalPlayer().Get(), *projectContextSignalBus,
                           unlockableType, unlockableId, ConvertIdToLocation(unlockableId));
}

void UnlockablesManager::HandleClick(UnlockableType unlockableType, const std::string& unlockableId) {
  switch (unlockableType) {
    case UnlockableType::Mine: {
      const Ref<Player> player = playerProvider->LocalPlayer();
      const std::optional<OverworldLocation> location = ConvertIdToLocation(unlockableId);
      // Without a player or a readable location the tap is dropped, before a mine could be looked
      // up or created for it.
      if (!player || !location) return;
      // The scene's mines answer for the tap, as on the explore map.
      for (SceneObject* root : sceneManager->Roots()) {
        if (const Weak<MinesManager> mines = root->GetInChildren<MinesManager>()) {
          return mines->PlayerEnteredMine(player->GetOrCreatePlayerMine(*location));
        }
      }
      return;
    }
    case UnlockableType::Expedition:
      // The camp's own party; a malformed id still opens the explorers' formation.
      if (const std::optional<OverworldLocation> location = ConvertIdToLocation(unlockableId)) {
        partyMgmtUIController->ShowFormation(CharacterWorldStatus::Exploring, *location);
      } else {
        partyMgmtUIController->ShowFormation(CharacterWorldStatus::Exploring);
      }
      return;
    case UnlockableType::Campaign:
      campaignsUIController->ShowCampaigns(false);
      return;
    case UnlockableType::Battlegrounds:
      if (const auto screens = MapScreensManager::Instance()) screens->ShowArena();
      return;
    // These two have nothing to open on a tap; listing them keeps them out of the error log below.
    case UnlockableType::Loot:
    case UnlockableType::Chest:
      return;
    default:
      VortisanLogger::LogError(UnlockableGrants::UNSUPPORTED_ERROR);
  }
}

// Ids are compared as text, so the saved id must match the view's exactly. With nothing saved,
// none_of holds for the empty list and each id counts as locked.
bool UnlockablesManager::IsLocked(const std::string& unlockableId) {
  const std::vector<UnlockableProgressData> saved = progressManager->UnlockablesProgressData();
  return std::ranges::none_of(saved,
                              [&](const UnlockableProgressData& each) { return each.unlockableId == unlockableId; });
}

// The view.

void Unlockable::Bind(Binder& b) {
  Component::Bind(b);
  b("lockedMessageFormat", lockedMessageFormat);
  b("unlockableType", unlockableType);
  b("unlockableItemId", unlockableItemId);
  b("unlockableImage", unlockableImage);
  b("lockImage", lockImage);
  // May be absent from the layout, as may the extender below; both are tested before use.
  b.Optional("readyIndication", readyIndication);
  b("lockTint", lockTint);
  b("defaultTint", defaultTint);
  b("button", button);
  b("unlockableName", unlockableName);
  b("useGrayscaleMaterial", useGrayscaleMaterial);
  b("tooltipHandler", tooltipHandler);
  b("tooltipText", tooltipText_);
  b("unlockableLabel", unlockableLabel);
  b.Optional("unlockableExtender", unlockableExtender);
  b("row", row);
  b("col", col);
  b("mapID", mapID);
  b("OnClicked", &Unlockable::OnClicked);
}

void Unlockable::OnInjected() {
  Component::OnInjected();
  UntilDestroyed().Subscribe<MarksUpdatedSignal>(*signalBus, &Unlockable::OnMarkUpdated);
  UntilDestroyed().Add(button->onClick, &Unlockable::OnClicked);
}

void Unlockable::Setup(UnlockableType type, int32_t itemId, const OverworldLocation& location, const std::string& name,
                       const std::string& sprite) {
  unlockableType = type;
  unlockableItemId = itemId;
  row = location.row;
  col = location.col;
  mapID = location.mapID;
  unlockableName = name;
  // An empty sprite name keeps the picture the layout already has.
  if (!sprite.empty()) unlockableImage->SetSprite(sprite);
  ApplySettings();
}

void Unlockable::ApplySettings() {
  // Keeps OnCreated from applying the settings a second time after Setup has done so.
  isConfigured = true;
  // UnlockableID() is read from this location and not from the three bound numbers, so changing
  // those later has no effect on the id until this runs again.
  overworldLocation = OverworldLocation(row, col, mapID);
  if (unlockableName.empty()) {
    unlockableLabel->SetText("");
    VortisanLogger::LogError("unlockableName of " + Object().Name() + " is null");
  } else {
    unlockableLabel->SetText(unlockableName + " " + std::string(EnumName(unlockableType)));
  }
}

void Unlockable::OnCreated() {
  Component::OnCreated();
  // Has to come before the IsLocked call, which needs the id built from the location. One placed
  // by Setup is configured by now; one laid out in the scene is not.
  if (!isConfigured) ApplySettings();
  TransitionStateTo(unlockablesManager->IsLocked(UnlockableID()) ? UnlockableState::Locked : UnlockableState::Unlocked);
}

void Unlockable::OnEnabled() {
  Component::OnEnabled();
  // The extender is looked up at this moment, so one set while the object is already enabled is
  // not heard until the next enabling.
  if (unlockableExtender) UntilDisabled().Add(unlockableExtender->onRefreshRequired, &Unlockable::Refresh);
}

bool Unlockable::IsMarked() const { return markerService->IsMarked(UnlockableID()); }

// Callers ask IsLocked first, so an unlockable that is already saved is not marked as new again.
void Unlockable::MarkAndRegister() {
  const std::string id = UnlockableID();
  markerService->Mark(id, id, false);
  unlockablesManager->InitNewUnlockable(unlockableType, id);
}

void Unlockable::SetProgress(const StageProgress& progress, StageStateCondition condition) {
  UnlockableState state = UnlockableState::Locked;
  const bool arrive = condition == StageStateCondition::OnArriveToStage;
  // A stage to arrive at needs only to be unlocked; a stage to complete also needs a completion.
  // Unlocked with completionCount 0 therefore opens the first kind and leaves the second locked.
  if (progress.unlocked && (arrive || progress.completionCount != 0)) {
    if ((arrive || gameProgressManager->IsComplete(progress.stageID, SagaDifficulty::Normal)) &&
        unlockablesManager->IsLocked(UnlockableID())) {
      MarkAndRegister();
    }
    // Read after MarkAndRegister, so a mark set just above can show as Ready in the same call.
    state = IsMarked() ? UnlockableState::Ready : UnlockableState::Unlocked;
  }
  TransitionStateTo(state);
}

void Unlockable::SetProgress(const std::string& stageId) {
  UnlockableState state = UnlockableState::Locked;
  if (gameProgressManager->IsComplete(stageId, SagaDifficulty::Normal)) {
    if (unlockablesManager->IsLocked(UnlockableID())) MarkAndRegister();
    state = IsMarked() ? UnlockableState::Ready : UnlockableState::Unlocked;
  } else {
    const auto descriptor = episodeMapLookupService->GetDescriptorByStageId(stageId);
    // While locked, the tooltip names the stage to win; a stage the lookup does not find leaves
    // that place empty.
    SetStageNumber(descriptor ? descriptor->DisplayName() : "");
  }
  TransitionStateTo(state);
}

void Unlockable::ForceUnlock() {
  // Every arrival would otherwise save the unlockable again and mark it new after it was tapped.
  if (unlockablesManager->IsLocked(UnlockableID())) MarkAndRegister();
  // Goes to Unlocked even when a mark was set a moment ago; a later mark signal or SetProgress can
  // move it on to Ready.
  TransitionStateTo(UnlockableState::Unlocked);
}

void Unlockable::SetStageNumber(const std::string& stageNumber) {
  // The label's text is read back, so ApplySettings must have filled it first. With the default
  // format, a label "Old Mine" and stage "2-5" give "To unlock the Old Mine, complete stage 2-5!".
  tooltipText = Format(lockedMessageFormat, unlockableLabel->GetText(), stageNumber);
  tooltipText_->SetText(tooltipText);
}

void Unlockable::ShowTooltip(const std::string& text) {
  // Only the widget changes. The stored tooltipText keeps the locked message, so TooltipText() and
  // TooltipShown() can differ.
  tooltipText_->SetText(text);
  tooltipHandler->SetActive(true);
}

std::string Unlockable::TooltipShown() const {
  return tooltipHandler->IsActiveSelf() ? tooltipText_->GetText() : std::string();
}

void Unlockable::LoadUnlockableSprite(const std::string& sprite) {
  unlockableImage->SetSprite(sprite);
  // Runs after the new picture is set, so an extender's override still wins over it.
  SetSpriteBasedOnCurrentState();
}

void Unlockable::TransitionStateTo(UnlockableState state) {
  if (state == currentState) return;
  tooltipHandler->SetActive(false);
  // Set before the event, so listeners that ask CurrentState() get the new state. The redraw comes
  // last and reads currentState again, so it also fits a state that a listener changed meanwhile.
  currentState = state;
  onStateUpdated(state);
  SetSpriteBasedOnCurrentState();
}

void Unlockable::SetSpriteBasedOnCurrentState() {
  // Turns off more than the grey look: the extender's overrides, the padlock and the ready sign
  // are left alone too.
  if (!useGrayscaleMaterial) return;
  const bool locked = currentState == UnlockableState::Locked;
  unlockableImage->SetColor(locked ? lockTint : defaultTint);
  unlockableImage->SetMaterial(locked ? Material::Greyscale : Material::Default);
  if (unlockableExtender && unlockableExtender->ShouldOverrideImage(currentState)) {
    const std::string sprite = unlockableExtender->GetImageOverride(currentState);
    if (!sprite.empty()) unlockableImage->SetSprite(sprite);
    // Replaces the material chosen above. An extender that names none gets Default, even while
    // locked, though the lock tint stays.
    unlockableImage->SetMaterial(unlockableExtender->GetMaterialOverride(currentState).value_or(Material::Default));
    const float alpha = unlockableExtender->GetImageOpacityOverride(currentState);
    // Writes the opacity only when it differs by more than 0.0001, which spares needless updates
    // on repeated refreshes.
    if (std::abs(unlockableImage->Object().Alpha() - alpha) > 1e-4f) unlockableImage->Object().SetAlpha(alpha);
  }
  lockImage->SetActive(locked);
  if (readyIndication) readyIndication->SetActive(currentState == UnlockableState::Ready);
}

void Unlockable::OnMarkUpdated(const MarksUpdatedSignal& signal) {
  // A mark must not open a locked unlockable, and the signal may concern another id.
  if (currentState == UnlockableState::Locked || signal.markedId != UnlockableID()) return;
  TransitionStateTo(signal.hasMarks ? UnlockableState::Ready : UnlockableState::Unlocked);
}

void Unlockable::OnClicked() {
  switch (currentState) {
    case UnlockableState::Locked:
      // A locked one says how it opens.
      tooltipHandler->SetActive(!tooltipHandler->IsActiveSelf());
      // Returns before the extender's OnClick, which is meant for taps on an open unlockable.
      return;
    case UnlockableState::Ready:
      // The state is not changed here: OnMarkUpdated takes it from Ready to Unlocked when the
      // signal says no marks are left.
      markerService->RemoveAllMarkers(UnlockableID());
      unlockablesManager->HandleClick(unlockableType, UnlockableID());
      break;
    case UnlockableState::Unlocked:
      unlockablesManager->HandleClick(unlockableType, UnlockableID());
      break;
    default:
      // Reached by a tap while the state is still Uninitialized, before OnCreated or a progress
      // call has set one.
      throw std::invalid_argument(Format("Unhandled enum value: {0} (currentState)", ToString(currentState)));
  }
  if (unlockableExtender) unlockableExtender->OnClick();
}

}  // namespace velmora
