/*
 * Builds the Training Grounds heading, so level 7 reads "Training Grounds Lv. 7".
 */
#include "game/data/consts/party_consts.h"
#include "core/text/format.h"

namespace velmora::GameConsts {

namespace TrainingGrounds {

std::string Title(int32_t level) { return Format("Training Grounds Lv. {0}", level); }

}  // namespace TrainingGrounds

}  // namespace velmora::GameConsts
