#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pathfinding/a_star.h"
#include "engine/view.h"
#include "screens/maps_view/episode/episode_signals.h"

namespace velmora {

// A place on an episode map that the party can walk to, linked to the places before and after it.
class EpisodeMapNode : public Component {
 public:
  const std::vector<Weak<EpisodeMapNode>>& NextNodes() const { return nextNodes; }
  const std::vector<Weak<EpisodeMapNode>>& PrevNodes() const { return prevNodes; }

 private:
  friend class NodeConnectionService;

  std::vector<Weak<EpisodeMapNode>> prevNodes;
  std::vector<Weak<EpisodeMapNode>> nextNodes;
};

// A waypoint of the path that is no stage: the party walks through it.
class BreadcrumbNode : public EpisodeMapNode {};

class StageNode;

// Fired on the scene bus.
struct StageNodeClickedSignal {
  Weak<StageNode> node;
};

// Links a map's nodes into its path from the way they are laid out: the nodes straight under the path's parent are
// the main line, in their order; the nodes under a node are a branch hanging off it, and its stages are side stages.
class NodeConnectionService {
 public:
  // False, leaving every link as it was, when the parent holds no node.
  bool NodeConnectionAlgorithm(Weak<SceneObject> mapPathParent);
  static void ClearNodeConnections(const std::vector<Weak<EpisodeMapNode>>& nodes);
  // The first node, depth first along the next links from `rootNode` (itself included), that `predicate` accepts.
  static Weak<EpisodeMapNode> FindNode(const Weak<EpisodeMapNode>& rootNode,
                                       const std::function<bool(EpisodeMapNode&)>& predicate);

 private:
  void ProcessNode(SceneObject& parent, Weak<EpisodeMapNode> prevNode, int32_t depth);
};

// A step of the party's way over an episode map. Every step costs nothing: on the map's tree the way found is the
// only one.
class AStarEpisodeMapNode : public AStarNode {
 public:
  // The search gives every node its goal.
  AStarEpisodeMapNode(const AStarEpisodeMapNode* parent, double cost, Weak<EpisodeMapNode> episodeMapNode)
      : AStarNode(parent, cost), episodeMapNode(std::move(episodeMapNode)) {}

  const Weak<EpisodeMapNode>& MapNode() const { return episodeMapNode; }

  bool IsSameState(const AStarNode& other) const override;
  double Calculate() const override { return 0; }
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  Weak<EpisodeMapNode> episodeMapNode;
};

}  // namespace velmora
