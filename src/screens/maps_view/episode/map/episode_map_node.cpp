/*
 * Builds the graph that the party walks on from the nesting of scene objects, and offers two ways
 * through it: a depth-first search along the next links, and successors for the A* search in both
 * directions. Links are cleared before they are built, so the algorithm can run again on a changed
 * layout. What comes out is a tree, and both searches lean on that.
 */
#include "screens/maps_view/episode/map/episode_map_node.h"

#include <algorithm>

#include "screens/maps_view/episode/map/episode_map_view.h"

namespace velmora {

bool NodeConnectionService::NodeConnectionAlgorithm(Weak<SceneObject> mapPathParent) {
  if (!mapPathParent) return false;
  // Inactive nodes are left out here and skipped in ProcessNode, so they take no part in the path.
  const std::vector<Weak<EpisodeMapNode>> nodes = mapPathParent->GetAllInChildren<EpisodeMapNode>(Search::ActiveOnly);
  if (nodes.empty()) return false;
  ClearNodeConnections(nodes);
  ProcessNode(*mapPathParent, nullptr, 0);
  return true;
}

void NodeConnectionService::ClearNodeConnections(const std::vector<Weak<EpisodeMapNode>>& nodes) {
  for (const Weak<EpisodeMapNode>& node : nodes) {
    if (!node) continue;
    node->nextNodes.clear();
    node->prevNodes.clear();
  }
}

// Siblings are chained in order, and a node's children hang off it. With children A, B and D,
// where B holds C, the links are A to B, B to C and B to D, and C, at depth 1, is a side stage.
void NodeConnectionService::ProcessNode(SceneObject& parent, Weak<EpisodeMapNode> prevNode, int32_t depth) {
  for (const Weak<SceneObject>& child : parent.Children()) {
    if (!child || !child->IsActiveSelf()) continue;
    const Weak<EpisodeMapNode> node = child->Get<EpisodeMapNode>();
    if (node) {
      if (prevNode) {
        if (const auto stage = dynamic_cast<StageNode*>(node.Get())) stage->SetSideStage(depth > 0);
        prevNode->nextNodes.push_back(node);
        node->prevNodes.push_back(prevNode);
      }
      prevNode = node;
    }
    // Passes this child's own node, not the running prevNode: below an object that is no node, a
    // fresh chain begins with nothing before it.
    ProcessNode(*child, node, depth + 1);
  }
}

// Keeps no record of visited nodes, so it ends only because the next links hold no loop.
Weak<EpisodeMapNode> NodeConnectionService::FindNode(const Weak<EpisodeMapNode>& rootNode,
                                                     const std::function<bool(EpisodeMapNode&)>& predicate) {
  if (!rootNode) return nullptr;
  if (predicate(*rootNode)) return rootNode;
  for (const Weak<EpisodeMapNode>& next : rootNode->NextNodes()) {
    if (Weak<EpisodeMapNode> found = FindNode(next, predicate)) return found;
  }
  return nullptr;
}

bool AStarEpisodeMapNode::IsSameState(const AStarNode& other) const {
  const auto* node = dynamic_cast<const AStarEpisodeMapNode*>(&other);
  return node && node->episodeMapNode.Get() == episodeMapNode.Get();
}

void AStarEpisodeMapNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  successors.clear();
  if (!episodeMapNode) return;
  // The cast needs every node of the search to be of this class. The start has no parent, so none
  // of its links is left out.
  const auto* parent = static_cast<const AStarEpisodeMapNode*>(Parent());
  const EpisodeMapNode* cameFrom = parent ? parent->episodeMapNode.Get() : nullptr;
  for (const auto* links : {&episodeMapNode->NextNodes(), &episodeMapNode->PrevNodes()}) {
    for (const Weak<EpisodeMapNode>& link : *links) {
      // Leaving out the node just come from is enough to stop the search from walking back and
      // forth, as a tree has no other way round.
      if (!link || link.Get() == cameFrom) continue;
      successors.push_back(std::make_unique<AStarEpisodeMapNode>(this, 0, link));
    }
  }
}

}  // namespace velmora
