#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/scene/component.h"

namespace velmora {

class ISceneNavigationService;
class TutorialStep;

// The identity of a tag: a text unique to each tagged control, the same on every run.
using TagID = std::string;

class TutorialTag;

struct TutorialTagRequest {
  TagID TagId;
  TaskCompletionSource<Weak<TutorialTag>> TagFound;
};

// Where tags wait for the steps that look for them. One for the whole game.
class TutorialTagService : public Tracked {
 public:
  void AddTag(TutorialTag& tag);
  void RemoveTag(const TutorialTag& tag);
  // Done at once when the tag is there, else when it registers.
  Task<Weak<TutorialTag>> RequestTag(TutorialTagRequest request);
  // A requester that stopped waiting takes its request back, so that a later one for the id may wait.
  void CancelRequest(const TagID& id);

  bool HasPendingRequest(const TagID& id) const { return tagRequests.contains(id); }
  Weak<TutorialTag> Find(const TagID& id) const;

 private:
  std::map<TagID, Weak<TutorialTag>> registeredTags;
  std::map<TagID, TutorialTagRequest> tagRequests;
};

// Marks a control of some screen for the steps that point at it. It hands them its `taggedObject`, or a step that
// its screen prepared.
class TutorialTag : public engine::Component {
 public:
  void Bind(engine::Binder& b) override;

  const TagID& TagId() const { return tagId; }
  void SetTagId(TagID value) { tagId = std::move(value); }
  Ref<TutorialStep> GetTutorialStep() const { return tutorialStep; }
  void SetTutorialStep(Ref<TutorialStep> step) { tutorialStep = std::move(step); }
  Weak<engine::SceneObject> TaggedObject() const { return taggedObject; }
  void SetTaggedObject(Weak<engine::SceneObject> object) { taggedObject = std::move(object); }
  void SetRegisterOnlyIfEnabled(bool value) { registerOnlyIfEnabled = value; }

  Task<> RegisterTag();
  void UnregisterTag();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  TagID tagId;
  Ref<TutorialStep> tutorialStep;
  Weak<engine::SceneObject> taggedObject;
  bool registerOnlyIfEnabled = false;
  bool taggedSelf = false;
  // Registration waits for the scenes that are loading.
  Task<> registering;

  Inject<TutorialTagService> tagService;
  Inject<ISceneNavigationService> sceneNavigationService;
};

}  // namespace velmora
