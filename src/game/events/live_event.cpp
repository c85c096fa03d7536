#include "game/events/live_event.h"

#include "core/di/project_services_locator.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/events/live/live_event_data.h"

namespace velmora {

bool LiveEvent::IsLive() const { return data->IsLive(ProjectServicesLocator::Locate<ITimeProvider>()); }

bool LiveEvent::IsPromotion() const {
  const ITimeProvider& clock = ProjectServicesLocator::Locate<ITimeProvider>();
  return data->IsUpcoming(clock) && IsInPast(data->promotionTime, clock);
}

bool LiveEvent::IsGuildEvent() const { return data->type == SideQuestType::GuildLiveEvent; }

bool LiveEvent::IsPersonalEvent() const { return data->type == SideQuestType::PersonalLiveEvent; }

}  // namespace velmora
