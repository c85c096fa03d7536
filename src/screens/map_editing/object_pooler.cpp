/*
 * Makes objects from templates at the start and lends them out by tag. No record of loans is kept:
 * an object is free while it is inactive, so a caller must activate what it gets before asking
 * again, or the same one comes back.
 */
#include "screens/map_editing/object_pooler.h"

#include "engine/templates/template.h"

namespace velmora {

namespace {

// Held weakly, so that it reads as empty once its scene is gone and nothing of it outlives the game.
Weak<ObjectPooler>& Shared() {
  static Weak<ObjectPooler> shared;
  return shared;
}

}  // namespace

void ObjectPoolItem::Bind(Binder& b) {
  b("amountToPool", amountToPool);
  b("objectToPool", objectToPool);
  b.Optional("shouldExpand", shouldExpand);
}

void ObjectPooler::Bind(Binder& b) {
  Component::Bind(b);
  b("itemsToPool", itemsToPool);
}

void ObjectPooler::OnCreated() { Shared() = Weak<ObjectPooler>(this); }

void ObjectPooler::OnStarted() {
  for (const ObjectPoolItem& item : itemsToPool) {
    for (int32_t made = 0; made < item.amountToPool; ++made) AddObjectToPool(item);
  }
}

std::string ObjectPooler::TagOf(const ObjectPoolItem& item) {
  for (const AttributeSpec& attribute : item.objectToPool->root.attributes) {
    // Read from the template, so that an item can be matched before any object of it is made.
    if (attribute.owner.empty() && attribute.name == "tag") return attribute.value;
  }
  return {};
}

Weak<SceneObject> ObjectPooler::AddObjectToPool(const ObjectPoolItem& item) {
  const Weak<SceneObject> made = Instantiate(item.objectToPool, &Object());
  made->SetActive(false);
  pooledObjects.push_back(made);
  return made;
}

Weak<SceneObject> ObjectPooler::GetPooledObject(const std::string& tag) {
  for (const Weak<SceneObject>& pooled : pooledObjects) {
    // Destroyed objects stay listed as empty handles, so the handle is tested before it is used.
    if (pooled && !pooled->IsActive() && pooled->Tag() == tag) return pooled;
  }
  for (const ObjectPoolItem& item : itemsToPool) {
    // With two made and both active, a third request adds a third, which stays pooled for later
    // requests.
    if (item.shouldExpand && TagOf(item) == tag) return AddObjectToPool(item);
  }
  return nullptr;
}

void ObjectPooler::ReturnAll() {
  for (const Weak<SceneObject>& pooled : pooledObjects) {
    if (pooled) pooled->SetActive(false);
  }
}

}  // namespace velmora
