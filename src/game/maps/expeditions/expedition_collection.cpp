#include "game/maps/expeditions/expedition_collection.h"

#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"

namespace velmora::ExpeditionCollection {

PlayerRewards Collect(Player& player, Expedition& expedition, const OverworldLocation& location,
                      IPlayerViewingContextManager& contexts) {
  // The yield is worked out with the heroes as they stand at the expedition, and nobody else sees that view.
  contexts.PushContext(
      PlayerViewingContext::Create(location, ContextHealthBehaviour::InheritParentContext, SagaDifficulty::Normal),
      PlayerViewingContextSource::KingdomStructureViewModelExpedition);
  const std::vector<Ref<PlayerReward>> rewards = expedition.CollectAutoExplore();
  expedition.UpdateAutoExploreValues();
  contexts.PopContext(PlayerViewingContextSource::KingdomStructureViewModelExpedition);
  if (rewards.empty()) return {};
  player.SideQuestManager().PlayerCollectedExpeditions(1);
  return GoldSystem::GetMergedRewards(rewards);
}

}  // namespace velmora::ExpeditionCollection
