#pragma once

#include <string>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Archive;
struct DetachedRandomAreaEventData;
struct PlayerRandomAreaProgress;
struct RandomAreaData;

VELMORA_ENUM(DetachedRandomAreaType, GuildCampaign = 0);

struct DetachedRandomAreaId {
  DetachedRandomAreaType type = DetachedRandomAreaType::GuildCampaign;
  std::string id;

  auto operator<=>(const DetachedRandomAreaId&) const = default;
  void Fields(Archive& a);
};

// An area generated outside the world map, such as a guild campaign. It carries its own definition.
struct DetachedRandomArea {
  DetachedRandomAreaId id;
  Ref<RandomAreaData> areaData;
  Ref<PlayerRandomAreaProgress> areaProgress;
  Ref<DetachedRandomAreaEventData> eventData;

  void Fields(Archive& a);
};

}  // namespace velmora
