#pragma once

#include <vector>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/math/vector3.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "engine/view.h"
#include "screens/maps_view/episode/party/i_map_party.h"

namespace velmora {

class Character;
class EpisodeMapNode;
class IPinchableScrollRect;
class ISceneContextSignalBus;

// How the party's heroes stand together on a map.
enum class OverworldPartyFormation {
  Standard = 0,
  Guard = 1,
  Custom = 2,
  StandardShip = 3,
  Shipwreck = 4,
  CampgignHex = 5,
  EpisodeMap = 6
};

// The party's heroes standing together on a map's object: placed, turned, walking or still.
class MapParty : public IMapParty {
 public:
  explicit MapParty(Weak<SceneObject> partyObject) : partyObject(std::move(partyObject)) {}

  void LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) override;
  virtual OverworldPartyFormation PartyFormation() const = 0;
  // Every hero turns toward the point, left or right.
  virtual void LookTowards(Vector3 target);
  Vector3 Position() const override;
  void SetPartyPosition(Vector3 position);

  int32_t Count() const { return static_cast<int32_t>(members.size()); }
  bool IsMoving() const { return isMoving; }

 protected:
  void SetMoveAnimation(bool moving);

  Weak<SceneObject> partyObject;
  std::vector<Weak<SceneObject>> members;
  bool isMoving = false;
};

// The party of an episode map, which walks along the map's path from node to node.
class IEpisodeMapParty {
 public:
  virtual ~IEpisodeMapParty() = default;

  virtual void LookTowards(Vector3 target) = 0;
  virtual void MovePartyOverEpisodeMap(Weak<EpisodeMapNode> startNode, Weak<EpisodeMapNode> endNode,
                                       IPinchableScrollRect* scrollRect, Vector3 directionToLookAtUponArrival) = 0;
  virtual void LoadParty(const std::vector<Ref<Character>>& party, Vector3 transformPosition) = 0;
  virtual Vector3 Position() const = 0;
};

class EpisodeMapParty : public MapParty, public IEpisodeMapParty {
 public:
  // The walk runs as a routine of `walker`, the map that the party stands on, and ends with it.
  EpisodeMapParty(Weak<SceneObject> partyObject, ISceneContextSignalBus& signalBus, Weak<Component> walker)
      : MapParty(std::move(partyObject)), signalBus(&signalBus), walker(std::move(walker)) {}

  OverworldPartyFormation PartyFormation() const override { return OverworldPartyFormation::EpisodeMap; }
  void LookTowards(Vector3 target) override { MapParty::LookTowards(target); }
  void LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) override {
    MapParty::LoadParty(party, position);
  }
  Vector3 Position() const override { return MapParty::Position(); }

  // Walks node by node along the map's path, the camera following, and tells the scene where it arrived. A walk asked
  // for during a walk is dropped.
  void MovePartyOverEpisodeMap(Weak<EpisodeMapNode> startNode, Weak<EpisodeMapNode> endNode,
                               IPinchableScrollRect* scrollRect, Vector3 directionToLookAtUponArrival) override;
  bool IsMovingInEpisodeMap() const { return isMovingInEpisodeMap; }

 private:
  Task<> Walk(std::vector<Weak<EpisodeMapNode>> path, IPinchableScrollRect* scrollRect, Vector3 lookAtUponArrival);
  void FireArrival(const Weak<EpisodeMapNode>& node);

  bool isMovingInEpisodeMap = false;
  ISceneContextSignalBus* signalBus;
  Weak<Component> walker;
};

}  // namespace velmora
