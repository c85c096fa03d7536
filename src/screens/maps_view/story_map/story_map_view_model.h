#pragma once

#include <cstdint>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/math/vector3.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class IGameProgressManager;
class ILocalPlayerProvider;
class IMapParty;
class IPinchableScrollRect;
class ISceneContextSignalBus;
struct RequestUnlockEpisodeSignal;
struct SagaDifficultyChangedSignal;

VELMORA_ENUM(StoryMapEpisodeState, Locked = 0, Unlocked = 1, ComingSoon = 2);

// One story episode on the story map.
class IStoryMapNode {
 public:
  virtual ~IStoryMapNode() = default;

  virtual int32_t EpisodeNumber() const = 0;
  virtual Vector3 PartyLocationMarkerPosition() const = 0;
  // An episode marked as coming soon stays so.
  virtual void Initialize(bool unlocked) = 0;
};

struct StoryMapNodeClickedSignal {
  int32_t episodeMapIndex = 0;
  StoryMapEpisodeState state = StoryMapEpisodeState::Locked;
};

// Every story episode on one map: the reached ones open, the party at the furthest, an arrow over the latest.
class StoryMapViewModel : public Tracked, public IInitializable, public IDisposable {
 public:
  void Init(std::vector<IStoryMapNode*> nodes, IMapParty* party, IPinchableScrollRect* scrollRect);
  void Initialize() override;
  void Dispose() override;

  void ReloadScreenData();
  void OnStoryMapNodeClicked(const StoryMapNodeClickedSignal& signal);

  // With the last node the player has reached.
  Event<IStoryMapNode&> OnInitializedLatestUnlockedNode;

 private:
  void OnRequestUnlockEpisode(const RequestUnlockEpisodeSignal&) { ReloadScreenData(); }
  void OnSagaDifficultyChanged(const SagaDifficultyChangedSignal&) { ReloadScreenData(); }

  std::vector<IStoryMapNode*> storyMapNodes;
  IMapParty* storyMapParty = nullptr;
  IPinchableScrollRect* pinchableScrollRect = nullptr;
  std::vector<Ref<Character>> sagaMapParty;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analyticsManager;
};

}  // namespace velmora
