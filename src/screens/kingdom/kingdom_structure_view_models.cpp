/*
 * Decides what the kingdom's buildings show at a given moment and what a tap on them does. The
 * base class holds the shared rules and calls small virtual hooks, which the building classes fill
 * in by asking the player and the game's managers. Some results are kept between calls, such as
 * the lock texts, a mine or expedition once found, and the castle's missions. Visits go into a
 * list in the player's data, which drives the new glow and through it the collect bubble. The
 * provider at the end creates or looks up the view models.
 */
#include "screens/kingdom/kingdom_structure_view_models.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/kingdom_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_collection.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/play_modes_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/shop/daily_diamonds/i_daily_diamonds_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// Stands for buildings that name no picture of their own, and for the daily diamonds when their
// store sprite is missing.
constexpr char DEFAULT_COLLECT_SPRITE[] = "icons/items/gift";
constexpr char UPGRADE_AVAILABLE_SPRITE[] = "icons/symbols/upgrade";
constexpr char GOLD_SPRITE[] = "icons/currencies/gold";

}  // namespace

// A name without an entry gives white and no error, so a new constant in KingdomColors needs its
// line in this palette too.
Color KingdomColors::Named(const std::string& name) {
  static const std::map<std::string, Color> palette{
      {DEFAULT_COLLECT_BUBBLE, GameColors::CommonColorPalette::CollectBubbleOptions::DEFAULT_COLOR},
      {MINE_COLLECT_BUBBLE_FULL, GameColors::CommonColorPalette::CollectBubbleOptions::FULL_MINE},
      {MINE_COLLECT_BUBBLE_OVER_HALF, GameColors::CommonColorPalette::CollectBubbleOptions::OVER_HALF_MINE},
      {READY, GameColors::CommonColorPalette::READY_GREEN},
      {IN_PROGRESS_GOLD, GameColors::CommonColorPalette::IN_PROGRESS_GOLD},
      {OFFER_DIAMONDS_COLLECT_BUBBLE, GameColors::CommonColorPalette::CollectBubbleOptions::OFFER_DIAMONDS_COLOR},
  };
  const auto found = palette.find(name);
  return found == palette.end() ? Color::WHITE : found->second;
}

// The base rules.

Ref<Player> KingdomStructureViewModelBase::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

// Puts a space before each capital except at the very start: "TrainingGrounds" becomes "Training
// Grounds". Capitals in a row are split as well, so "ABTest" would become "A B Test".
std::string KingdomStructureViewModelBase::SpacedName(std::string_view name) {
  std::string spaced;
  for (size_t i = 0; i < name.size(); ++i) {
    // std::isupper is undefined for negative values, which a plain char may hold, hence the cast.
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) spaced += ' ';
    spaced += name[i];
  }
  return spaced;
}

std::string KingdomStructureViewModelBase::CollectBubbleSprite() { return DEFAULT_COLLECT_SPRITE; }

Color KingdomStructureViewModelBase::CollectBubbleColor() {
  return KingdomColors::Named(KingdomColors::DEFAULT_COLLECT_BUBBLE);
}

// Sprite and colour are asked for only once the bubble is sure to show; otherwise the default info
// with show = false goes back. An open but unvisited forge with an item ready gives no bubble
// until a tap has recorded the visit.
KingdomCollectBubbleInfo KingdomStructureViewModelBase::CollectBubbleInfo() {
  if (!ShouldShowCollectBubble()) {
    isShowingCollectBubble = false;
    return {};
  }
  // The new glow comes first: the bubble waits until the building was visited.
  isShowingCollectBubble = !ShouldShowNewIndication();
  if (!isShowingCollectBubble) return {};
  return {true, CollectBubbleSprite(), CollectBubbleColor()};
}

// A building without an unlock item counts as open here.
bool KingdomStructureViewModelBase::IsLocked() {
  return unlockItem && !unlockConditionsManager->IsUnlocked(*unlockItem);
}

std::string KingdomStructureViewModelBase::UnlockStageId() {
  return unlockItem ? unlockConditionsManager->UnlockStageId(*unlockItem) : std::string();
}

// -1 says that no castle level decides the opening. The lock texts accept only levels from 1 up,
// so a 0 would be treated the same way.
int32_t KingdomStructureViewModelBase::UnlockKingdomLevel() {
  return unlockItem && unlocksAtKingdomLevel ? unlockConditionsManager->UnlockKingdomLevel(*unlockItem) : -1;
}

// Tries the castle level first, then the stage, then the fixed wording. A mine has no unlock item,
// so its level is -1 and its own UnlockStageId supplies the stage.
std::string KingdomStructureViewModelBase::Title() {
  if (!IsLocked()) return {};  // an unlocked building shows no title, with or without its bubble
  // The lock test has to come before this one: a title stored while the building was locked would
  // otherwise stay on show after it opens.
  if (!lockedTitle.empty()) return lockedTitle;
  if (const int32_t level = UnlockKingdomLevel(); level >= 1) {
    lockedTitle = unlockConditionsManager->LockedKingdomStructureText(level);
  } else if (const std::string stageId = UnlockStageId(); stageId.empty()) {
    lockedTitle = GameConsts::KingdomStructure::LOCKED_STRUCTURE;
  } else {
    lockedTitle = unlockConditionsManager->LockedKingdomStructureText(stageId);
  }
  return lockedTitle;
}

// Chooses in the same order as Title and adds the structure's name. It does not ask IsLocked, so
// an open building gets a text too; whether to show it is up to the caller.
std::string KingdomStructureViewModelBase::LockedTooltipText() {
  if (!lockedTooltip.empty()) return lockedTooltip;
  if (const int32_t level = UnlockKingdomLevel(); level >= 1) {
    lockedTooltip = unlockConditionsManager->LockedTooltipText(level, StructureName());
  } else if (const std::string stageId = UnlockStageId(); stageId.empty()) {
    lockedTooltip = GameConsts::KingdomStructure::LOCKED_STRUCTURE;
  } else {
    lockedTooltip = unlockConditionsManager->LockedTooltipText(stageId, StructureName());
  }
  return lockedTooltip;
}

// Without a local player nothing counts as visited, so the base's new indication stays on for an
// open building.
bool KingdomStructureViewModelBase::WasVisited() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return false;
  const std::vector<int32_t>& visited = player->Data().visitedKingdomStructures;
  return std::ranges::find(visited, GetVisitedStructureId()) != visited.end();
}

// Adds the id at most once. It does not raise onVisited: a caller that wants the view set up anew
// must also call TriggerRequestSetupUI, as the arena does.
void KingdomStructureViewModelBase::FlagAsVisited() {
  const Ref<Player> player = LocalPlayer();
  if (!player || WasVisited()) return;
  player->Data().visitedKingdomStructures.push_back(GetVisitedStructureId());
}

// Registers the virtual handler, so a subclass reacts to visited play modes by overriding
// OnVisitedPlayModeHandler alone. HandleOnDestroy has to name the same object and method to remove
// it.
void KingdomStructureViewModelBase::HandleAwake() {
  playmodesManager->onVisitedPlayMode.Add(this, &KingdomStructureViewModelBase::OnVisitedPlayModeHandler);
}

void KingdomStructureViewModelBase::HandleOnDestroy() {
  playmodesManager->onVisitedPlayMode.Remove(this, &KingdomStructureViewModelBase::OnVisitedPlayModeHandler);
}

// The visit is written first, so whatever the specific part opens already finds the building
// visited.
void KingdomStructureViewModelBase::HandleOnClick() {
  FlagAsVisited();
  HandleOnClickSpecific();
}

int64_t KingdomProgressData::TimerSeconds(KingdomStructureType type) const {
  if (secondsLeft >= 1) return secondsLeft;
  if (type != KingdomStructureType::Treasury) return 0;
  // Integer division gives whole seconds: 90500 ms gives 90, 999 ms gives 0, and -5000 ms gives
  // -5, which the max lifts to 0.
  return std::max<int64_t>(remaining / 1000, 0);
}

// Treasury.

bool KingdomStructureViewModelTreasury::ShouldShowCollectBubble() {
  return LocalPlayer() && playerChestManager->GetReadyChest();
}

// Points at an idle treasury, with no chest waiting and none being unlocked. The ready chest has
// the collect bubble instead.
bool KingdomStructureViewModelTreasury::ShouldShowNotification() {
  return LocalPlayer() && !playerChestManager->GetReadyChest() && !playerChestManager->GetUnlockingChest();
}

// The chest's figures are milliseconds and secondsLeft stays 0, which is what leads TimerSeconds
// into its treasury branch. Without an unlocking chest the default data goes back, for a countdown
// of 0.
KingdomProgressData KingdomStructureViewModelTreasury::ProgressData() {
  const Ref<UnlockableChest> chest = LocalPlayer() ? playerChestManager->GetUnlockingChest() : nullptr;
  if (!chest) return {};
  return {chest->GetRemainingTimeToUnlockMs(),
          chest->GetTotalMsToUnlock(),
          0,
          {},
          KingdomColors::Named(KingdomColors::READY)};
}

void KingdomStructureViewModelTreasury::HandleOnClickSpecific() { kingdomScreensUIController->ShowTreasury(); }

// Does not record a visit as HandleOnClick does; the bubble that leads here shows only after one.
void KingdomStructureViewModelTreasury::HandleOnCollectClick(Vector3) { kingdomScreensUIController->ShowTreasury(); }

// Forge.

bool KingdomStructureViewModelForge::ShouldShowCollectBubble() {
  const Ref<Player> player = LocalPlayer();
  // The player's data may hold no forgeData, so that is tested before its item.
  return player && player->Data().forgeData && player->Data().forgeData->AvailableItemToCollect();
}

void KingdomStructureViewModelForge::HandleOnClickSpecific() { kingdomScreensUIController->ShowForge(); }

void KingdomStructureViewModelForge::HandleOnCollectClick(Vector3) { kingdomScreensUIController->ShowForge(); }

// Arena.

std::string KingdomStructureViewModelDedOvoArena::StructureName() {
  return GameConsts::KingdomStructure::ARENA_STRUCTURE;
}

// Clears both lists before filling them, or repeated calls would add the same defenders again.
// Without a player both stay empty.
std::optional<KingdomStructureCharacters> KingdomStructureViewModelDedOvoArena::CharactersData() {
  defendingCharacters.clear();
  defendingCharactersData.clear();
  if (const Ref<Player> player = LocalPlayer())
    defendingCharacters = player->GetCharactersByStatus(CharacterWorldStatus::DedOvoArena);
  for (const Ref<Character>& hero : defendingCharacters)
    defendingCharactersData.emplace_back(hero->Data(), PartyAnimationType::Idle);
  return defendingCharactersData;
}

// HandleOnClick has recorded the visit by now, so if the mark below comes back through
// OnVisitedPlayModeHandler, FlagAsVisited adds nothing more.
void KingdomStructureViewModelDedOvoArena::HandleOnClickSpecific() {
  // The building opens the same arena as its row in the play modes list, whose new mark then goes too.
  playmodesManager->MarkAsVisited(PlayModeType::DedOvoArena, true);
  (void)dedOvoUIController->Show({}, {});
}

// Opening the arena from the play modes list is a visit to its building too, so its new glow goes.
void KingdomStructureViewModelDedOvoArena::OnVisitedPlayModeHandler(PlayModeType itemType) {
  // Without this test a visit to some other play mode would put out the arena's glow.
  if (itemType != PlayModeType::DedOvoArena) return;
  FlagAsVisited();
  TriggerRequestSetupUI();
}

// Mine.

Ref<Mine> KingdomStructureViewModelMine::GetMine() {
  // Looks the mine up until one is found and then keeps it. A miss is not stored, so a question
  // that came too early is simply repeated at the next call.
  if (mine) return mine;
  if (const Ref<Player> player = LocalPlayer()) mine = player->TryGetMine(mineLocation);
  return mine;
}

// Goes by the mine's type; the base's unlock item plays no part.
bool KingdomStructureViewModelMine::IsLocked() { return !unlockConditionsManager->IsMineUnlocked(mineType); }

std::string KingdomStructureViewModelMine::UnlockStageId() { return unlockConditionsManager->UnlockStageId(mineType); }

std::string KingdomStructureViewModelMine::StructureName() {
  return SpacedName(EnumName(mineType)) + " " + GameConsts::KingdomStructure::MINE_STRUCTURE;
}

// Mines share one structure type, so that alone would mark them all visited at the first tap. The
// factor makes room for the mine type: if it were 100, structure type 3 with mine type 2 would
// give 302. Mines of one type at different places share an id. The ids are kept in the player's
// data, so changed enum values or factors would no longer match stored visits.
int32_t KingdomStructureViewModelMine::GetVisitedStructureId() {
  return static_cast<int32_t>(structureType) * GameConsts::KingdomStructure::VISITED_ID_FACTOR(structureType) +
         static_cast<int32_t>(mineType);
}

bool KingdomStructureViewModelMine::ShouldShowCollectBubble() {
  const Ref<Mine> found = GetMine();
  return found && found->ShouldAllowCollectFromKingdom();
}

std::string KingdomStructureViewModelMine::CollectBubbleSprite() { return GOLD_SPRITE; }

Color KingdomStructureViewModelMine::CollectBubbleColor() {
  const Ref<Mine> found = GetMine();
  // A share of 0.49 gives the default colour, 0.5 already the over-half one, and 1.2 is capped to
  // 1 and gives the full one. A mine that is not found counts as 0.
  const float share = found ? std::min(1.0f, found->CurrencyToCollectPercentsOutOfTotal()) : 0.0f;
  if (share >= 1) return KingdomColors::Named(KingdomColors::MINE_COLLECT_BUBBLE_FULL);
  if (share >= 0.5f) return KingdomColors::Named(KingdomColors::MINE_COLLECT_BUBBLE_OVER_HALF);
  return KingdomColors::Named(KingdomColors::DEFAULT_COLLECT_BUBBLE);
}

// A mine that has stopped but is full gets no mark.
bool KingdomStructureViewModelMine::ShouldShowNotification() {
  const Ref<Mine> found = GetMine();
  return found && found->Status() == MineStatus::NotWorking && !found->IsFullOfCurrency();
}

// The guards all do the same, as the animation follows the mine: mining while it works, idle while
// it works but is full, asleep in any other status.
std::optional<KingdomStructureCharacters> KingdomStructureViewModelMine::CharactersData() {
  miningCharactersData.clear();
  const Ref<Mine> found = GetMine();
  if (!found) return miningCharactersData;
  PartyAnimationType animation = PartyAnimationType::Sleeping;
  if (found->Status() == MineStatus::Working) {
    animation = found->IsFullOfCurrency() ? PartyAnimationType::Idle : PartyAnimationType::Mining;
  }
  for (const Ref<CharacterData>& guard : found->MineData()->characters) {
    // Empty places are skipped, so the result can be shorter than the mine's own list.
    if (guard) miningCharactersData.emplace_back(guard, animation);
  }
  return miningCharactersData;
}

// Passes on the click's x and y and drops z. When no mine is found it returns early, and the side
// quest is not told of a collection either.
void KingdomStructureViewModelMine::HandleOnCollectClick(Vector3 clickPosition) {
  const Ref<Mine> found = GetMine();
  if (!found) return;
  // The scene's mines hand out the yield, so that it flies from the building like it does from the map.
  if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) {
    mines->PresentCollectMine(found, {clickPosition.x, clickPosition.y});
  }
  if (const Ref<Player> player = LocalPlayer()) player->SideQuestManager().PlayerCollectedMine();
}

// Expedition.

Ref<Expedition> KingdomStructureViewModelExpedition::GetExpedition() {
  // Kept once found, like the mine in GetMine; the lookup uses only the map id of the location.
  if (expedition) return expedition;
  if (const Ref<Player> player = LocalPlayer()) {
    expedition = player->GetExpeditionManager().GetExpedition(expeditionLocation.mapID);
  }
  return expedition;
}

// An expedition that cannot be found counts as locked, so the building is not shown open before
// there is a player.
bool KingdomStructureViewModelExpedition::IsLocked() {
  const Ref<Expedition> found = GetExpedition();
  return !found || !found->IsExpeditionUnlocked();
}

std::string KingdomStructureViewModelExpedition::UnlockStageId() {
  return unlockConditionsManager->UnlockStageId(expeditionType);
}

std::string KingdomStructureViewModelExpedition::StructureName() {
  return SpacedName(EnumName(expeditionType)) + " " + GameConsts::KingdomStructure::EXPEDITION_STRUCTURE;
}

// Built like a mine's id, with the expedition type as the part that tells the buildings apart; the
// map does not enter into it.
int32_t KingdomStructureViewModelExpedition::GetVisitedStructureId() {
  return static_cast<int32_t>(structureType) * GameConsts::KingdomStructure::VISITED_ID_FACTOR(structureType) +
         static_cast<int32_t>(expeditionType);
}

// Finished by now, even though nothing has credited the explorers' progress since they set out.
bool KingdomStructureViewModelExpedition::ShouldShowCollectBubble() {
  const Ref<Expedition> found = GetExpedition();
  return found && found->HasFinishedExploring();
}

bool KingdomStructureViewModelExpedition::ShouldShowNotification() {
  const Ref<Expedition> found = GetExpedition();
  return found && found->IsExpeditionUnlocked() && !found->IsMakingProgress() && !found->DidCompleteExplore();
}

KingdomProgressBarType KingdomStructureViewModelExpedition::ProgressBarType() { return KingdomProgressBarType::Timer; }

KingdomProgressData KingdomStructureViewModelExpedition::ProgressData() {
  const Ref<Expedition> found = GetExpedition();
  // Once its time is up the countdown ends, though its progress is credited only when it is collected.
  if (!found || !found->IsMakingProgress() || found->HasFinishedExploring()) return {};
  // With 600 required and 150 explored, 450 of 600 remain. The countdown comes from SecondsToEnd,
  // because TimerSeconds ignores `remaining` for this kind.
  const int64_t required = found->MaxProgressRequired();
  return {required - found->ExploreProgress(),
          required,
          found->SecondsToEnd(),
          {},
          KingdomColors::Named(KingdomColors::READY)};
}

std::optional<KingdomStructureCharacters> KingdomStructureViewModelExpedition::CharactersData() {
  charactersData.clear();
  const Ref<Expedition> found = GetExpedition();
  if (!found) return charactersData;
  PartyAnimationType animation = PartyAnimationType::Sleeping;
  // Has to come before the progress test: an expedition whose time is up can still report progress
  // until it is collected, and its heroes would go on walking.
  if (ShouldShowCollectBubble()) {
    animation = PartyAnimationType::Celebrate;
  } else if (found->IsMakingProgress()) {
    animation = PartyAnimationType::Walking;
  }
  for (const Ref<CharacterData>& hero : found->CurrentCharactersData()) charactersData.emplace_back(hero, animation);
  return charactersData;
}

// The base call must stay, or this building would lose its play modes subscription; the same goes
// for its removal in HandleOnDestroy.
void KingdomStructureViewModelExpedition::HandleAwake() {
  KingdomStructureViewModelBase::HandleAwake();
  signalBus->Subscribe<ExpeditionUnlockedSignal>(this, &KingdomStructureViewModelExpedition::OnExpeditionUnlocked);
}

void KingdomStructureViewModelExpedition::HandleOnDestroy() {
  KingdomStructureViewModelBase::HandleOnDestroy();
  (void)signalBus->TryUnsubscribe<ExpeditionUnlockedSignal>(this,
                                                            &KingdomStructureViewModelExpedition::OnExpeditionUnlocked);
}

// The handler is not told which expedition opened, so it checks its own lock. One that was open
// already asks for a new set-up as well.
void KingdomStructureViewModelExpedition::OnExpeditionUnlocked() {
  if (!IsLocked()) TriggerRequestSetupUI();
}

void KingdomStructureViewModelExpedition::HandleOnCollectClick(Vector3) {
  const Ref<Expedition> found = GetExpedition();
  const Ref<Player> player = LocalPlayer();
  if (!found || !player) return;
  // Collecting comes before presenting, as it yields the rewards to show. If the animation manager
  // cannot be had, only the presentation is skipped.
  const PlayerRewards rewards =
      ExpeditionCollection::Collect(*player, *found, expeditionLocation, *playerViewingContextManager);
  if (rewards.empty()) return;
  if (const auto presentation = victoryAnimationManagerProvider->Get(); presentation.IsOk()) {
    presentation.Value()->PresentRewards(rewards, GameConsts::KingdomStructure::EXPEDITION_STRUCTURE);
  }
}

// Altar of souls.

std::string KingdomStructureViewModelAscensionAltar::StructureName() {
  return GameConsts::KingdomStructure::ALTAR_OF_SOULS;
}

// The id follows the feature that governs the altar now. A visit made while only RankUpAltar is
// open is stored under that id; once AscensionAltar unlocks, the id changes, WasVisited turns
// false and the glow can light for the new feature.
int32_t KingdomStructureViewModelAscensionAltar::GetVisitedStructureId() {
  const UnlockItemType governing = unlockConditionsManager->IsUnlocked(UnlockItemType::AscensionAltar)
                                       ? UnlockItemType::AscensionAltar
                                       : UnlockItemType::RankUpAltar;
  return static_cast<int32_t>(structureType) * GameConsts::KingdomStructure::VISITED_ID_FACTOR(structureType) +
         static_cast<int32_t>(governing);
}

// Stays dark until AscensionAltar is unlocked, even if the building is open and was never visited.
bool KingdomStructureViewModelAscensionAltar::ShouldShowNewIndication() {
  return unlockConditionsManager->IsUnlocked(UnlockItemType::AscensionAltar) && !WasVisited();
}

void KingdomStructureViewModelAscensionAltar::HandleOnClickSpecific() { projectSignalBus->Fire(AltarOpenSignal{}); }

// Training grounds.

bool KingdomStructureViewModelTrainingGrounds::ShouldShowCollectBubble() {
  return LocalPlayer() && trainingGroundsController->IsAnyTrainingCharacterReadyForLevelUp();
}

// Can hold together with the collect bubble: one hero may be ready while another slot is inactive.
bool KingdomStructureViewModelTrainingGrounds::ShouldShowNotification() {
  return LocalPlayer() && trainingGroundsController->AreAnySlotsInactive();
}

std::optional<KingdomStructureCharacters> KingdomStructureViewModelTrainingGrounds::CharactersData() {
  trainingCharactersData.clear();
  if (!LocalPlayer()) return trainingCharactersData;
  std::vector<Ref<Character>> party =
      gameProgressManager->GetParty(PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY, false);
  // Sorts the local list by positionIndex; heroes with equal indices may come out in either order.
  // The entries are dereferenced here and below, so none may be null.
  std::ranges::sort(party, {}, [](const Ref<Character>& hero) { return hero->Data()->positionIndex; });
  for (const Ref<Character>& hero : party) {
    PartyAnimationType animation = PartyAnimationType::Sleeping;
    // Completion is asked first, so a hero who is done celebrates even if IsInTraining still
    // holds. One who is neither sleeps.
    if (hero->IsTrainingComplete()) {
      animation = PartyAnimationType::Celebrate;
    } else if (hero->IsInTraining()) {
      animation = PartyAnimationType::Training;
    }
    trainingCharactersData.emplace_back(hero->Data(), animation);
  }
  return trainingCharactersData;
}

void KingdomStructureViewModelTrainingGrounds::HandleOnClickSpecific() {
  partyMgmtUIController->ShowFormation(CharacterWorldStatus::TrainingGrounds);
}

// This path does not run through HandleOnClick, so it records the visit itself.
void KingdomStructureViewModelTrainingGrounds::HandleOnCollectClick(Vector3) {
  FlagAsVisited();
  HandleOnClickSpecific();
}

// Pillars of power.

void KingdomStructureViewModelPillarsOfPower::HandleOnClickSpecific() {
  projectSignalBus->Fire(PillarsOfPowerOpenSignal{});
}

// Castle.

const KingdomLevelMissions& KingdomStructureViewModelCastle::CurrentMissions() {
  // Missions are fetched again only when the kingdom level differs from the one they were fetched
  // at, which spares the repeated questions of the view.
  if (cachedKingdomLevel != kingdomLevelManager->KingdomLevel()) {
    cachedKingdomLevel = kingdomLevelManager->KingdomLevel();
    cachedLevelMissions = kingdomLevelManager->GetMissionsForLevel(kingdomLevelManager->NextKingdomLevel());
  }
  // Stands outside the if because missions can be completed while the level stays the same.
  kingdomLevelManager->ReportCompletedMissionsIfNeeded(cachedLevelMissions);
  return cachedLevelMissions;
}

KingdomProgressBarType KingdomStructureViewModelCastle::ProgressBarType() {
  if (!LocalPlayer()) return KingdomProgressBarType::None;
  return kingdomLevelManager->IsMaxKingdomLevel() ? KingdomProgressBarType::None : KingdomProgressBarType::Manual;
}

// A count and not a countdown: with 2 of 5 missions completed, remaining is 3, total is 5 and the
// text is made from 2 and 5.
KingdomProgressData KingdomStructureViewModelCastle::ProgressData() {
  const KingdomLevelMissions& missions = CurrentMissions();
  const auto total = static_cast<int64_t>(missions.size());
  const auto completed = static_cast<int64_t>(
      std::ranges::count_if(missions, [](const Ref<IKingdomLevelMission>& mission) { return mission->IsCompleted(); }));
  // An empty list counts as ready, as 0 equals 0.
  const bool ready = completed == total;
  return {total - completed, total, 0,
          GameConsts::KingdomLevel::CastleStructure::StructureProgressBarText(completed, total),
          GameConsts::KingdomLevel::CastleStructure::StructureProgressBarFillColor(ready)};
}

// An empty list passes all_of, so it takes the max-level test to keep the bubble away at the top
// level.
bool KingdomStructureViewModelCastle::ShouldShowCollectBubble() {
  if (!LocalPlayer()) return false;
  const KingdomLevelMissions& missions = CurrentMissions();
  return std::ranges::all_of(missions,
                             [](const Ref<IKingdomLevelMission>& mission) { return mission->IsCompleted(); }) &&
         !kingdomLevelManager->IsMaxKingdomLevel();
}

std::string KingdomStructureViewModelCastle::CollectBubbleSprite() { return UPGRADE_AVAILABLE_SPRITE; }

void KingdomStructureViewModelCastle::HandleOnClickSpecific() { kingdomScreensUIController->ShowCastleScreen(); }

void KingdomStructureViewModelCastle::HandleOnCollectClick(Vector3) { kingdomScreensUIController->ShowCastleScreen(); }

// Provider.

// Daily diamonds.

KingdomStructureViewModelDailyDiamonds::KingdomStructureViewModelDailyDiamonds()
    : KingdomStructureViewModelBase(KingdomStructureType::DailyDiamonds) {}

// Read once: the building's marks start with the stage, not in the middle of the scene that completes it.
bool KingdomStructureViewModelDailyDiamonds::AllowsNotification() {
  // Once answered, the value holds for the life of this view model, and a stage completed later
  // does not change it. An empty stage id means that there is no gate.
  if (!shouldAllowNotification) {
    const std::string& stage = gameProgressManager->DailyDiamondsStructureNotificationUnlockStageId();
    shouldAllowNotification = stage.empty() || gameProgressManager->IsComplete(stage);
  }
  return *shouldAllowNotification;
}

bool KingdomStructureViewModelDailyDiamonds::IsPackActive() const {
  return static_cast<bool>(dailyDiamondsManager->ActivePack());
}

bool KingdomStructureViewModelDailyDiamonds::ShouldShowCollectBubble() {
  return AllowsNotification() && dailyDiamondsManager->IsReadyToCollectFromStructure();
}

std::string KingdomStructureViewModelDailyDiamonds::CollectBubbleSprite() {
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  // Makes the same choice as CollectBubbleColor, so that picture and colour match: diamonds ready
  // from a pack come before the plain one.
  const SpriteRef& sprite =
      dailyDiamondsManager->ArePackDiamondsReadyToCollect() ? store.diamondsPackCollectSprite : store.diamondSprite;
  return sprite ? sprite->Address() : DEFAULT_COLLECT_SPRITE;
}

Color KingdomStructureViewModelDailyDiamonds::CollectBubbleColor() {
  return dailyDiamondsManager->ArePackDiamondsReadyToCollect()
             ? KingdomColors::Named(KingdomColors::OFFER_DIAMONDS_COLLECT_BUBBLE)
             : KingdomStructureViewModelBase::CollectBubbleColor();
}

bool KingdomStructureViewModelDailyDiamonds::ShouldShowNotification() {
  return AllowsNotification() && !IsPackActive();
}

std::optional<KingdomStructureCharacters> KingdomStructureViewModelDailyDiamonds::CharactersData() {
  const int32_t id = dailyDiamondsManager->CharacterId();
  // The keeper is created again only when the manager names another id. The animation is asked for
  // at every call, as it may change while the keeper stays.
  if (!keeper || keeper->baseId != id) keeper = Character::CreateWithBaseInitials(id)->Data();
  charactersData.clear();
  charactersData.emplace_back(keeper, dailyDiamondsManager->CharacterAnimationType());
  return charactersData;
}

void KingdomStructureViewModelDailyDiamonds::HandleOnClickSpecific() {
  dailyDiamondsUIController->PresentDailyDiamondsScreen();
}

// Inside std::move these names mean the parameters, which hide the members. The body must not use
// them, as they have been moved from by then.
KingdomStructureViewModelProvider::KingdomStructureViewModelProvider(
    std::vector<Ref<IKingdomStructureViewModel>> viewModels, MineFactory mineFactory,
    ExpeditionFactory expeditionFactory)
    : mineFactory(std::move(mineFactory)), expeditionFactory(std::move(expeditionFactory)) {
  for (Ref<IKingdomStructureViewModel>& viewModel : viewModels) {
    // Read before the move, since the message below still needs it when viewModel may already be
    // empty. The entries passed in must not be null.
    const KingdomStructureType type = viewModel->Type();
    // emplace leaves an existing entry as it is and reports false in `second`, which is how a
    // repeated kind shows up.
    if (!kingdomStructureViewModels.emplace(type, std::move(viewModel)).second) {
      throw std::invalid_argument(Format("Two kingdom structure view models of type {0}", EnumName(type)));
    }
  }
}

Ref<IKingdomStructureViewModel> KingdomStructureViewModelProvider::GetViewModel(KingdomStructureType structureType) {
  // Unlike operator[], find adds no empty entry for a kind that is not there.
  const auto found = kingdomStructureViewModels.find(structureType);
  return found == kingdomStructureViewModels.end() ? nullptr : found->second;
}

Ref<IKingdomStructureViewModel> KingdomStructureViewModelProvider::GetViewModelMine(OverworldLocation mineLocation,
                                                                                    KingdomStructureMineType mineType) {
  // operator[] adds an empty entry at the first question, which is then filled through the
  // reference. The place alone is the key: a later call for it with another mineType gets the view
  // model made first.
  Ref<KingdomStructureViewModelMine>& viewModel = kingdomStructureMineViewModels[mineLocation];
  if (!viewModel) viewModel = mineFactory(mineLocation, mineType);
  return viewModel;
}

Ref<IKingdomStructureViewModel> KingdomStructureViewModelProvider::GetViewModelExpedition(
    OverworldLocation expeditionLocation, KingdomStructureExpeditionType expeditionType) {
  // Works like the mines' lookup but in a map of its own, so a mine and an expedition at one
  // location do not collide.
  Ref<KingdomStructureViewModelExpedition>& viewModel = kingdomStructureExpeditionViewModels[expeditionLocation];
  if (!viewModel) viewModel = expeditionFactory(expeditionLocation, expeditionType);
  return viewModel;
}

}  // namespace velmora
