#include "screens/maps_view/encounters/battle_event.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/render/material.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/players/reporter.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_mines_backend.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/battle/flow/battle_energy.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/party_query.h"
#include "game/player/energy/battle_energy_cost_provider.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_battle_configs.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_game_flow.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/treasury_full_view_model.h"
#include "screens/ui/guilds/guild_banner.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/attack_stats_view.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "screens/ui/tables/consumable_inventory_sprites.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "screens/ui/waves/disappearing_title.h"
#include "screens/ui/waves/player_wave_army_picker.h"

namespace velmora {

namespace {

// Over the top right of a hero's slot.
constexpr Vector2 NEW_ENEMY_MARKER_OFFSET{44, 96};

// The fight and quick buttons stand in slots of their own, with the cover that takes taps while they are off.
void ShowInSlot(Component& button, bool show) {
  button.Object().SetActive(show);
  if (const auto slot = button.Object().Parent()) slot->SetActive(show);
}

constexpr double WAVE_START_DELAY = 0.5;
constexpr float EMPTY_SLOT_ALPHA = 0.4f;
constexpr double DEFEAT_DELAY = 1;
// A quick battle that has not ended after this many actions is given up as a retreat.
constexpr int32_t MAX_QUICK_ACTIONS = 10000;
constexpr char REPLAY_ISSUE_TEXT[] = "Sorry my lord, we found an error when watching the battle";
constexpr char MINE_NOT_ATTACKABLE_TEXT[] = "My lord,\nThe mine can't be attacked now. We should try again later...";

// The bar holds the energy alone, of the kind that the battle costs.
TopPanelState DefaultTopPanelState() {
  return {.ltrPanel = {TopPanelCurrency::WorldEnergy}, .isEnergyTypeDynamic = true, .showBackground = true};
}

TopPanelState ChestBattleTopPanelState() { return DefaultTopPanelState(); }

// The battles of the arena of warlords and of the King's trials show their price on the fight button itself.
bool IsPaidOnTheFightButton(const BattleInfo& battle) {
  return battle.battleType == BattleType::DedOvo || battle.battleType == BattleType::Ravezezo;
}

}  // namespace

void BattleEvent::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("localHeroes", localHeroes);
  b("enemyHeroes", enemyHeroes);
  viewingContexts.ShowOn(localHeroes, enemyHeroes);
  b("localStrength", localStrength);
  b("enemyStrength", enemyStrength);
  b("rulesStatus", rulesStatus);
  b("VSImage", VSImage);
  b("wavesTitle", wavesTitle);
  b("rulesText", rulesText);
  b("energyCost", energyCost);
  b("energyAmountText", energyAmountText);
  b("energyIcon", energyIcon);
  b("mainFightButton", mainFightButton);
  b("quickButton", quickButton);
  b("runButton", runButton);
  b("prepareButton", prepareButton);
  b("reasonText", reasonText);
  b("quickLockedButton", quickLockedButton);
  b("localWavePicker", localWavePicker);
  b("newEnemyNotifications", newEnemyNotifications);
  b("enemyWavePicker", enemyWavePicker);
  b("fightLockedButton", fightLockedButton);
  b("entranceSeconds", entranceSeconds);
  b("FightButtonPressed", &BattleEvent::FightButtonPressed);
  b("QuickBattlePressed", &BattleEvent::QuickBattlePressed);
  b("RunButtonPressed", &BattleEvent::RunButtonPressed);
  b("BattleButtonDisabledPressed", &BattleEvent::BattleButtonDisabledPressed);
  b("FormationPressed", &BattleEvent::FormationPressed);
  b("FullReplayBattlePressed", &BattleEvent::FullReplayBattlePressed);
  b("FullReplayDisabledPressed", &BattleEvent::FullReplayDisabledPressed);
  b("SummaryBattlePressed", &BattleEvent::SummaryBattlePressed);
  b("viewButton", viewButton);
  b("fullViewButton", fullViewButton);
  b("fullViewLockedButton", fullViewLockedButton);
  b("defaultFightIcon", defaultFightIcon);
  b("defaultQuickIcon", defaultQuickIcon);
  b("normalBattleButtonColoring", normalBattleButtonColoring);
  b("hardBattleButtonColoring", hardBattleButtonColoring);
  b("skipReplayButton", skipReplayButton);
  b("reportButton", reportButton);
  b("ReportPlayer", &BattleEvent::ReportPlayer);
  b("prepareDedOvoButton", prepareDedOvoButton);
  b.Optional("dedOvoStakes", dedOvoStakes);
  b("classDiagram", classDiagram);
  b("treasuryFullWarning", treasuryFullWarning);
  b.Optional("topPanelController", topPanelController);
  b("runClip", runClip);
  b("startQuickBattle", startQuickBattle);
  for (auto [side, visuals] : {std::pair{"local", &_localVisuals}, std::pair{"enemy", &_enemyVisuals}}) {
    const std::string prefix = side;
    b(prefix + "NameBlock", visuals->container);
    b(prefix + "PlayerName", visuals->playerName);
    b(prefix + "GenericIcon", visuals->genericIcon);
    b(prefix + "GuildName", visuals->guildName);
    b(prefix + "GuildBanner", visuals->guildBanner);
  }
  b("SkipReplayPressed", &BattleEvent::SkipReplayPressed);
  b("ShowClassDiagram", &BattleEvent::ShowClassDiagram);
}

void BattleEvent::PresentBattlePreview(Ref<BattleInfo> info, PlayerBattleChoiceEventHandler callback,
                                       BattlePreviewOptions options) {
  auto& [charsByPosition, waveToFocusOnStart, validate, context] = options;
  battleInfo = std::move(info);
  onPlayerMadeBattleChoice = std::move(callback);
  validateBeforeBattle = std::move(validate);
  isSimulating = false;
  areCharsByPosition = charsByPosition;
  areRulesMet = true;
  didSkipAnimation = false;
  didFinishEntranceAnimation = false;
  currPlayerWaveIndex = 0;
  const int32_t enemyWaves = static_cast<int32_t>(battleInfo->enemyPlayer->WavedParty().size());
  currEnemyWaveIndex = std::clamp(waveToFocusOnStart, 0, std::max(enemyWaves - 1, 0));
  for (PlayerWaveArmyPicker* picker : {localWavePicker.Get(), enemyWavePicker.Get()}) {
    UntilDestroyed().Add(picker->onArmyPressed, &BattleEvent::OnArmyPressed);
  }
  isSkipping = false;
  audioManager->PlayPreBattle();
  if (!context)
    context = PlayerViewingContext::Create(battleInfo->tile ? battleInfo->tile->Location() : OverworldLocation::Zero,
                                           ContextHealthBehaviour::InheritParentContext, battleInfo->difficulty);
  ForeseeOpening(*context);
  Show();
  if (dedOvoStakes) {
    const bool isArena = battleInfo->battleType == BattleType::DedOvo;
    dedOvoStakes->Object().SetActive(isArena);
    if (isArena) dedOvoStakes->Init(battleInfo->attackStats);
  }
  viewingContexts.Enter(*context);
  // The side's own changes, such as a hero who falls or joins elsewhere, show at once.
  heardOfLocalPlayer.End();
  heardOfLocalPlayer.Add(battleInfo->localPlayer->onPartyChanged, &BattleEvent::PartyChanged);
  heardOfLocalPlayer.Add(battleInfo->localPlayer->onPartyMembersChanged, &BattleEvent::PartyChanged);
  if (TreasuryFullViewModel* treasury = treasuryFullViewModel.TryGet()) {
    heardOfTreasury.End();
    heardOfTreasury.Add(treasury->OnDataChanged, &BattleEvent::SetupTreasuryFull);
  }
  RefreshHeroes();
  RefreshButtonStates();
  RefreshPartyStrength();
  ShowPlayerNamesIfNeeded();
  ConfigureFightButton(IsPaidOnTheFightButton(*battleInfo));
  AdjustForAutoExploreIfNeeded();
  SetupTreasuryFull();
  SetupTopPanel();
  if (!didSkipAnimation) After(entranceSeconds, [this] { OnEnterAnimationEnd(); });
}

// As it opens it shows both sides: their figures with their power, health and experience, the sides' strength, the
// buttons and their words, some thirty pictures and words that the frame that first shows it would make, as the
// party meets its enemies on the map. Where the frames are drawn, they are set on it here while it is still hidden, in
// the context that it shows its heroes in, and made before that frame, its words on the game's core and its pictures
// on others. As it is then shown, they are set again, to the same.
void BattleEvent::ForeseeOpening(const PlayerViewingContext& context) {
  engine::Foresight& foresight = GetEngine().GetForesight();
  if (!foresight.IsDrawn() || Object().IsActive()) return;
  viewingContexts.Enter(context);
  RefreshHeroes();
  RefreshButtonStates();
  RefreshPartyStrength();
  ShowPlayerNamesIfNeeded();
  ConfigureFightButton(IsPaidOnTheFightButton(*battleInfo));
  SetupTreasuryFull();
  foresight.Foresee(Object(), engine::Foresight::Detail::Everything);
  viewingContexts.Leave();
}

void BattleEvent::OnDisabled() {
  PresentableScreen::OnDisabled();
  validateBeforeBattle = nullptr;
  onPlayerMadeBattleChoice = nullptr;
  StopAllRoutines();
  isSimulating = false;
  viewingContexts.EndKeepingWounds();
  viewingContexts.Leave();
}

// ---- The bar of balances, the treasury and the players ----

// The energy that the battle costs stands in the top bar, with the way to more of it.
void BattleEvent::SetupTopPanel() {
  if (!topPanelController) return;
  topPanelController->SetState(battleInfo->battleType == BattleType::ChestBattle ? ChestBattleTopPanelState()
                                                                                 : DefaultTopPanelState());
  if (const auto screens = MapScreensManager::NullableInstance())
    if (const auto bar = screens->TopBar()) bar->ChangeEnergyTypeInCurrentState(GetEnergyType());
}

// The bar is bare while a quick battle plays out.
void BattleEvent::ShowEmptyTopPanel() {
  if (!topPanelController || !MapScreensManager::NullableInstance()) return;
  topPanelController->SetState(TopPanelState{.isEnergyTypeDynamic = true});
}

// A chest won here waits for a slot in the treasury.
void BattleEvent::SetupTreasuryFull() {
  const TreasuryFullViewModel* treasury = treasuryFullViewModel.TryGet();
  treasuryFullWarning->SetActive(battleInfo && battleInfo->battleType == BattleType::ChestBattle && treasury &&
                                 treasury->ShouldShowTreasuryFull());
}

// Only battles against other warlords name them.
void BattleEvent::ShowPlayerNamesIfNeeded() {
  _localVisuals.container->SetActive(false);
  _enemyVisuals.container->SetActive(false);
  reportButton->Object().SetActive(false);
  const BattleInfo& battle = *battleInfo;
  const BattleType type = battle.battleType;
  const bool isOnlineMine = type == BattleType::MineBattle && IsMapIdOnline(battle.EnemyOverworldLocation().mapID);
  if (type != BattleType::SummaryBattle && type != BattleType::ReplayBattle && type != BattleType::Arena &&
      type != BattleType::DedOvo && !isOnlineMine)
    return;
  const bool isAttacking = battle.isLocalPlayerAttacking;
  ShowPlayerData(*battle.enemyPlayer, isAttacking ? _enemyVisuals : _localVisuals);
  ShowPlayerData(*battle.localPlayer, isAttacking ? _localVisuals : _enemyVisuals);
  // The other side is the enemy player, whether it attacked or defended; a side with no account cannot be reported.
  reportButton->Object().SetActive(!battle.enemyPlayer->userId.empty());
}

void BattleEvent::ReportPlayer() {
  if (!battleInfo || battleInfo->enemyPlayer->userId.empty()) return;
  const Ref<ArenaExtendedPlayer> record = arena->GetPlayer(battleInfo->enemyPlayer->userId);
  if (!record) return;
  reporter->ReportPlayer("BattleEvent", *record, battleInfo->originMessage ? battleInfo.Get() : nullptr);
}

// A warlord is named as the arena knows them, under their guild's banner, or the plain emblem without a guild.
void BattleEvent::ShowPlayerData(const Player& player, BattleEventPlayerVisuals& visuals) {
  const Ref<ArenaExtendedPlayer> record = player.userId.empty() ? nullptr : arena->GetPlayer(player.userId);
  const std::string name = record ? record->name : player.Name();
  if (name.empty()) return;
  visuals.playerName->SetText(name);
  const Ref<GuildItemData> guild = record && record->HasGuild() ? record->guildItemData : nullptr;
  visuals.genericIcon->SetActive(!guild);
  visuals.guildBanner->Object().SetActive(guild != nullptr);
  visuals.guildName->Object().SetActive(guild != nullptr);
  if (guild) {
    visuals.guildBanner->DisplayBanner(guild->banner);
    visuals.guildName->SetText(guild->DisplayName());
  }
  visuals.container->SetActive(true);
}

// ---- What the battle costs ----

int32_t BattleEvent::GetDedOvoEnergyCost() const { return energyConfiguration->dedovoBattleEnergyCost; }

bool BattleEvent::StandsReady(bool withQuickBattle) const {
  if (!IsActive() || !didFinishEntranceAnimation) return false;
  if (!withQuickBattle) return true;
  return quickButton && quickButton->IsActive() && quickButton->IsEnabled() && quickButton->IsInteractable();
}

EnergyType BattleEvent::GetEnergyType() const {
  const BattleInfo& battle = *battleInfo;
  if (battle.ShouldOverrideEnergyType()) return *battle.energyTypeOverride;
  const int32_t mapId = battle.EnemyOverworldLocation().mapID;
  if (battle.tile && IsMapIdDetachedRandom(mapId)) return EnergyType::Guild;
  if (battle.battleType == BattleType::DedOvo) return EnergyType::DedOvoArena;
  if (battle.battleType == BattleType::Ravezezo) return RavezezoDefinitionModel::EnergyTypeForRavezezo();
  if (!battle.tile) return EnergyType::World;
  if (IsMapIdOnline(mapId) && battle.tile->HasStructure()) return EnergyType::Tournament;
  return EnergyType::World;
}

bool BattleEvent::ShouldCostEnergy() const {
  const BattleInfo& battle = *battleInfo;
  if (battle.tile && !battle.tile->IsLocalPlayerOwner() && battle.battleType != BattleType::Arena) return true;
  return battle.battleType == BattleType::DedOvo || battle.battleType == BattleType::Ravezezo ||
         battle.battleType == BattleType::ChestBattle;
}

int32_t BattleEvent::BattleEnergyCost() const {
  if (!ShouldCostEnergy()) return 0;
  const BattleInfo& battle = *battleInfo;
  switch (GetEnergyType()) {
    case EnergyType::World:
    case EnergyType::Guild:
      if (battle.ShouldOverrideEnergyCost()) return battle.energyCostOverride;
      return battleEnergyCostProvider->GetBattleCostByMapId(battle.EnemyOverworldLocation().mapID);
    case EnergyType::Tournament: {
      const Ref<Player> player = LocalPlayer();
      const Ref<Mine> mine = player ? player->TryGetMine(battle.EnemyOverworldLocation()) : nullptr;
      return mine ? mine->attackEnergyCost : 0;
    }
    case EnergyType::DedOvoArena:
      return GetDedOvoEnergyCost();
    case EnergyType::Train:
      break;
  }
  throw std::out_of_range("EnergyType: Energy type unfit for battle cost");
}

IPlayerEnergyManager& BattleEvent::EnergyManager() const {
  return energyManagerProvider->GetEnergyManager(GetEnergyType());
}

// ---- What is shown ----

bool BattleEvent::IsHeroKnown(const Character& hero) const {
  if (hero.BaseData().ShouldExcludeFromBookOfHeroes()) return true;
  const int32_t baseId = hero.BaseId();
  const Ref<Player> local = LocalPlayer();
  const Ref<Player> context = contextPlayerProvider ? contextPlayerProvider->ContextPlayer() : nullptr;
  return (local && local->DoesPlayerKnowHero(baseId)) || (context && context->DoesPlayerKnowHero(baseId));
}

void BattleEvent::RefreshHeroes() {
  const auto localWaves = battleInfo->localPlayer->WavedParty();
  const auto enemyWaves = battleInfo->enemyPlayer->WavedParty();
  const Player::Characters none;
  RefreshHeroes(localWaves.empty() ? none : localWaves.at(std::min<size_t>(currPlayerWaveIndex, localWaves.size() - 1)),
                enemyWaves.empty() ? none : enemyWaves.at(std::min<size_t>(currEnemyWaveIndex, enemyWaves.size() - 1)));
}

void BattleEvent::RefreshHeroes(const std::vector<Ref<Character>>& local, const std::vector<Ref<Character>>& enemy) {
  HeroesCanvasContainer::Options options{
      .getInfo =
          [](LoadCharacterAvatar&, const Ref<Character>& hero, CharacterInfo& info) {
            // A hero's power beside the sign of power, as each side's strength shows it; an empty place shows neither.
            info.info = hero ? ToGameString(hero->Power(), GameStringShortenFormatCondition::From100K) : "";
            info.icon = hero ? PrefabeStoreManager::Instance().armyPowerSprite : SpriteRef{};
            info.shouldShowAura = true;
            info.shouldShowHP = true;
            info.shouldShowXP = true;
          },
      // A hero's card, to be read only, and not while the battle plays out here; an empty place that invites a
      // hero opens the party as the edit button does.
      .actionPressedDelegate =
          [this](LoadCharacterAvatar& slot) {
            if (isSimulating) return;
            if (slot.GetCharacter()) {
              slot.ShowCard(CardStates::ReadOnly);
            } else if (slot.forceInteractable) {
              FormationPressed();
            }
          },
      .loadType = areCharsByPosition ? HeroesCanvasContainer::LoadTypes::ByPosition
                                     : HeroesCanvasContainer::LoadTypes::ByArrayOrder,
      .shouldShowHp = true,
      .shouldShowClassWithLevel = true};
  const bool isAttacking = battleInfo->isLocalPlayerAttacking;
  localHeroes->Init(isAttacking ? local : enemy, options);
  enemyHeroes->Init(isAttacking ? enemy : local, options);
  // The two sides face each other: the attackers turn towards the defenders, who turn back. Empty places fade.
  for (auto [side, facesRight] : {std::pair{localHeroes.Get(), true}, std::pair{enemyHeroes.Get(), false}}) {
    for (const Weak<LoadCharacterAvatar>& slot : side->loadAvatars) {
      slot->Object().SetAlpha(slot->GetCharacter() ? 1.0f : EMPTY_SLOT_ALPHA);
      if (const auto figure = slot->Hero()) {
        const Vector2 scale = figure->Scale();
        figure->SetScale({std::abs(scale.x) * (facesRight ? 1.0f : -1.0f), scale.y});
      }
    }
  }
  farSideHeroes = isAttacking ? enemy : local;
  PlaceNewEnemyMarkers();
  RefreshEmptyPlaces();
}

// An empty place of the player's side invites a hero only where the party may be changed from here; the other side's
// empty places invite nothing.
void BattleEvent::RefreshEmptyPlaces() {
  const bool mayEdit = prepareButton->Object().IsActiveSelf() || prepareDedOvoButton->Object().IsActiveSelf();
  const bool localRowIsPlayers = battleInfo->isLocalPlayerAttacking;
  for (auto [row, isPlayers] :
       {std::pair{localHeroes.Get(), localRowIsPlayers}, std::pair{enemyHeroes.Get(), !localRowIsPlayers}}) {
    for (const Weak<LoadCharacterAvatar>& slot : row->loadAvatars) {
      if (!slot->GetCharacter()) slot->SetInvitesHero(isPlayers && mayEdit);
    }
  }
}

// Placed again once the dialog has come in, when the slots stand where the layout puts them.
void BattleEvent::PlaceNewEnemyMarkers() {
  const std::vector<Ref<Character>>& heroes = farSideHeroes;
  const auto count = std::ssize(newEnemyNotifications);
  const auto& slots = enemyHeroes->loadAvatars;
  for (int32_t place = 0; place < count && place < std::ssize(slots); ++place) {
    Ref<Character> hero;
    if (areCharsByPosition) {
      for (const Ref<Character>& candidate : heroes)
        if (candidate->Position() % count == place) hero = candidate;
    } else if (place < std::ssize(heroes)) {
      hero = heroes[static_cast<size_t>(place)];
    }
    SceneObject& marker = *newEnemyNotifications[static_cast<size_t>(place)];
    marker.SetActive(hero && !IsHeroKnown(*hero));
    marker.SetWorldPosition(slots[static_cast<size_t>(place)]->Object().ToWorld(NEW_ENEMY_MARKER_OFFSET));
  }
}

void BattleEvent::RefreshNextPrevArmiesButton() {
  const auto load = [](PlayerWaveArmyPicker& picker, const Player& player, const BattleInfo::Waves& remaining,
                       int32_t selected) {
    const auto atStart = static_cast<int32_t>(player.WavedParty().size());
    picker.Object().SetActive(atStart > 1);
    if (atStart > 1) picker.Load(atStart, selected, atStart - static_cast<int32_t>(remaining.size()));
  };
  BattleInfo& battle = *battleInfo;
  const bool isAttacking = battle.isLocalPlayerAttacking;
  const auto& local = battle.RemainingLocalArmies();
  const auto& enemy = battle.RemainingEnemyArmies();
  load(*localWavePicker, isAttacking ? *battle.localPlayer : *battle.enemyPlayer, isAttacking ? local : enemy,
       isAttacking ? currPlayerWaveIndex : currEnemyWaveIndex);
  load(*enemyWavePicker, isAttacking ? *battle.enemyPlayer : *battle.localPlayer, isAttacking ? enemy : local,
       isAttacking ? currEnemyWaveIndex : currPlayerWaveIndex);
}

void BattleEvent::OnArmyPressed(PlayerWaveArmyPicker& picker, int index) {
  const bool isLocalSide = (&picker == localWavePicker.Get()) == battleInfo->isLocalPlayerAttacking;
  (isLocalSide ? currPlayerWaveIndex : currEnemyWaveIndex) = index;
  WaveNumbersChanged();
}

void BattleEvent::WaveNumbersChanged() {
  if (isSimulating) {
    if (battleInfo->RemainingLocalArmies().empty() || battleInfo->RemainingEnemyArmies().empty()) {
      VortisanLogger::LogError("No remaining armies!");
      return;
    }
    // Each wave of a battle played here stands in the places of the one before it.
    RefreshHeroes(battleInfo->RemainingLocalArmies().front(), battleInfo->RemainingEnemyArmies().front());
    RefreshPartyStrength();
    return;
  }
  RefreshHeroes();
  RefreshPartyStrength();
  RefreshNextPrevArmiesButton();
}

void BattleEvent::RefreshPartyStrength() {
  const auto strengthOf = [this](const Ref<Player>& player, int32_t wave, BattleInfo::Waves& remaining) {
    if (isSimulating && !remaining.empty()) return AutoBattleSystem::CalcArmyStrength(remaining.front());
    const auto waves = player->WavedParty();
    if (waves.empty()) return 0;
    return AutoBattleSystem::CalcArmyStrength(waves.at(std::min<size_t>(wave, waves.size() - 1)));
  };
  const int32_t local = strengthOf(battleInfo->localPlayer, currPlayerWaveIndex, battleInfo->RemainingLocalArmies());
  const int32_t enemy = strengthOf(battleInfo->enemyPlayer, currEnemyWaveIndex, battleInfo->RemainingEnemyArmies());
  const bool isAttacking = battleInfo->isLocalPlayerAttacking;
  localStrength->SetText(ToGameString(isAttacking ? local : enemy, GameStringShortenFormatCondition::From100K));
  enemyStrength->SetText(ToGameString(isAttacking ? enemy : local, GameStringShortenFormatCondition::From100K));
  ApplyFightButtonColoring();
}

void BattleEvent::RefreshButtonStates() {
  const BattleInfo& battle = *battleInfo;
  const Ref<Player>& local = battle.localPlayer;
  RemoveBusyIndicators();
  bool canFight = local->IsAlive() && battle.enemyPlayer->IsPartySupportedInVersion();
  bool canQuick = canFight || battle.battleType == BattleType::MineBattle;
  battleNotAvailableReason.clear();
  runButton->SetInteractable(true);

  const bool isOnlineMine =
      battle.battleType == BattleType::MineBattle && IsMapIdOnline(battle.EnemyOverworldLocation().mapID);
  if (isOnlineMine) {
    const Ref<Player> me = LocalPlayer();
    const Ref<Mine> mine = me ? me->TryGetMine(battle.EnemyOverworldLocation()) : nullptr;
    if (mine && !me->IsAllowedToCaptureMoreOfMine(*mine)) {
      canFight = canQuick = false;
      battleNotAvailableReason =
          Format("My lord, we have captured enough {0}s in this area.", ToLower(mine->DisplayName()));
    } else if (!battle.enemyPlayer->IsPartySupportedInVersion()) {
      canFight = canQuick = false;
      battleNotAvailableReason = "My lord, please update to the latest version to battle this warlord";
    }
  } else if (battle.battleType != BattleType::Standard || battle.scenery == BattleScenery::Mines) {
    battleNotAvailableReason = battle.battleType == BattleType::DedOvo
                                   ? GameConsts::DedOvo::ERROR_TAP_EDIT_PARTY_FIRST
                                   : "Quick battle is only available for campaign battles";
  } else {
    battleNotAvailableReason = "Quick battle is locked for unknown enemies";
    canQuick = std::ranges::all_of(battle.enemyPlayer->Party(),
                                   [this](const Ref<Character>& hero) { return IsHeroKnown(*hero); });
  }
  mainFightButton->SetIsInteractable(canFight);
  quickButton->SetIsInteractable(canQuick);

  SetRequirementsComponent();
  const bool isCostly = battle.battleType == BattleType::DedOvo || battle.battleType == BattleType::Ravezezo ||
                        battle.battleType == BattleType::ChestBattle;
  SetEnergyCostComponent(!BattleEnergy::IsOnlyViewed(*battleInfo) && areRulesMet && !isCostly && ShouldCostEnergy() &&
                         BattleEnergyCost() > 0);
  ShowInSlot(*quickButton, IsQuickButtonWanted());
  const bool isOnlineGoldMine = battle.tile && IsMapIdOnline(battle.EnemyOverworldLocation().mapID) &&
                                GameConsts::Tiles::Mines::IsGoldMine(battle.tile->TileStructure());
  // A mine's battle is fought from its record; one that may only be fought by hand has none to start from, and is
  // fought all the same (else it could only be run from).
  const bool hasRecord = battle.battleType != BattleType::MineBattle || battle.data || battle.isManualBattleOnly;
  ShowInSlot(*mainFightButton, !BattleEnergy::IsOnlyViewed(*battleInfo) && hasRecord && areRulesMet &&
                                   battle.battleType != BattleType::ChestBattle && !isOnlineGoldMine);
  // A recorded battle is watched or summed up; without its log it can only be summed up.
  viewButton->Object().SetActive(BattleEnergy::IsOnlyViewed(*battleInfo));
  ShowInSlot(*fullViewButton, BattleEnergy::IsOnlyViewed(*battleInfo));
  const bool hasLog = battle.data && !battle.data->actions.empty();
  fullViewButton->SetInteractable(hasLog);
  fullViewLockedButton->SetActive(BattleEnergy::IsOnlyViewed(*battleInfo) && !hasLog);
  if (BattleEnergy::IsOnlyViewed(*battleInfo) && !hasLog)
    battleNotAvailableReason = "We can't seem to find the complete battle log, my lord";
  ShowEditPartyButtonIfNeeded();
  skipReplayButton->Object().SetActive(false);
  RefreshNextPrevArmiesButton();
  UpdateVSAnimation();
  AdjustQuickButtonIfNeeded();
  // A disabled button says why.
  const bool isQuickLocked = quickButton->Object().IsActiveSelf() && !quickButton->IsInteractable();
  const bool isFightLocked = mainFightButton->Object().IsActiveSelf() && !mainFightButton->IsInteractable();
  reasonText->SetText(battleNotAvailableReason);
  reasonText->Object().SetActive(!battleNotAvailableReason.empty() && (isQuickLocked || isFightLocked));
  // A tap on a button that is off reaches the advisor through the cover over it.
  quickLockedButton->SetActive(isQuickLocked && !battleNotAvailableReason.empty());
  fightLockedButton->SetActive(isFightLocked && !battleNotAvailableReason.empty());
}

// The party may be changed where it breaks the battle's rules, and before any battle that is paid for in advance or
// fought against another warlord's mine; those that stand without a fight button have the larger button in its place.
void BattleEvent::ShowEditPartyButtonIfNeeded() {
  const BattleInfo& battle = *battleInfo;
  const bool isPrepared = battle.battleType == BattleType::DedOvo || battle.battleType == BattleType::Ravezezo ||
                          battle.battleType == BattleType::ChestBattle;
  const bool isWanted = !areRulesMet ||
                        (battle.tile && IsMapIdOnline(battle.EnemyOverworldLocation().mapID) &&
                         !BattleEnergy::IsOnlyViewed(*battleInfo)) ||
                        isPrepared;
  if (!isWanted) {
    prepareButton->Object().SetActive(false);
    prepareDedOvoButton->Object().SetActive(false);
  } else if (isPrepared) {
    prepareDedOvoButton->Object().SetActive(true);
    prepareButton->Object().SetActive(false);
  } else {
    prepareButton->Object().SetActive(true);
  }
  RefreshEmptyPlaces();
}

void BattleEvent::ConfigureFightButton(bool doesCostEnergy) {
  SetBattleButtonLabels(*mainFightButton, "FIGHT", defaultFightIcon, doesCostEnergy);
}

// A chest battle is paid for on the quick button, the only way to fight it.
void BattleEvent::AdjustQuickButtonIfNeeded() {
  SetBattleButtonLabels(*quickButton, "QUICK", defaultQuickIcon, battleInfo->battleType == BattleType::ChestBattle);
}

// The choice by its icon, or the choice beside the energy that it costs.
void BattleEvent::SetBattleButtonLabels(BigActionButton& button, const std::string& choice, const SpriteRef& icon,
                                        bool showsCost) {
  button.SetLeftText(showsCost ? choice : "");
  button.SetIcon(showsCost ? EnergySprite() : icon);
  button.SetRightText(showsCost ? std::to_string(BattleEnergyCost()) : choice);
}

SpriteRef BattleEvent::EnergySprite() const {
  const auto* sprites = PrefabeStoreManager::Instance().inventorySprites.GetEnergySprites(GetEnergyType());
  return sprites ? sprites->energy : nullptr;
}

void BattleEvent::ApplyFightButtonColoring() {
  if (AutoBattleSystem::PredictionForBattle(*battleInfo)) {
    mainFightButton->SetButtonColorPreset(normalBattleButtonColoring);
  } else {
    mainFightButton->SetDefaultBackgroundColor(hardBattleButtonColoring);
    mainFightButton->SetButtonColorPreset(ActionButtonColors::Custom);
  }
  mainFightButton->SetIsInteractable(mainFightButton->IsInteractable());
}

void BattleEvent::RemoveBusyIndicators() {
  for (BigActionButton* button : {mainFightButton.Get(), quickButton.Get()}) {
    const bool interactable = button->IsInteractable();
    button->SetIsLoading(false);
    button->SetIsInteractable(interactable);
  }
}

// The quick button is offered for plain battles that the party may fight as it stands.
bool BattleEvent::IsQuickButtonWanted() const {
  const BattleInfo& battle = *battleInfo;
  return !BattleEnergy::IsOnlyViewed(*battleInfo) && battle.battleType != BattleType::Arena && areRulesMet &&
         !battle.IsScripted() && battle.battleType != BattleType::DedOvo && battle.battleType != BattleType::Ravezezo &&
         !battle.isManualBattleOnly;
}

void BattleEvent::SetRequirementsComponent() {
  areRulesMet = true;
  const BattleInfo& battle = *battleInfo;
  std::string text;
  const bool hasRequirement = std::ranges::any_of(battle.activeBattleRules, [](const BattleRule& rule) {
    return rule.isRequirement && rule.Binds(PlayerOptions::Attacker);
  });
  if (!BattleEnergy::IsOnlyViewed(*battleInfo) && hasRequirement)
    text = BattleRulesSystem::ValidatePartyDisplayText(battle.activeBattleRules, battle.localPlayer->Party(),
                                                       PlayerOptions::Attacker);
  if (!text.empty()) areRulesMet = false;
  rulesText->SetText(text);
  rulesStatus->SetActive(!text.empty());
  UpdateVSAnimation();
}

void BattleEvent::UpdateVSAnimation() {
  if (const auto animator = VSImage->Get<Animator>()) animator->SetEnabled(areRulesMet);
  VSImage->SetMaterial(areRulesMet ? Material::Default : Material::Greyscale);
}

void BattleEvent::SetEnergyCostComponent(bool show) {
  energyCost->SetActive(show);
  if (!show) return;
  energyAmountText->SetText(std::to_string(BattleEnergyCost()));
  if (const SpriteRef sprite = EnergySprite()) energyIcon->SetSprite(sprite);
}

// The advisor says why the button is off.
void BattleEvent::BattleButtonDisabledPressed() {
  if (battleNotAvailableReason.empty()) return;
  SayAdvisor(battleNotAvailableReason);
}

void BattleEvent::SayAdvisor(const std::string& text) {
  dialog = CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, text);
}

void BattleEvent::ShowClassDiagram() {
  if (classDiagram) classDiagram->Show();
}

// ---- Auto explore ----

bool BattleEvent::IsAutoExploreOn() const { return autoExploreManager && autoExploreManager->IsAutoExploreOn(); }

// Only where the player could tap quick battle: never for a scripted, manual-only or rule-bound battle.
bool BattleEvent::CanAutoQuickBattle() const {
  return IsAutoExploreOn() && IsQuickButtonWanted() && quickButton->IsInteractable();
}

void BattleEvent::AdjustForAutoExploreIfNeeded() {
  if (!IsAutoExploreOn()) return;
  if (!areRulesMet) {
    // The party must be changed first: that is the player's to do.
    autoExploreManager->SetAutoExploreToggleState(false, false);
    return;
  }
  ShowInSlot(*quickButton, false);
  ShowInSlot(*mainFightButton, false);
  prepareButton->Object().SetActive(false);
  if (CanAutoQuickBattle()) {
    SkipAnimation();
    return;
  }
  if (const Ref<Player> player = LocalPlayer(); player && player->SavedData())
    player->Data().battleConfigs->GetConfig(battleInfo->battleType)->isAutoBattleEnabled = true;
  FightButtonPressed();
}

void BattleEvent::StartAutoQuickBattleIfPossible() {
  if (CanAutoQuickBattle()) QuickBattlePressed();
}

void BattleEvent::SkipAnimation() {
  if (std::exchange(didSkipAnimation, true)) return;
  StartRoutine([](BattleEvent* self) -> Task<> {
    co_await WaitForEndOfFrame();
    self->OnOpenEvent();
    self->StartAutoQuickBattleIfPossible();
  }(this));
}

void BattleEvent::OnEnterAnimationEnd() {
  if (std::exchange(didFinishEntranceAnimation, true)) return;
  PlaceNewEnemyMarkers();
  OnOpenEvent();
  StartAutoQuickBattleIfPossible();
  OfferQuickBattleLesson();
}

// The first battle that the player may fight at once is the advisor's moment to say so, where the scene has that
// lesson.
void BattleEvent::OfferQuickBattleLesson() {
  TutorialService* tutorials = tutorialService.TryGet();
  if (!tutorials || tutorials->IsTutorialPlaying() || IsAutoExploreOn()) return;
  if (!quickButton->Object().IsActiveSelf() || !quickButton->IsInteractable()) return;
  if (tutorials->HasScenario(TutorialType::QuickBattle)) tutorials->TryPlayTutorial(TutorialType::QuickBattle);
}

// ---- Choices ----

void BattleEvent::Report(PlayerBattleChoice choice) {
  if (const auto callback = onPlayerMadeBattleChoice) callback(choice);
}

void BattleEvent::SetBattleButtonsInteractable(bool value) {
  mainFightButton->SetIsInteractable(value);
  quickButton->SetIsInteractable(value);
  runButton->SetInteractable(value);
}

void BattleEvent::HandleBattlePressedSuccess(const std::function<void()>& action) {
  if (EnergyManager().EnergyRemaining() >= BattleEnergyCost()) {
    action();
    return;
  }
  // Out of energy: nothing is spent and the dialog waits, with the way to more energy on top of it.
  RefreshButtonStates();
  if (const auto screens = MapScreensManager::NullableInstance())
    GetMoreEnergyPopup::Show(*screens, GetEnergyType(), GetMoreEnergyPopup::ViewState::OutOfEnergy,
                             [self = Weak<BattleEvent>(this)] {
                               if (const auto dialog = self.Lock()) dialog->RefreshButtonStates();
                             });
}

void BattleEvent::SpendBattleEnergy() {
  if (BattleEnergy::IsOnlyViewed(*battleInfo)) return;
  BattleEnergy::Spend(*battleInfo, {.type = GetEnergyType(), .amount = BattleEnergyCost()}, EnergyManager(),
                      *analyticsManager);
}

void BattleEvent::FightButtonPressed() {
  if (isSimulating) return;
  SetBattleButtonsInteractable(false);
  HandleBattlePressedSuccess([this] {
    AfterValidation(*mainFightButton, [this] {
      RemoveBusyIndicators();
      if (!IsOpenedOnServer()) {
        Report(PlayerBattleChoice::Standard);
        SpendBattleEnergy();
        return;
      }
      StartRoutine(OpenOnServerThen([this] { Report(PlayerBattleChoice::Standard); }));
    });
  });
}

void BattleEvent::QuickBattlePressed() {
  // Both the skipped entrance and its end ask for the quick battle under auto explore: it runs once.
  if (isSimulating) return;
  HandleBattlePressedSuccess([this] {
    AfterValidation(*quickButton, [this] {
      RemoveBusyIndicators();
      PreQuickInit();
      SetBattleButtonsInteractable(false);
      if (!IsOpenedOnServer()) {
        SpendBattleEnergy();
        StartRoutine(StartQuickBattleAfterDelay());
        return;
      }
      StartRoutine(OpenOnServerThen([this] { StartRoutine(StartQuickBattleAfterDelay()); }));
    });
  });
}

void BattleEvent::PreQuickInit() {
  isSimulating = true;
  GetAudio().PlayEffect(startQuickBattle);
  ShowInSlot(*quickButton, false);
  for (const Ref<Character>& hero : battleInfo->localPlayer->Party()) {
    hero->RecentTimeSet();
    mostRecentlyUsedCharactersManager->UseCharacterBaseData(hero->BaseData());
  }
}

bool BattleEvent::IsOpenedOnServer() const {
  const BattleInfo& battle = *battleInfo;
  const OverworldLocation location = battle.EnemyOverworldLocation();
  return battle.battleType == BattleType::MineBattle && IsMapIdOnline(location.mapID) &&
         gameFlow->AllowOnlineInteractions() && arenaManager->GetLeague(location.mapID);
}

// The battle waits for the backend's dice, and its energy is spent once the backend has opened it, once. One that the
// backend would not open, whose end it would refuse, is not fought and costs nothing: the dialog stays, and says so.
Task<> BattleEvent::OpenOnServerThen(std::function<void()> then) {
  const Ref<ArenaLeague> league = arenaManager->GetLeague(battleInfo->EnemyOverworldLocation().mapID);
  // The price is the one that the server is told of, which is paid once it has opened the battle.
  const BattleEnergy::Price price{.type = GetEnergyType(), .amount = BattleEnergyCost()};
  if (!co_await BattleEnergy::OpenOnServer(price, *firebaseManager, league, battleInfo, EnergyManager(),
                                           *analyticsManager)) {
    // A quick battle's preparation is undone, so that either button may be tried again.
    isSimulating = false;
    SayAdvisor(MINE_NOT_ATTACKABLE_TEXT);
    RefreshButtonStates();
    co_return;
  }
  then();
}

void BattleEvent::AfterValidation(BigActionButton& pressed, std::function<void()> step) {
  if (!validateBeforeBattle) {
    step();
    return;
  }
  // The buttons wait for the server, the pressed one turning; its answer may come after this dialog is gone.
  SetBattleButtonsInteractable(false);
  pressed.SetIsLoading(true);
  const Weak<BattleEvent> self = this;
  validateBeforeBattle(
      battleInfo,
      [self, step](int32_t) {
        if (self) step();
      },
      [self](const ErrorData& error) {
        if (const auto dialog = self.Lock()) dialog->ValidateError(error);
      });
}

void BattleEvent::ValidateError(const ErrorData& error) {
  const std::string text =
      error.code == ErrorCodes::General::InvalidAppVersion ? GameConsts::ArenaValues::ARENA_UPGRADE_VERSION_TEXT
      : error.code == ErrorCodes::Users::BlockedUser       ? GameConsts::ArenaValues::ARENA_NA_BLOCKED_TEXT
                                                           : MINE_NOT_ATTACKABLE_TEXT;
  SayAdvisor(text);
  RefreshButtonStates();
}

void BattleEvent::RunButtonPressed() {
  if (onPlayerMadeBattleChoice) {
    GetAudio().PlayEffect(runClip);
    Report(PlayerBattleChoice::Run);
    return;
  }
  OnCloseEvent();
  CloseIfShowing();
  if (autoExploreManager) autoExploreManager->SetAutoExploreToggleState(false, false);
}

void BattleEvent::BackPressed() {
  if (isSimulating) {
    if (skipReplayButton->Object().IsActive()) SkipReplayPressed();
    return;
  }
  if (!didFinishEntranceAnimation && !didSkipAnimation) {
    SkipAnimation();
    return;
  }
  if (const auto advisor = dialog.Lock()) {
    if (advisor->IsDisplayedInStack()) {
      advisor->Dismiss(false);
      return;
    }
  }
  if (runButton->Object().IsActive()) {
    RunButtonPressed();
  } else if (viewButton->Object().IsActive()) {
    SummaryBattlePressed();
  }
}

void BattleEvent::HandleBackPressed() { BackPressed(); }

bool BattleEvent::OnBackCloseAttempt() {
  BackPressed();
  return false;
}

// ---- The quick battle, played in the dialog ----

Task<> BattleEvent::StartQuickBattleAfterDelay() {
  ShowEmptyTopPanel();
  WaveNumbersChanged();
  co_await WaitSeconds(WAVE_START_DELAY);
  battleInfo->localPlayer->SetPlayerState(PlayerStates::Battle);
  viewingContexts.KeepWounds(*battleInfo);
  quickBattle = MakeRef<Battle>();
  quickBattle->PrepareForQuickBattle(battleInfo);
  skipReplayButton->Object().SetActive(battleInfo->battleType == BattleType::ReplayBattle && !isSkipping);
  if (battleInfo->battleType == BattleType::ReplayBattle && battleInfo->originMessage &&
      !battleInfo->originMessage->infoPath.empty()) {
    const std::string& path = battleInfo->originMessage->infoPath;
    const Ref<ArenaMatch>& match = battleInfo->originMessage->match;
    ErrorReportWrapper::Breadcrumb("Replay starts user: " + (match ? match->attackerId : std::string()) +
                                   " matchKey:" + path.substr(path.find_last_of('/') + 1));
  }
  co_await RunQuickBattleAsync();
}

// Jumps to the recorded end, which is shown a moment later.
void BattleEvent::SkipReplayPressed() {
  if (!quickBattle) return;
  isSkipping = true;
  StopAllRoutines();
  skipReplayButton->Object().SetActive(false);
  quickBattle->SkipReplay(false);
  After(static_cast<float>(WAVE_START_DELAY), [this] { QuickBattleEnded(); });
}

Task<> BattleEvent::RunQuickBattleAsync() {
  for (int32_t actions = 0; !quickBattle->RunQuickBattleAction(); ++actions) {
    if (actions == MAX_QUICK_ACTIONS) {
      battleInfo->result = BattleInfoResult::Retreat;
      break;
    }
    RefreshPartyStrength();
    co_await NextFrame();
  }
  skipReplayButton->Object().SetActive(false);
  ShowBattleWaveTitleIfNeeded();
  if (battleInfo->result == BattleInfoResult::Defeat) co_await WaitSeconds(DEFEAT_DELAY);
  QuickBattleEnded();
}

void BattleEvent::ShowBattleWaveTitleIfNeeded() {
  if (battleInfo->result == BattleInfoResult::Retreat) return;
  if (battleInfo->enemyPlayerStartingArmiesCount <= 1 && battleInfo->localPlayerStartingArmiesCount < 2) return;
  wavesTitle->Load(*battleInfo);
}

void BattleEvent::QuickBattleEnded() {
  if (battleInfo->result != BattleInfoResult::Retreat && battleInfo->HasNextWave()) {
    battleOrchestrator->RestartBattle(false, battleInfo, false);
    StartRoutine(StartQuickBattleAfterDelay());
    return;
  }
  isSimulating = false;
  // What the battle's end leads to is shown and handled in the dialog's own context, as before it began.
  viewingContexts.EndKeepingWounds();
  RefreshPartyStrength();
  SetupTopPanel();
  if (battleInfo->battleType == BattleType::ReplayBattle && battleInfo->replayIssueFound) {
    if (const Weak<IAlertDialog> dialog = alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, REPLAY_ISSUE_TEXT)) {
      dialog->onDismissed.Add(this, [this] { FinishQuickBattle(); });
      return;
    }
  } else if (battleInfo->result == BattleInfoResult::Victory) {
    StartRoutine(FinishAfterVictoryTransition());
    return;
  }
  FinishQuickBattle();
}

// A dialog hidden meanwhile stops its routines, and reports nothing.
Task<> BattleEvent::FinishAfterVictoryTransition() {
  co_await animatedPopups->RaiseBattleTransition();
  FinishQuickBattle();
}

void BattleEvent::FinishQuickBattle() {
  if (onPlayerMadeBattleChoice) {
    Report(PlayerBattleChoice::QuickBattle);
  } else {
    OnCloseEvent();
    CloseIfShowing();
  }
}

Ref<BattleInfo> RecordBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice) {
  const Ref<BattleInfo> battle = orchestrator.CurrBattleInfo();
  if (!battle) {
    VortisanLogger::LogError("Did not find player battle choice");
    return nullptr;
  }
  if (battle->playerBattleChoice == choice) return nullptr;
  battle->playerBattleChoice = choice;
  return battle;
}

Ref<BattleInfo> TakeRouteBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice,
                                      IBattleDialog& dialog) {
  const Ref<BattleInfo> battle = RecordBattleChoice(orchestrator, choice);
  if (!battle) return nullptr;
  dialog.Dismiss();
  if (choice != PlayerBattleChoice::Standard && choice != PlayerBattleChoice::ReplayBattle) return battle;
  orchestrator.StartBattle(true);
  return nullptr;
}

void PlayBattleChoice(IBattleOrchestrator& orchestrator, PlayerBattleChoice choice, BattleEvent* dialog) {
  const Ref<BattleInfo> battle = RecordBattleChoice(orchestrator, choice);
  if (!battle) return;
  if (dialog) dialog->Dismiss();
  switch (choice) {
    case PlayerBattleChoice::Standard:
      orchestrator.StartBattle(true);
      return;
    case PlayerBattleChoice::QuickBattle:
      orchestrator.UpdateBattleResult(battle->result);
      return;
    case PlayerBattleChoice::Run:
      if (dialog) dialog->RunButtonPressed();
      return;
    default:
      return;
  }
}

}  // namespace velmora

namespace velmora {

// ---- Editing the party ----

void BattleEvent::FormationPressed() { partyEditing.Open(); }

void BattleEvent::PartyChanged() {
  if (!battleInfo) return;
  battleInfo->PlayerPartyChanged();
  RefreshHeroes();
  RefreshPartyStrength();
  RefreshButtonStates();
  ConfigureFightButton(IsPaidOnTheFightButton(*battleInfo));
}

}  // namespace velmora

namespace velmora {

// ---- Recorded battles ----

void BattleEvent::FullReplayBattlePressed() {
  if (onPlayerMadeBattleChoice) Report(PlayerBattleChoice::ReplayBattle);
}

void BattleEvent::FullReplayDisabledPressed() {
  if (onPlayerMadeBattleChoice) Report(PlayerBattleChoice::ReplayBattle);
}

// Plays the record out here; a battle without its log has nothing to show.
void BattleEvent::SummaryBattlePressed() {
  if (isSimulating) return;
  if (!fullViewButton->IsInteractable()) {
    CloseIfShowing();
    return;
  }
  isSimulating = true;
  viewButton->Object().SetActive(false);
  SetBattleButtonsInteractable(false);
  StartRoutine(StartQuickBattleAfterDelay());
}

}  // namespace velmora
