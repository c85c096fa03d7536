/*
 * Runs the state behind the victory screen: what is shown, page by page, and when it is granted.
 * An entry point sets the reason, sound and nextLayout, then calls PresentRewardSequence, which
 * grants whatever it replaces, opens chests, backs the rewards up in the save, splits them into
 * pages and raises onPresented. Accept then drives the rest: it asks for the page to be shown,
 * turns pages, collects the whole list after the last one and starts the queued follow-ups, which
 * come back through the same entry points. NormalEnd closes the chain once no follow-up is left.
 */
#include "game/rewards/presentation/victory_presentation.h"

#include <cmath>

#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_message.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/energy_data.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {
namespace {

using Rewards = IVictoryAnimationManager::Rewards;

bool IsAnvilItem(const PlayerReward& reward) {
  return reward.IsItem() && reward.var1 == static_cast<int32_t>(PurchaseableItemTypes::Anvil);
}

Rewards HeroRewards(const Rewards& rewards) {
  Rewards heroes;
  for (const auto& reward : rewards) {
    if (reward->rewardType == RewardType::hero) heroes.push_back(reward);
  }
  return heroes;
}

bool AllQuick(const Rewards& rewards) {
  for (const auto& reward : rewards) {
    if (!reward->IsQuickRewardType()) return false;
  }
  return true;
}

// Gives the analytics source for a side quest. Both live event types share one name, and a type
// without a case of its own falls back to its enum name.
std::string SideQuestSource(SideQuestType type) {
  switch (type) {
    case SideQuestType::DailyTemplate:
      return "DailyQuest";
    case SideQuestType::LiveEvent:
    case SideQuestType::GuildLiveEvent:
      return "EventPersonalReward";
    case SideQuestType::PvPArea:
      return GameConsts::Analytics::RewardSources::TOURNAMENT_PERSONAL_COMPLETED;
    case SideQuestType::WeeklyTemplate:
      return "WeeklyQuest";
    case SideQuestType::MonthlyTemplate:
      return "MonthlyQuest";
    default:
      return ToString(type);
  }
}

// Gives the analytics source for an inbox message. An ended league is told apart by its league
// name: "events" gives EventOnlineReward and any other gives TournamentReward. The remaining
// message types share InboxArenaMessage.
std::string MessageSource(const ArenaMessage& message) {
  switch (message.type) {
    case ArenaMessage::Types::DedovoCycleEnded:
      return "ArenaReward";
    case ArenaMessage::Types::LeagueEnded:
      return message.league == "events" ? "EventOnlineReward" : "TournamentReward";
    default:
      return Format("Inbox{0}", "ArenaMessage");
  }
}

}  // namespace

VictoryPresentation::VictoryPresentation() : clipRef(sounds.battleWonRef) {}

VictoryPresentation::~VictoryPresentation() = default;

// Returns an empty reference both when no provider is bound and when the provider has no player,
// so callers need a single null check.
Ref<Player> VictoryPresentation::LocalPlayer() const {
  ILocalPlayerProvider* provider = localPlayerProvider.TryGet();
  return provider ? provider->LocalPlayer() : Ref<Player>();
}

// The player whose heroes the battle is played out on. In a replay that is the battle's
// enemyPlayer rather than its localPlayer. Without a battle the result is empty.
Ref<Player> VictoryPresentation::BattlePlayer() const {
  if (!battleInfo) return {};
  return battleInfo->battleType == BattleType::ReplayBattle ? battleInfo->enemyPlayer : battleInfo->localPlayer;
}

// Prefers the battle being presented and otherwise falls back to the survivors that the player's
// save keeps from the last battle. nullopt means that neither source exists, which differs from an
// empty list, where a source exists but names no survivor.
std::optional<std::vector<int32_t>> VictoryPresentation::BattleSurvivors() const {
  if (battleInfo) return battleInfo->SurvivingPartySerialIds();
  if (const Ref<Player> player = LocalPlayer()) return player->Data().lastBattleSurvivorsSerialIds;
  return std::nullopt;
}

// A scratch player on which Accept plays out the pages already seen, while the real player still
// waits for the final collection. It is made on first use and kept for the whole presentation, so
// the pages add up on it. PresentRewardSequence drops it, so the next presentation starts from a
// new copy.
Ref<Player> VictoryPresentation::GetOrCreatePlayerCopy() {
  if (playerCopy) return playerCopy;
  Ref<Player> original = battleInfo ? BattlePlayer() : LocalPlayer();
  if (!original) return {};
  playerCopy = MakeRef<Player>(*original, false);
  return playerCopy;
}

// The source under which rewards are credited. A completed stage is named by its completion type,
// whatever rewardSource holds; otherwise the source that PresentRewardSequence stored is used,
// with the type name as the last resort.
std::string VictoryPresentation::GetRewardSource() const {
  if (layout.type == VictoryAnimationType::StageCompleted) return VictoryAnimationTypes::SourceOf(stageCompletionType);
  if (!rewardSource.empty()) return rewardSource;
  return ToString(layout.type);
}

// Replaces the whole reason, so that no hero, quest or level of an earlier presentation lingers.
// Callers must therefore set the kind first and fill in the other fields afterwards.
void VictoryPresentation::SetReason(VictoryReasonKind kind) { reason = Reason{.kind = kind}; }

void VictoryPresentation::SetLegendaryChestReason() {
  SetReason(VictoryReasonKind::Chest);
  reason.rarity = ObjectRarity::Legendary;
  reason.faction = ChestFaction::All;
}

void VictoryPresentation::SetHeroReason(const Characters& heroes) {
  SetReason(VictoryReasonKind::Victory);
  // The heroes are wrapped in a temporary player with no chest levels manager. The last argument
  // is a null pointer when there is no local player.
  reason.heroPlayer = MakeRef<Player>(heroes, 0, Ref<PlayerChestLevelsManager>(), LocalPlayer().Get());
  reason.characters = heroes;
}

void VictoryPresentation::SetStandAloneHeroReason(const Rewards& heroRewards) {
  Characters heroes;
  for (const auto& reward : heroRewards) {
    // A reward that yields no character is left out, so the reason can hold fewer heroes than
    // there were rewards.
    if (Ref<Character> hero = reward->GetCharacter()) heroes.push_back(hero);
  }
  SetHeroReason(heroes);
}

// ---- Entry points ----

void VictoryPresentation::PresentDailyCollected(Rewards dailyRewards, int32_t day, const std::string& source) {
  // Heroes among the rewards take the picture; a day without any shows a legendary chest instead.
  // This is just the starting choice, since the sequence replaces the reason when it opens chests
  // among the rewards.
  const Rewards heroes = HeroRewards(dailyRewards);
  if (!heroes.empty()) {
    SetStandAloneHeroReason(heroes);
  } else {
    SetLegendaryChestReason();
  }
  clipRef = sounds.chestOpenRef;
  PresentRewardSequence(std::move(dailyRewards), {.animationType = VictoryAnimationType::ChestOpen,
                                                  .subtitle = Format("Day {0} collected!", day),
                                                  .source = source});
}

void VictoryPresentation::PresentForgeFinished(ObjectRarity rarity, Rewards forgeRewards) {
  SetReason(VictoryReasonKind::Forge);
  reason.rarity = rarity;
  clipRef = sounds.anvilOpenRef;
  PresentRewardSequence(std::move(forgeRewards),
                        {.animationType = VictoryAnimationType::ForgeOpen, .subtitle = "New artifacts!"});
}

void VictoryPresentation::PresentIAPPurchased(const Characters& characters, Rewards offerRewards) {
  if (!characters.empty()) {
    SetHeroReason(characters);
  } else {
    SetLegendaryChestReason();
  }
  clipRef = sounds.chestOpenRef;
  // The upper bound is the last valid index, hence the size minus one.
  const std::string thanks = THANKYOUS.at(GameRandom::NextIntInRange(0, static_cast<int32_t>(THANKYOUS.size()) - 1));
  CollectReplaced();
  // Queues the chests for instant opening before the list is moved into the sequence. Merging is
  // switched off below, so the sequence neither opens those chests itself nor queues the unique
  // rewards a second time. Backup is off too, so a purchase is not stored among the uncollected
  // rewards.
  HandleUniqueRewards(offerRewards, ChestFaction::All, true);
  PresentRewardSequence(std::move(offerRewards), {.animationType = VictoryAnimationType::OfferPurchased,
                                                  .subtitle = thanks,
                                                  .shouldBackupInUncollected = false,
                                                  .shouldMergeChestRewards = false,
                                                  .source = "OfferPurchased"});
}

void VictoryPresentation::PresentRewards(std::optional<Rewards> given, const std::string& origin) {
  // A missing list and an empty one are treated alike. Rewards still on screen are granted before
  // isPlaying is cleared, because CollectReplaced does nothing once it is false.
  if (!given || given->empty()) {
    // Nothing to show: only the completion, which the overlay fires a frame later.
    CollectReplaced();
    isPlaying = false;
    onCompletionOnly();
    return;
  }
  SetReason(VictoryReasonKind::Uncollected);
  clipRef = sounds.chestOpenRef;
  PresentRewardSequence(std::move(given), {.animationType = VictoryAnimationType::Rewards, .origin = origin});
}

void VictoryPresentation::PresentInboxCollectAllRewards(Rewards given, const std::string& origin) {
  CollectReplaced();
  // Queued ahead of the sequence and tallied, so that the sequence recognises these anvils when it
  // comes across them in the same list.
  EnqueueAnvilRewards(given);
  PresentRewards(std::move(given), origin);
}

void VictoryPresentation::PresentReward(Ref<PlayerReward> reward, const std::string& source) {
  PresentRewards(Rewards{std::move(reward)}, source);
}

// Shows a won stage with its party and gains. The unique rewards are queued here with the stage's
// chest faction, so merging is off in the sequence, which would otherwise queue them again using
// its own default faction. No source is passed, because GetRewardSource derives it from the
// completion type.
void VictoryPresentation::PresentStageCompletedRewards(StageCompletion completion) {
  auto& [stageData, stageDisplayName, starsFlags, allRewards, partyAtStageCompletion, rewardsGainedPerCharacter,
         completionType, difficulty] = completion;
  // Must come before stageCompletionType changes: if the presentation being replaced is a stage as
  // well, its rewards are credited under the type stored at that moment.
  CollectReplaced();
  SetReason(VictoryReasonKind::StageVictory);
  std::vector<int32_t> survivors;
  for (const auto& hero : partyAtStageCompletion) {
    // A hero with exactly 0 health counts as fallen and is left out of the living.
    if (hero->CurrHealth() != 0) survivors.push_back(hero->SerialId());
  }
  reason.characters = partyAtStageCompletion;
  reason.livingSerialIds = survivors;
  reason.gains = std::move(rewardsGainedPerCharacter);
  clipRef = sounds.battleWonRef;
  stageCompletionType = completionType;
  const ChestFaction faction =
      stageData && stageData->stageRewards ? stageData->stageRewards->chestFaction : ChestFaction::All;
  HandleUniqueRewards(allRewards, faction, false);
  const std::string subtitle = stageData ? stageData->onCompleteText : std::string();
  // These go to nextLayout because the current layout still belongs to whatever is on screen.
  // PresentRewardSequence swaps them in once the replaced rewards are granted.
  nextLayout.completedStageTitle = stageDisplayName;
  nextLayout.starsFlags = starsFlags;
  nextLayout.difficulty = difficulty;
  PresentRewardSequence(std::move(allRewards), {.animationType = VictoryAnimationType::StageCompleted,
                                                .subtitle = subtitle,
                                                .shouldMergeChestRewards = false,
                                                .origin = "reward",
                                                .showStars = starsFlags.has_value()});
}

// Hands each hero the experience listed under its serial id. The bonus experience and gold in the
// gains are not used here; without a local player nothing happens.
void VictoryPresentation::SpreadExperience(const GainedRewardsPerCharacter& gains) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  std::vector<std::pair<int32_t, int32_t>> xpBySerialId;
  for (const auto& [serialId, gained] : gains) xpBySerialId.emplace_back(serialId, gained.xpGained);
  player->SpreadExperience(xpBySerialId);
}

void VictoryPresentation::PresentChestBattleReward(Ref<StageData> stageData, Characters startingArmy,
                                                   std::vector<int32_t> survivingPartySerialIds,
                                                   GainedRewardsPerCharacter rewardPerCharacter) {
  CollectReplaced();
  SetReason(VictoryReasonKind::StageVictory);
  reason.characters = std::move(startingArmy);
  reason.livingSerialIds = std::move(survivingPartySerialIds);
  // Copied rather than moved, since SpreadExperience reads the same gains at the end.
  reason.gains = rewardPerCharacter;
  clipRef = sounds.battleWonRef;
  // The chest shown is a mystery; the one it opens into is drawn now, for the player's level with its faction.
  const ChestFaction faction =
      stageData && stageData->stageRewards ? stageData->stageRewards->chestFaction : ChestFaction::All;
  const Ref<Player> player = LocalPlayer();
  const int32_t level =
      player && player->ChestLevelsManager() ? player->ChestLevelsManager()->ChestLevelAndTotalXp(faction).first : 0;
  // The drawn chest becomes the one treasury chest waiting as a follow-up. The sequence below
  // shows the mystery chest with merging off; with merging on, HandleUniqueRewards would meet the
  // mystery item and draw a second chest for it.
  followUps.unmergedChestRewards.clear();
  followUps.unmergedChestRewards.push_back(PlayerChestProvider::GenerateRewardFromMysteryChest(faction, level));
  PresentRewardSequence(Rewards{PlayerChestProvider::CreateMysteryChestReward()},
                        {.animationType = VictoryAnimationType::ChestBattleVictory,
                         .shouldMergeChestRewards = false,
                         .source = "ChestBattleVictory"});
  // Runs after the sequence has raised onPresented, so what reacts to that call still sees the
  // heroes without this experience.
  SpreadExperience(rewardPerCharacter);
}

// Shows an arena battle's result and suspends until onAnimationFinished is raised. NormalEnd
// raises it after the last follow-up, so the wait covers the follow-ups as well and not just the
// battle's own rewards. The score change and the type, subtitle and source all depend on whether
// the card says Win; any other result is presented as a defeat.
Task<> VictoryPresentation::PresentDedOvoBattleComplete(Rewards battleRewards, BattleCardAndInfoModel modelAndInfo) {
  TaskCompletionSource<void> finished;
  struct Listener : Tracked {
    TaskCompletionSource<void> source;
    void OnFinished() {
      // The event can be raised again before this listener is gone, and the result may be set just
      // once.
      if (!source.IsDone()) source.SetResult();
    }
  };
  const auto listener = std::make_shared<Listener>();
  listener->source = finished;
  onAnimationFinished.Add(listener.get(), &Listener::OnFinished);
  CollectReplaced();
  const BattleCardModel& card = modelAndInfo.battleCardModel;
  const bool won = card.battleResult == BattleResult::Win;
  SetReason(VictoryReasonKind::DedOvo);
  reason.scoreChange = won ? card.attackStats.winScoreDelta : card.attackStats.loseScoreDelta;
  if (const Ref<BattleInfo>& battle = modelAndInfo.battleInfo) {
    reason.characters = battle->localPlayerStartingArmy;
    reason.livingSerialIds = battle->SurvivingPartySerialIds();
  }
  clipRef = sounds.battleWonRef;
  PresentRewardSequence(
      std::move(battleRewards),
      {.animationType = won ? VictoryAnimationType::DedOvoVictory : VictoryAnimationType::DedOvoDefeat,
       .subtitle = won ? GameConsts::DedOvo::VAM_VICTORY_SUBTITLE : "Better luck next time...",
       .source = won ? "ArenaBattleWon" : "ArenaBattleLost"});
  co_await finished.GetTask();
}

void VictoryPresentation::PresentRavezezoLevelComplete(const std::string& subtitle, Rewards levelRewards,
                                                       Ref<BattleInfo> battle, std::function<void()> onPlayAgain,
                                                       std::function<void()> onNextLevel, bool hasNextLevel,
                                                       TomeClass tomeClass) {
  CollectReplaced();
  SetReason(VictoryReasonKind::Ravezezo);
  GainedRewardsPerCharacter gains;
  if (battle) {
    // The party and survivors come from the battle. Without one, the reason keeps no heroes, the
    // gains stay empty and SpreadExperience receives an empty list.
    reason.characters = battle->localPlayer ? battle->localPlayer->Party() : Characters{};
    const std::vector<int32_t> survivors = battle->SurvivingPartySerialIds();
    reason.livingSerialIds = survivors;
    // Each survivor gains the same share of the battle's experience and gold.
    const BattleInfo::SurvivorShares shares =
        battle->CalculateXpAndGoldPerSurvivingCharacter(battle->RewardsPerBattle());
    for (const int32_t serialId : survivors) {
      gains[serialId] = GainedRewards{.xpGained = shares.xpPerCharacter, .goldGained = shares.bonusGold};
    }
  }
  reason.gains = gains;
  reason.onPlayAgain = std::move(onPlayAgain);
  reason.onNextLevel = std::move(onNextLevel);
  reason.hasNextLevel = hasNextLevel;
  reason.tomeClass = tomeClass;
  clipRef = sounds.battleWonRef;
  PresentRewardSequence(std::move(levelRewards), {.animationType = VictoryAnimationType::RavezezoVictory,
                                                  .subtitle = subtitle,
                                                  .source = "Ravezezo",
                                                  .shouldShowDismissButton = true});
  SpreadExperience(gains);
}

void VictoryPresentation::PresentLeagueFinished(const std::string& leagueName, Rewards leagueRewards) {
  SetReason(VictoryReasonKind::Uncollected);
  clipRef = sounds.questCompleteRef;
  PresentRewardSequence(std::move(leagueRewards),
                        {.animationType = VictoryAnimationType::Rewards, .subtitle = leagueName + " claimed!"});
}

// Shows rewards that were earned but not collected. If exactly these reward objects are on screen
// already, compared by identity and in order, the call does nothing. Going on would have the
// sequence grant them as a replaced presentation and then show them once more to be granted again.
void VictoryPresentation::PresentUncollectedReward(Rewards given) {
  if (isPlaying && rewards && rewards->size() == given.size()) {
    bool same = true;
    for (size_t i = 0; i < given.size(); ++i) same = same && (*rewards)[i].Get() == given[i].Get();
    if (same) return;
  }
  SetReason(VictoryReasonKind::Uncollected);
  clipRef = sounds.chestOpenRef;
  PresentRewardSequence(std::move(given), {.animationType = VictoryAnimationType::UncollectedReward});
}

bool VictoryPresentation::HasSavedUncollectedRewards() const {
  const Ref<Player> player = LocalPlayer();
  return player && player->HasUncollectedRewards();
}

// Starts the presentation of rewards left in the save, and returns whether it did. It holds back
// while anything is playing, so it does not cut a running presentation short.
bool VictoryPresentation::PresentSavedUncollectedRewards() {
  const Ref<Player> player = LocalPlayer();
  if (!player || !player->HasUncollectedRewards() || isPlaying) return false;
  PresentUncollectedReward(player->Data().uncollectedRewards);
  return true;
}

void VictoryPresentation::PresentQuestFinished(Ref<QuestData> quest, float delay) {
  SetReason(VictoryReasonKind::Quest);
  reason.quest = quest;
  reason.questGraphic = quest->questGraphic;
  clipRef = sounds.questCompleteRef;
  PresentRewardSequence(
      quest->rewards,
      {.animationType = VictoryAnimationType::QuestComplete, .subtitle = quest->shortDescription, .delay = delay});
}

void VictoryPresentation::PresentSideQuestFinished(Ref<SideQuest> sideQuest, Rewards questRewards,
                                                   std::vector<Vector2> rewardsPositions) {
  // With no rewards there is nothing to present, and a presentation on screen carries on
  // untouched.
  if (questRewards.empty()) return;
  const std::string source = SideQuestSource(sideQuest->Type());
  const auto& floating = PlayerSideQuestManager::FLOATING_QUEST_IDS;
  const bool isFloating =
      std::find(floating.begin(), floating.end(), static_cast<Quests>(sideQuest->QuestID())) != floating.end();
  // Small rewards skip the full screen: they are granted at once and fly in from the given
  // positions, leaving isPlaying and the current presentation alone. A quest from the floating
  // list gets the full sequence even when all its rewards are quick ones.
  if (!isFloating && AllQuick(questRewards)) {
    GrantFlyInRewards(questRewards, source);
    onFlyIn(questRewards, rewardsPositions, false);
    return;
  }
  SetReason(VictoryReasonKind::Quest);
  if (const auto data = sideQuest->Data()) {
    reason.questGraphic = data->questGraphic;
    // The hero the quest asks to fight with, when it names one.
    if (const int32_t member = data->victoryCondition.expectedPartyMember; member > 0) {
      if (const auto hero = DataLoader::GetCharactersBaseDataByID(member)) reason.questClass = hero->charClass;
    }
  }
  clipRef = sounds.questCompleteRef;
  CollectReplaced();
  // Puts the anvils in the queue and notes their number. When the sequence goes through the same
  // rewards, AddAnvil subtracts that number, so an anvil from the quest is queued once, while one
  // that came out of an opened chest is queued on top.
  EnqueueAnvilRewards(questRewards);
  PresentRewardSequence(
      std::move(questRewards),
      {.animationType = VictoryAnimationType::SideQuestComplete, .subtitle = "Side Quest complete", .source = source});
}

void VictoryPresentation::PresentCampaignLevelComplete(const std::string& levelDescription, Ref<ChanceReward> box) {
  SetReason(VictoryReasonKind::ChanceReward);
  reason.chanceReward = box;
  clipRef = sounds.questCompleteRef;
  // The sequence opens and queues what is unique in the drawn rewards; queuing them here as well granted them twice.
  PresentRewardSequence(box->DrawRewards(), {.animationType = VictoryAnimationType::ChanceRewardOpen,
                                             .subtitle = levelDescription,
                                             .source = "CampaignLevel"});
}

void VictoryPresentation::PresentChallengeCompleted(const std::string& challengeName, Rewards playerRewards,
                                                    Ref<Player> player, Ref<BattleInfo> battle) {
  SetReason(VictoryReasonKind::Victory);
  reason.heroPlayer = player;
  // Copied before the list is moved into the sequence below.
  reason.victoryRewards = playerRewards;
  if (battle) {
    reason.livingSerialIds = battle->SurvivingPartySerialIds();
    reason.characters = battle->localPlayerStartingArmyCopy;
  }
  clipRef = sounds.questCompleteRef;
  PresentRewardSequence(std::move(playerRewards), {.animationType = VictoryAnimationType::ChallengeComplete,
                                                   .subtitle = challengeName,
                                                   .origin = "ChallengeCompleted"});
}

void VictoryPresentation::PresentChestOpened(Rewards opened, Ref<AbstractPlayerChest> chest, int32_t amount,
                                             bool /*isFreeChest*/, const std::string& origin) {
  if (!chest) return;
  // An orb sack is a kind of chest to the caller but has its own title and reason, so it is passed
  // on. A chest that is neither a sack nor a PlayerChest is not presented.
  if (const Ref<PlayerOrbSack> sack = chest.As<PlayerOrbSack>()) {
    PresentOrbSackOpened(std::move(opened), sack, amount, false, origin);
    return;
  }
  const Ref<PlayerChest> playerChest = chest.As<PlayerChest>();
  if (!playerChest) return;
  SetReason(VictoryReasonKind::Chest);
  reason.rarity = playerChest->rarity;
  reason.faction = playerChest->type;
  reason.level = playerChest->level;
  const std::string chestName = ToString(playerChest->rarity);
  const std::string lowered = ToLower(chestName);
  // A single Legendary chest of level 4 reads "Legendary chest level 4 found!", and three of them
  // read "3 legendary chests level 4!".
  const std::string subtitle = amount == 1 ? Format("{0} chest level {1} found!", chestName, playerChest->level)
                                           : Format("{0} {1} chests level {2}!", amount, lowered, playerChest->level);
  PresentRewardSequence(std::move(opened),
                        {.animationType = VictoryAnimationType::ChestOpen, .subtitle = subtitle, .origin = origin});
}

void VictoryPresentation::PresentOrbSackOpened(Rewards opened, Ref<PlayerOrbSack> orbSack, int32_t amount,
                                               bool /*isFreeChest*/, const std::string& origin) {
  SetReason(VictoryReasonKind::OrbSack);
  reason.faction = orbSack->type;
  reason.level = orbSack->level;
  clipRef = sounds.chestOpenRef;
  // The number is left out below 2, and the name then keeps its singular form.
  const std::string count = amount >= 2 ? Format("{0} ", amount) : std::string();
  const std::string subtitle = count + FormatWithPluralS(orbSack->DisplayName(), amount >= 2 ? 2 : 1) + " found!";
  PresentRewardSequence(std::move(opened),
                        {.animationType = VictoryAnimationType::OrbSackOpen, .subtitle = subtitle, .origin = origin});
}

void VictoryPresentation::PresentChanceRewardOpened(Rewards opened, Ref<ChanceReward> chanceReward,
                                                    const std::string& origin) {
  SetReason(VictoryReasonKind::ChanceReward);
  reason.chanceReward = chanceReward;
  PresentRewardSequence(std::move(opened), {.animationType = VictoryAnimationType::ChanceRewardOpen,
                                            .subtitle = chanceReward->DisplayName(),
                                            .origin = origin});
}

// Presents a found inn with energy and 2 diamonds. The energy amount is the configured inn bonus,
// or 0 when no configuration is bound. The structure's type and name go to nextLayout, as does the
// cap change from RaiseEnergyCap, so all of them must be set before the sequence takes nextLayout
// over.
void VictoryPresentation::PresentInnReward(OverworldObject structureType, const std::string& innName) {
  SetReason(VictoryReasonKind::StructureFound);
  clipRef = sounds.innRewardSFXRef;
  const int32_t bonus = energyConfiguration.TryGet() ? energyConfiguration->innEnergyBonus : 0;
  Rewards innRewards{MakeRef<PlayerReward>(RewardType::energy, bonus, GameConsts::Energy::ENERGY_ITEM_PVE_ID),
                     MakeRef<PlayerReward>(RewardType::diamond, 2)};
  nextLayout.structureType = structureType;
  nextLayout.structureName = innName;
  reason.structureType = structureType;
  RaiseEnergyCap(EnergyType::World, "Max World Energy:", GameConsts::Energy::ENERGY_ITEM_PVE_ID);
  PresentRewardSequence(std::move(innRewards), {.animationType = VictoryAnimationType::InnFound});
}

void VictoryPresentation::PresentTavernReward(OverworldObject structureType, const std::string& tavernName) {
  SetReason(VictoryReasonKind::StructureFound);
  clipRef = sounds.tavernRewardSFXRef;
  Rewards tavernRewards{
      MakeRef<PlayerReward>(RewardType::item, 1, ConsumableItemSystem::ITEM_ID_COMMON_SUMMON_CURRENCY)};
  nextLayout.structureType = structureType;
  nextLayout.structureName = tavernName;
  reason.structureType = structureType;
  PresentRewardSequence(std::move(tavernRewards), {.animationType = VictoryAnimationType::TavernFound});
}

void VictoryPresentation::PresentBarracksReward(OverworldObject structureType, const std::string& barracksName) {
  SetReason(VictoryReasonKind::StructureFound);
  clipRef = sounds.innRewardSFXRef;
  Rewards barracksRewards{MakeRef<PlayerReward>(RewardType::energy, 5, GameConsts::Energy::ENERGY_ITEM_TRAIN_ID)};
  nextLayout.structureType = structureType;
  nextLayout.structureName = barracksName;
  reason.structureType = structureType;
  RaiseEnergyCap(EnergyType::Train, "Max Train Dummies:", GameConsts::Energy::ENERGY_ITEM_TRAIN_ID);
  PresentRewardSequence(std::move(barracksRewards), {.animationType = VictoryAnimationType::BarracksFound});
}

// Recomputes the energy cap and records the old and new values for the layout to show. The old cap
// has to be read before the refresh, or both numbers would be the same. Without a player no cap is
// recorded.
void VictoryPresentation::RaiseEnergyCap(EnergyType type, const std::string& title, int32_t energyItemId) {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  IPlayerEnergyManager& energy = player->GetEnergyManagerProvider().GetEnergyManager(type);
  const int32_t before = energy.EnergyCap();
  energy.RefreshEnergyCap();
  nextLayout.energyCap = Layout::EnergyCap{title, energyItemId, before, energy.EnergyCap()};
}

// Presents a won battle. Whatever is on screen is collected first, since Collect uses battleInfo
// to decide who receives experience and would otherwise apply the new battle to the old rewards.
// battleInfo is then set before BattlePlayer and BattleSurvivors, which both read it.
void VictoryPresentation::PresentBattleWon(Ref<BattleInfo> battle, float delay) {
  CollectReplaced();
  battleInfo = battle;
  SetReason(VictoryReasonKind::Victory);
  reason.heroPlayer = BattlePlayer();
  reason.livingSerialIds = BattleSurvivors();
  reason.victoryRewards = battle->RewardsPerBattle();
  clipRef = sounds.battleWonRef;
  const std::string subtitle =
      battle->battleType == BattleType::MineBattle ? "The mine is yours, my lord" : "Glorious victory my lord!";
  // The reason keeps the battle's rewards as they were given, while the sequence shows and grants
  // the merged list.
  Rewards merged = GoldSystem::GetMergedRewards(battle->RewardsPerBattle());
  PresentRewardSequence(std::move(merged),
                        {.animationType = VictoryAnimationType::BattleWon, .subtitle = subtitle, .delay = delay});
}

void VictoryPresentation::PresentArenaMessage(Ref<ArenaMessage> message, std::vector<Vector2> rewardsPositions) {
  arenaMessage = message;
  SetReason(VictoryReasonKind::Uncollected);
  clipRef = sounds.chestOpenRef;
  // Changes the message's own rewards, so the checks and presentations below work with the
  // adjusted list.
  PlayerRewardExtensionMethods::AdjustHeroRewardsToMinimums(message->rewards);
  const std::string source = MessageSource(*message);
  if (message->rewards.empty()) {
    // A message without a sequence must not leave the inbox's flag for the next, unrelated presentation.
    skipNextCollection = false;
    return;
  }
  // An announcement with at most 5 rewards takes the light path: a fly-in if all are quick, or a
  // plain reward screen otherwise. With 6 or more it goes on to the arena sequence below.
  if (message->type == ArenaMessage::Types::Announcement && message->rewards.size() <= 5) {
    if (AllQuick(message->rewards)) {
      if (!skipNextCollection) GrantFlyInRewards(message->rewards, source);
      // No sequence runs here and so no accept will clear the flag. It is read first, to decide
      // whether to grant, and then reset before the fly-in starts.
      skipNextCollection = false;
      onFlyIn(message->rewards, rewardsPositions, true);
      return;
    }
    PresentRewardSequence(
        message->rewards,
        {.animationType = VictoryAnimationType::Rewards, .subtitle = "Inbox message claimed", .source = source});
    return;
  }
  const Rewards heroes = HeroRewards(message->rewards);
  if (!heroes.empty()) {
    SetStandAloneHeroReason(heroes);
    PresentArenaRewardSequence(*message, source);
    return;
  }
  PresentArenaRewardSequence(*message, source);
}

// Presents a message's rewards and, when they contain no hero, writes the presented list back into
// the message. After chests were opened, the message then holds their drawn contents instead of
// the chests. A message with heroes keeps the list it had.
void VictoryPresentation::PresentArenaRewardSequence(ArenaMessage& message, const std::string& source) {
  const Ref<Player> player = LocalPlayer();
  auto presented =
      PresentRewardSequence(message.rewards, {.animationType = VictoryAnimationType::ChanceRewardOpen,
                                              .subtitle = message.FormattedDisplayText(false, player.Get()),
                                              .source = source});
  if (presented && HeroRewards(message.rewards).empty()) message.rewards = *presented;
}

void VictoryPresentation::CollectQuickReward(Ref<PlayerReward> reward, const std::string& source, Vector2 position) {
  // The pop-up is raised even when there is no player to receive the reward.
  if (const Ref<Player> player = LocalPlayer()) player->CollectReward(*reward, source);
  onQuickReward(reward, position);
}

void VictoryPresentation::QuickRewardAnimationOnly(const std::string& rewardSprite, Color color,
                                                   const std::string& awardText, Vector2 position,
                                                   std::optional<Color> outlineColor) {
  // Opaque black serves as the outline when the caller names none.
  onQuickAnimation(rewardSprite, color, awardText, position, outlineColor.value_or(Color(0, 0, 0, 1)));
}

void VictoryPresentation::GrantFlyInRewards(const Rewards& flyIns, const std::string& source) {
  const Ref<Player> player = LocalPlayer();
  if (!player || !gameFlow.TryGet()) return;
  // The backup of a presentation still on screen stays in the save.
  player->GrantRewards(flyIns, source);
  if (ISaveGameService* save = saveGameService.TryGet()) save->RequestSaveGame(false);
}

// ---- The sequence ----

void VictoryPresentation::CollectReplaced() {
  // Rewards are present from the moment a sequence starts until they are collected. Once Accept
  // has emptied them this returns early, which is why a follow-up started from Accept does not
  // grant the previous list again.
  if (!isPlaying || !rewards) return;
  // A request replaces the presentation on screen; its rewards are granted first, follow-ups kept.
  Rewards replaced = std::move(*rewards);
  // The member is emptied before collecting, so the list cannot be picked up a second time. The
  // skip flag passed on is that of the presentation on screen, not skipNextCollection, which may
  // already be set for the one to come.
  rewards.reset();
  Collect(std::move(replaced), skipsCollection);
}

void VictoryPresentation::CollectUnaccepted() { CollectReplaced(); }

// Starts a presentation and returns the rewards as shown, with chests opened, or nullopt if none
// were given. The steps are ordered: replaced rewards are granted under the old layout and source,
// the new layout is taken over, chests are opened, and what results is backed up, paged and
// announced. Once the presentation is destroyed, the list comes back untouched.
std::optional<Rewards> VictoryPresentation::PresentRewardSequence(std::optional<Rewards> given,
                                                                  const Sequence& sequence) {
  const auto& [animationType, subtitle, delay, shouldBackupInUncollected, shouldMergeChestRewards, origin, showStars,
               source, shouldShowDismissButton] = sequence;
  if (isDestroyed) return given;
  CollectReplaced();
  // Takes what the entry point prepared and leaves a blank layout behind, so that a structure
  // name, stars or energy cap do not carry over to a later presentation.
  layout = std::exchange(nextLayout, Layout{});
  layout.type = animationType;
  // An explicit source wins over the origin, and the type name fills in when both are empty. It is
  // chosen from the requested type, before OpenChests may change layout.type.
  rewardSource = !source.empty() ? source : !origin.empty() ? origin : ToString(animationType);
  if (!given) {
    VortisanLogger::LogWarning("No rewards sent to PresentRewardSequence");
    return std::nullopt;
  }
  // Only a battle's own presentation plays out on its player and survivors.
  if (animationType != VictoryAnimationType::BattleWon) battleInfo.Reset();
  // Fixes the flag for this presentation. HandleUniqueRewards below still reads
  // skipNextCollection, which stays set until the final accept.
  skipsCollection = skipNextCollection;
  playerCopy.Reset();
  Rewards presented = std::move(*given);
  // Chests are opened before chance rewards, so a chest whose whole content is one box has that
  // box opened as well. Unique rewards are looked for last, in the contents rather than in the
  // packages.
  if (shouldMergeChestRewards) {
    presented = OpenChests(std::move(presented));
    presented = OpenChanceReward(std::move(presented));
    HandleUniqueRewards(presented, ChestFaction::Forest, false);
  }
  // The tally applies to the list just handled. It must outlive HandleUniqueRewards, which uses it
  // up through AddAnvil, and must not reduce the anvils of a later sequence.
  followUps.preQueuedAnvils.clear();
  const Ref<Player> player = LocalPlayer();
  // Stores the rewards until they are collected, so that closing the game does not lose them. What
  // is saved is the opened contents, so chests are not drawn anew afterwards. Rewards already
  // claimed are left out, as is the UncollectedReward type, whose rewards come from that same
  // backup.
  if (shouldBackupInUncollected && !skipsCollection && gameFlow.TryGet() &&
      animationType != VictoryAnimationType::UncollectedReward && player) {
    const auto survivors = BattleSurvivors();
    player->SaveEarnedRewards(presented, survivors.value_or(std::vector<int32_t>{}));
    if (ISaveGameService* save = saveGameService.TryGet()) save->RequestSaveGame(false);
  }
  isPlaying = true;
  didCompleteAd = false;
  didAddChestXp = false;
  // Uses layout.type rather than the requested type, because OpenChests and OpenChanceReward may
  // have changed it.
  layout.look = VictoryAnimationTypes::LookOf(layout.type);
  layout.subtitle = subtitle;
  layout.delay = delay;
  layout.showStars = showStars;
  layout.showDismissButton = shouldShowDismissButton;
  // With a delay, Accept ignores taps for as long as this stays set.
  isOpening = delay > 0;
  // The member, the pages and the returned list share the same reward objects, so a changed amount
  // shows up in all of them.
  rewards = presented;
  didShowRewards = false;
  batchRewardsIndex = 0;
  groupedRewards = GroupRewards(presented);
  treasuryChest.Reset();
  // Raised last, when the layout, pages and flags are complete, because the code it calls may read
  // them.
  onPresented();
  return presented;
}

// Replaces chests and orb sacks in the list with their contents and adjusts the type and reason to
// match. A list without any comes back as it is. One single chest gives just its contents, a list
// of nothing but chests gives all their contents in order, and a mixed list becomes a general
// reward screen with equal rewards merged.
Rewards VictoryPresentation::OpenChests(Rewards given) {
  const Ref<Player> player = LocalPlayer();
  const auto contentsOf = [&](const PlayerReward& reward) {
    const Ref<AbstractPlayerChest> chest = reward.ConvertToPlayerChest();
    return chest ? GoldSystem::RewardsForPlayerChest(player.Get(), *chest) : Rewards{};
  };
  // Overrides the type and reason chosen by the entry point, so the screen shows the opened chest.
  // If the reward cannot be converted to a chest, both stay as they were.
  const auto setReasonBy = [&](const PlayerReward& reward) {
    const Ref<AbstractPlayerChest> chest = reward.ConvertToPlayerChest();
    if (!chest) return;
    if (reward.IsOrbSack()) {
      layout.type = VictoryAnimationType::OrbSackOpen;
      SetReason(VictoryReasonKind::OrbSack);
    } else {
      layout.type = VictoryAnimationType::ChestOpen;
      SetReason(VictoryReasonKind::Chest);
      reason.rarity = chest->rarity;
    }
    reason.faction = chest->type;
    reason.level = chest->level;
  };
  size_t chestLike = 0;
  for (const auto& reward : given) chestLike += reward->IsChestType() ? 1 : 0;
  if (chestLike == 0) return given;
  if (given.size() == 1 && given[0]->amount == 1) {
    setReasonBy(*given[0]);
    return contentsOf(*given[0]);
  }
  // A reward of amount 3 is opened three times, with a separate request for contents each time.
  // The own-screen mark passes from the chest to what was in it, which GroupRewards later uses to
  // put it on the chest page. The first chest stands for all of them in the title and reason.
  if (chestLike == given.size()) {
    Rewards contents;
    for (const auto& reward : given) {
      for (int32_t i = 0; i < reward->amount; ++i) {
        for (auto& content : contentsOf(*reward)) {
          if (reward->chestDeservesOwnScreen) content->chestDeservesOwnScreen = true;
          contents.push_back(content);
        }
      }
    }
    setReasonBy(*given[0]);
    return contents;
  }
  // The other rewards come first and the chest contents after them, so the merge receives both in
  // one list.
  Rewards mixed;
  for (const auto& reward : given) {
    if (!reward->IsChestType()) mixed.push_back(reward);
  }
  for (const auto& reward : given) {
    if (!reward->IsChestType()) continue;
    for (int32_t i = 0; i < reward->amount; ++i) {
      for (auto& content : contentsOf(*reward)) mixed.push_back(content);
    }
  }
  layout.type = VictoryAnimationType::Rewards;
  SetReason(VictoryReasonKind::Uncollected);
  return GoldSystem::GetMergedRewards(mixed);
}

// Opens a box only when it is the single reward and has amount 1. In other cases it stays in the
// list, and HandleUniqueRewards queues it as a follow-up, one entry per box.
Rewards VictoryPresentation::OpenChanceReward(Rewards given) {
  if (given.size() != 1 || !given[0]->IsChanceReward() || given[0]->amount != 1) return given;
  const Ref<ChanceReward> box = ConvertToChanceReward(*given[0]);
  if (!box) return given;
  layout.type = VictoryAnimationType::ChanceRewardOpen;
  SetReason(VictoryReasonKind::ChanceReward);
  reason.chanceReward = box;
  return GoldSystem::RewardsForChanceReward(*box);
}

// Queues the rewards that need a presentation of their own; other kinds are passed over, and the
// list itself is not changed. The mystery chest is tested first because its handling depends on
// its item id rather than on its being a chest. mysteryChestFaction decides what it opens into,
// and shouldInstantOpenChests sends ordinary chests to the instant queue instead of the treasury.
void VictoryPresentation::HandleUniqueRewards(const Rewards& uniqueRewards, ChestFaction mysteryChestFaction,
                                              bool shouldInstantOpenChests) {
  // A message that was claimed before is only shown again: what it holds was granted then.
  if (skipNextCollection) return;
  for (const auto& reward : uniqueRewards) {
    if (reward->IsItem() && reward->itemId == GameConsts::Chests::MYSTERY_CHEST_ITEM_ID) {
      const Ref<Player> player = LocalPlayer();
      if (!player) continue;
      const int32_t level = player->ChestLevelsManager()->ChestLevelAndTotalXp(mysteryChestFaction).first;
      // A mystery reward of amount 3 makes three separate draws at the same level, so the chests
      // can differ. Each result is set to amount 1, as the queue expects one chest per entry.
      for (int32_t i = 0; i < reward->amount; ++i) {
        Ref<PlayerReward> chest = PlayerChestProvider::GenerateRewardFromMysteryChest(mysteryChestFaction, level);
        chest->amount = 1;
        followUps.unmergedChestRewards.push_back(chest);
      }
    } else if (IsAnvilItem(*reward)) {
      followUps.AddAnvil(*reward);
    } else if (reward->IsChest()) {
      VictoryFollowUps::EnqueueCopies(
          shouldInstantOpenChests ? followUps.unclaimedInstantOpenChests : followUps.unmergedChestRewards, *reward);
    } else if (reward->rewardType == RewardType::structure) {
      // A structure is queued once and by reference, whatever its amount. One that is neither an
      // inn, a tavern nor a barracks is not queued.
      const OverworldObject kind = reward->StructureRewardType();
      if (GameConsts::Tiles::IsStructureInn(kind)) {
        followUps.unclaimedInnRewards.push_back(reward);
      } else if (GameConsts::Tiles::IsStructureTavern(kind)) {
        followUps.unclaimedTavernRewards.push_back(reward);
      } else if (GameConsts::Tiles::IsStructureBarracks(kind)) {
        followUps.unclaimedBarracksRewards.push_back(reward);
      }
    } else if (reward->IsOrbSack()) {
      VictoryFollowUps::EnqueueCopies(followUps.unmergedOrbSackRewards, *reward);
    } else if (reward->IsChanceReward()) {
      VictoryFollowUps::EnqueueCopies(followUps.unmergedChanceRewards, *reward);
    }
  }
}

// Queues a list's anvils ahead of its sequence and adds their number to the tally. The same list
// must then go through the sequence, where AddAnvil uses the tally up.
void VictoryPresentation::EnqueueAnvilRewards(const Rewards& playerRewards) {
  if (skipNextCollection) return;
  for (const auto& reward : playerRewards) {
    if (!IsAnvilItem(*reward)) continue;
    VictoryFollowUps::EnqueueCopies(followUps.unclaimedAnvilRewards, *reward);
    followUps.preQueuedAnvils[reward->itemId] += reward->amount;
  }
}

// Splits the rewards into pages: first the shared ones in chunks of MAX_REWARDS_TO_SHOW, then one
// page for each own-screen reward, then a single page for everything marked by its chest. One
// shared reward more than the maximum, two own-screen rewards and three chest-marked ones give 2 +
// 2 + 1 = 5 pages. If both marks are set, the chest mark wins.
std::vector<Rewards> VictoryPresentation::GroupRewards(const Rewards& all) {
  Rewards kept;
  for (const auto& reward : all) {
    // Bonus rewards and those of amount 0 or less get no page but stay in the member list, so
    // Collect still receives them.
    if (!reward->isBonus && reward->amount > 0) kept.push_back(reward);
  }
  Rewards shared, solo, chestPage;
  for (const auto& reward : kept) {
    if (reward->chestDeservesOwnScreen) {
      chestPage.push_back(reward);
    } else if (reward->deservesOwnScreen) {
      solo.push_back(reward);
    } else {
      shared.push_back(reward);
    }
  }
  std::vector<Rewards> pages;
  for (size_t i = 0; i < shared.size(); i += MAX_REWARDS_TO_SHOW) {
    pages.emplace_back(shared.begin() + i, shared.begin() + std::min(shared.size(), i + MAX_REWARDS_TO_SHOW));
  }
  for (const auto& reward : solo) pages.push_back(Rewards{reward});
  if (!chestPage.empty()) pages.push_back(chestPage);
  return pages;
}

std::string VictoryPresentation::AcceptHint() const {
  // A purchase is shown without collecting because the store granted it already; only a message claimed before reads
  // as collected.
  if (!didShowRewards) {
    return skipsCollection && layout.type != VictoryAnimationType::OfferPurchased ? "Already collected"
                                                                                  : layout.look.acceptHint;
  }
  if (groupedRewards.size() > 1) {
    // The index counts from 0, so the second of three pages reads "Tap to collect (2/3)".
    return Format("{0} ({1}/{2})", "Tap to collect", batchRewardsIndex + 1, groupedRewards.size());
  }
  return "Tap to collect";
}

// Marks the current page as shown and returns it. Accept answers ShowRewards until this has been
// called, so the caller must act on that step for the presentation to move on. The index is
// clamped to the last page, and with no pages a static empty list is returned so that the
// reference stays valid.
const Rewards& VictoryPresentation::ShowRewards() {
  static const Rewards none;
  didShowRewards = true;
  if (groupedRewards.empty()) return none;
  return groupedRewards.at(std::min<size_t>(batchRewardsIndex, groupedRewards.size() - 1));
}

bool VictoryPresentation::ShouldAddChestXp() const {
  return reason.kind == VictoryReasonKind::Chest && !didAddChestXp && !skipsCollection;
}

void VictoryPresentation::AddChestXp() {
  // Once per chest, not once per page of its contents.
  if (!ShouldAddChestXp()) return;
  didAddChestXp = true;
  if (const Ref<Player> player = LocalPlayer()) player->ChestLevelsManager()->AddChestXp(reason.faction, reason.rarity);
}

// Handles one tap and tells the caller what to do next. The usual course is ShowRewards, then
// NextPage and ShowRewards for each further page, and after the last page the collection, followed
// by a follow-up or the end. Nothing reaches the real player before that last page.
VictoryAcceptStep VictoryPresentation::Accept() {
  if (isOpening) return AcceptStep::Ignored;
  if (!didShowRewards) return AcceptStep::ShowRewards;
  if (groupedRewards.size() > 1 && batchRewardsIndex < static_cast<int32_t>(groupedRewards.size()) - 1) {
    // Credits the finished page to the scratch copy, so that it reflects what has been seen so
    // far. The real player gets all pages together in Collect.
    if (const Ref<Player> copy = GetOrCreatePlayerCopy()) {
      for (const auto& reward : groupedRewards[batchRewardsIndex]) {
        copy->CollectReward(*reward, GetRewardSource(), BattleSurvivors());
      }
    }
    ++batchRewardsIndex;
    // The new page waits for ShowRewards again before the next tap can turn it.
    didShowRewards = false;
    return AcceptStep::NextPage;
  }
  // Everything was collected by an earlier accept and nothing is queued, so this just stops
  // playing, without collecting or raising onAnimationFinished.
  if (!rewards && !arenaMessage && followUps.Count() == 0) {
    isPlaying = false;
    return AcceptStep::QuickEnd;
  }
  Rewards collected = rewards.value_or(Rewards{});
  // Emptied before collecting: a follow-up started below calls CollectReplaced while isPlaying is
  // still true, and would grant these rewards a second time if they were still here.
  rewards.reset();
  Collect(std::move(collected), skipsCollection);
  // Both flags are cleared before the follow-up starts, because its sequence copies
  // skipNextCollection and would otherwise show its rewards without granting them.
  skipNextCollection = false;
  skipsCollection = false;
  arenaMessage.Reset();
  const AcceptStep followUp = StartFollowUp();
  // Any step but End leaves the presentation open, including Ignored for a queued entry that could
  // not be used. That entry has left its queue, so a later accept goes on to what remains.
  if (followUp != AcceptStep::End) return followUp;
  NormalEnd();
  return AcceptStep::End;
}

// Grants a list to the player and requests a save. During a battle's presentation, experience goes
// to the battle's player with the survivors, and everything else goes to the local player. Without
// a game flow or a local player, that remaining part is not granted.
void VictoryPresentation::Collect(Rewards toCollect, bool skip) {
  if (skip) return;
  if (battleInfo) {
    Rewards xp, rest;
    // With 50 experience and 100 gold, for example, xp holds the first, rest the second, and the
    // two are granted in separate calls.
    for (const auto& reward : toCollect) (reward->rewardType == RewardType::xp ? xp : rest).push_back(reward);
    if (!xp.empty()) {
      if (const Ref<Player> battlePlayer = BattlePlayer())
        battlePlayer->CollectRewards(xp, "Battle", BattleSurvivors());
    }
    toCollect = std::move(rest);
  }
  const Ref<Player> player = LocalPlayer();
  if (!gameFlow.TryGet() || !player) return;
  if (layout.type == VictoryAnimationType::StageCompleted) {
    // The stage's own handler grants heroes, chests and anvils.
    Rewards kept;
    for (const auto& reward : toCollect) {
      const bool handled = reward->rewardType == RewardType::hero ||
                           (reward->IsItem() && (reward->ItemType() == PurchaseableItemTypes::Chest ||
                                                 reward->ItemType() == PurchaseableItemTypes::Anvil));
      if (!handled) kept.push_back(reward);
    }
    toCollect = std::move(kept);
  }
  player->CollectRewards(toCollect, GetRewardSource(), BattleSurvivors());
  if (ISaveGameService* save = saveGameService.TryGet()) save->RequestSaveGame(false);
}

size_t VictoryPresentation::QueuedFollowUps() const { return followUps.Count(); }

// Starts at most one queued follow-up, in a fixed order: tavern, inn, barracks, orb sack, chance
// reward, anvil, treasury chest, instant-open chest. End means that all queues are empty. Opened
// contents go through PresentRewardSequence and may queue more entries, which later accepts then
// reach.
VictoryAcceptStep VictoryPresentation::StartFollowUp() {
  // Takes the entry out before it is presented, because the presentation may add to the same
  // queue. The queue must not be empty.
  const auto take = [](std::deque<Ref<PlayerReward>>& queue) {
    Ref<PlayerReward> next = queue.front();
    queue.pop_front();
    return next;
  };
  const Ref<Player> player = LocalPlayer();
  if (!followUps.unclaimedTavernRewards.empty()) {
    const Ref<PlayerReward> tavern = take(followUps.unclaimedTavernRewards);
    PresentTavernReward(tavern->StructureRewardType(),
                        GameConsts::Rewards::TitleForTavernType(tavern->TavernRewardType()));
    if (IPlayerSummonManager* summons = summonManager.TryGet())
      summons->HandleNewTavernUnlocked(tavern->TavernRewardType());
    return AcceptStep::FollowUp;
  }
  if (!followUps.unclaimedInnRewards.empty()) {
    PresentInnReward(take(followUps.unclaimedInnRewards)->StructureRewardType(), "Inn");
    return AcceptStep::FollowUp;
  }
  if (!followUps.unclaimedBarracksRewards.empty()) {
    PresentBarracksReward(take(followUps.unclaimedBarracksRewards)->StructureRewardType(), "Barracks");
    return AcceptStep::FollowUp;
  }
  if (!followUps.unmergedOrbSackRewards.empty()) {
    const Ref<PlayerOrbSack> sack = PlayerOrbSackProvider::ConvertToOrbSack(*take(followUps.unmergedOrbSackRewards));
    if (!sack || !player) return AcceptStep::Ignored;
    const Rewards opened = player->OpenChest(*sack, "Victory", "Instant", true);
    // The source of the presentation just finished is passed on as the origin. A sack that came
    // with a DailyQuest reward is therefore credited to DailyQuest as well.
    PresentOrbSackOpened(opened, sack, 1, false, GetRewardSource());
    return AcceptStep::FollowUp;
  }
  if (!followUps.unmergedChanceRewards.empty()) {
    const Ref<ChanceReward> box = ConvertToChanceReward(*take(followUps.unmergedChanceRewards));
    if (!box) return AcceptStep::Ignored;
    // Read before the new presentation starts, which overwrites rewardSource.
    const std::string source = GetRewardSource();
    PresentChanceRewardOpened(box->DrawRewards(), box, source);
    return AcceptStep::FollowUp;
  }
  if (!followUps.unclaimedAnvilRewards.empty()) {
    const Ref<PlayerReward> anvil = take(followUps.unclaimedAnvilRewards);
    const Ref<ConsumableItemData> item = anvil->ItemData();
    if (!item || !player) return AcceptStep::Ignored;
    ObjectRarity rarity = item->rarity;
    // A mystery anvil has its rarity drawn by weight at this point; other anvils use the rarity of
    // their item.
    if (anvil->itemId == GameConsts::Tiles::Forge::MYSTERY_ANVIL_ITEM_ID) {
      rarity = GetRandomEnumValueByWeights(DataLoader::GameEconomyData().mysteryChestRarityWeights);
    }
    PresentForgeFinished(rarity, GoldSystem::RewardsForCollectForge(*player->Data().forgeData, rarity));
    return AcceptStep::FollowUp;
  }
  if (!followUps.unmergedChestRewards.empty()) {
    const Ref<PlayerChest> chest = PlayerChestProvider::ConvertToChest(*take(followUps.unmergedChestRewards));
    if (!chest || !playerChestManager.TryGet() || !player) return AcceptStep::Ignored;
    // The won chest is handed to the chest manager right away. The result is kept for the caller,
    // who fetches it with TakeTreasuryChest after the TreasuryChest step; starting another
    // sequence drops it.
    treasuryChest = playerChestManager->AddWonChest(chest);
    return AcceptStep::TreasuryChest;
  }
  if (!followUps.unclaimedInstantOpenChests.empty()) {
    const Ref<AbstractPlayerChest> chest = take(followUps.unclaimedInstantOpenChests)->ConvertToPlayerChest();
    if (!chest || !player) return AcceptStep::Ignored;
    const Rewards opened = player->OpenChest(*chest, "Victory", "Instant");
    PresentChestOpened(opened, chest, 1, false, GetRewardSource());
    return AcceptStep::FollowUp;
  }
  return AcceptStep::End;
}

// Gives the chest away and leaves the member empty, so a second call returns nothing.
Ref<UnlockableChest> VictoryPresentation::TakeTreasuryChest() {
  Ref<UnlockableChest> chest = std::move(treasuryChest);
  treasuryChest.Reset();
  return chest;
}

void VictoryPresentation::NormalEnd() {
  // A hero who levels up shows nothing here; the presentation still ends as any other.
  Cleanup();
  // The state is settled before the event is raised, so a listener sees that nothing is playing
  // and can start a new presentation without this one being collected again.
  isPlaying = false;
  battleInfo.Reset();
  onAnimationFinished();
}

void VictoryPresentation::Cleanup() { followUps.Clear(); }

// Doubles the rewards on screen once per presentation, turning 25 into 50, and returns whether it
// did. It has to happen before the last accept, since the list is empty after that. The pages
// share these reward objects and so show the new amounts, while copies already queued as
// follow-ups keep their amount of 1.
bool VictoryPresentation::PlayerEarnedReward() {
  if (didCompleteAd || !rewards) return false;
  didCompleteAd = true;
  for (const auto& reward : *rewards) {
    reward->amount = static_cast<int32_t>(std::ceil(static_cast<float>(reward->amount) * 2.0f));
  }
  const Ref<Player> player = LocalPlayer();
  if (gameFlow.TryGet() && player && !skipsCollection) {
    const auto survivors = BattleSurvivors();
    // Backs up the doubled amounts, so that rewards restored after a restart include the bonus.
    player->SaveEarnedRewards(*rewards, survivors.value_or(std::vector<int32_t>{}));
    if (ISaveGameService* save = saveGameService.TryGet()) save->RequestSaveGame(false);
  }
  onRewardsChanged();
  return true;
}

}  // namespace velmora
