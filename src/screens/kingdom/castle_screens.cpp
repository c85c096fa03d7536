/*
 * Runs the castle's two popups: the overview, which lists the missions for the next kingdom level
 * and leads the player to where they can be done, and the upgrade screen, which lists what that
 * level gives and takes the payment. View models gather data and cache it by kingdom level, and
 * the screens copy it into widgets in ReloadScreenData. A new level rebuilds the cache, while
 * mission completion is read again even when the level has not changed. The overview's button
 * opens the upgrade screen, whose payment leads to the level-up animation, the unlock popup and a
 * signal.
 */
#include "screens/kingdom/castle_screens.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/scene/scene_manager.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/pictures/unlockable_art.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/castle_upgrade.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_kingdom_structure_sprite_provider.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/signals/general_signals.h"
#include "screens/kingdom/kingdom_structure.h"
#include "screens/kingdom/kingdom_structure_view_models.h"
#include "screens/kingdom/level_up/castle_level_up.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr int32_t JOKE_CHARACTER_AT_MAX = 122;
constexpr int32_t JOKE_CHARACTER = 1024;
constexpr int32_t SECRET_DOOR_EVERY = 6;

}  // namespace

// Mission rows.

void CastleScreenMissionListItemViewModel::Refresh() {
  // Progress is added in brackets only when there is some: "Win battles" with "2/5" becomes "Win
  // battles (2/5)". The text and the flag are copies, so a mission that moves on shows it only
  // after the next Refresh.
  const std::string progress = mission->GetProgressString();
  missionDescription = mission->GetDescription();
  if (!progress.empty()) missionDescription += " (" + progress + ")";
  isCompleted = mission->IsCompleted();
}

void CastleScreenMissionListItem::Bind(Binder& b) {
  Component::Bind(b);
  b("missionDescription", missionDescription);
  b("completedIndication", completedIndication);
  b("goButton", goButton);
  b("GoClicked", &CastleScreenMissionListItem::GoClicked);
}

// Draws from the view model's copies, so the model must be refreshed first. The go button and the
// completed mark are opposites, as a finished mission has nowhere to send the player. A row
// without a model is left alone.
void CastleScreenMissionListItem::Refresh() {
  if (!viewModel) return;
  missionDescription->SetText(viewModel->missionDescription);
  completedIndication->SetActive(viewModel->isCompleted);
  goButton->SetActive(!viewModel->isCompleted);
}

void CastleScreenMissionListItem::GoClicked() {
  if (viewModel) viewModel->OnGoButtonClicked();
}

// Overview.

int32_t CastleOverviewScreenViewModel::CompletedMissionsCount() const {
  // Counts the rows' cached flags rather than asking the missions, so RefreshCurrentMissions has
  // to run first for a current figure.
  return static_cast<int32_t>(
      std::ranges::count_if(allMissionModels, [](const auto& row) { return row->isCompleted; }));
}

// True means that the row models were replaced and the screen has to rebuild its rows. False
// leaves the old models in place, with their states still to be refreshed by
// RefreshCurrentMissions.
bool CastleOverviewScreenViewModel::RefreshIfNeeded() {
  if (cachedKingdomLevel == CurrentKingdomLevel()) return false;
  Refresh();
  return true;
}

// Destroys the old row models, which the rows on screen still point to, so RebuildRows must follow
// before a row is refreshed or clicked. The missions are those of the level above the current one:
// at level 4 the rows are for level 5. At the top level the list stays empty.
void CastleOverviewScreenViewModel::Refresh() {
  cachedKingdomLevel = CurrentKingdomLevel();
  allMissionModels.clear();
  if (IsCastleMaxLevel()) return;
  for (const Ref<IKingdomLevelMission>& mission : kingdomLevelManager->GetMissionsForLevel(cachedKingdomLevel + 1)) {
    allMissionModels.push_back(std::make_unique<CastleScreenMissionListItemViewModel>(
        mission, [this](IKingdomLevelMission& chosen) { OnGoButtonClicked(chosen); }));
  }
}

void CastleOverviewScreenViewModel::RefreshCurrentMissions() {
  for (const auto& row : allMissionModels) row->Refresh();
}

// Taps the first mine building that is unlocked and whose mine the player has no record of, or
// only a locked one. At most one is tapped, and when none fits nothing happens.
void CastleOverviewScreenViewModel::EnterAMineNotYetEntered(const Player& player) {
  for (const Weak<KingdomStructureMine>& building : sceneManager->FindAll<KingdomStructureMine>()) {
    const Ref<KingdomStructureViewModelMine> mine =
        building ? building->ViewModel().As<KingdomStructureViewModelMine>() : Ref<KingdomStructureViewModelMine>();
    // Skips buildings that are gone and those whose view model is not a mine's, as well as locked
    // ones.
    if (!mine || mine->IsLocked()) continue;
    // The episode map makes a mine's record while it is still shut; it is entered once it is the player's.
    const Ref<Mine> entered = player.TryGetMine(mine->Location());
    if (!entered || entered->Status() == MineStatus::Locked) {
      building->OnStructureClicked();
      return;
    }
  }
}

// Opens the most exact screen that the mission's goal allows. A mission of another class gets a
// default goal. The tile map needs both the player's area and a campaign in it; when either is
// absent, the general campaign list opens instead.
void CastleOverviewScreenViewModel::ShowCampaignOfMission(const IKingdomLevelMission& mission) {
  using Screen = ICampaignDifficultyMission::Screen;
  const auto* campaign = dynamic_cast<const ICampaignDifficultyMission*>(&mission);
  const ICampaignDifficultyMission::Goal goal = campaign ? campaign->GoalToOpen() : ICampaignDifficultyMission::Goal{};
  Ref<RandomArea> area;
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    const auto& areas = player->RandomAreasManager().Areas();
    if (const auto found = areas.find(goal.areaId); found != areas.end()) area = found->second;
  }
  // This screen takes the area's id alone, so it opens even when the lookup above found no area.
  if (goal.screen == Screen::AreaCampaigns) {
    campaignsUIController->ShowAreaCampaigns(goal.areaId, std::nullopt, true);
  } else if (goal.screen == Screen::AreaTileMap && area && area->GetCampaign()) {
    (void)campaignsUIController->ShowCampaignTileMap(area, area->GetCampaign());
  } else {
    campaignsUIController->ShowCampaigns(false);
  }
}

// Sends the player from a mission row to the place where that mission can be advanced. Without a
// MapScreensManager nothing happens at all, not even for destinations that are opened by a signal
// or by another controller.
void CastleOverviewScreenViewModel::OnGoButtonClicked(IKingdomLevelMission& mission) {
  const Weak<MapScreensManager> screens = MapScreensManager::Instance();
  if (!screens) return;
  // Popups are hidden before the destination is chosen, since hiding them afterwards could take
  // down the screen just opened.
  screens->HidePopups();
  using Type = KingdomLevelMissionType;
  switch (mission.Type()) {
    case Type::CompleteSpecificStage:
      (void)screens->TryOpenAvailableStage(EpisodeType::Story);
      break;
    case Type::CompleteStoryStagesAtDifficulty: {
      // A stage of the mission's difficulty; when this scene has none to open, the story map on that difficulty.
      const auto* staged = dynamic_cast<const IDifficultyMission*>(&mission);
      // A mission that carries no difficulty counts as Normal.
      const SagaDifficulty difficulty = staged ? staged->GetDifficulty() : SagaDifficulty::Normal;
      if (!screens->TryOpenAvailableStage(EpisodeType::Story, difficulty)) {
        // The difficulty is stored before the scene load, so that the story map can come up on it.
        sagaDifficultyHolder->SetDifficulty(difficulty);
        (void)gameSceneManager->LoadHomeScene(HomeSceneInputDto{.episodeIdToShow = 1},
                                              LoadingCanvasMode::ShowAndHideAuto);
      }
      break;
    }
    case Type::CommandHeroes:
    case Type::RecruitHeroes:
    case Type::SummonHeroes:
      screens->ShowSummonsList(false);
      break;
    case Type::TrainingDummiesUse:
    case Type::TomesUse:
    case Type::CommandHeroesAtLevel:
    case Type::CommandHeroesAtRank:
      partyMgmtUIController->ShowFormation();
      break;
    case Type::CommandHeroesAtAscendLevel:
    case Type::AscendHeroes:
      projectContextSignalBus->Fire(AltarOpenSignal(AltarType::Ascend, nullptr));
      break;
    case Type::SacrificeHeroes:
      projectContextSignalBus->Fire(AltarOpenSignal{});
      break;
    case Type::FightArenaBattles:
      screens->ShowDedovo();
      break;
    case Type::UpgradePillarsStats:
      projectContextSignalBus->Fire(PillarsOfPowerOpenSignal{});
      break;
    case Type::UpgradeStructure:
    case Type::UpgradeSpecificStructureToLevel: {
      const auto* building = dynamic_cast<const IBuildingTypeMission*>(&mission);
      // A mission that names no building is treated as one about mines. Types other than mines and
      // expeditions open nothing and leave an error in the log.
      const BuildingType type = building ? building->GetBuildingType() : BuildingType::Mine;
      if (type == BuildingType::Mine) {
        // With no mine that can still grow, the mines tab would be empty: the player is led into a mine whose
        // building is open but that has not been entered yet, as its building's tap leads there, and with none
        // stays on the map, whose mine buildings say when they open.
        const Ref<Player> player = localPlayerProvider->LocalPlayer();
        if (player && player->HasMineThatCanGrow()) {
          partyMgmtUIController->ShowFormation(CharacterWorldStatus::Mining);
        } else if (player) {
          EnterAMineNotYetEntered(*player);
        }
      } else if (type == BuildingType::Expedition) {
        partyMgmtUIController->ShowFormation(CharacterWorldStatus::Exploring);
      } else {
        VortisanLogger::LogError(Format("No handling for {0}.{1}. Mission data: {2}", "BuildingType",
                                        static_cast<int32_t>(type), mission.GetDescription()));
      }
      break;
    }
    case Type::JoinGuild:
      screens->ShowGuildsJoinTab();
      break;
    case Type::CollectTournamentPoints:
      screens->ShowArena();
      break;
    case Type::CompleteCampaignStages:
      campaignsUIController->ShowCampaigns(false);
      break;
    case Type::CompleteCampaignDifficulty:
      ShowCampaignOfMission(mission);
      break;
    case Type::CompleteTrialByLevel: {
      // The levels of the mission's own trial, on its level; a mission for any trial opens the list of them.
      const auto* trial = dynamic_cast<const ITrialMission*>(&mission);
      // The model stays null for a mission open to any trial, for one that is no trial mission and
      // when the provider returns nothing; the general list then opens. A model that is set
      // implies that the trial is too, which is why the trial is used below without a check.
      const Ref<RavezezoDefinitionModel> model =
          trial && !trial->IsAnyTrial() ? ravezezoDefinitionModelProvider->GetForTomeClass(trial->TrialClass())
                                        : nullptr;
      if (model) {
        (void)ravezezoUIController->ShowRavezezoLevelsList(model, trial->TrialLevel());
      } else {
        (void)ravezezoUIController->Show({}, {});
      }
      break;
    }
    case Type::CompleteKingTrials:
      (void)ravezezoUIController->Show({}, {});
      break;
    // Other mission types have no destination, but their popups have been hidden by now.
    default:
      break;
  }
}

void CastleOverviewScreen::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("castleObjectContainer", castleObjectContainer);
  // The scale is optional, so a template without it still binds, and the castle is then placed
  // with an empty reference.
  b.Optional("castleObjectScale", castleObjectScale);
  b("currentLevelText", currentLevelText);
  b("maxLevelText", maxLevelText);
  b("instructionsText", instructionsText);
  b("completedMissionsProgressSlider", completedMissionsProgressSlider);
  b("completedMissionsProgressText", completedMissionsProgressText);
  b("contentContainer", contentContainer);
  b("listItemPrefab", listItemPrefab);
  b("maxLevelDisplay", maxLevelDisplay);
  b("upgradeCastleButton", upgradeCastleButton);
  b("upgradeCastleButtonText", upgradeCastleButtonText);
  b("upgradeArrow", upgradeArrow);
  b("UpgradeClicked", &CastleOverviewScreen::UpgradeClicked);
  b("SecretDoorClicked", &CastleOverviewScreen::SecretDoorClicked);
}

void CastleOverviewScreen::OnCreated() {
  ModalPopup::OnCreated();
  // The top level is written once, as "/20" for a top level of 20. The current level is a separate
  // text that ReloadScreenData keeps up to date.
  maxLevelText->SetText(Format("/{0}", castleOverviewViewModel->MaxKingdomLevel()));
}

// Replaces the rows as a whole, so none is left pointing at a model that Refresh destroyed. A row
// that cannot be instantiated is skipped, so there may be fewer rows than models; the completed
// count goes by the models and is not affected.
void CastleOverviewScreen::RebuildRows() {
  contentContainer->DestroyChildren();
  rows.clear();
  for (const auto& model : castleOverviewViewModel->allMissionModels) {
    const Weak<CastleScreenMissionListItem> row =
        Instantiate<CastleScreenMissionListItem>(listItemPrefab, contentContainer);
    if (!row) continue;
    row->Init(model.get());
    rows.push_back(row);
  }
}

// Rows, level text, instructions and castle picture are rebuilt only when the kingdom level has
// changed; on other reloads the existing rows are just refreshed. The button and the progress bar
// are redone on either path, because missions can be finished without a change of level.
void CastleOverviewScreen::ReloadScreenData() {
  CastleOverviewScreenViewModel& model = *castleOverviewViewModel;
  const bool isMax = model.IsCastleMaxLevel();
  if (model.RefreshIfNeeded()) {
    maxLevelDisplay->SetActive(isMax);
    RebuildRows();
    currentLevelText->SetText(std::to_string(model.CurrentKingdomLevel()));
    instructionsText->SetText(isMax ? GameConsts::KingdomLevel::CastleScreen::INSTRUCTIONS_CASTLE_LEVEL_MAX
                                    : GameConsts::KingdomLevel::CastleScreen::INSTRUCTIONS_DEFAULT);
    // The old castle goes before its replacement is made, so that two do not stand in the
    // container. With no template for this level the container is left without a castle.
    if (castleObject) castleObject->Object().Destroy();
    const std::string picture = kingdomStructureSpriteProvider->GetTemplateForKingdomStructure(
        KingdomStructureType::Castle, model.CurrentKingdomLevel());
    castleObject =
        picture.empty() ? nullptr : Instantiate<UpgradeableKingdomStructurePrefab>(picture, castleObjectContainer);
    if (castleObject) castleObject->StandOnParentsFoot(castleObjectScale);
  } else {
    model.RefreshCurrentMissions();
    for (const Weak<CastleScreenMissionListItem>& row : rows) {
      if (row) row->Refresh();
    }
  }
  // The top level is ruled out first: its mission list is empty, and having nothing left to
  // complete must not turn the button green. The button's picture, its caption and the arrow all
  // follow this flag.
  const bool ready = !isMax && model.DidCompleteAllMissions();
  if (const auto look = upgradeCastleButton->Get<Image>())
    look->SetSprite(ready ? "ui/button@ui_green" : "ui/button@ui_blue");
  // Unfinished missions change only the caption and look of the button, not whether it can be
  // tapped. The upgrade screen that it opens keeps its own button shut until they are done.
  upgradeCastleButtonText->SetText(isMax ? std::string("DONE")
                                         : ToUpper(ready ? GameConsts::KingdomLevel::CastleScreen::LEVEL_UP
                                                         : GameConsts::KingdomLevel::CastleScreen::NEXT_LEVEL));
  upgradeArrow->SetActive(ready);
  const Weak<SceneObject> fill = completedMissionsProgressSlider->Fill();
  if (isMax) {
    completedMissionsProgressText->SetText(GameConsts::KingdomLevel::CastleScreen::MAX_LEVEL);
    // There are no missions to count at the top level, so the bar gets a range of 0 to 1 and a
    // value of 1, which fills it.
    completedMissionsProgressSlider->SetRange(0, 1);
    completedMissionsProgressSlider->SetValueWithoutNotify(1);
    if (fill) fill->SetTint(GameConsts::KingdomLevel::CastleStructure::StructureProgressBarFillColor(true));
    return;
  }
  const bool all = model.DidCompleteAllMissions();
  completedMissionsProgressText->SetText(GameConsts::KingdomLevel::CastleScreen::MISSIONS_PROGRESS_TEXT(
      model.CompletedMissionsCount(), model.TotalMissionsCount()));
  // The range follows the number of missions: with 3 of 5 done it runs from 0 to 5 and the bar
  // stands at 3. It is set before the value, so that the value is measured against this level's
  // range and not the last one's.
  completedMissionsProgressSlider->SetRange(0, static_cast<float>(model.TotalMissionsCount()));
  completedMissionsProgressSlider->SetValueWithoutNotify(static_cast<float>(model.CompletedMissionsCount()));
  if (fill) fill->SetTint(GameConsts::KingdomLevel::CastleStructure::StructureProgressBarFillColor(all));
}

// At the top level the button reads DONE and only closes the popup. Below it the upgrade screen
// opens whether or not the missions are finished.
void CastleOverviewScreen::UpgradeClicked() {
  if (castleOverviewViewModel->IsCastleMaxLevel()) {
    Close();
    return;
  }
  if (const auto screens = MapScreensManager::Instance()) screens->ShowCastleUpgradeScreen();
}

void CastleOverviewScreen::SecretDoorClicked() {
  // The counter goes up before the test, so counting from zero the joke comes on the 6th, 12th and
  // 18th tap: 5 % 6 is 5 and returns, 6 % 6 is 0 and goes on.
  if (++secretDoorClicksCounter % SECRET_DOOR_EVERY != 0) return;
  const bool isMax = castleOverviewViewModel->IsCastleMaxLevel();
  (void)CharacterAlertDialog::LoadDialog({
      .characterID = isMax ? JOKE_CHARACTER_AT_MAX : JOKE_CHARACTER,
      .dialogText = isMax ? "Not a single brick left to lay. The masons have taken up knitting."
                          : "There is no secret door here, my lord. Only a very draughty wall.",
      .okStringLeft = isMax ? "Hurray!" : "OK!",
      .isAcceptButtonRed = true,
  });
}

// Upgrade.

// Benefit rows.

CastleScreenBenefitListItemViewModel::CastleScreenBenefitListItemViewModel(const KingdomLevelBenefitEnergyCap& benefit,
                                                                           IPlayerEnergyManager& energy)
    : descriptionText(std::string(EnumName(benefit.energyType)) + " Energy Cap"),
      valueText(Format("{0} > {1}", energy.EnergyCap(), energy.EnergyCap() + benefit.energyCapIncrease)) {
  // The value text is fixed when the model is built: a cap of 100 raised by 20 reads "100 > 120"
  // and stays so until Init builds the models again.
  SetImage(PrefabeStoreManager::Instance().benefitsAssetsData.GetForEnergyBenefit(benefit.energyType));
}

CastleScreenBenefitListItemViewModel::CastleScreenBenefitListItemViewModel(
    const KingdomLevelBenefitUnlockFeature& benefit)
    : descriptionText(PrettyName(benefit.unlockItemType)),
      valueText(GameConsts::KingdomLevel::CastleScreen::BENEFIT_ITEM_UNLOCK_TITLE) {
  SetImage(PrefabeStoreManager::Instance().benefitsAssetsData.GetForFeatureBenefit(benefit.unlockItemType));
}

CastleScreenBenefitListItemViewModel::CastleScreenBenefitListItemViewModel(
    const KingdomLevelBenefitBuildingUpgradeLevel& benefit, IPlayerKingdomLevelManager& kingdomLevelManager)
    : descriptionText(GameConsts::KingdomLevel::CastleScreen::BenefitStructureUnlockTitle(benefit.buildingType)) {
  // A present limit below 1 is shown as 1, so a building that goes from 0 to 5 reads "1 > 5".
  const int32_t now = std::max(
      1, kingdomLevelManager.GetBuildingUpgradeLevel(benefit.buildingType, kingdomLevelManager.KingdomLevel()));
  valueText = Format("{0} > {1}", now, benefit.maxBuildingUpgradeLevel);
  const BenefitsAssetsData& pictures = PrefabeStoreManager::Instance().benefitsAssetsData;
  // The picture is picked by the new limit, not by the present one, so it shows what the upgrade
  // leads to.
  const int32_t pictureLevel = UnlockableAssets::ImageForUnlockableLevel(benefit.maxBuildingUpgradeLevel);
  // Only mines and expeditions get a picture here. A benefit for another building leaves the image
  // and its scale at their initial values.
  if (benefit.buildingType == BuildingType::Mine) SetImage(pictures.GetForMineUpgradeBenefit(pictureLevel));
  if (benefit.buildingType == BuildingType::Expedition) SetImage(pictures.GetForExpeditionUpgradeBenefit(pictureLevel));
}

void CastleScreenBenefitListItemViewModel::SetImage(const BenefitsAssetsData::BenefitsAssetsDataItem& item) {
  image = item.sprite;
  imageScale = item.scale;
}

void CastleScreenBenefitListItem::Bind(Binder& b) {
  Component::Bind(b);
  b("descriptionText", descriptionText);
  b("valueText", valueText);
  b("image", image);
}

// Hands the model's values to the widgets and keeps no reference to it, so a cell does not depend
// on the benefit list after the view model clears it.
void CastleScreenBenefitListItem::Init(const CastleScreenBenefitListItemViewModel& model) {
  descriptionText->SetText(model.descriptionText);
  valueText->SetText(model.valueText);
  image->SetSprite(model.image);
  image->Object().SetScale(model.imageScale);
}

// Must run before the text getters and UpgradeCastle, which read the fields it sets. Mission
// completion is worked out on each call, since missions finish while the level stays the same; the
// cost and the benefits are worked out once per level.
void CastleUpgradeScreenViewModel::Init() {
  const int32_t next = kingdomLevelManager->NextKingdomLevel();
  const KingdomLevelMissions missions = kingdomLevelManager->GetMissionsForLevel(next);
  // An empty list gives true, so a level without missions counts as complete.
  didCompleteAllMissions =
      std::ranges::all_of(missions, [](const Ref<IKingdomLevelMission>& mission) { return mission->IsCompleted(); });
  if (cachedKingdomLevel == kingdomLevelManager->KingdomLevel()) return;
  upgradeToNextLevelCost = kingdomLevelManager->GetUpgradeCostForLevel(next);
  benefitModels.clear();
  if (const Ref<KingdomLevelConfig> config = kingdomLevelManager->GetLevelConfig(next)) {
    // The order of these loops is the order of the cells on screen: energy caps, then buildings,
    // then features.
    for (const KingdomLevelBenefitEnergyCap& cap : config->energyCaps) {
      IPlayerEnergyManager& energy = energyManagerProvider->GetEnergyManager(cap.energyType);
      const EnergyTypeConfiguration& settings = energyConfiguration->GetForType(cap.energyType);
      // A cap that the raise would carry above the type's limit is no benefit.
      if (settings.maxPossibleCap > 0) {
        const int32_t projected = settings.canOverrideMaxCap ? settings.baseCap + energy.ExplicitCapDelta()
                                                             : energy.BaseEnergyCap() + cap.energyCapIncrease;
        // Without an override, a base cap of 110 raised by 20 is projected at 130 and dropped
        // against a limit of 120, while a raise by 10 reaches 120 exactly and stays. Types with a
        // limit of 0 or less are not tested.
        if (projected > settings.maxPossibleCap) continue;
      }
      benefitModels.emplace_back(cap, energy);
    }
    for (const KingdomLevelBenefitBuildingUpgradeLevel& building : config->buildingUpgradeLevels) {
      benefitModels.emplace_back(building, *kingdomLevelManager);
    }
    for (const KingdomLevelBenefitUnlockFeature& feature : config->unlockFeatures) benefitModels.emplace_back(feature);
  }
  // The level is remembered even when it has no config, so the benefit list then stays empty until
  // the level changes.
  cachedKingdomLevel = kingdomLevelManager->KingdomLevel();
}

std::string CastleUpgradeScreenViewModel::CastleUpgradeToLevelText() const {
  return GameConsts::KingdomLevel::CastleScreen::UpgradeToLevel(kingdomLevelManager->NextKingdomLevel());
}

std::string CastleUpgradeScreenViewModel::CastleUpgradeInstructionsText() const {
  return didCompleteAllMissions ? GameConsts::KingdomLevel::CastleScreen::LEVEL_UP
                                : GameConsts::KingdomLevel::CastleScreen::COMPLETE_ALL_MISSIONS;
}

// A cost below 1 reads FREE. UpgradeCastle needs no special case for it, because a balance of 0
// already covers it.
std::string CastleUpgradeScreenViewModel::UpgradeCastleCostText() const {
  return upgradeToNextLevelCost < 1 ? std::string("FREE")
                                    : ToGameString(upgradeToNextLevelCost, GameStringShortenFormatCondition::From100K);
}

// Reports the first energy of the next level's config that is above its present cap, before the
// raise: 130 held with a cap of 100 is told, 100 with 100 is not. Further ones are not mentioned.
// An empty text makes the screen hide the line.
std::string CastleUpgradeScreenViewModel::EnergyAboveCapText() const {
  const Ref<KingdomLevelConfig> config = kingdomLevelManager->GetLevelConfig(kingdomLevelManager->NextKingdomLevel());
  if (!config || IsCastleMaxLevel()) return {};
  for (const KingdomLevelBenefitEnergyCap& cap : config->energyCaps) {
    const IPlayerEnergyManager& energy = energyManagerProvider->GetEnergyManager(cap.energyType);
    if (energy.EnergyRemaining() > energy.EnergyCap()) {
      return GameConsts::KingdomLevel::CastleScreen::EnergyAboveCap(EnumName(cap.energyType), energy.EnergyRemaining(),
                                                                    energy.EnergyCap());
    }
  }
  return {};
}

// True means that the request was taken up and the screen can close, not that the castle has been
// raised: with too little gold only the offer is made, and payment waits for the player's answer.
// False leaves the screen open.
bool CastleUpgradeScreenViewModel::UpgradeCastle() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !didCompleteAllMissions || IsCastleMaxLevel()) return false;
  if (player->Gold() >= upgradeToNextLevelCost) {
    PayAndUpgrade();
    return true;
  }
  // The merchant offers the missing gold for diamonds; the castle is raised once the player takes it.
  if (const auto dialog = CharacterAlertDialog::LoadGoldNeededDialog("Upgrade Kingdom", upgradeToNextLevelCost)) {
    dialog->onAccept.Add(this, [this, dialog] {
      if (dialog) dialog->onAccept.RemoveAll(this);
      PayAndUpgrade();
    });
  }
  return true;
}

// Reached directly or from the gold dialog, which may be accepted much later, so the player is
// fetched again. The price is the one that the last Init worked out. When the payment fails, no
// animation, popup or signal follows.
void CastleUpgradeScreenViewModel::PayAndUpgrade() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !CastleUpgrade::PayAndUpgrade(*player, *kingdomLevelManager, upgradeToNextLevelCost)) return;
  (void)PresentUpgrade();
}

// Runs after the level has gone up, so the level read at the start is the new one and the features
// listed are those it unlocks. The local copy keeps the rest on that level after the wait.
Task<> CastleUpgradeScreenViewModel::PresentUpgrade() {
  const int32_t level = kingdomLevelManager->KingdomLevel();
  // Waiting here keeps the unlock popup and the signal from coming before the animation is done.
  co_await levelUpAnimationUIController->Show(level);
  std::vector<UnlockItemType> unlocked;
  if (const Ref<KingdomLevelConfig> config = kingdomLevelManager->GetLevelConfig(level)) {
    for (const KingdomLevelBenefitUnlockFeature& feature : config->unlockFeatures) {
      unlocked.push_back(feature.unlockItemType);
    }
  }
  // The call is made even when the level unlocks nothing; the list is then empty.
  featureUnlockPopupUIController->ShowFeatureUnlockedPopup(unlocked);
  // The popup is not awaited, so listeners must not take this signal to mean that the player has
  // closed it.
  signalBus->Fire(KingdomLevelUpgradeAnimationsShownSignal{.upgradedLevel = level});
}

void CastleUpgradeScreen::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("upgradeToLevelText", upgradeToLevelText);
  b("instructionsText", instructionsText);
  b("energyAboveCapText", energyAboveCapText);
  b("upgradeCastleButton", upgradeCastleButton);
  b("upgradeCastleButtonText", upgradeCastleButtonText);
  b("benefitItems", benefitItems);
  b("UpgradeClicked", &CastleUpgradeScreen::UpgradeClicked);
}

// Init comes first, since the texts, the button state and the cells below are drawn from what it
// works out.
void CastleUpgradeScreen::ReloadScreenData() {
  CastleUpgradeScreenViewModel& model = *castleUpgradeScreenViewModel;
  model.Init();
  upgradeToLevelText->SetText(model.CastleUpgradeToLevelText());
  instructionsText->SetText(model.CastleUpgradeInstructionsText());
  instructionsText->Object().SetTint(model.CastleUpgradeInstructionsTextColor());
  // A cap that stays under what the energy bar shows is told for what it is: the energy above it is kept.
  const std::string aboveCap = model.EnergyAboveCapText();
  energyAboveCapText->SetText(aboveCap);
  energyAboveCapText->Object().SetActive(!aboveCap.empty());
  upgradeCastleButtonText->SetText(model.UpgradeCastleCostText());
  // UpgradeCastle tests the same two conditions again, so a tap that still gets through neither
  // pays nor closes the screen.
  upgradeCastleButton->SetInteractable(model.didCompleteAllMissions && !model.IsCastleMaxLevel());
  // The cells come bound from the template and are not created on demand. With more benefits than
  // cells the error is logged and the cells stay as they were, while the texts and the button
  // above are already up to date.
  if (benefitItems.size() < model.benefitModels.size()) {
    VortisanLogger::LogReportedError(
        Format("CastleUpgradeScreen: Not enough cells for benefit models. Cells count: "
               "{0}, benefit models count: {1}",
               benefitItems.size(), model.benefitModels.size()));
    return;
  }
  // Goes over the cells and not the benefits, so that spare cells are hidden: with 6 cells and 4
  // benefits, cells 0 to 3 are filled and cells 4 and 5 are switched off.
  for (size_t i = 0; i < benefitItems.size(); ++i) {
    const Weak<CastleScreenBenefitListItem>& cell = benefitItems[i];
    if (!cell) continue;
    cell->Object().SetActive(i < model.benefitModels.size());
    if (i < model.benefitModels.size()) cell->Init(model.benefitModels[i]);
  }
}

// A refused request leaves the screen open and raises nothing. Otherwise Close is called before
// onCastleUpgraded, so listeners run after the screen has been told to go.
void CastleUpgradeScreen::UpgradeClicked() {
  if (!castleUpgradeScreenViewModel->UpgradeCastle()) return;
  Close();
  onCastleUpgraded();
}

}  // namespace velmora
