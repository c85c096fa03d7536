/*
 * Ties a season record to JSON through one key, `seasonConfig`, in `Fields`.
 */
#include "game/backend/i_season_backend_services.h"

#include "core/json/archive.h"
#include "game/progress/seasons/season_config.h"

namespace velmora {

void SeasonConfigBackendDto::Fields(Archive& a) { a("seasonConfig", seasonConfig); }

}  // namespace velmora
