#include "screens/maps_view/explore/party/overworld_party.h"

#include <array>
#include <cmath>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_graphics.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/player.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_animations.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

using Table = std::array<std::vector<Vector2>, 5>;

// The places of the formations, in formation units: the near and middle places of a standing party, the rows of
// guards before what they keep, and the rows of a large party.
constexpr float DEF_POS_FAR = 0.35f;
constexpr float DEF_POS_MID = 0.01f;
constexpr float POS_FAR = -1.8f;
constexpr float POS_BOT = -1.2f;
constexpr float POS_MID = -0.9f;
constexpr float EPISODE_MAP_X = 0.65f;
constexpr float EPISODE_MAP_Y = 0.72f;
constexpr float BOTTOM_ARMY = -0.2f;
constexpr float CENTER_ARMY = 0.4f;
constexpr float TOP_ARMY = 0.8f;
constexpr float POS_MID_WAVE = -0.25f;
constexpr float POS_FAR_WAVE = -0.5f;

constexpr Vector2 SHIP_LEFT{-0.9f, -0.55f};
constexpr Vector2 SHIP_CENTER_LEFT{-0.512f, -0.825f};
constexpr Vector2 SHIP_CENTER{-0.088f, -0.774f};
constexpr Vector2 SHIP_CENTER_RIGHT{0.262f, -0.712f};
constexpr Vector2 SHIP_RIGHT{0.58f, -0.268f};
constexpr Vector2 SHIPWREC_LEFT{-2.2f, -0.7f};
constexpr Vector2 SHIPWREC_CENTER_LEFT{-1.6f, -0.35f};
constexpr Vector2 SHIPWREC_CENTER{-1.0f, -0.3f};
constexpr Vector2 SHIPWREC_CENTER_RIGHT{0.7f, -0.4f};
constexpr Vector2 SHIPWREC_RIGHT{1.25f, -0.8f};

// Each table holds the places of a party of one to five; entry i of a list is where the hero at i stands.
const Table standardPositionVectors{{
    {{0, 0}},
    {{-DEF_POS_FAR, 0}, {DEF_POS_FAR, 0}},
    {{-DEF_POS_FAR, -DEF_POS_FAR}, {0, 0}, {DEF_POS_FAR, DEF_POS_FAR}},
    {{0, DEF_POS_MID}, {-DEF_POS_FAR, DEF_POS_FAR}, {DEF_POS_FAR, DEF_POS_FAR}, {-DEF_POS_FAR, -DEF_POS_FAR}},
    {{-DEF_POS_FAR, -DEF_POS_FAR},
     {DEF_POS_FAR, -DEF_POS_FAR},
     {0, DEF_POS_MID},
     {-DEF_POS_FAR, DEF_POS_FAR},
     {DEF_POS_FAR, DEF_POS_FAR}},
}};

// In front of what they keep.
const Table guardingPositionVectors{{
    {{0, POS_BOT}},
    {{-0.7f, POS_BOT}, {0.7f, POS_BOT}},
    {{-1, POS_BOT}, {0, POS_MID}, {1, POS_BOT}},
    {{POS_FAR, POS_BOT}, {POS_MID, POS_MID}, {-POS_MID, POS_MID}, {-POS_FAR, POS_BOT}},
    {{POS_FAR, POS_BOT}, {POS_MID, POS_MID}, {0, POS_BOT}, {-POS_MID, POS_MID}, {-POS_FAR, POS_BOT}},
}};

Table ShipTable(Vector2 left, Vector2 centreLeft, Vector2 centre, Vector2 centreRight, Vector2 right) {
  return {{{centre},
           {centreRight, centreLeft},
           {right, centre, left},
           {right, centreRight, centre, centreLeft},
           {right, centreRight, centre, centreLeft, left}}};
}

const Table shipPostionVectors = ShipTable(SHIP_LEFT, SHIP_CENTER_LEFT, SHIP_CENTER, SHIP_CENTER_RIGHT, SHIP_RIGHT);
const Table shipwreckPostionVectors =
    ShipTable(SHIPWREC_LEFT, SHIPWREC_CENTER_LEFT, SHIPWREC_CENTER, SHIPWREC_CENTER_RIGHT, SHIPWREC_RIGHT);

const Table campaignHexPositions{{
    {{0, 0}},
    {{-0.7f, -0.7f}, {0.7f, 0.7f}},
    {{-1, -1}, {0, 0}, {1, 1}},
    {{0, 0.2f}, {-1, 1}, {1, 1}, {-1, -1}},
    {{-1, -1}, {1, -1}, {0, 0.4f}, {-1, 1}, {1, 1}},
}};

const Table episodeMapPositionVectors{{
    {{0, 0}},
    {{-EPISODE_MAP_X, -EPISODE_MAP_Y}, {EPISODE_MAP_X, EPISODE_MAP_Y}},
    {{-EPISODE_MAP_X, -EPISODE_MAP_Y}, {0, 0}, {EPISODE_MAP_X, EPISODE_MAP_Y}},
    {{0, 0}, {-EPISODE_MAP_X, EPISODE_MAP_Y}, {EPISODE_MAP_X, EPISODE_MAP_Y}, {-EPISODE_MAP_X, -EPISODE_MAP_Y}},
    {{-EPISODE_MAP_X, -EPISODE_MAP_Y},
     {EPISODE_MAP_X, -EPISODE_MAP_Y},
     {0, 0},
     {-EPISODE_MAP_X, EPISODE_MAP_Y},
     {EPISODE_MAP_X, EPISODE_MAP_Y}},
}};

// Six heroes or more stand in rows: two rows up to ten, three beyond.
std::vector<Vector2> Rows(std::initializer_list<float> ys) {
  std::vector<Vector2> places;
  for (const float y : ys)
    for (const float x : {POS_FAR_WAVE, POS_MID_WAVE, 0.0f, -POS_MID_WAVE, -POS_FAR_WAVE}) places.push_back({x, y});
  return places;
}
const std::array<std::vector<Vector2>, 2> wavedPositions{Rows({BOTTOM_ARMY, TOP_ARMY}),
                                                         Rows({BOTTOM_ARMY, CENTER_ARMY, TOP_ARMY})};
const std::vector<Vector2> guardWavedPositions{{-2.38f, -0.55f}, {-1.96f, -0.97f}, {-1.78f, -0.55f}, {-1.44f, -0.97f},
                                               {-1.27f, -0.55f}, {-0.5f, -0.55f},  {-0.25f, -0.97f}, {0, -0.55f},
                                               {0.25f, -0.97f},  {0.5f, -0.55f},   {2.38f, -0.55f},  {1.96f, -0.97f},
                                               {1.78f, -0.55f},  {1.44f, -0.97f},  {1.27f, -0.55f}};

// The deck of the ship picture: its places are drawn this large, around this point of the party.
constexpr float DECK_SCALE = 0.42f;
constexpr Vector2 DECK_CENTRE{0.08f, 0.3f};
constexpr Vector2 SHIP_OFFSET{0, -0.15f};

// Over a figure's head, in world units.
constexpr float BUBBLE_HEIGHT = 1.15f;
// A hurt hero's health bar, in world units: where it floats, its size and the rim of its track round the fill.
constexpr char HEALTH_BAR_NAME[] = "HealthBar";
constexpr Vector2 HEALTH_BAR_PLACE{0, 0.85f};
constexpr Vector2 HEALTH_BAR_SIZE{0.6f, 0.12f};
constexpr float HEALTH_BAR_RIM = 0.02f;
constexpr char BUBBLE_NAME[] = "SpeechBubble";

}  // namespace

Vector2 OverworldParty::FormationOffset(OverworldPartyFormation formation, size_t index, size_t count, bool isAboard) {
  const std::vector<Vector2>* places = nullptr;
  Vector2 fallback{0, 0};
  const auto entry = [count](const Table& table) -> const std::vector<Vector2>& {
    return table[std::clamp<size_t>(count, 1, table.size()) - 1];
  };
  if (isAboard) {
    places = &entry(shipPostionVectors);
  } else if (count >= 6 && formation == OverworldPartyFormation::Guard) {
    places = &guardWavedPositions;
    fallback = {0, -0.55f};
  } else if (count >= 6) {
    const int32_t list = std::clamp(static_cast<int32_t>(std::ceil(static_cast<float>(count) / 5)) - 2, 0, 1);
    places = &wavedPositions[static_cast<size_t>(list)];
  } else {
    switch (formation) {
      case OverworldPartyFormation::Guard:
        places = &entry(guardingPositionVectors);
        break;
      case OverworldPartyFormation::StandardShip:
        places = &entry(shipPostionVectors);
        break;
      case OverworldPartyFormation::Shipwreck:
        places = &entry(shipwreckPostionVectors);
        break;
      case OverworldPartyFormation::CampgignHex:
        places = &entry(campaignHexPositions);
        break;
      case OverworldPartyFormation::EpisodeMap:
        places = &entry(episodeMapPositionVectors);
        break;
      case OverworldPartyFormation::Custom:
        VortisanLogger::LogWarning(
            "Requested a custom party position but no custom party position set, revert to "
            "standard");
        places = &entry(standardPositionVectors);
        break;
      default:
        places = &entry(standardPositionVectors);
        break;
    }
  }
  return index < places->size() ? (*places)[index] : fallback;
}

void OverworldParty::Bind(Binder& b) {
  Component::Bind(b);
  b("figureScale", figureScale);
  b("positionScale", positionScale);
  b("bubbleTemplate", bubbleTemplate);
}

Weak<SceneObject> OverworldParty::ShowSpeechBubble(const std::string& text, int32_t memberIndex) {
  const Weak<SceneObject> made = Instantiate<SceneObject>(bubbleTemplate, Object());
  if (!made) return {};
  SceneObject& bubble = *made;
  bubble.SetName(BUBBLE_NAME);
  Vector2 spot{0, 0};
  if (memberIndex >= 0 && memberIndex < Count() && memberObjects[static_cast<size_t>(memberIndex)])
    spot = memberObjects[static_cast<size_t>(memberIndex)]->LocalPosition();
  // Above the speaker's head.
  bubble.SetLocalPosition(spot + Vector2{0, BUBBLE_HEIGHT});
  if (const auto label = bubble.Find("label")) label->Get<Text>()->SetText(text);
  bubble.SetActive(true);
  return &bubble;
}

void OverworldParty::Configure(float scale, const TemplateRef& bubble) {
  figureScale = scale;
  bubbleTemplate = bubble;
  playsStepSounds = false;
}

void OverworldParty::WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                             float waitSeconds) {
  StartRoutine(Escape(std::move(path), std::move(tiles), waitSeconds));
}

Task<> OverworldParty::Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                              float waitSeconds) {
  co_await WaitSeconds(waitSeconds);
  for (const auto& child : Object().Children())
    if (child && child->Name() == BUBBLE_NAME) child->Destroy();
  co_await MovePartyMembersOnPath(std::move(path), std::move(tiles));
  while (IsPartyMoving()) co_await NextFrame();
  Object().Destroy();
}

void OverworldParty::LoadParty(const std::vector<Ref<Character>>& heroes, OverworldPartyFormation newFormation,
                               Weak<Player> newOwner, bool showHp) {
  for (const auto& hero : loadedParty)
    if (hero) hero->onHealthChanged.RemoveAll(this);
  loadedParty = heroes;
  owner = std::move(newOwner);
  shouldShowHp = showHp;
  std::vector<int32_t> baseIds;
  for (const auto& hero : heroes) baseIds.push_back(hero->BaseId());
  LoadFigures(baseIds, newFormation);
  for (size_t i = 0; i < loadedParty.size() && i < memberObjects.size(); ++i) {
    const Ref<Character>& hero = loadedParty[i];
    SceneObject& figure = *memberObjects[i];
    figure.Get<AvatarAnimationParams>()->SetCharacter(hero);
    figure.GetOrAdd<RenderChilderenColor>();
    figure.GetOrAdd<HeroAnimations>()->Init(hero);
    // Over the head, in the figure's own units; the fill runs from the left whichever way the hero looks. A figure
    // kept from the party before has its bar already.
    if (figure.Find(HEALTH_BAR_NAME)) {
      hero->onHealthChanged.Add(this, [this, i](bool) { RefreshPartyMemberVisuals(i); });
      continue;
    }
    SceneObject& bar = *figure.CreateChild(HEALTH_BAR_NAME);
    bar.SetLocalPosition(HEALTH_BAR_PLACE / figureScale);
    const Vector2 size = HEALTH_BAR_SIZE / figureScale;
    for (const auto& [name, sprite] : {std::pair{"track", "ui/bar_track"}, std::pair{"fill", "ui/bar_fill@ui_green"}}) {
      SceneObject& part = *bar.CreateChild(name);
      auto& renderer = *part.Add<SpriteRenderer>();
      renderer.SetSprite(sprite);
      renderer.SetDrawMode(DrawMode::Sliced);
      renderer.SetDrawSize(
          std::string_view(name) == "track" ? size : size - Vector2{HEALTH_BAR_RIM, HEALTH_BAR_RIM} * 2 / figureScale);
      renderer.SetSortingOrder(STANDING_ORDER + 1 + (std::string_view(name) == "fill" ? 1 : 0));
    }
    hero->onHealthChanged.Add(this, [this, i](bool) { RefreshPartyMemberVisuals(i); });
  }
  RefreshParty();
  ApplySpeedEffect();
}

void OverworldParty::RefreshParty() {
  for (size_t i = 0; i < loadedParty.size() && i < memberObjects.size(); ++i) RefreshPartyMemberVisuals(i);
}

void OverworldParty::PartyDied() {
  if (isAboard && ship)
    if (const auto animator = ship->Get<Animator>()) animator->SetTrigger("Destroyed");
  for (const auto& member : memberObjects)
    if (member)
      if (const auto animations = member->Get<HeroAnimations>()) animations->HeroDiedAnimation();
}

int32_t OverworldParty::CountCharactersImmuneToStatus(int32_t battleStatusId) const {
  return static_cast<int32_t>(std::ranges::count_if(loadedParty, [battleStatusId](const Ref<Character>& hero) {
    const std::vector<int32_t> immunities = hero->Immunities();
    return std::ranges::find(immunities, battleStatusId) != immunities.end();
  }));
}

void OverworldParty::RefreshPartyMemberVisuals(size_t index) {
  if (index >= loadedParty.size() || index >= memberObjects.size() || !memberObjects[index]) return;
  const Character& hero = *loadedParty[index];
  SceneObject& figure = *memberObjects[index];
  const bool isAlive = hero.IsAlive();
  const int32_t maxHealth = hero.MaxHealth();
  if (const auto bar = figure.Find(HEALTH_BAR_NAME)) {
    bar->SetActive(shouldShowHp && isAlive && hero.CurrHealth() < maxHealth);
    if (const auto fill = bar->Find("fill"); fill && maxHealth > 0)
      fill->Get<SpriteRenderer>()->SetFillAmount(static_cast<float>(hero.CurrHealth()) / static_cast<float>(maxHealth));
  }
  if (hero.BaseData().type == CharacterTypes::CharacterTypeHero)
    if (const auto animations = figure.Get<HeroAnimations>()) animations->HeroDead(!isAlive);
}

void OverworldParty::ApplySpeedEffect() {
  if (!owner) return;
  float speed = MOVE_SPEED;
  if (std::ranges::any_of(loadedParty, [](const Ref<Character>& hero) { return hero && hero->IsAlive(); })) {
    const auto type = isAboard ? StatModifierTypes::OverworldSailSpeed : StatModifierTypes::OverworldWalkSpeed;
    if (const auto effect = owner->GetBestActiveOverworldEffect(type)) speed = effect->GetModifiedValue(speed, false);
  }
  SetPartyMoveSpeed(speed);
}

void OverworldParty::LoadPeople(const std::vector<int32_t>& baseIds, OverworldPartyFormation newFormation) {
  for (const auto& hero : loadedParty)
    if (hero) hero->onHealthChanged.RemoveAll(this);
  loadedParty.clear();
  owner = {};
  LoadFigures(baseIds, newFormation);
}

void OverworldParty::LoadFigures(const std::vector<int32_t>& baseIds, OverworldPartyFormation newFormation) {
  cachedPartyCenterPosition = {0, 0};
  HaltAll();
  // A figure of the same class serves the new party; the rest go.
  std::vector<std::pair<std::string, Weak<SceneObject>>> reusable;
  for (size_t i = 0; i < memberObjects.size() && i < memberClasses.size(); ++i)
    if (memberObjects[i]) reusable.emplace_back(memberClasses[i], memberObjects[i]);
  memberObjects.clear();
  memberClasses.clear();
  formation = newFormation;
  for (const int32_t baseId : baseIds) {
    const auto base = DataLoader::GetCharactersBaseDataByID(baseId);
    if (!base) continue;
    const auto kept = std::ranges::find(reusable, base->charClass, &std::pair<std::string, Weak<SceneObject>>::first);
    Weak<SceneObject> figure;
    if (kept != reusable.end()) {
      figure = kept->second;
      reusable.erase(kept);
    } else {
      figure = &InstantiateFigure(base->charClass, Object())->Object();
      figure->SetScale(figureScale);
      figure->SetActive(true);
      StandAmongTheTrees(*figure);
    }
    memberObjects.push_back(figure);
    memberClasses.push_back(base->charClass);
  }
  for (const auto& [charClass, figure] : reusable)
    if (figure) figure->Destroy();
  RebuildMovers();
  for (const Mover& mover : movers)
    if (mover.object != &Object()) mover.object->SetLocalPosition(StandingOffset(mover));
}

// The heroes walk one by one on land; aboard, the party itself sails with the heroes on the deck.
void OverworldParty::RebuildMovers() {
  movers.clear();
  if (isAboard || memberObjects.empty()) {
    movers.push_back({.object = &Object()});
    for (size_t i = 0; i < memberObjects.size(); ++i) {
      if (!memberObjects[i]) continue;
      const Vector2 deck = FormationOffset(formation, i, memberObjects.size(), isAboard);
      memberObjects[i]->SetLocalPosition(isAboard ? DECK_CENTRE + deck * DECK_SCALE : deck * positionScale);
    }
  } else {
    for (size_t i = 0; i < memberObjects.size(); ++i)
      if (memberObjects[i])
        movers.push_back(
            {.object = memberObjects[i], .standing = FormationOffset(formation, i, memberObjects.size(), false)});
  }
  PushSpeed();
}

Vector2 OverworldParty::StandingOffset(const Mover& mover) const {
  if (mover.object == &Object()) return {0, 0};
  return mover.standing * positionScale * OverworldMapTilesManager::CELL_SIZE;
}

Vector2 OverworldParty::AreaCentre(const OverworldLocation& location) const {
  if (walkTiles) return walkTiles->GetPartyBoundsByLocation(location).Center();
  return Object().WorldPosition();
}

Vector2 OverworldParty::StandingPoint(const Mover& mover, const OverworldLocation& location) const {
  if (!walkTiles) return AreaCentre(location) + StandingOffset(mover);
  const Rect area = walkTiles->GetPartyBoundsByLocation(location);
  if (mover.object == &Object()) return area.Center();
  // The formation is drawn in the area of the tile where people may stand.
  const float scale = positionScale * OverworldMapTilesManager::CELL_SIZE;
  const Vector2 size = area.Size() / (OverworldMapTilesManager::CELL_SIZE * walkTiles->Object().Scale().x);
  return area.Center() + Vector2{mover.standing.x * scale * size.x, mover.standing.y * scale * size.y};
}

void OverworldParty::PlaceAt(Vector2 position) {
  cachedPartyCenterPosition = {0, 0};
  if (movers.empty()) RebuildMovers();
  HaltAll();
  Object().SetWorldPosition(position);
  for (const Mover& mover : movers)
    if (mover.object != &Object()) mover.object->SetLocalPosition(StandingOffset(mover));
}

void OverworldParty::SetupInStandingPositions(const OverworldMapTilesManager& tiles,
                                              const OverworldLocation& location) {
  if (formation != OverworldPartyFormation::Standard) return;
  cachedPartyCenterPosition = {0, 0};
  walkTiles = const_cast<OverworldMapTilesManager*>(&tiles);
  for (const Mover& mover : movers)
    if (mover.object != &Object()) mover.object->SetWorldPosition(StandingPoint(mover, location));
}

void OverworldParty::SetupLookingDirection(bool shouldLookLeft) {
  for (const auto& member : memberObjects)
    if (member) Face(*member, shouldLookLeft);
}

void OverworldParty::Face(SceneObject& figure, bool left) {
  figure.SetScale({left ? -figureScale : figureScale, figureScale});
  // The health bar keeps its fill on the left.
  if (const auto bar = figure.Find(HEALTH_BAR_NAME)) bar->SetScale({left ? -1.0f : 1.0f, 1.0f});
}

Vector2 OverworldParty::PartyPosition() const {
  if (!memberObjects.empty() && memberObjects.front()) return memberObjects.front()->WorldPosition();
  return Object().WorldPosition();
}

Vector2 OverworldParty::partyCenterPosition() const {
  if (memberObjects.empty()) return {0, 0};
  if (!IsPartyMoving() && cachedPartyCenterPosition != Vector2{0, 0}) return cachedPartyCenterPosition;
  Vector2 sum{0, 0};
  for (const auto& member : memberObjects)
    if (member) sum += member->WorldPosition();
  cachedPartyCenterPosition = sum / static_cast<float>(memberObjects.size());
  return cachedPartyCenterPosition;
}

bool OverworldParty::IsPartyMoving() const {
  return std::ranges::any_of(movers, [](const Mover& mover) { return mover.isMoving; });
}

float OverworldParty::Speed() const {
  if (isAutoExploreSpeed) return MOVE_SPEED * (isSpeedBoost ? AUTO_EXPLORE_BOOST_FACTOR : DEFAULT_SPEED_BOOST_FACTOR);
  return isRunning ? partyMoveSpeed * RUNNING_FACTOR : partyMoveSpeed;
}

float OverworldParty::CurrentSpeed() const { return movers.empty() ? Speed() : movers.front().moveSpeed; }

void OverworldParty::SetAutoExploreSpeed(bool isAutoExplore, bool boost) {
  if (isAutoExploreSpeed == isAutoExplore && isSpeedBoost == boost) return;
  isAutoExploreSpeed = isAutoExplore;
  isSpeedBoost = boost;
  PushSpeed();
}

void OverworldParty::SetRunning(bool value) {
  if (isRunning == value) return;
  isRunning = value;
  PushSpeed();
}

void OverworldParty::SetPartyMoveSpeed(float value) {
  partyMoveSpeed = value;
  PushSpeed();
}

// Each walker eases into the new pace.
void OverworldParty::PushSpeed() {
  const bool eases = Object().IsActive();
  for (Mover& mover : movers) {
    mover.rampFrom = mover.moveSpeed;
    mover.ramp = eases ? 0 : 1;
    if (!eases) mover.moveSpeed = Speed();
  }
}

void OverworldParty::SetAboard(bool value) {
  cachedPartyCenterPosition = {0, 0};
  if (!ship) {
    ship = Object().CreateChild("Ship");
    ship->Add<SpriteRenderer>()->SetSprite(AllTileTypes::Current().spriteForVehicleType(OverworldVehicleType::Ship));
    ship->SetLocalPosition(SHIP_OFFSET);
    StandAmongTheTrees(*ship);
    // Behind the heroes on its deck.
    ship->Get<SpriteRenderer>()->SetSortingOrder(STANDING_ORDER - 1);
  }
  ship->SetActive(value);
  if (isAboard == value) return;
  isAboard = value;
  // Aboard, the sail effect sets the pace; ashore, the walk effect.
  ApplySpeedEffect();
  // Boarding or landing on the way: the party gathers where the leader stands and goes on from there together.
  std::vector<OverworldLocation> rest;
  if (!movers.empty() && movers.front().isMoving) {
    const Mover& leader = movers.front();
    rest.assign(leader.locations.begin() + static_cast<std::ptrdiff_t>(leader.current), leader.locations.end());
  }
  const Vector2 gather =
      movers.empty() || movers.front().object == &Object() ? Object().WorldPosition() : PartyPosition();
  HaltAll();
  Object().SetWorldPosition(gather);
  RebuildMovers();
  for (const Mover& mover : movers)
    if (mover.object != &Object()) mover.object->SetLocalPosition(StandingOffset(mover));
  if (!rest.empty()) StartWalk(rest, false);
}

void OverworldParty::SetMoveAnimation(Mover& mover, bool value) {
  const auto animate = [value](SceneObject& figure) {
    if (const auto animator = figure.Get<Animator>()) animator->SetBool("isWalking", value);
  };
  if (mover.object == &Object()) {
    for (const auto& member : memberObjects)
      if (member && !isAboard) animate(*member);
  } else if (mover.object) {
    animate(*mover.object);
  }
}

std::string OverworldParty::StepSound() const {
  if (isAboard) return "explore/sail";
  const bool isDesert =
      walkTiles && walkTiles->CurrentMap() && walkTiles->CurrentMap()->GetBattleScenery() == BattleScenery::Desert;
  return isDesert ? "explore/desert_step" : "explore/step";
}

void OverworldParty::HaltAll() {
  for (Mover& mover : movers) {
    mover.isMoving = false;
    mover.waypoints.clear();
    mover.locations.clear();
    SetMoveAnimation(mover, false);
  }
  isWalking = false;
}

void OverworldParty::StartWalk(const std::vector<OverworldLocation>& path, bool staggered) {
  if (path.empty() || !walkTiles) return;
  for (const OverworldLocation& location : path)
    if (!walkTiles->GetPositionByLocation(location)) return;
  // The others' places on the tiles on the way are the middle of the way; each stands in its place on the last.
  for (size_t i = 0; i < movers.size(); ++i) {
    Mover& mover = movers[i];
    if (!mover.object) continue;
    mover.waypoints.clear();
    for (const OverworldLocation& location : path)
      mover.waypoints.push_back(location == path.back() ? StandingPoint(mover, location) : AreaCentre(location));
    mover.locations = path;
    mover.current = 0;
    mover.delay = staggered ? STAGGER_SECONDS * static_cast<float>(i) : 0;
    mover.isMoving = true;
    SetMoveAnimation(mover, true);
  }
  isWalking = true;
  lastLocation = path.back();
}

Task<> OverworldParty::MovePartyMembersOnPath(std::vector<OverworldLocation> path,
                                              Weak<OverworldMapTilesManager> tiles) {
  isStopping = false;
  walkTiles = tiles;
  if (movers.empty()) RebuildMovers();
  if (path.empty()) co_return;
  onStartingToMove(path.back());
  if (playsStepSounds) GetAudio().PlayEffect(StepSound());
  StartWalk(path, true);
  // Done once the leader has reached the end, or been stopped.
  while (isWalking) co_await NextFrame();
}

void OverworldParty::Update() {
  const float deltaTime = DeltaTime();
  bool anyMoving = false;
  for (size_t i = 0; i < movers.size(); ++i) {
    Step(movers[i], i, deltaTime);
    if (i < movers.size() && movers[i].isMoving) anyMoving = true;
  }
  if (!anyMoving && lastLocation) Settle();
}

void OverworldParty::Step(Mover& mover, size_t index, float deltaTime) {
  if (mover.ramp < 1) {
    mover.ramp = std::min(1.0f, mover.ramp + deltaTime * SPEED_RAMP);
    mover.moveSpeed = mover.rampFrom + (Speed() - mover.rampFrom) * mover.ramp;
  }
  if (!mover.isMoving || !mover.object) return;
  if (mover.delay > 0) {
    mover.delay -= deltaTime;
    return;
  }
  float travel = mover.moveSpeed * deltaTime;
  while (mover.isMoving && mover.current < mover.waypoints.size()) {
    const Vector2 target = mover.waypoints[mover.current];
    const Vector2 here = mover.object->WorldPosition();
    if (std::abs(target.x - here.x) > 0.001f && mover.object != &Object()) Face(*mover.object, target.x < here.x);
    if (mover.object == &Object() && std::abs(target.x - here.x) > 0.001f)
      for (const auto& member : memberObjects)
        if (member) Face(*member, target.x < here.x);
    const float left = Distance(here, target);
    if (left > travel) {
      mover.object->SetWorldPosition(here + (target - here) * (travel / left));
      return;
    }
    travel -= left;
    mover.object->SetWorldPosition(target);
    const OverworldLocation reached = mover.locations[mover.current];
    ++mover.current;
    if (index == 0) Arrived(index, reached);
    // The walk may have been replaced or stopped by those who heard of the arrival.
    if (index >= movers.size() || &movers[index] != &mover) return;
    if (travel <= 0) break;
  }
  if (mover.current >= mover.waypoints.size()) {
    mover.isMoving = false;
    mover.waypoints.clear();
    mover.locations.clear();
    SetMoveAnimation(mover, false);
    if (index == 0) isWalking = false;
  }
}

void OverworldParty::Arrived(size_t, const OverworldLocation& location) {
  onArriveToPosition(location);
  if (!isStopping || movers.empty()) return;
  // Stopped: everyone makes for their place on the tile the leader has reached.
  isStopping = false;
  for (Mover& mover : movers) {
    if (!mover.isMoving) continue;
    mover.waypoints = {StandingPoint(mover, location)};
    mover.locations = {location};
    mover.current = 0;
  }
  Mover& leader = movers.front();
  leader.isMoving = false;
  leader.waypoints.clear();
  leader.locations.clear();
  leader.object->SetWorldPosition(StandingPoint(leader, location));
  SetMoveAnimation(leader, false);
  isWalking = false;
  lastLocation = location;
}

void OverworldParty::Settle() {
  const OverworldLocation location = *std::exchange(lastLocation, std::nullopt);
  if (!walkTiles || movers.empty() || movers.front().object == &Object()) return;
  const Vector2 centre = AreaCentre(location);
  std::vector<Vector2> placed;
  for (const Mover& mover : movers) placed.push_back(mover.object ? mover.object->WorldPosition() : Vector2{});
  Object().SetWorldPosition(centre);
  for (size_t i = 0; i < movers.size(); ++i)
    if (movers[i].object) movers[i].object->SetWorldPosition(placed[i]);
}

}  // namespace velmora
