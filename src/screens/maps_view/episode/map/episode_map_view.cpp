/*
 * Lays out one episode as a map and keeps it in step with the player's progress. EpisodeMapLoader
 * picks the episode and puts a new EpisodeMapView in place of the old one; the view's Init creates
 * the stage nodes and unlockables, links them, and only then starts the view model and the party.
 * Node clicks travel over the scene's bus to the view, which opens the stage popup. Completed
 * stages and rotated rewards redraw single nodes, while a change of difficulty builds the whole
 * map again.
 */
#include "screens/maps_view/episode/map/episode_map_view.h"

#include <algorithm>
#include <set>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/data/data_loader.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/figures/figure_looks.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "screens/maps_view/episode/party/map_party.h"
#include "screens/maps_view/episode/rewards/stage_rewards_rotation.h"
#include "screens/maps_view/episode/stage_info/stage_info_popup_view.h"
#include "screens/maps_view/episode/unlockables/chest_unlockable_extender.h"
#include "screens/maps_view/episode/unlockables/episode_unlockables.h"
#include "screens/maps_view/episode/unlockables/expedition_unlockable.h"
#include "screens/maps_view/episode/unlockables/mine_unlockable.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/motion/pinchable_scroll_rect.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "screens/ui/theme/star_rating.h"
#include "screens/ui/timers/hud_timers.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/top_bar/episode_map_title_view.h"

namespace velmora {

void StageNode::Bind(Binder& b) {
  Component::Bind(b);
  b("stageNumberText", stageNumberText);
  b("lockIcon", lockIcon);
  b("starRating", starRating);
  b("button", button);
  b("tooltip", tooltip);
  b("highlightTransform", highlightTransform);
  // The four optional parts may be missing from a node's template, so each use of them below tests
  // for them first.
  b.Optional("recruitAvatar", recruitAvatar);
  b.Optional("bossAvatar", bossAvatar);
  b.Optional("heroOrbsDisplay", heroOrbsDisplay);
  b.Optional("rewardItemCell", rewardItemCell);
  b("characterScale", characterScale);
  b("lockedSprite", lockedSprite);
  b("Clicked", &StageNode::Clicked);
}

void StageNode::Clicked() { signalBus->Fire(StageNodeClickedSignal{this}); }

// Runs once when the node is placed and again from RefreshNode, so each step must give the same
// result when repeated. The stage is taken by value, which lets a refresh pass in the node's own
// stage.
void StageNode::Initialize(Ref<LightStageData> light, const StageProgress& progress,
                           const StageProgress& normalDifficultyProgress) {
  stage = std::move(light);
  unlocked = progress.unlocked;
  stars = progress.starsFlags;
  stageNumberText->SetText(stage->StageNumber());
  // The lessons of the episode map point at a stage by its id.
  if (const Weak<TutorialTag> tag = Object().GetInChildren<TutorialTag>()) tag->SetTagId("stage." + stage->StageId());
  lockIcon->SetActive(!unlocked);
  RefreshNodeRewardsUI(progress, normalDifficultyProgress);
  // Stars show once the stage was won, with the number moved down below them.
  const SagaDifficultyUIConfig& look = sagaDifficultiesConfigObject->ui.GetData(sagaDifficultyHolder->Difficulty());
  starRating->Object().SetActive(progress.DidComplete());
  // In the colour of the difficulty they were won at.
  starRating->SetCount(ToStarCount(stars), 3);
  starRating->SetSprites(look.starSpriteFull, look.starSpriteEmpty);
  // The position from the template is remembered on the first call and the shift is always taken
  // from it. With a y of 40 the number of a won stage stands at 25 after any number of refreshes;
  // shifting from the current position would give 25, then 10.
  if (!numberPosition) numberPosition = stageNumberText->Object().AnchoredPosition();
  stageNumberText->Object().SetAnchoredPosition(*numberPosition - Vector2{0, progress.DidComplete() ? 15.0f : 0.0f});
  const bool hasBoss = stage->GetStageObject()->stageData->HasBoss();
  // Locked comes first: a locked boss stage wears the plain locked sprite, not the boss one.
  button->Object().Get<Image>()->SetSprite(!unlocked ? lockedSprite
                                           : hasBoss ? look.unlockedBossStageSprite
                                                     : look.unlockedNormalStageSprite);
  button->Object().SetMaterial(unlocked ? Material::Default : Material::Greyscale);
  tooltip->SetEnabled(!unlocked);
  tooltip->toolTipText = "Stage " + stage->StageNumber() + " is locked!";
}

// Heroes already recruited are read from the Normal progress whatever difficulty is in force,
// while the rotating rewards come from the progress at the current one.
void StageNode::RefreshNodeRewardsUI(const StageProgress& progress, const StageProgress& normalDifficultyProgress) {
  RewardsShown shown{.isUnlocked = progress.unlocked,
                     .isUnlockedInNormal = normalDifficultyProgress.unlocked,
                     .didComplete = progress.DidComplete(),
                     .rewardedHeroIds = normalDifficultyProgress.rewardedHeroIds,
                     .rotatingRewards = progress.rotatingRewards};
  // Until OnStarted has run, the values are put aside rather than shown. A second refresh before
  // then replaces the first, so the newest state is the one drawn.
  if (!started) {
    rewardsToShow = std::move(shown);
    return;
  }
  ShowRewards(shown);
}

void StageNode::OnStarted() {
  started = true;
  // The exchange empties the slot as it hands the values over, so they are shown once.
  if (rewardsToShow) ShowRewards(*std::exchange(rewardsToShow, std::nullopt));
}

void StageNode::ShowRewards(const RewardsShown& shown) {
  ApplyType(shown.isUnlocked, shown.isUnlockedInNormal, shown.didComplete, shown.rewardedHeroIds,
            shown.rotatingRewards.Get());
}

// Decides what the node advertises, in an order that matters: orbs are hidden first, the recruit
// is settled next, and the orbs may return only if no recruit is shown. The regular reward and the
// boss are independent of that choice.
void StageNode::ApplyType(bool isUnlocked, bool isUnlockedInNormal, bool didComplete,
                          const std::vector<int32_t>& rewardedHeroIds, const RotatingRewards* rotatingRewards) {
  const StageData& data = *stage->GetStageObject()->stageData;
  if (heroOrbsDisplay) heroOrbsDisplay->Object().SetActive(false);
  if (recruitAvatar) {
    recruitAvatar->allowPressing = false;
    // An id of 0 or less means that the stage recruits nobody. With recruit 12, rewarded heroes
    // {3} show the avatar and {3, 12} hide it.
    const bool recruits = data.recruitCharacterId > 0 && !Contains(rewardedHeroIds, data.recruitCharacterId);
    recruitAvatar->Object().SetActive(recruits);
    if (recruits) {
      recruitAvatar->LoadAvatar(MakeRef<Character>(data.recruitCharacterId, 1),
                                {.avatarScale = characterScale, .forceRecreate = true, .shouldLookRight = true});
    }
  }
  // A recruit still to win takes the place of the orbs.
  const bool showsRecruit = recruitAvatar && recruitAvatar->Object().IsActiveSelf();
  if (!showsRecruit) {
    // The hero of the stage's definition at this difficulty wins over a rotating one, and makes a hero stage of any
    // stage; a stage that hands out neither shows no orbs.
    const Ref<ITypedStageData> typed = data.CurrentTypedStageData();
    // 0 stands for no hero. The rotating hero is written first and the definition's hero second,
    // so that the later one overrides it.
    int32_t orbHeroId = 0;
    if (typed && typed->GetStageType() == StageType::HeroStage && rotatingRewards) {
      orbHeroId = rotatingRewards->HeroOrbId();
    }
    if (const auto definition =
            heroStagesManager->GetHeroStageDefinition(data.StageID(), sagaDifficultyHolder->Difficulty())) {
      orbHeroId = definition->characterId;
    }
    if (orbHeroId != 0) ShowHeroOrbs(orbHeroId);
  }
  ShowRegularPlusReward(rotatingRewards && rotatingRewards->regularPlus
                            ? rotatingRewards->regularPlus->GetPlayerReward()
                            : Ref<PlayerReward>());
  // A boss already reached at Normal is passed on as unlocked, so at a harder difficulty its
  // figure is not blacked out even though the stage itself is locked there.
  if (data.HasBoss()) ShowBossAvatar(data.bossCharacterId, isUnlocked || isUnlockedInNormal, didComplete);
}

void StageNode::ShowHeroOrbs(int32_t chosenHeroId) {
  // Reached with a hero that has no orbs, the node stays without them and leaves a warning naming
  // the hero and the stage.
  if (chosenHeroId <= 0 || !DataLoader::HasCharacterOrbs(chosenHeroId)) {
    VortisanLogger::LogWarning(
        Format("Tried setting hero orb for {0} on stage {1}", chosenHeroId, stage->StageNumber()));
    return;
  }
  if (!heroOrbsDisplay) {
    VortisanLogger::LogError("ShowHeroOrbs called, but heroOrbsDisplay is missing");
    return;
  }
  heroOrbsDisplay->SetCharacter(chosenHeroId);
  heroOrbsDisplay->Object().SetActive(true);
  if (recruitAvatar) recruitAvatar->Object().SetActive(false);
}

// No reward and a reward with an amount of 0 are treated alike: the cell is hidden. Hiding it
// explicitly matters on a refresh, when it may still show the earlier reward.
void StageNode::ShowRegularPlusReward(const Ref<PlayerReward>& reward) {
  if (!rewardItemCell) return;
  const bool shown = reward && reward->amount > 0;
  rewardItemCell->Object().SetActive(shown);
  if (shown) rewardItemCell->LoadReward({}, reward, false);
}

void StageNode::ShowBossAvatar(int32_t bossId, bool isUnlocked, bool didComplete) {
  if (!bossAvatar) return;
  bossAvatar->allowPressing = false;
  bossAvatar->Object().SetActive(true);
  const Weak<SceneObject> figure = bossAvatar->LoadAvatar(
      MakeRef<Character>(bossId, 1), {.avatarScale = characterScale, .forceRecreate = true, .shouldLookRight = false});
  // No figure came back, so there is nothing to tint.
  if (!figure) return;
  // A won boss fades a little; one not reached yet is only a black shape.
  const Color tint = didComplete ? Color{1, 1, 1, 0.85f} : isUnlocked ? Color::WHITE : Color{0, 0, 0, 1};
  if (const auto colour = figure->Get<RenderChilderenColor>()) colour->SetSpritesColor(tint, false);
}

void EpisodeMapView::Bind(Binder& b) {
  Component::Bind(b);
  b("nodePrefab", nodePrefab);
  b("picture", picture);
  b("nodes", nodes);
  b.Optional("unlockables", unlockables);
  b("party", party);
  b("highlight", highlight);
  b("breadcrumbPrefab", breadcrumbPrefab);
  b("scroll", scroll);
  b("nextEpisode", nextEpisode);
  b("prevEpisode", prevEpisode);
  b("Next", &EpisodeMapView::Next);
  b("Previous", &EpisodeMapView::Previous);
}

// Expects an episode that exists, since data and index are used untested;
// EpisodeMapLoader::LoadMap checks this before it builds the map. The order below matters: nodes
// before links, links before the view model and party that walk them, and the transition last.
void EpisodeMapView::Init(EpisodeType type, int32_t number, EpisodeTransitionDto transition) {
  episodeType = type;
  episodeNumber = number;
  const Ref<EpisodeData> data = episodeDataLookupService->GetEpisodeDataByIndex(type, number);
  const Ref<EpisodeIndex> episode = allEpisodesData->OfType(type)[number];
  picture->SetSprite(EpisodePicture(*data, type, number));
  prevEpisode->Object().SetActive(number > 0);
  prevEpisode->SetText(EpisodeMapViewModel::PrevArrowText(number));

  musicTrack = data->backgroundMusicRef;
  // An OnEnabled that ran before Init found no track and pushed nothing, so a map that is already
  // enabled pushes its music here. One that is enabled later leaves it to OnEnabled.
  if (!musicTrack.empty() && IsActiveAndEnabled()) audioManager->PushMusic(musicTrack, "EpisodeMapView");
  // Completed stages are announced on the project's bus, clicks and arrivals on the scene's. All
  // these subscriptions end with the view.
  UntilDestroyed().Subscribe<StageCompletedSignal>(*projectBus, &EpisodeMapView::RefreshCompletedStageUI);
  UntilDestroyed().Subscribe<StageNodeClickedSignal>(*signalBus, &EpisodeMapView::OnStageNodeClickedHandler);
  UntilDestroyed().Subscribe<PartyArrivedAtStageNodeSignal>(*signalBus, &EpisodeMapView::OnPartyArrivedAtStageNode);
  const Weak<StageNode> rootNode = LayOutPath(*episode);
  PlaceUnlockables();
  // Reads the links from the parenting that LayOutPath has just made, so it must follow it.
  nodeConnectionService->NodeConnectionAlgorithm(nodes);
  viewModel = GetScene().GetContainer().Create<EpisodeMapViewModel>();
  // Set before the model is started, because NotifyEpisodeInitialized below reports through it.
  viewModel->OnEpisodeInitialized = [this](bool hasNext, bool camera) { OnEpisodeInitialized(hasNext, camera); };
  viewModel->Init(data, type, [this](const std::string& stageId) { return ShowStagePopup(stageId); });
  mapParty = std::make_unique<EpisodeMapParty>(party, *signalBus, this);
  viewModel->InitMap(rootNode, mapParty.get(), scroll.Get(), highlight);
  RotateStageRewards();
  UntilDestroyed().Subscribe<RewardTickSignal>(*signalBus, &EpisodeMapView::RotateStageRewards);
  UntilDestroyed().Add(engine->onFocusChanged, &EpisodeMapView::OnFocusChanged);
  // A remembered camera position is kept; without one, the view may be moved to the arrow that
  // leads on.
  viewModel->NotifyEpisodeInitialized(!viewModel->HadSavedCameraPosition());
  viewModel->PostInit(transition);
  // The request that the map's start passes on may have put another map in this one's place.
  if (!scroll) return;
  UntilDestroyed().Add(scroll->onValueChanged, [this](Vector2) { KeepNodesClearOfTheHud(); });
  KeepNodesClearOfTheHud();
}

void EpisodeMapView::KeepNodesClearOfTheHud() {
  if (!scroll || !nodes) return;
  // The lower edge of the HUD's plates: the episode's title where the scene's HUD shows one, as it stands lowest
  // across the map's width, else the top of the part of the view that the camera keeps clear.
  const engine::Rect clearOfTheHud = scroll->ClearWorldRect();
  // The fallback when no title is active. World y runs up, so this is the upper limit that nodes
  // and arrows must stay under.
  float hudEdge = clearOfTheHud.max.y;
  for (const Weak<EpisodeMapTitleView>& title :
       GetScene().Root().GetAllInChildren<EpisodeMapTitleView>(engine::Search::ActiveOnly)) {
    if (title) hudEdge = title->Object().WorldRect().min.y;
  }
  // The arrows to the episodes around this one stand at the picture's head and foot, where the action buttons' strip
  // may cover them as well: one shows only when it is clear of both, the strip's top being the foot of the clear part.
  for (const Weak<Button>& arrow : {nextEpisode, prevEpisode}) {
    if (!arrow) continue;
    SceneObject& object = arrow->Object();
    const engine::Rect at = object.WorldRect();
    // Both edges count for an arrow. With the HUD's edge at 900 and the clear part starting at
    // 100, an arrow from 850 to 950 is hidden and one from 120 to 180 is shown.
    const bool clear = at.max.y <= hudEdge && at.min.y >= clearOfTheHud.min.y;
    // Hides by transparency rather than by SetActive, because the active flag already says whether
    // there is an episode in that direction. Taps are switched off with it, or an unseen arrow
    // would still answer.
    object.SetAlpha(clear ? 1.0f : 0.0f);
    object.SetBlocksTaps(clear);
  }
  for (const Weak<EpisodeMapNode>& node : nodes->GetAllInChildren<EpisodeMapNode>()) {
    // A node of a path laid out again is gone at the end of the frame.
    if (!node) continue;
    SceneObject& object = node->Object();
    // The world's y runs up: a node clear of the HUD has its top below the HUD's lower edge.
    const bool clear = object.WorldRect().max.y <= hudEdge;
    object.SetAlpha(clear ? 1.0f : 0.0f);
    if (const Weak<SceneObject> button = object.Find("button")) button->SetBlocksTaps(clear);
  }
}

bool EpisodeMapView::PartyStandsOnStage() const {
  return dynamic_cast<const StageNode*>(PartyStandsOn().Get()) != nullptr;
}

bool EpisodeMapView::PartyStandsOnBreadcrumb() const {
  return dynamic_cast<const BreadcrumbNode*>(PartyStandsOn().Get()) != nullptr;
}

// Gives the node under the party, or null when there is none to speak of: before Init has
// finished, on the move, right after a stage was won for the first time, or between nodes.
Weak<EpisodeMapNode> EpisodeMapView::PartyStandsOn() const {
  if (!mapParty || !viewModel || !nodes || mapParty->IsMovingInEpisodeMap()) return nullptr;
  if (const Weak<StageNode>& won = viewModel->LastCompletedStage();
      won && gameProgressManager->DidCompleteStageForTheFirstTime(won->Stage()->StageId())) {
    return nullptr;
  }
  const Vector3 at = mapParty->Position();
  for (const Weak<EpisodeMapNode>& node : nodes->GetAllInChildren<EpisodeMapNode>()) {
    if (!node) continue;
    // Within a quarter of the node's width: the nodes stand further apart than that.
    const SceneObject& place = node->Object();
    // Both points go through ToWorld, so the reach follows the map's zoom. A node 120 wide at a
    // world scale of 0.5 measures 60, which gives a reach of 15.
    const float reach = 0.25f * Distance(place.ToWorld({0, 0}), place.ToWorld({place.Size().x, 0}));
    const Vector2 offset = place.WorldPosition() - Vector2{at.x, at.y};
    // Compares squares, which spares the root. The first node within reach is taken.
    if (offset.SqrMagnitude() <= reach * reach) return node;
  }
  return nullptr;
}

// Walks the episode's graph from its root and turns it into nested objects: main stages directly
// under nodes, side stages under the main stage they leave. NodeConnectionService reads its links
// from exactly this nesting. Returns the first main node, or null for an episode without a root.
Weak<StageNode> EpisodeMapView::LayOutPath(const EpisodeIndex& episode) {
  const SagaDifficulty difficulty = sagaDifficultyHolder->Difficulty();
  // Stages may lead back to ones already laid out; this set keeps each from being placed twice and
  // makes both loops end.
  std::set<const LightStageData*> placed;
  const auto place = [&](const Ref<LightStageData>& stage, ObjectRef parent, Vector2 origin) {
    placed.insert(stage.Get());
    const Weak<StageNode> node = Instantiate<StageNode>(nodePrefab, parent);
    node->Object().SetName("stage" + stage->StageNumber());
    // Map positions are given for the whole map, but a side stage is anchored to its parent, so
    // the parent's position is taken off. A stage at (300, 800) with a side stage at (420, 860)
    // puts the latter at (120, 60).
    node->Object().SetAnchoredPosition(stage->mapPosition - origin);
    const Ref<const StageProgress> progress =
        gameProgressManager->GetOrCreateStageProgress(stage->StageId(), difficulty);
    const Ref<const StageProgress> normal =
        gameProgressManager->GetOrCreateStageProgress(stage->StageId(), SagaDifficulty::Normal);
    node->Initialize(stage, *progress, *normal);
    // Main and side stages go into the same list, so popups and refreshes find either kind.
    allNodesInThisEpisode.push_back(node);
    return node;
  };
  Weak<StageNode> first;
  Weak<StageNode> last;
  for (Ref<LightStageData> stage = episode.rootNode; stage && !placed.contains(stage.Get());) {
    last = place(stage, nodes, {});
    if (!first) first = last;
    Ref<LightStageData> mainNext;
    for (const Ref<LightStageData>& next : stage->next) {
      if (placed.contains(next.Get())) continue;
      if (!next->IsSideStage()) {
        // The first main stage not yet placed carries the path on. From next stages S, M1 and M2,
        // with S a side stage, S is placed with its branch, M1 follows, and M2 is passed over
        // here.
        if (!mainNext) mainNext = next;
        continue;
      }
      // A side branch: its stages one after another under the stage it leaves from.
      for (Ref<LightStageData> side = next; side && !placed.contains(side.Get());) {
        // Every stage of the branch becomes a child of the main node rather than of the side stage
        // before it, so the origin stays the main stage's position. As siblings they are still
        // linked in their order.
        place(side, *last, stage->mapPosition);
        const auto further = std::ranges::find_if(side->next, [](const auto& n) { return n->IsSideStage(); });
        // A side stage with no further side stage after it ends the branch, even if it leads back
        // to the main line.
        side = further == side->next.end() ? Ref<LightStageData>() : *further;
      }
    }
    stage = mainNext;
  }
  // Side stages do not touch last, so this is the end of the main line. An episode without stages
  // gets no end piece.
  if (last) {
    // The way on past the final stage, toward the next episode.
    const Weak<SceneObject> end = Instantiate(breadcrumbPrefab, nodes);
    end->SetName("pathEnd");
    end->SetAnchoredPosition(last->Stage()->mapPosition + Vector2{0, 150});
  }
  return first;
}

namespace {
constexpr char EPISODE_UNLOCKABLES_FILE[] = "data/episode_unlockables.json";
}  // namespace

// Places the chests, mines, camps and the like listed for this episode in the data file. Without a
// parent for them or without the file the map goes on without any; a file that does not parse is
// logged and places none.
void EpisodeMapView::PlaceUnlockables() {
  if (!unlockables) return;
  const std::optional<std::string> text = GetAssets().ReadText(EPISODE_UNLOCKABLES_FILE);
  if (!text) return;
  const Expected<EpisodeUnlockablesData> data = FromJson<EpisodeUnlockablesData>(*text, JsonMode::Strict);
  if (!data) return VortisanLogger::LogError(std::string(EPISODE_UNLOCKABLES_FILE) + ": " + data.Error());
  for (const EpisodeUnlockableData& entry : data->unlockables) {
    if (entry.episodeType != episodeType || entry.episodeNumber != episodeNumber) continue;
    const std::optional<OverworldLocation> location = UnlockablesManager::ConvertIdToLocation(entry.location);
    // An entry whose location name is not known is skipped, and the rest are still placed.
    if (!location) continue;
    const Weak<Unlockable> unlockable = Instantiate<Unlockable>(std::string("episode/unlockable"), unlockables);
    unlockable->Object().SetName(entry.location);
    unlockable->Object().SetAnchoredPosition(entry.position);
    unlockable->Setup(entry.unlockableType, entry.unlockableItemId, *location, entry.name, entry.sprite);
    if (entry.unlockableType == UnlockableType::Chest) {
      unlockable->Object().Add<ChestUnlockableExtender>()->Setup(*unlockable, entry.chestId, entry.chestStageId);
    }
    // Mines and camps wear the picture of their level, and change it when they go up a level.
    if (entry.unlockableType == UnlockableType::Mine) unlockable->Object().Add<MineUnlockable>()->Setup(*unlockable);
    if (entry.unlockableType == UnlockableType::Expedition)
      unlockable->Object().Add<ExpeditionUnlockable>()->Setup(*unlockable);
    // Shown only after Setup and the extenders have run, so that it starts up with its type, item
    // and picture known.
    unlockable->Object().SetActive(true);
    // An entry without a stage takes its unlock stage from the unlock conditions. One with a stage
    // is judged by that stage's Normal progress, whatever difficulty the map shows.
    if (entry.stageId.empty()) {
      unlockable->SetProgress(unlockConditionsManager->UnlockStageId(entry.unlockableType, entry.unlockableItemId));
    } else {
      const auto stage = episodeMapLookupService->GetDescriptorByStageId(entry.stageId);
      unlockable->SetStageNumber(stage ? stage->DisplayName() : "");
      unlockable->SetProgress(*gameProgressManager->GetOrCreateStageProgress(entry.stageId, SagaDifficulty::Normal),
                              entry.unlockCondition);
      // Kept aside for OnPartyArrivedAtStageNode, which opens these when the party gets there.
      if (entry.unlockCondition == StageStateCondition::OnArriveToStage)
        unlockedOnArrival.emplace_back(entry.stageId, unlockable);
    }
  }
}

void EpisodeMapView::OnPartyArrivedAtStageNode(const PartyArrivedAtStageNodeSignal& signal) {
  // Locking holds the node for the whole handler, even if an unlock were to remove it from the
  // map.
  const Ref<StageNode> node = signal.stageNode.Lock();
  if (!node) return;
  // Goes through the whole list, as several unlockables may wait for the same stage.
  for (const auto& [stageId, unlockable] : unlockedOnArrival) {
    if (unlockable && stageId == node->Stage()->StageId()) unlockable->ForceUnlock();
  }
}

void EpisodeMapView::OnEnabled() {
  if (!musicTrack.empty()) audioManager->PushMusic(musicTrack, "EpisodeMapView");
}

// Pops under the same track and owner name that were pushed; the two must stay alike for the music
// to balance. An empty track is skipped on both sides.
void EpisodeMapView::OnDisabled() {
  if (!musicTrack.empty()) audioManager->PopMusic(musicTrack, "EpisodeMapView");
}

void EpisodeMapView::RefreshCompletedStageUI(const StageCompletedSignal& signal) {
  // A stage won while the map is on show, by a quick completion: its node shows its new stars.
  const auto found = std::ranges::find_if(allNodesInThisEpisode, [&](const Weak<StageNode>& node) {
    return node && node->Stage()->StageId() == signal.stageId;
  });
  // The signal is not limited to this map, so a stage of another episode can arrive here. It
  // leaves a breadcrumb in the error reports and changes nothing.
  if (found == allNodesInThisEpisode.end()) {
    ErrorReportWrapper::Breadcrumb("Failed to refresh stage node (id: " + signal.stageId + ") after stage completion");
    return;
  }
  RefreshNode(**found);
}

// Feeds Initialize the same pair of records as LayOutPath does: progress at the difficulty in
// force, and at Normal.
void EpisodeMapView::RefreshNode(StageNode& node) {
  const std::string& stageId = node.Stage()->StageId();
  node.Initialize(node.Stage(),
                  *gameProgressManager->GetOrCreateStageProgress(stageId, sagaDifficultyHolder->Difficulty()),
                  *gameProgressManager->GetOrCreateStageProgress(stageId, SagaDifficulty::Normal));
}

// Runs at the start, on each reward tick and when the game regains focus. The rotation service
// decides whether anything is due and returns the ids of the stages it changed, so just those
// nodes are drawn again.
void EpisodeMapView::RotateStageRewards() {
  const Ref<EpisodeData> data = episodeDataLookupService->GetEpisodeDataByIndex(episodeType, episodeNumber);
  if (!data) return;
  std::vector<Ref<StageData>> stages;
  for (const Ref<LightStageData>& stage : allEpisodesData->OfType(episodeType)[episodeNumber]->stages) {
    stages.push_back(stage->GetStageObject()->stageData);
  }
  const std::vector<std::string> rotated =
      stageRewardsRotation->PerformRewardsRotationIfNeeded(*data, episodeType, stages);
  for (const Weak<StageNode>& node : allNodesInThisEpisode) {
    if (node && Contains(rotated, node->Stage()->StageId())) RefreshNode(*node);
  }
}

void EpisodeMapView::OnFocusChanged(bool hasFocus) {
  if (hasFocus) RotateStageRewards();
}

void EpisodeMapView::OnDestroyed() {
  // Without a view model Init never got that far, and there is nothing to release.
  if (!viewModel) return;
  // The view model was given a bare pointer to the scroll view in InitMap. When the scroll view is
  // destroyed before this view, the model must drop that pointer before Dispose can use it.
  if (!scroll) viewModel->ForgetScrollRect();
  viewModel->Dispose();
}

void EpisodeMapView::OnStageNodeClickedHandler(const StageNodeClickedSignal& signal) {
  // A locked stage only tells, on its node, that it is locked.
  if (signal.node && signal.node->IsUnlocked()) ShowStagePopup(signal.node->Stage()->StageId());
}

// The result says whether the stage is on this map, not whether a popup opened: a locked stage is
// brought into view and still gives true. The view model calls this too, through the function
// handed to it in Init.
bool EpisodeMapView::ShowStagePopup(const std::string& stageId) {
  const auto found = std::ranges::find_if(
      allNodesInThisEpisode, [&](const Weak<StageNode>& node) { return node->Stage()->StageId() == stageId; });
  if (found == allNodesInThisEpisode.end()) return false;
  StageNode& node = **found;
  const Vector2 at = node.Object().WorldPosition();
  scroll->FocusOnChild(Vector3{at.x, at.y, 0});
  if (!node.IsUnlocked()) return true;
  const SagaDifficulty difficulty = sagaDifficultyHolder->Difficulty();
  const Ref<const StageProgress> progress = gameProgressManager->GetOrCreateStageProgress(stageId, difficulty);
  // The popup gets a stage prepared for the difficulty in force, and the ribbon below is read from
  // that copy rather than from the stored stage, since preparing may change it.
  const Ref<StageData> prepared = gameProgressManager->PrepareStageData(
      *node.Stage()->GetStageObject()->stageData, *rewardDataContainer, difficulty, *stageDataMutator);
  std::string ribbon;
  // Boss wins over hard: a hard boss stage reads BOSS.
  if (prepared->GetStageType() == StageType::BossStage) {
    ribbon = "BOSS";
  } else if (prepared->isHard) {
    ribbon = "HARD";
  }
  // The party is looked up again, and offered first.
  viewModel->LoadParty(false);
  stageInfoPopupView->ShowDialog({.episodeNumber = gameProgressManager->GetActiveEpisodeIndex(episodeType),
                                  .episodeType = episodeType,
                                  .stageNumber = node.Stage()->StageNumber(),
                                  .stageData = prepared,
                                  .ribbonText = ribbon,
                                  .starsFlags = progress->starsFlags,
                                  .completionsToday = progress->completionsTodayCount,
                                  .preferredParty = viewModel->SagaMapParty(),
                                  .difficulty = difficulty});
  return true;
}

// Called back by the view model once it knows whether an episode follows. The button and the
// lesson's hold are settled first, for either answer; the camera and the lesson itself need a next
// episode.
void EpisodeMapView::OnEpisodeInitialized(bool hasNextEpisode, bool shouldSetCameraPosition) {
  nextEpisode->Object().SetActive(hasNextEpisode);
  // The lesson of the way on points at this button. A story map without it, such as the Haunted Woods' on which the
  // game reopens after a restart in the middle of that lesson, holds the lesson back until a map shows the button.
  if (TutorialService* tutorials = tutorialService.TryGet(); tutorials && episodeType == EpisodeType::Story) {
    tutorials->HoldBack(TutorialType::NextEpisode, !hasNextEpisode);
  }
  if (!hasNextEpisode) return;
  nextEpisode->SetText(EpisodeMapViewModel::NextArrowText(episodeNumber));
  const bool isLessonDue = IsNextEpisodeLessonDue();
  // A lesson that is due moves the camera even when a remembered position was restored, as the
  // button it points at must be in view.
  if (shouldSetCameraPosition || isLessonDue) {
    const Vector2 arrow = nextEpisode->Object().WorldPosition();
    scroll->FocusOnChild(Vector3{arrow.x, arrow.y, 0});
  }
  // Reached only when the service exists, since IsNextEpisodeLessonDue gives false without it.
  if (isLessonDue) tutorialService->TryPlayTutorial(TutorialType::NextEpisode);
}

// The way on, shown for the first time since the prologue was won, is pointed at by its lesson where the scene has it.
bool EpisodeMapView::IsNextEpisodeLessonDue() {
  // Null in a scene without tutorials; the test of it comes first in the condition below so that
  // the rest is not reached.
  TutorialService* tutorials = tutorialService.TryGet();
  constexpr TutorialType LESSON = TutorialType::NextEpisode;
  return tutorials && !tutorials->IsTutorialPlaying() && tutorials->HasScenario(LESSON) &&
         !tutorials->TutorialWasPlayed(LESSON) && tutorials->AreTutorialUnlockConditionsFulfilled(LESSON);
}

void EpisodeMapView::Next() { viewModel->OnNextEpisodeButtonHandler(); }

void EpisodeMapView::Previous() { viewModel->OnPrevEpisodeButtonHandler(); }

void EpisodeMapLoader::Bind(Binder& b) {
  Component::Bind(b);
  b("mapPrefab", mapPrefab);
}

void EpisodeMapLoader::OnStarted() {
  // Subscribed before the first map is loaded, because starting a map may itself pass on a request
  // for another episode, which would go unheard otherwise.
  UntilDestroyed().Subscribe<RequestLoadEpisodeSignal>(*signalBus, &EpisodeMapLoader::OnRequestLoadEpisode);
  UntilDestroyed().Subscribe<SagaDifficultyChangedSignal>(*signalBus, &EpisodeMapLoader::OnDifficultyChanged);
  LoadMap(EpisodeToOpen());
}

// An active episode comes first; without one, Story asks the selection manager and other types
// take the current episode. With active at -1 and a selection of 4, Story opens 4, or 0 when there
// is no data for 4. EpisodeMapForesight relies on the same choice.
int32_t EpisodeToOpen(EpisodeType type, IGameProgressManager& progress, ISagaEpisodeSelectionManager& selection,
                      IEpisodeDataLookupService& episodes) {
  const int32_t active = progress.GetActiveEpisodeIndex(type);
  const int32_t index = active >= 0                  ? active
                        : type == EpisodeType::Story ? selection.EpisodeIndexToDisplay()
                                                     : progress.GetCurrentEpisodeIndex(type);
  return episodes.GetEpisodeDataByIndex(type, index) ? index : 0;
}

// A picture named in the data wins. Otherwise the name is built from type and number: guild
// episode 2 gives "episodes/guild_2", and types other than Guild use "story".
std::string EpisodePicture(const EpisodeData& data, EpisodeType type, int32_t number) {
  return data.backgroundSpriteRef.empty()
             ? Format("episodes/{0}_{1}", type == EpisodeType::Guild ? "guild" : "story", number)
             : data.backgroundSpriteRef;
}

int32_t EpisodeMapLoader::EpisodeToOpen() const {
  // The namespace is spelled out because the method of the same name would hide the free function.
  return velmora::EpisodeToOpen(*episodeType, *gameProgressManager, *episodeSelection, *episodeDataLookupService);
}

// True when a new map was built. False when the episode is already on show and no reload was
// forced, or when it does not exist; either way the map on show is untouched.
bool EpisodeMapLoader::LoadMap(int32_t episodeNumber, EpisodeTransitionDto transition, bool forceReload) {
  // The episode on show stays as it is: what changes on it while it is shown redraws its own nodes.
  if (map && map->ViewModel().EpisodeNumber() == episodeNumber && !forceReload) return false;
  // Below the first episode is outside the list too: the map on show stays.
  const Ref<EpisodeData> data = episodeDataLookupService->GetEpisodeDataByIndex(*episodeType, episodeNumber);
  if (episodeNumber < 0 || !data) {
    ErrorReportWrapper::Breadcrumb(
        Format("Unexpected! Requested episode number {0} isn't found in episodeMapPrefabs length={1} "
               "episodeType={2}!",
               episodeNumber, allEpisodesData->OfType(*episodeType).size(), ToString(*episodeType)));
    return false;
  }
  if (map) map->Object().Destroy();
  // The field is set before Init runs: a request passed on during Init comes back into LoadMap,
  // which must find this map there to replace it.
  map = Instantiate<EpisodeMapView>(mapPrefab, Object());
  map->Init(*episodeType, episodeNumber, transition);
  return true;
}

void EpisodeMapLoader::OnRequestLoadEpisode(const RequestLoadEpisodeSignal& signal) {
  // Requests for another type of episode are not this loader's to answer.
  if (signal.episodeTransitionDto.episodeType != *episodeType) return;
  LoadMap(signal.requestedEpisodeNumber, signal.episodeTransitionDto);
}

// The same episode is built again, for the stages and rewards of the new difficulty.
void EpisodeMapLoader::OnDifficultyChanged() {
  // Forced, as the episode number is unchanged and LoadMap would otherwise return at once. Before
  // the first map there is nothing to rebuild.
  if (map) LoadMap(map->ViewModel().EpisodeNumber(), EpisodeTransitionDto::ForType(*episodeType), true);
}

}  // namespace velmora
