/*
 * Builds the one notification text that needs a hero's name filled in at run time.
 */
#include "game/data/consts/notification_consts.h"
#include "core/text/format.h"

namespace velmora::GameConsts {

namespace NotifictaionValues {

std::string MESSAGE_TEXT_FOR_TRAINING_COMPLETE(std::string_view name) {
  return Format("My lord, {0} is ready to level up!", name);
}

}  // namespace NotifictaionValues

}  // namespace velmora::GameConsts
