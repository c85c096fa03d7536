/*
 * Shows a group of figures on the map and walks them as one. LoadParty and LoadPeople go through
 * LoadFigures, the formation tables give an index its place, and Arrange sets the figures on land
 * or on the ship's deck. A walk enters by MovePartyMembersOnPath, passes StartMove and StartWalk
 * to the walkers, and returns as arrivals in PartyMemberArrived, where the leader speaks for the
 * party. walkNumber rises with new walks and halts, so that delayed steps can tell they are out of
 * date. partyAvatars and memberObjects run in parallel and must change together.
 */
#include "screens/maps_view/explore/party/overworld_party.h"

#include <array>
#include <cmath>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_graphics.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/player.h"
#include "screens/figures/figure_looks.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_bubble.h"

namespace velmora {

namespace {

using Table = std::array<std::vector<Vector2>, 5>;

// The places of the formations, in formation units: the near and middle places of a standing party, the rows of
// guards before what they keep, and the rows of a large party.
constexpr float DEF_POS_FAR = 0.35f;
constexpr float DEF_POS_MID = 0.01f;
// POS_FAR and POS_MID are the left-hand values; the guard table negates them for the right side.
// POS_MID also serves there unnegated as a height.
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

// Spreads five named places over the lists for one to five heroes. The first hero takes the
// rightmost place used, and a party of four leaves the left one free.
Table ShipTable(Vector2 left, Vector2 centreLeft, Vector2 centre, Vector2 centreRight, Vector2 right) {
  return {{{centre},
           {centreRight, centreLeft},
           {right, centre, left},
           {right, centreRight, centre, centreLeft},
           {right, centreRight, centre, centreLeft, left}}};
}

// Built at start-up from constexpr places, so it does not depend on the order in which other
// globals are initialised.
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

// With five, the third hero has the middle and the others the corners; with four, the first has
// the middle and the lower right corner stays empty.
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
  // Places run row by row, five to a row, so index i lands in row i / 5 and column i % 5. In the
  // two-row list, index 7 is row 1, column 2, which is (0, 0.8).
  std::vector<Vector2> places;
  for (const float y : ys)
    for (const float x : {POS_FAR_WAVE, POS_MID_WAVE, 0.0f, -POS_MID_WAVE, -POS_FAR_WAVE}) places.push_back({x, y});
  return places;
}
const std::array<std::vector<Vector2>, 2> wavedPositions{Rows({BOTTOM_ARMY, TOP_ARMY}),
                                                         Rows({BOTTOM_ARMY, CENTER_ARMY, TOP_ARMY})};
// Fifteen places. They run from the far left to just right of the middle, and the last five start
// again at the far right and come inwards.
const std::vector<Vector2> guardWavedPositions{{-2.38f, -0.55f}, {-1.96f, -0.97f}, {-1.78f, -0.55f}, {-1.44f, -0.97f},
                                               {-1.27f, -0.55f}, {-0.5f, -0.55f},  {-0.25f, -0.97f}, {0, -0.55f},
                                               {0.25f, -0.97f},  {0.5f, -0.55f},   {2.38f, -0.55f},  {1.96f, -0.97f},
                                               {1.78f, -0.55f},  {1.44f, -0.97f},  {1.27f, -0.55f}};

// The deck of the ship picture: its places are drawn this large, around this point of the party.
constexpr float DECK_SCALE = 0.42f;
constexpr Vector2 DECK_CENTRE{0.08f, 0.3f};
// The hull's picture stands a little below the party's point.
constexpr Vector2 SHIP_OFFSET{0, -0.15f};

}  // namespace

// The cases are tried in order of weight: being aboard outranks both formation and size, six
// heroes or more outrank every formation but Guard, and only smaller parties on land use the
// formation's own table.
Vector2 OverworldParty::FormationOffset(OverworldPartyFormation formation, size_t index, size_t count, bool isAboard,
                                        const std::optional<Positions>& custom) {
  const std::vector<Vector2>* places = nullptr;
  Vector2 fallback{0, 0};
  const auto entry = [count](const auto& table) -> const std::vector<Vector2>& {
    // The clamp lets a count of 0 read the list for one, and a count beyond the table read its
    // last list. Aboard, a party of seven therefore uses the list for five.
    return table[std::clamp<size_t>(count, 1, table.size()) - 1];
  };
  if (isAboard) {
    places = &entry(shipPostionVectors);
  } else if (count >= 6 && formation == OverworldPartyFormation::Guard) {
    places = &guardWavedPositions;
    // Guards past the fifteenth place all stand here, which is also the place of index 7.
    fallback = {0, -0.55f};
  } else if (count >= 6) {
    // Six heroes give ceil(1.2) - 2 = 0, the two-row list, and eleven give ceil(2.2) - 2 = 1, the
    // three-row list. Sixteen would give 2 and is held at 1.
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
        // An empty table must not reach entry, where the clamp would get an upper bound below its
        // lower one.
        if (custom && !custom->empty()) {
          places = &entry(*custom);
          break;
        }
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
  b("stepSounds", stepSounds);
  b("desertStepSounds", desertStepSounds);
  b("sailSounds", sailSounds);
}

// Call it before loading: figures read the scale and the bubble template as they are made. It also
// turns step sounds off, so StepSound returns an empty name.
void OverworldParty::Configure(float scale, const TemplateRef& bubble) {
  figureScale = scale;
  bubbleTemplate = bubble;
  playsStepSounds = false;
}

// ---- Loading

void OverworldParty::LoadParty(const std::vector<Ref<Character>>& heroes, OverworldPartyFormation newFormation,
                               Weak<Player> newOwner, bool showHp, bool willMove,
                               const std::vector<AnimationType>& defaultAnimationTypes) {
  std::vector<Figure> figures;
  // Null heroes are dropped here, so loadedParty holds none and lines up with the figures. Later
  // indexes, such as the one given to SaySomething, count within this shortened list.
  for (const auto& hero : heroes)
    if (hero) figures.push_back({hero->BaseData().charClass, hero});
  loadedParty.clear();
  for (const Figure& figure : figures) loadedParty.push_back(figure.hero);
  owner = std::move(newOwner);
  LoadFigures(figures, newFormation, showHp, defaultAnimationTypes);
  // A party that is not meant to move keeps whatever pace was set before; LoadFigures has already
  // handed it to the walkers.
  if (!willMove) return;
  if (owner) {
    ApplySpeedEffect();
  } else {
    SetPartyMoveSpeed(MOVE_SPEED);
  }
}

// Ids without base data are left out. With no heroes and no owner, the figures are loaded by class
// alone and ApplySpeedEffect returns without changing the pace.
void OverworldParty::LoadPeople(const std::vector<int32_t>& baseIds, OverworldPartyFormation newFormation,
                                const std::vector<AnimationType>& defaultAnimationTypes) {
  std::vector<Figure> figures;
  for (const int32_t baseId : baseIds)
    if (const auto base = DataLoader::GetCharactersBaseDataByID(baseId)) figures.push_back({base->charClass, nullptr});
  loadedParty.clear();
  owner = {};
  LoadFigures(figures, newFormation, false, defaultAnimationTypes);
}

// Empties the party and hands its living figures to the caller, who must reuse or destroy them.
// The halt comes before the lists are cleared, because it finds the walkers through them.
// loadedParty is left alone.
std::vector<Weak<OverworldPartyMember>> OverworldParty::HideParty() {
  StopAllRoutines();
  HaltAll();
  heardOfParty.End();
  std::vector<Weak<OverworldPartyMember>> hidden;
  for (const auto& member : partyAvatars) {
    if (!member) continue;
    hidden.push_back(member);
  }
  partyAvatars.clear();
  memberObjects.clear();
  cachedPartyCenterPosition = {0, 0};
  return hidden;
}

void OverworldParty::ClearParty() {
  for (const auto& member : HideParty())
    if (member) member->Object().Destroy();
  loadedParty.clear();
}

void OverworldParty::LoadFigures(const std::vector<Figure>& figures, OverworldPartyFormation newFormation, bool showHp,
                                 const std::vector<AnimationType>& defaultAnimationTypes) {
  // A figure of the same class serves the new party; the rest go.
  std::vector<Weak<OverworldPartyMember>> reusable = HideParty();
  formation = newFormation;
  // A party with nobody in it should not leave a ship on show.
  if (figures.empty() && vehicleShip) vehicleShip->SetActive(false);
  SceneObject& parent = isAboard && hull ? *hull : Object();
  for (size_t i = 0; i < figures.size(); ++i) {
    const Figure& figure = figures[i];
    const auto kept = std::ranges::find_if(reusable, [&](const Weak<OverworldPartyMember>& member) {
      return member && member->CharClass() == figure.charClass;
    });
    Weak<OverworldPartyMember> member;
    if (kept != reusable.end()) {
      member = *kept;
      // Taking the figure out of the list keeps two heroes of one class from sharing it. Going
      // from classes A, A, B to A, A keeps both A figures, and the loop at the end destroys B.
      reusable.erase(kept);
      member->Object().SetParent(parent);
    } else {
      member = OverworldPartyMember::Create(figure.charClass, parent, figureScale);
      member->SetBubblePrefab(bubbleTemplate);
    }
    partyAvatars.push_back(member);
    memberObjects.push_back(&member->Object());
    // The count is still growing here, so this place is provisional: the second of three gets its
    // place from the list for two. Arrange sets the final places once everyone is in.
    const Vector2 offset = positionForPartyMemeber(i);
    const Vector2 scale{figureScale, figureScale};
    if (figure.hero) {
      member->LoadPartyMemeber(figure.hero, scale, offset, showHp);
    } else {
      member->LoadFigure(scale, offset);
    }
    member->ShowShadow(!isAboard);
    // Figures beyond the end of the list take its first animation, while SetAnimations repeats the
    // last: for A, B and four figures this gives A, B, A, A, and there A, B, B, B.
    const AnimationType animation = defaultAnimationTypes.empty()      ? AnimationType::Idle
                                    : i < defaultAnimationTypes.size() ? defaultAnimationTypes[i]
                                                                       : defaultAnimationTypes.front();
    member->SetAnimation(animation, true);
    heardOfParty.Add(member->onArriveToPosition, &OverworldParty::PartyMemberArrived);
  }
  // HideParty ended the ship's subscription together with those of the members, so it has to be
  // renewed with each load.
  if (vehicleShip) heardOfParty.Add(vehicleShip->onArriveToPosition, &OverworldParty::PartyMemberArrived);
  for (const auto& member : reusable)
    if (member) member->Object().Destroy();
  Arrange();
  // Figures just made start at their default speed and need the party's present one.
  PushSpeed();
}

Vector2 OverworldParty::positionForPartyMemeber(size_t index) const {
  return FormationOffset(formation, index, partyAvatars.size(), isAboard, customPartyPosition);
}

// The table has a single list with a single place, so under the Custom formation the first hero
// stands there and the others at the party's point. Nobody moves until the places are next worked
// out.
void OverworldParty::OverrideDefualtPartyPosition(Vector2 position) { customPartyPosition = Positions{{position}}; }

void OverworldParty::RefreshParty() {
  for (const auto& member : partyAvatars)
    if (member) member->RefreshPartyMemberVisuals();
}

void OverworldParty::SetAnimation(AnimationType type) { SetAnimations({type}); }

void OverworldParty::SetAnimations(const std::vector<AnimationType>& types) {
  // Without this, the index of the last type below would wrap round.
  if (types.empty()) return;
  for (size_t i = 0; i < partyAvatars.size(); ++i)
    if (partyAvatars[i]) partyAvatars[i]->SetAnimation(types[std::min(i, types.size() - 1)], true);
}

void OverworldParty::PartyDied() {
  if (isAboard && hull)
    if (const auto animator = hull->Get<Animator>()) animator->SetTrigger("Destroyed");
  for (const auto& member : partyAvatars)
    if (member) member->PlayDied();
}

int32_t OverworldParty::CountCharactersImmuneToStatus(int32_t battleStatusId) const {
  return static_cast<int32_t>(std::ranges::count_if(loadedParty, [battleStatusId](const Ref<Character>& hero) {
    // The hero is used without a check, which holds because LoadParty keeps nulls out of the list.
    const std::vector<int32_t> immunities = hero->Immunities();
    return std::ranges::find(immunities, battleStatusId) != immunities.end();
  }));
}

Weak<OverworldPartyMember> OverworldParty::firstLoadedChar() const {
  return partyAvatars.empty() ? Weak<OverworldPartyMember>() : partyAvatars.front();
}

void OverworldParty::ApplySpeedEffect() {
  if (!owner) return;
  // Starts from the base speed and not the present one, so repeated calls do not pile the effect
  // up. The effect counts only while at least one hero is alive.
  float speed = MOVE_SPEED;
  if (std::ranges::any_of(loadedParty, [](const Ref<Character>& hero) { return hero && hero->IsAlive(); })) {
    const auto type = isAboard ? StatModifierTypes::OverworldSailSpeed : StatModifierTypes::OverworldWalkSpeed;
    if (const auto effect = owner->GetBestActiveOverworldEffect(type)) speed = effect->GetModifiedValue(speed, false);
  }
  SetPartyMoveSpeed(speed);
}

// ---- Placing

// On land the heroes stand around the party's point; aboard, on the ship's deck.
void OverworldParty::Arrange() {
  // Zero stands for a centre not yet worked out, which makes partyCenterPosition compute it
  // afresh.
  cachedPartyCenterPosition = {0, 0};
  // The ship walks by moving itself and not the party's object, so it is brought back to the
  // party's point here.
  if (vehicleShip) vehicleShip->Object().SetLocalPosition({0, 0});
  for (size_t i = 0; i < partyAvatars.size(); ++i) {
    const Weak<OverworldPartyMember>& member = partyAvatars[i];
    if (!member) continue;
    const Vector2 offset = positionForPartyMemeber(i);
    if (isAboard && hull) {
      member->Object().SetParent(*hull);
      // The hull sits at SHIP_OFFSET, which is subtracted so that the deck is measured from the
      // party's point. A lone hero gets x = 0.08 - 0.088 * 0.42, about 0.043, and y = 0.3 - 0.774
      // * 0.42 + 0.15, about 0.125.
      member->Object().SetLocalPosition(DECK_CENTRE + offset * DECK_SCALE - SHIP_OFFSET);
      // The ship turns them as it turns.
      member->LookAtDirections(false);
      member->ShowShadow(false);
    } else {
      member->Object().SetParent(Object());
      // Stored as well as applied: walkers use it later to find their own place on the last tile
      // of a path.
      member->SetStandingPosition(offset * positionScale);
      member->Object().SetLocalPosition(member->StandingPosition() * OverworldMapTilesManager::CELL_SIZE);
      member->ShowShadow(true);
    }
  }
}

void OverworldParty::PlaceAt(Vector2 position) {
  // Halted first, or the walkers would go on toward waypoints of the old walk from the new place.
  HaltAll();
  Object().SetWorldPosition(position);
  Arrange();
}

void OverworldParty::SetupInStandingPositions(const OverworldMapTilesManager& tiles,
                                              const OverworldLocation& location) {
  // Other formations keep the places Arrange gave them, and in that case the tiles are not
  // remembered either.
  if (formation != OverworldPartyFormation::Standard) return;
  cachedPartyCenterPosition = {0, 0};
  walkTiles = const_cast<OverworldMapTilesManager*>(&tiles);
  for (const auto& member : partyAvatars)
    if (member && !isAboard) member->SetupStandingPosition(tiles, location);
}

void OverworldParty::SetupLookingDirection(bool shouldLookLeft) {
  if (isAboard && hull) {
    // Only the hull is turned, as the heroes aboard are its children. It takes the opposite sense,
    // right instead of left.
    if (const auto look = hull->Get<LookAtDirections>()) look->SetShouldLookRight(!shouldLookLeft);
    return;
  }
  for (const auto& member : partyAvatars)
    if (member) member->LookAtDirections(shouldLookLeft);
}

void OverworldParty::EnsureShip() {
  if (vehicleShip) return;
  SceneObject& ship = *Object().CreateChild("Ship");
  vehicleShip = ship.Add<OverworldMovingObject>();
  vehicleShip->SetBubblePrefab(bubbleTemplate);
  hull = ship.CreateChild("Hull");
  hull->Add<SpriteRenderer>()->SetSprite(AllTileTypes::Current().spriteForVehicleType(OverworldVehicleType::Ship));
  hull->SetLocalPosition(SHIP_OFFSET);
  hull->Add<LookAtDirections>();
  hull->Add<Animator>()->SetController("explore/ship");
  StandAmongTheTrees(*hull);
  // Behind the heroes on its deck.
  hull->Get<SpriteRenderer>()->SetSortingOrder(STANDING_ORDER - 1);
  // The hull is what turns to face the way, while the ship object that carries it and does the
  // walking stays unturned.
  vehicleShip->SetAvatar(hull);
  heardOfParty.Add(vehicleShip->onArriveToPosition, &OverworldParty::PartyMemberArrived);
  ship.SetActive(false);
}

void OverworldParty::SetAboard(bool value) {
  EnsureShip();
  // Set before the early return, so the ship's visibility follows the value even when the state
  // does not change. PushSpeed also skips an inactive ship, so this must come before the new pace
  // is set.
  vehicleShip->SetActive(value);
  if (isAboard == value) return;
  // Boarding or landing on the way: the party gathers where the leader stands and goes on from there together.
  const Weak<OverworldMovingObject> leader = Leader();
  // The rest of the way has to be read before HaltAll clears the paths, and the leader found
  // before isAboard changes, since Leader depends on it.
  const std::vector<OverworldLocation> rest =
      leader && leader->isMoving() ? leader->PathAhead() : std::vector<OverworldLocation>();
  const Vector2 gather = leader ? leader->Object().WorldPosition() : Object().WorldPosition();
  HaltAll();
  isAboard = value;
  // Aboard, the sail effect sets the pace; ashore, the walk effect.
  ApplySpeedEffect();
  Object().SetWorldPosition(gather);
  Arrange();
  // ApplySpeedEffect returns early for a party without an owner, and this still gives the walkers
  // the present pace.
  PushSpeed();
  // Everyone has just been gathered at one point, so they set off together and not one after
  // another.
  if (!rest.empty()) StartWalk(rest, currMovementAnimated, false);
}

// The first living member leads on land, so when a leader is removed the next one takes over
// without further work.
Weak<OverworldMovingObject> OverworldParty::Leader() const {
  if (isAboard && vehicleShip) return vehicleShip;
  for (const auto& member : partyAvatars)
    if (member) return member;
  return {};
}

Vector2 OverworldParty::PartyPosition() const {
  if (!memberObjects.empty() && memberObjects.front()) return memberObjects.front()->WorldPosition();
  if (isAboard && vehicleShip) return vehicleShip->Object().WorldPosition();
  return Object().WorldPosition();
}

Vector2 OverworldParty::partyCenterPosition() const {
  if (memberObjects.empty()) return {0, 0};
  // A standing party reuses the last centre. One whose centre is exactly zero is worked out again
  // on each call, as zero marks an empty cache.
  if (!IsPartyMoving() && cachedPartyCenterPosition != Vector2{0, 0}) return cachedPartyCenterPosition;
  Vector2 sum{0, 0};
  for (const auto& member : memberObjects)
    if (member) sum += member->WorldPosition();
  cachedPartyCenterPosition = sum / static_cast<float>(memberObjects.size());
  return cachedPartyCenterPosition;
}

bool OverworldParty::IsPartyMoving() const {
  if (isAboard && vehicleShip && vehicleShip->isMoving()) return true;
  // True as long as one member is still on its way, which can outlast isWalking, as that follows
  // the leader alone.
  return std::ranges::any_of(partyAvatars, [](const auto& member) { return member && member->isMoving(); });
}

// ---- Speaking

Weak<SceneObject> OverworldParty::SaySomething(const std::string& text, int32_t charIndex) {
  // The range is checked before the list is read. Aboard, the index must still name a member,
  // though the bubble then hangs over the ship.
  if (charIndex < 0 || charIndex >= Count() || !partyAvatars[static_cast<size_t>(charIndex)]) return {};
  if (isAboard && vehicleShip) return vehicleShip->SaySomething(text);
  return partyAvatars[static_cast<size_t>(charIndex)]->SaySomething(text);
}

Weak<SceneObject> OverworldParty::SaySomething(const std::string& text) {
  if (partyAvatars.empty()) return {};
  return SaySomething(text, GameRandom::NextIntInRange(0, Count() - 1));
}

void OverworldParty::WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                             float waitSeconds) {
  // The path and tiles are moved into the routine, which goes on using them after this call has
  // returned.
  StartRoutine(Escape(std::move(path), std::move(tiles), waitSeconds));
}

Task<> OverworldParty::Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                              float waitSeconds) {
  co_await WaitSeconds(waitSeconds);
  for (const auto& member : partyAvatars) {
    const Weak<SceneObject> said = member ? member->OverworldBubbleInstance() : Weak<SceneObject>();
    if (!said) continue;
    if (const auto bubble = said->Get<OverworldBubble>()) {
      // Only the newest bubble of each member is known here; it is hidden before the party sets
      // off.
      bubble->HideAndDestroy();
    } else {
      VortisanLogger::LogError("OverworldBubble is null!");
    }
  }
  co_await MovePartyMembersOnPath(std::move(path), std::move(tiles), true, true);
  // A way that could not be walked leaves nobody behind either.
  Object().Destroy();
}

// ---- Walking

Task<> OverworldParty::MovePartyMembersOnPath(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                                              bool animated, bool destroyOnArrive) {
  // A stop asked for during an earlier walk must not end this one at its first tile.
  isStopping = false;
  walkTiles = tiles;
  if (path.empty()) co_return;
  MovePartyMembersOnPathParams params{std::move(path), animated, destroyOnArrive};
  if (!IsActive() && animated) {
    // Hidden: the walk waits to be shown, the last one asked for standing.
    movePartyParamsToRun = params;
    // Two things end the wait: OnEnabled takes the stored request, or a newer walk or a halt
    // raises the number.
    const uint32_t waiting = ++walkNumber;
    while (movePartyParamsToRun && walkNumber == waiting) co_await NextFrame();
  } else {
    StartMove(params);
  }
  // Done once the leader has reached the end, or been stopped.
  while (isWalking) co_await NextFrame();
}

void OverworldParty::OnEnabled() {
  // The request is moved out of its slot first, so StartMove works on its own copy and showing the
  // party again does not repeat the walk.
  if (movePartyParamsToRun) StartMove(*std::exchange(movePartyParamsToRun, std::nullopt));
}

void OverworldParty::StartMove(const MovePartyMembersOnPathParams& params) {
  // params must not refer to this slot, since the reset destroys what it holds.
  movePartyParamsToRun.reset();
  currMovementAnimated = params.animated;
  // Listeners hear of the move before the new destination is stored and before anyone is set off.
  onStartingToMove(Object(), params.path.back());
  destroyOnArriveToFinalDestination = params.destroyOnArriveToFinalDestination;
  finalDestination = params.path.back();
  if (params.animated) GetAudio().PlayEffect(StepSound());
  // On land the members leave one after another; aboard there is one walker, the ship.
  StartWalk(params.path, params.animated, !isAboard);
}

std::string OverworldParty::StepSound() const {
  if (!playsStepSounds) return "";
  const bool isDesert =
      walkTiles && walkTiles->CurrentMap() && walkTiles->CurrentMap()->GetBattleScenery() == BattleScenery::Desert;
  // Sailing outranks the scenery, so a ship on a desert map still plays the sail sounds.
  const std::vector<std::string>& sounds = isAboard ? sailSounds : isDesert ? desertStepSounds : stepSounds;
  if (sounds.size() <= 1) return sounds.empty() ? "" : sounds.front();
  return sounds[static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(sounds.size()) - 1))];
}

void OverworldParty::HaltAll() {
  // Raising the number makes a staggered start that is still under way give up at its next member.
  ++walkNumber;
  for (const auto& member : partyAvatars)
    if (member) member->stopMoving();
  if (vehicleShip) vehicleShip->stopMoving();
  isWalking = false;
}

void OverworldParty::StartWalk(const std::vector<OverworldLocation>& path, bool animated, bool staggered) {
  if (path.empty() || !walkTiles) return;
  // The whole path is tested before anything changes, so one location without a position leaves
  // the present walk as it was.
  for (const OverworldLocation& location : path)
    if (!walkTiles->GetPositionByLocation(location)) return;
  const uint32_t walk = ++walkNumber;
  // Kept for Settle, which moves the party's own object once everyone has arrived.
  lastLocation = path.back();
  if (isAboard && vehicleShip) {
    vehicleShip->MoveHeroOnPath(path, *walkTiles, animated);
  } else if (staggered && animated) {
    StartRoutine(StartOneAfterAnother(path, walk));
  } else {
    for (const auto& member : partyAvatars)
      if (member) member->MoveHeroOnPath(path, *walkTiles, animated);
  }
  // With no leader this is false, and a coroutine waiting for the walk ends at once.
  isWalking = Leader() && Leader()->isMoving();
}

Task<> OverworldParty::StartOneAfterAnother(std::vector<OverworldLocation> path, uint32_t walk) {
  // Works on a copy, because members can be removed from partyAvatars during the waits, which
  // would upset a loop over it.
  const std::vector<Weak<OverworldPartyMember>> starting = partyAvatars;
  for (const auto& member : starting) {
    // Checked after every wait: a newer walk or a halt has changed the number, and the remaining
    // members must not start on the old path.
    if (walk != walkNumber || !walkTiles) co_return;
    if (member) member->MoveHeroOnPath(path, *walkTiles, true);
    co_await WaitSeconds(STAGGER_SECONDS);
  }
}

// A leaving hero goes at the destination, or sooner, on reaching a tile that is missing or not
// visible. Without a map, the first arrival is enough.
bool OverworldParty::LeavesOnArrival(const OverworldLocation& location) const {
  if (!destroyOnArriveToFinalDestination) return false;
  if (location == finalDestination || !walkTiles || !walkTiles->CurrentMap()) return true;
  const Ref<OverworldTile> tile = walkTiles->CurrentMap()->TryGetTile(location);
  return !tile || !tile->IsVisible();
}

void OverworldParty::Remove(OverworldMovingObject& who) {
  const auto found = std::ranges::find_if(partyAvatars, [&](const auto& member) { return member.Get() == &who; });
  if (found == partyAvatars.end()) return;
  // The matching object is erased first, as its index comes from found, which the erase on the
  // next line invalidates.
  memberObjects.erase(memberObjects.begin() + (found - partyAvatars.begin()));
  partyAvatars.erase(found);
  who.Object().Destroy();
}

void OverworldParty::PartyMemberArrived(OverworldMovingObject& who, const OverworldLocation& location) {
  const bool isLeader = Leader().Get() == &who;
  // The ship is exempt, so its arrivals go on to the leader's part below even when the party is to
  // leave.
  if (&who != vehicleShip.Get() && LeavesOnArrival(location)) {
    // Each hero leaving the map is gone as it gets there, and the party with the last.
    Remove(who);
    if (partyAvatars.empty()) Object().Destroy();
    return;
  }
  if (!isLeader) return;
  // A listener may destroy the party, so no member may be read after the event until this handle
  // is tested. isStopping is read after it too, so a stop asked for by a listener takes effect on
  // this very tile.
  const Weak<OverworldParty> self = this;
  onArriveToPosition(Object(), location);
  if (!self || !isStopping) return;
  // Stopped: everyone makes for their place on the tile the leader has reached, and the leader stands there.
  isStopping = false;
  // Ends a staggered start, so members who have not set off yet do not follow the old path.
  ++walkNumber;
  for (const auto& member : partyAvatars)
    if (member && member.Get() != &who) member->MoveHeroOnPath({location}, *walkTiles, true);
  if (walkTiles) who.SetupStandingPosition(*walkTiles, location);
  // This also raises the leader's path number, which makes its Update return instead of moving on
  // to the next waypoint.
  who.stopMoving();
  isWalking = false;
  // Replaces the end of the abandoned path, so that the party settles on the tile where it
  // stopped.
  lastLocation = location;
}

void OverworldParty::LateUpdate() {
  const Weak<OverworldMovingObject> leader = Leader();
  if (isWalking && (!leader || !leader->isMoving())) isWalking = false;
  // Settling waits for the last straggler, not just the leader, because it shifts the parent of
  // all the walkers.
  if (!IsPartyMoving() && lastLocation) Settle();
}

// Walkers move themselves and leave the party's object behind; this brings it to the tile they
// reached. With the object at (0, 0) and a hero at (9, 1), moving it to (9, 0) would carry the
// hero to (18, 1), so its saved position is put back.
void OverworldParty::Settle() {
  const OverworldLocation location = *std::exchange(lastLocation, std::nullopt);
  if (!walkTiles) return;
  const Vector2 centre = walkTiles->GetPartyBoundsByLocation(location).Center();
  const std::vector<Weak<SceneObject>> children = Object().Children();
  std::vector<Vector2> placed;
  // A missing child still gets an entry, which keeps the two lists aligned by index.
  for (const auto& child : children) placed.push_back(child ? child->WorldPosition() : Vector2{});
  Object().SetWorldPosition(centre);
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i]) children[i]->SetWorldPosition(placed[i]);
}

// ---- Pace

float OverworldParty::Speed() const {
  // Auto explore ignores both the party's own pace and running. Unboosted it is 4.5 * 1.5 = 6.75,
  // and the boost factor replaces the 1.5 instead of multiplying it.
  if (isAutoExploreSpeed) return MOVE_SPEED * (isSpeedBoost ? AUTO_EXPLORE_BOOST_FACTOR : DEFAULT_SPEED_BOOST_FACTOR);
  return isRunning ? partyMoveSpeed * RUNNING_FACTOR : partyMoveSpeed;
}

float OverworldParty::CurrentSpeed() const {
  const Weak<OverworldMovingObject> leader = Leader();
  // The leader's actual speed, which lies between the old and the new pace while a change is being
  // eased in.
  return leader ? leader->MoveSpeed() : Speed();
}

void OverworldParty::SetAutoExploreSpeed(bool isAutoExplore, bool boost) {
  // Setting the same values again would restart the easing for nothing.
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
  for (const auto& member : partyAvatars)
    if (member) member->SetSpeed(Speed(), true);
  // A hidden ship is passed over and gets its pace when SetAboard shows it.
  if (vehicleShip && vehicleShip->IsActive()) vehicleShip->SetSpeed(Speed(), true);
}

}  // namespace velmora
