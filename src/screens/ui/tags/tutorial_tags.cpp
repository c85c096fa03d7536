/*
 * Brings together tags on screen controls and the steps that wait for them, by id. A tag registers
 * once the scenes have loaded; if a request for its id is waiting, registration completes it, and
 * otherwise the tag stays in the map for later lookups. Each tag follows either its enabled state
 * or its whole life, as `registerOnlyIfEnabled` says.
 */
#include "screens/ui/tags/tutorial_tags.h"

#include "engine/templates/binder.h"
#include "game/session/i_scene_navigation_service.h"

namespace velmora {

void TutorialTagService::AddTag(TutorialTag& tag) {
  // A later tag with the same id takes the place of the earlier one.
  registeredTags[tag.TagId()] = &tag;
  const auto request = tagRequests.find(tag.TagId());
  if (request == tagRequests.end()) return;
  // The completion source is copied out because the erase destroys the request, and the entry is
  // gone before a waiter can run and ask for the same id again.
  const TaskCompletionSource<Weak<TutorialTag>> found = request->second.TagFound;
  tagRequests.erase(request);
  found.SetResult(&tag);
}

void TutorialTagService::RemoveTag(const TutorialTag& tag) {
  const auto entry = registeredTags.find(tag.TagId());
  // The entry goes only if it is this tag's or its tag is dead, so a replaced tag that leaves late
  // doesn't remove its successor.
  if (entry != registeredTags.end() && (!entry->second || entry->second.Get() == &tag)) registeredTags.erase(entry);
}

Weak<TutorialTag> TutorialTagService::Find(const TagID& id) const {
  const auto entry = registeredTags.find(id);
  return entry == registeredTags.end() ? Weak<TutorialTag>() : entry->second;
}

Task<Weak<TutorialTag>> TutorialTagService::RequestTag(TutorialTagRequest request) {
  if (const Weak<TutorialTag> tag = Find(request.TagId)) {
    request.TagFound.SetResult(tag);
    return request.TagFound.GetTask();
  }
  // Only one request may wait for an id.
  if (tagRequests.contains(request.TagId)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + request.TagId);
  }
  Task<Weak<TutorialTag>> found = request.TagFound.GetTask();
  tagRequests.emplace(request.TagId, std::move(request));
  return found;
}

void TutorialTagService::CancelRequest(const TagID& id) { tagRequests.erase(id); }

void TutorialTag::Bind(engine::Binder& b) {
  b("tagId", tagId);
  b.Optional("taggedObject", taggedObject);
  b("registerOnlyIfEnabled", registerOnlyIfEnabled);
  // A tag that names nothing else points at the object that carries it.
  b("taggedSelf", taggedSelf);
}

Task<> TutorialTag::RegisterTag() {
  if (taggedSelf && !taggedObject) taggedObject = &Object();
  co_await sceneNavigationService->DoneLoadingScenes();
  tagService->AddTag(*this);
}

void TutorialTag::UnregisterTag() {
  if (TutorialTagService* service = tagService.TryGet()) service->RemoveTag(*this);
}

void TutorialTag::OnStarted() {
  if (!registerOnlyIfEnabled) registering = RegisterTag();
}

void TutorialTag::OnEnabled() {
  if (registerOnlyIfEnabled) registering = RegisterTag();
}

void TutorialTag::OnDisabled() {
  if (!registerOnlyIfEnabled) return;
  // A tag disabled while the scenes still load must not register afterwards, so the wait is
  // stopped before the entry is removed.
  registering.Stop();
  UnregisterTag();
}

void TutorialTag::OnDestroyed() {
  if (!registerOnlyIfEnabled) UnregisterTag();
}

}  // namespace velmora
