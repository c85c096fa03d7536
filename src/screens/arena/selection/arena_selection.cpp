/*
 * Runs the tournament selection screen: panels that show a league's lock, countdown, standing,
 * prize and party rules, and the popups opened from them. A panel stores no league; it looks it up
 * by arena type when needed and redraws when the league's status event fires. Taps travel upward
 * through events, from rule cell to panel to ArenaSelectionManager, which joins, travels or opens
 * a dialog. Joining is asynchronous, so its callbacks hold weak pointers and test them first.
 * Labels, countdowns, prizes and rule placement are decided in ArenaSelectionRules and applied to
 * widgets here.
 */
#include "screens/arena/selection/arena_selection.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/arena/leagues/league_system.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/player/player.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/arena/pvp_area/pvp_area.h"
#include "screens/arena/selection/arena_selection_rules.h"
#include "screens/arena/selection/choose_hero_reward_dialog.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

constexpr Color RED = {0.88f, 0.28f, 0.24f, 1};
constexpr float ABOVE_TIER_ALPHA = 0.4f;

// Gives null when no manager is registered. Panels pass that on as a null league, so a panel
// without a manager stays as it was instead of failing.
ArenaManager* Arena() { return ProjectServicesLocator::TryLocate<ArenaManager>(); }

// An id without class data gives an empty name, so the class dialog still opens.
std::string ClassName(int32_t classId) {
  const Ref<CharacterClassData> heroClass =
      DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId);
  return heroClass ? heroClass->name : "";
}

}  // namespace

// ---- Rule cells ----

void ArenaRuleCell::Bind(Binder& b) {
  b("heroImage", heroImage);
  b("statusIcon", statusIcon);
  b("classIcon", classIcon);
  b("missingHeroImage", missingHeroImage);
  b("StatusPressed", &ArenaRuleCell::StatusPressed);
  b("ClassPressed", &ArenaRuleCell::ClassPressed);
}

// heroImage stands for the whole cell here: if it is gone, the cell keeps its former rule and
// nothing is drawn.
void ArenaRuleCell::LoadRule(const std::optional<BattleRule>& newRule) {
  if (!heroImage) {
    VortisanLogger::LogWarning("Call LoadRule on an invalid ArenaRuleCell");
    return;
  }
  rule = newRule;
  // Cells are reused between leagues, so each picture is hidden before the new rule turns some
  // back on. An empty rule stops right after this, which leaves a blank cell whose taps do
  // nothing.
  for (const Weak<Image>& image : {heroImage, statusIcon, classIcon, missingHeroImage})
    image->Object().SetActive(false);
  if (!rule) return;
  const PrefabeStoreManager& sprites = PrefabeStoreManager::Instance();
  // A statId of 0 means that the spot gives no status. The status icon is independent of the
  // rule's type, so it can stand beside a class or a hero.
  if (rule->statId != 0) {
    statusIcon->SetSprite(sprites.abilitySprites.statusSprites.At(rule->statId));
    statusIcon->Object().SetActive(true);
  }
  // A class rule names no particular hero, so the placeholder portrait is shown together with the
  // class icon. A hero rule shows that hero's own portrait and no class icon.
  if (rule->type == BattleRuleType::Class) {
    classIcon->SetSprite(sprites.characterClasses.At(rule->classId));
    classIcon->Object().SetActive(true);
    missingHeroImage->Object().SetActive(true);
  } else if (rule->type == BattleRuleType::Hero) {
    // The reward is built only to look up the hero's portrait through the shared reward pictures;
    // nothing is granted.
    heroImage->SetSprite(RewardUtils::RewardToSprite(PlayerReward(RewardType::hero, 1, rule->characterId, 0)));
    heroImage->Object().SetActive(true);
  } else {
    VortisanLogger::LogError("Unsupported rule in arena cell");
  }
}

// The press handlers pass on the stored rule, so listeners don't need to know which cell was
// tapped. Without a rule no event is raised.
void ArenaRuleCell::StatusPressed() {
  if (rule) onStatusPressed(*rule);
}

void ArenaRuleCell::ClassPressed() {
  if (rule) onClassPressed(*rule);
}

// Spreads a league's rules over the given cells. A league without rules leaves the cells
// untouched, so a caller that reuses them has to clear them itself.
void ArenaRuleDialogs::LoadRules(const ArenaLeague& league, const std::vector<Weak<ArenaRuleCell>>& cells) {
  if (!league.HasRules()) return;
  // PlaceRules returns exactly one entry for each cell, which keeps placed[i] in range below. With
  // 5 cells and 2 rules, three entries are empty and their cells are blanked.
  const auto placed = ArenaSelectionRules::PlaceRules(league.ActiveRules(), cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    // A missing cell is skipped but still counts as a spot, so the rules after it keep their
    // positions.
    if (!cells[i]) continue;
    cells[i]->Object().SetActive(true);
    cells[i]->LoadRule(placed[i]);
  }
}

Weak<IAlertDialog> ArenaRuleDialogs::ShowClassRule(const BattleRule& rule) {
  return CharacterAlertDialog::LoadDialog(
      {.characterID = 201,
       .dialogText = Format("In this spot, only {0} heroes can be used", ClassName(rule.classId)),
       .okStringLeft = "Ok",
       .image = PrefabeStoreManager::Instance().characterClasses.At(rule.classId)});
}

// Returns an empty pointer when the status is unknown, so callers must accept that no dialog was
// opened.
Weak<CharacterAbilityDialog> ArenaRuleDialogs::ShowStatusRule(const BattleRule& rule) {
  const Ref<CharacterBattleStatusData> data = DataLoader::LoadBattleStatusesData().Find(rule.statId);
  if (!data) {
    VortisanLogger::LogError(Format("A league's rule names the unknown status {0}", rule.statId));
    return {};
  }
  const Weak<CharacterAbilityDialog> dialog =
      CharacterAbilityDialog::LoadDialogWithStatus(nullptr, MakeRef<CharacterBattleStatus>(data, rule.statLevel));
  // Rules for a class carry no hero, and an id of 0 or less skips the lookup. The dialog then
  // keeps its plain title.
  const auto hero = rule.characterId > 0 ? DataLoader::GetCharactersBaseDataByID(rule.characterId) : nullptr;
  if (dialog && hero) {
    const Weak<Text> title = dialog->DialogText();
    // The hero's name is added to the title that the dialog has already set, so this has to come
    // after loading it. A title "Burn" for a hero "Mira" becomes "Burn - Mira".
    title->SetText(title->GetText() + " - " + hero->displayName);
  }
  return dialog;
}

// ---- Panels ----

void ArenaSelectionPanel::Bind(Binder& b) {
  b("type", type);
  b("scenery", scenery);
  // This one may be absent from a panel, which is why SetGrey tests it before touching the
  // scenery.
  b.Optional("backgroundsManager", backgroundsManager);
  b("contentFrame", contentFrame);
  b("rulesFrame", rulesFrame);
  b("ruleCells", ruleCells);
  b("infoFrame", infoFrame);
  b("rewardFrame", rewardFrame);
  b("rewardText", rewardText);
  b("rewardImage", rewardImage);
  b("leaderboardButton", leaderboardButton);
  b("arenaInfoButton", arenaInfoButton);
  b("rankingText", rankingText);
  b("scoreText", scoreText);
  b("scoreIcon", scoreIcon);
  b("statusFrame", statusFrame);
  b("statusText", statusText);
  b("statusImage", statusImage);
  b("arenaIcon", arenaIcon);
  b("titleText", titleText);
  b("loadingSpinner", loadingSpinner);
  b("timer", timer);
  b("timerText", timerText);
  b("newIndicator", newIndicator);
  b("PanelPressed", &ArenaSelectionPanel::PanelPressed);
  b("InfoPressed", &ArenaSelectionPanel::InfoPressed);
  b("LeaderboardPressed", &ArenaSelectionPanel::LeaderboardPressed);
}

// The league is looked up on each call rather than kept, so a panel follows the manager if it
// replaces the league. Null means that there is no manager or that it has no league of this type.
Ref<ArenaLeague> ArenaSelectionPanel::League() const {
  ArenaManager* arena = Arena();
  return arena ? arena->GetLeague(type) : nullptr;
}

void ArenaSelectionPanel::OnCreated() {
  Component::OnCreated();
  arenaIcon->SetSprite(GetArenaSprites(type).whiteSprite);
  titleText->SetText(ArenaLeague::GetDisplayNameForLeague(type));
  // Each refresh does more than read the clock: CountdownSeconds can also move the league to its
  // next status. Stopping this timer would therefore also stop the change from "starts soon" to
  // "join needed" that happens there.
  timer->SetRefreshMethod([this]() -> int64_t {
    const Ref<ArenaLeague> league = League();
    return league ? ArenaSelectionRules::CountdownSeconds(*league) : 0;
  });
  // Cells don't know the manager, so the panel repeats their events as its own and
  // ArenaSelectionManager listens only to panels.
  for (const Weak<ArenaRuleCell>& cell : ruleCells) {
    cell->onClassPressed.Add(this, [this](const BattleRule& rule) { onBattleRuleClassPressed(rule); });
    cell->onStatusPressed.Add(this, [this](const BattleRule& rule) { onBattleRuleStatusPressed(rule); });
  }
  ReloadData();
}

// The listeners live only while the panel is enabled, so a hidden panel does no work when its
// league changes. A status change redraws the whole panel, while a new score refreshes just the
// standing and the prize.
void ArenaSelectionPanel::OnEnabled() {
  Component::OnEnabled();
  const Ref<ArenaLeague> league = League();
  if (!league) return;
  UntilDisabled().Add(league->onStatusUpdated, [this](ArenaLeague&) { ReloadData(); });
  UntilDisabled().Add(league->LocalPlayerRecord()->onScoreUpdated, [this] { UpdateStats(); });
}

void ArenaSelectionPanel::SetGrey(bool grey) {
  const Material material = grey ? Material::Greyscale : Material::Default;
  statusFrame->SetMaterial(material);
  if (!backgroundsManager) return;
  // The background takes the grey flag itself, but only turning grey on is enough by this call
  // alone; the loop below undoes it.
  backgroundsManager->ShowBackground(scenery, PropTypes::Empty, true, 0, grey);
  // The scenery keeps a greyscale that it was once given.
  if (!grey) {
    for (const auto& image : backgroundsManager->Object().GetAllInChildren<Image>()) image->SetMaterial(material);
  }
}

// Redraws the panel from scratch for the league's present status. It runs at creation, on status
// changes, on a screen reload and after a hero reward is chosen, so it must give the same result
// however often it is called. An inactive panel is left alone.
void ArenaSelectionPanel::ReloadData() {
  const Ref<ArenaLeague> league = League();
  if (!league || !Object().IsActive()) return;
  // Everything that depends on the status starts hidden, and the branches below only switch on
  // what they need. A new frame that depends on the status belongs in this list, or it would
  // linger from the previous status.
  for (const Weak<SceneObject>& hidden :
       {arenaInfoButton, leaderboardButton, rulesFrame, statusFrame, infoFrame, loadingSpinner, newIndicator}) {
    hidden->SetActive(false);
  }
  statusText->Object().SetActive(false);
  contentFrame->SetActive(true);
  rewardFrame->SetActive(true);
  timer->Object().SetActive(true);
  bool grey = false;

  // The lock is checked before the status, because a league may be running while this player has
  // not unlocked it. The early return keeps scores, prize and countdown from being filled in for a
  // locked panel.
  if (!unlockConditionsManager->IsTournamentUnlocked(type)) {
    statusFrame->SetActive(true);
    statusText->Object().SetActive(true);
    contentFrame->SetActive(false);
    rewardFrame->SetActive(false);
    timer->Object().SetActive(false);
    statusImage->SetSprite("icons/symbols/lock");
    // When no single stage unlocks the arena, the id is empty and a general text is shown instead
    // of the stage's own.
    const std::string stage = unlockConditionsManager->UnlockStageId(type);
    statusText->SetText(stage.empty() ? GameConsts::UnlockValues::COMPLETE_STAGES_GENERIC
                                      : unlockConditionsManager->LockedTooltipText(stage));
    SetGrey(true);
    return;
  }
  scoreIcon->SetSprite(league->ScoreIcon());
  UpdateScores();
  UpdateReward();
  const Ref<Player> player = league->localPlayer.Lock();
  // The marker needs a player who has not visited this arena type yet; without a player it stays
  // hidden.
  newIndicator->SetActive(player && !player->HasVisitedArena(type));

  const ArenaLeagueStatus status = league->Status();
  const ArenaSelectionRules::StatusLook look = ArenaSelectionRules::LookFor(status);
  grey = look.isGrey;
  // A status without a label leaves the former text in place. For Unknown the label is skipped on
  // purpose, so the text is not blanked by it.
  if (look.countdownLabel && status != ArenaLeagueStatus::Unknown) timerText->SetText(*look.countdownLabel);
  // While data is loading there is no meaningful time left, so the countdown gives way to the
  // spinner and the status text.
  if (look.isLoading) {
    timer->Object().SetActive(false);
    timerText->SetText("");
    statusText->Object().SetActive(true);
    statusText->SetText("Loading...");
    loadingSpinner->SetActive(true);
  }
  // The rules and the general content share the panel's space: exactly one of the two is active
  // once the standing is shown. A league with rules shows its spots, another its normal content.
  if (look.showsStanding) {
    arenaInfoButton->SetActive(true);
    leaderboardButton->SetActive(true);
    infoFrame->SetActive(true);
    rulesFrame->SetActive(league->HasRules());
    contentFrame->SetActive(!league->HasRules());
  }
  SetGrey(grey);
  // Reads the flag that was set just above, so the cells are filled only for a league that shows
  // its standing and has rules.
  if (rulesFrame->IsActiveSelf()) LoadRules();
}

void ArenaSelectionPanel::UpdateStats() {
  UpdateScores();
  UpdateReward();
}

// Until the player's record has arrived, both texts show "..." so that a rank or score of 0 is not
// mistaken for a real result.
void ArenaSelectionPanel::UpdateScores() {
  const Ref<ArenaLeague> league = League();
  const Ref<LeaderboardRecord> record = league ? league->LocalPlayerRecord() : nullptr;
  if (!record || !record->WasInit()) {
    rankingText->SetText("...");
    scoreText->SetText("...");
    return;
  }
  rankingText->SetText(std::to_string(record->ScoreData().rank));
  scoreText->SetText(ToGameString(record->ScoreData().score, GameStringShortenFormatCondition::From100K));
}

// A prize may come without a picture: PrizeFor returns text with a null reward when the hero of
// the orbs is not known yet. The frame then shows the words alone, and without any prize the whole
// frame is hidden.
void ArenaSelectionPanel::UpdateReward() {
  const Ref<ArenaLeague> league = League();
  if (!league || !Object().IsActive()) return;
  const auto prize = ArenaSelectionRules::PrizeFor(*league);
  rewardFrame->SetActive(prize.has_value());
  if (!prize) return;
  rewardText->SetText(prize->text);
  rewardImage->Object().SetActive(prize->reward != nullptr);
  if (prize->reward) rewardImage->SetSprite(RewardUtils::RewardToSprite(*prize->reward));
}

// Fills the spots of a league with rules; ReloadData calls it only after making rulesFrame active.
void ArenaSelectionPanel::LoadRules() {
  const Ref<ArenaLeague> league = League();
  if (!league || !league->HasRules()) return;
  contentFrame->SetInteractable(true);
  for (const Weak<ArenaRuleCell>& cell : ruleCells) {
    cell->Object().SetActive(true);
    cell->LoadRule(std::nullopt);
  }
  ArenaRuleDialogs::LoadRules(*league, ruleCells);
}

// ---- Rewards ----

void ArenaRewardsTierView::Bind(Binder& b) {
  b("rewards", rewards);
  b("tierTitle", tierTitle);
}

void ArenaRewardsTierView::LoadWithTier(int32_t, const RewardTier& tier, bool) {
  Object().SetActive(true);
  tierTitle->SetText(tier.Title());
  ArenaManager* arena = Arena();
  // Without a manager the rewards are still listed, only with no player attached.
  rewards->ShowRewards(arena ? arena->LocalPlayer() : nullptr, tier.PlayerRewards(), false);
}

void ArenaTierInfo::Bind(Binder& b) {
  b("arena", arena);
  b("minPowerContainer", minPowerContainer);
  b("minPower", minPower);
  b("maxCaptures", maxCaptures);
  b("groupSize", groupSize);
}

void ArenaTiersInfo::Bind(Binder& b) { b("tierInfo", tierInfo); }

// Fills one row for each tier of the ladder and hides the rest. With 5 rows and 3 tiers, rows 0 to
// 2 are filled and rows 3 and 4 are hidden. A league without ranks counts 0 tiers, so every row is
// hidden.
void ArenaTiersInfo::Load(const ArenaLeague& league) {
  const LeagueRanks* ranks = league.GetLeagueRanks();
  const size_t tiers = ranks ? ranks->amount.size() : 0;
  const SpriteList& sprites = PrefabeStoreManager::Instance().TierSpritesForArenaType(league.GetArenaType());
  for (size_t t = 0; t < tierInfo.size(); ++t) {
    ArenaTierInfo& row = *tierInfo[t];
    row.Object().SetActive(t < tiers);
    // Past this point t is below tiers, which implies that ranks is not null; the uses of ranks
    // below rely on it.
    if (t >= tiers) continue;
    const auto tier = static_cast<int32_t>(t);
    row.arena->SetSprite(sprites.At(tier));
    // Tiers count upward from 0. For a player in tier 1, tiers 0 and 1 keep full colour and tier 2
    // onward is dimmed, with 0.4 on the colour channels as well as on alpha.
    const bool isAbove = tier > league.CurrentPlayerTier();
    row.arena->SetColor(isAbove ? Color{ABOVE_TIER_ALPHA, ABOVE_TIER_ALPHA, ABOVE_TIER_ALPHA, ABOVE_TIER_ALPHA}
                                : Color{1, 1, 1, 1});
    // There may be fewer power rules than tiers, so a tier without one hides its power instead of
    // reading past the end.
    const bool hasRule = t < ranks->tierRules.size();
    row.minPowerContainer->SetActive(hasRule);
    if (hasRule) {
      row.minPower->SetText(ToGameString(ranks->tierRules[t].min, GameStringShortenFormatCondition::From100K));
    }
    row.maxCaptures->SetText(std::to_string(league.MaxCapturesPerTier(tier)));
    // The group size belongs to the cycle, not to the tier, so each row shows the same number, or
    // 0 without a cycle.
    row.groupSize->SetText(std::to_string(league.data->cycle ? league.data->cycle->groupSize : 0));
  }
}

void ArenaRewardsView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("tiersInfo", tiersInfo);
  b("tierViews", tierViews);
  b("Hide", &ArenaRewardsView::Hide);
}

void ArenaRewardsView::LoadWithArenaLeague(const Ref<ArenaLeague>& league) {
  if (!league) {
    VortisanLogger::LogError("Trying to load rewards without a league");
    return;
  }
  Object().SetActive(true);
  // Clears the views of the league shown before, since only the tiers that exist now are switched
  // back on.
  for (const Weak<ArenaRewardsTierView>& view : tierViews) view->Object().SetActive(false);
  tiersInfo->Object().SetActive(league->IsRankingEnabled());
  if (league->IsRankingEnabled()) tiersInfo->Load(*league);
  const std::vector<RewardTier> tiers = league->RewardTiers();
  // The popup stays open with no tier views when a league has no reward tiers; only the log tells
  // of it.
  if (tiers.empty()) {
    VortisanLogger::LogError("Reward tiers for league are not set");
    return;
  }
  const bool fitSprite = league->HeroRewardOptions().empty();
  for (size_t i = 0; i < tiers.size(); ++i) {
    // Tiers are shown from the first on, and the remainder is reported once. With 7 tiers and 5
    // views the loop stops at i = 5 and logs 2 tiers without a view.
    if (i >= tierViews.size()) {
      VortisanLogger::LogWarning(
          Format("{0} reward tiers of {1} have no view", tiers.size() - i, league->LeagueName()));
      break;
    }
    tierViews[i]->LoadWithTier(static_cast<int32_t>(i), tiers[i], fitSprite);
  }
}

void ArenaRewardsView::Hide() { Object().SetActive(false); }

// Closes the topmost thing first: an open alert takes the tap, then a parent popup decides for
// itself, and only a view that stands alone hides itself.
void ArenaRewardsView::BackgroundTapped() {
  if (const auto alert = AlertDialog()) {
    alert->Dismiss(false);
    return;
  }
  if (parentPopup) {
    parentPopup->BackgroundTapped();
  } else {
    Hide();
  }
}

// ---- The selection ----

void ArenaSelectionManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("arenaSelectionPanels", arenaSelectionPanels);
  b("rewardsView", rewardsView);
  b.Optional("chooseHeroRewardDialog", chooseHeroRewardDialog);
  b.Optional("pvpArea", pvpArea);
}

void ArenaSelectionManager::OnCreated() {
  ModalPopup::OnCreated();
  for (const Weak<ArenaSelectionPanel>& panel : arenaSelectionPanels) {
    panel->onPanelPressed.Add(this, [this](ArenaSelectionPanel& pressed) { PanelPressed(pressed); });
    panel->onInfoPressed.Add(this, [this](ArenaSelectionPanel& pressed) { PanelInfoPressed(pressed); });
    panel->onLeaderboardPressed.Add(this, [this](ArenaSelectionPanel& pressed) { PanelLeaderboardPressed(pressed); });
    panel->onBattleRuleStatusPressed.Add(this, [this](const BattleRule& rule) { OnBattleRuleStatusPressed(rule); });
    panel->onBattleRuleClassPressed.Add(this, [this](const BattleRule& rule) { OnBattleRuleClassPressed(rule); });
  }
}

// The leagues are asked to refresh before the panels are drawn. Whatever changes later reaches an
// enabled panel through its status listener.
void ArenaSelectionManager::ReloadScreenData() {
  if (ArenaManager* arena = Arena()) arena->RefreshAllLoadedLeagues();
  for (const Weak<ArenaSelectionPanel>& panel : arenaSelectionPanels) panel->ReloadData();
}

void ArenaSelectionManager::OnBattleRuleClassPressed(const BattleRule& rule) {
  const Weak<IAlertDialog> alert = ArenaRuleDialogs::ShowClassRule(rule);
  SetAlertDialog(alert);
}

void ArenaSelectionManager::PanelPressed(ArenaSelectionPanel& panel) { Join(panel, /*mayRetry=*/true); }

// A refusal that asks for a new sign-in signs in and tries once more, and only once for each tap.
void ArenaSelectionManager::Join(ArenaSelectionPanel& panel, bool mayRetry) {
  const Ref<ArenaLeague> league = panel.League();
  if (!league) return;
  // The checks run from lock to status, so a locked arena never reaches the travel or join steps,
  // whatever its league is doing.
  if (!unlockConditionsManager->IsTournamentUnlocked(panel.Type())) {
    QuickAlertDialog::LoadQuickAlert("Locked", RED, &panel.Object());
    return;
  }
  // InProgress means that the player is already in, so the tap goes straight to the map with no
  // request.
  if (league->Status() == ArenaLeagueStatus::InProgress) {
    Close();
    TravelToLeague(*league);
    return;
  }
  if (league->Status() != ArenaLeagueStatus::JoinNeeded) {
    QuickAlertDialog::LoadQuickAlert("Cannot join at this time", RED, &panel.Object());
    return;
  }
  // The answer can arrive after the popup or the panel is gone. Weak pointers let the callbacks
  // notice that and do nothing; the type is copied so that it needs no panel.
  const Weak<ArenaSelectionManager> self = this;
  const Weak<ArenaSelectionPanel> weakPanel = &panel;
  const ArenaTypes type = panel.Type();
  // League() can only give a league when Arena() found the manager, so the pointer is used here
  // without a test of its own.
  Arena()->JoinLeague(
      type,
      [self, weakPanel, type] {
        if (!self || !weakPanel) return;
        self->analytics->ReportLeagueJoined(type);
        // The save is requested before any popup or scene change, so it does not depend on what
        // the player does next.
        self->saveGameService->RequestSaveGame(true);
        // A pending hero choice holds the player here: the selection stays open and this callback
        // does not travel.
        if (self->ShowChooseHeroPopupIfNeeded(*weakPanel)) return;
        const Ref<ArenaLeague> joined = weakPanel->League();
        // The player may have closed the selection while waiting, and it must not be closed twice.
        // The travel goes ahead either way.
        if (self->IsDisplayedInStack()) self->Close();
        if (joined) self->TravelToLeague(*joined);
      },
      [self, weakPanel, mayRetry](const std::string& error) {
        if (self && weakPanel) self->JoinRefused(*weakPanel, error, mayRetry);
      });
}

// Tells the player and the analytics about each refusal, then decides on a retry. The analytics
// get the text that the player saw, not the raw error.
void ArenaSelectionManager::JoinRefused(ArenaSelectionPanel& panel, const std::string& error, bool mayRetry) {
  const std::string text = ArenaSelectionRules::JoinErrorAlertText(error);
  SetAlertDialog(CharacterAlertDialog::LoadDialog(
      {.characterID = CharacterAlertDialog::SERGEANT_ID, .dialogText = text, .okStringLeft = "Ok"}));
  analytics->ReportLeagueJoinFailed(panel.Type(), text);
  // The raw error is tested, not the alert text, because the text has already replaced the words
  // that AsksForSignIn looks for.
  if (!mayRetry || !ArenaSelectionRules::AsksForSignIn(error)) return;
  const Weak<ArenaSelectionManager> self = this;
  const Weak<ArenaSelectionPanel> weakPanel = &panel;
  Arena()->LoginToFirebase([self, weakPanel] {
    // The retry passes false, so a second refusal ends at the test above instead of signing in
    // forever. If the selection was closed during the sign-in, no join is sent.
    if (self && weakPanel && self->IsDisplayedInStack()) self->Join(*weakPanel, /*mayRetry=*/false);
  });
}

// True means that the dialog was set up and the caller must wait for the choice. It is false when
// the league offers no heroes, when one was chosen already (an id above 0) or when the scene has
// no such dialog.
bool ArenaSelectionManager::ShowChooseHeroPopupIfNeeded(ArenaSelectionPanel& panel) {
  const Ref<ArenaLeague> league = panel.League();
  if (!league || league->HeroRewardOptions().empty() || league->ChosenHeroReward() > 0) return false;
  const Weak<ChooseHeroRewardDialog> dialog = chooseHeroRewardDialog;
  if (!dialog) return false;
  const Weak<ArenaSelectionPanel> weakPanel = &panel;
  const Weak<ArenaSelectionManager> self = this;
  dialog->Init(league);
  // Redrawing and saving are tested separately, so the choice is still saved if the panel is gone.
  dialog->onHeroSelected = [self, weakPanel] {
    if (weakPanel) weakPanel->ReloadData();
    if (self) self->saveGameService->RequestSaveGame(true);
  };
  return true;
}

void ArenaSelectionManager::TravelToLeague(const ArenaLeague& league) {
  (void)sceneManager->LoadArenaScene({.arenaType = league.GetArenaType()});
}

// One tap closes one layer: the rewards first, then the status dialog, and only then the selection
// itself through the base class.
void ArenaSelectionManager::BackgroundTapped() {
  if (rewardsView && rewardsView->Object().IsActive()) {
    rewardsView->Hide();
    return;
  }
  // The exchange empties the member as it reads it, so the next tap no longer finds this dialog
  // and reaches the selection.
  if (const Weak<CharacterAbilityDialog> dialog = std::exchange(abilityDialog, {})) {
    dialog->Dismiss();
    return;
  }
  ModalPopup::BackgroundTapped();
}

// The league is fetched before Close() so that it is at hand for whichever view opens next.
void ArenaSelectionManager::ShowPvPArea(ArenaSelectionPanel& panel, PvPAreaTabs tab) {
  const Ref<ArenaLeague> league = panel.League();
  Close();
  // Without the league's popup in this scene, its rewards are shown here instead.
  if (!pvpArea) {
    if (rewardsView) rewardsView->LoadWithArenaLeague(league);
    return;
  }
  pvpArea->LoadWithWithArenaLeague(league, tab);
  pvpArea->Show();
}

void ArenaSelectionManager::PanelInfoPressed(ArenaSelectionPanel& panel) { ShowPvPArea(panel, PvPAreaTabs::Info); }

void ArenaSelectionManager::PanelLeaderboardPressed(ArenaSelectionPanel& panel) {
  ShowPvPArea(panel, PvPAreaTabs::Online);
}

}  // namespace velmora
