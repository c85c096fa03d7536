/*
 * Keeps one difficulty's story record as flat lists and searches them linearly on each lookup.
 * Entries are identified by keys stored inside them, such as a stage id or an episode type and
 * number. Plain getters that find nothing return null, zero or an empty list, while the
 * GetOrCreate methods append a fresh entry that becomes part of the record. A list may hold
 * duplicates, so counting, party reading and party writing each settle which entry wins.
 */
#include "game/progress/story/saga_progress_data.h"

#include <algorithm>

#include "core/collections/ordered_map.h"
#include "core/json/archive.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"

namespace velmora {

namespace {

// Returns a pointer to the first match, or null. It points into the list itself, so it must not be
// used after the list grows. Constness follows the list: a const method gets a pointer to const.
template <class List, class Predicate>
auto* FindIn(List& list, Predicate matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

Ref<StageProgress> SagaProgressData::GetStageProgress(const std::string& stageId) const {
  const auto* found = FindIn(stageProgresses, [&](const auto& progress) { return progress->stageID == stageId; });
  return found ? *found : nullptr;
}

// The incoming record replaces the saved one whole, with no merging of counts or stars. It must
// not be null, as its stageID is read for the search.
void SagaProgressData::CreateOrUpdateStageProgress(Ref<StageProgress> progress) {
  auto* existing = FindIn(stageProgresses, [&](const auto& saved) { return saved->stageID == progress->stageID; });
  (existing ? *existing : stageProgresses.emplace_back()) = std::move(progress);
}

// Walks the record, not the id list, so duplicate entries of a listed stage are all reset and ids
// with no entry create nothing.
bool SagaProgressData::ResetStageCompletions(const std::vector<std::string>& stageIds) {
  bool didReset = false;
  for (const Ref<StageProgress>& progress : stageProgresses) {
    if (std::ranges::count(stageIds, progress->stageID) == 0) continue;
    progress->ResetCompletionsResetCount();
    didReset = true;
  }
  return didReset;
}

int32_t SagaProgressData::CountStagesProgress(IEpisodeMapLookupService& episodeMaps, bool didComplete,
                                              EpisodeType episodeType, bool shouldStageBeUnlocked) const {
  // Tested before filtering, so a record whose stages all belong to another episode type gives 0,
  // not -1.
  if (stageProgresses.empty()) return -1;

  // Old saves can list a stage twice; a completed entry then speaks for it.
  OrderedMap<std::string, Ref<StageProgress>> byStage;
  for (const Ref<StageProgress>& progress : stageProgresses) {
    const auto stage = episodeMaps.GetDescriptorByStageId(progress->stageID);
    if (!stage || stage->episodeType != episodeType) continue;
    Ref<StageProgress>& kept = byStage[progress->stageID];
    // For entries open, completed, open, the second replaces the first and the third changes
    // nothing, so the stage counts once, as completed.
    if (!kept || progress->DidComplete()) kept = progress;
  }
  return static_cast<int32_t>(std::ranges::count_if(byStage, [&](const auto& entry) {
    const StageProgress& progress = *entry.second;
    // The unlocked flag only matters when counting uncompleted stages; a completed stage counts
    // whatever its flag says.
    return progress.DidComplete() == didComplete && (didComplete || !shouldStageBeUnlocked || progress.unlocked);
  }));
}

int32_t SagaProgressData::GetCurrentEpisodeIndex(EpisodeType type) const {
  const auto* entry = FindIn(currentEpisodeIndexes, [&](const auto& saved) { return saved.episodeType == type; });
  return entry ? entry->episodeIndex : 0;
}

// With 3 stored, raising to 3 returns false and raising to 5 stores 5. A type with no entry gets
// one even for index 0, and that counts as a change.
bool SagaProgressData::RaiseCurrentEpisodeIndex(EpisodeType type, int32_t index) {
  auto* entry = FindIn(currentEpisodeIndexes, [&](const auto& saved) { return saved.episodeType == type; });
  if (entry && entry->episodeIndex >= index) return false;
  (entry ? *entry : currentEpisodeIndexes.emplace_back()) = {type, index};
  return true;
}

Ref<EpisodeState> SagaProgressData::GetOrCreateEpisodeState(EpisodeType type, int32_t episodeNumber) {
  const auto* state = FindIn(episodeRewardStates, [&](const auto& saved) {
    return saved->episodeType == type && saved->episodeNumber == episodeNumber;
  });
  return state ? *state : episodeRewardStates.emplace_back(MakeRef<EpisodeState>(type, episodeNumber));
}

Ref<DailyCalendarState> SagaProgressData::GetOrCreateDailyCalendarState(const std::string& calendarID) {
  const auto* state = FindIn(dailyCalendarStates, [&](const auto& saved) { return saved->calendarID == calendarID; });
  return state ? *state : dailyCalendarStates.emplace_back(MakeRef<DailyCalendarState>(DailyCalendarState{calendarID}));
}

// A save that lists a party key twice speaks by its later entry; the next write keeps one entry for the key, where the
// first stood.
std::vector<CharacterAssignment> SagaProgressData::GetPartyAssignments(const std::string& key) const {
  const auto& parties = keyToSagaMapPartySerialIdsList;
  // The reverse search reaches the later duplicate first; an unknown key yields an empty list.
  const auto party = std::ranges::find(parties.rbegin(), parties.rend(), key, &KeyAndSagaParty::key);
  return party != parties.rend() ? party->assignments : std::vector<CharacterAssignment>();
}

void SagaProgressData::SetPartyAssignments(const std::string& key, std::vector<CharacterAssignment> assignments) {
  auto& parties = keyToSagaMapPartySerialIdsList;
  const auto first = std::ranges::find(parties, key, &KeyAndSagaParty::key);
  if (first == parties.end()) {
    // The empty braces leave serialIds empty, so a party written here keeps only its assignments.
    parties.push_back({key, {}, std::move(assignments)});
    return;
  }
  *first = {key, {}, std::move(assignments)};
  // Starts after the first entry, which was just written under the same key and would otherwise be
  // removed too.
  parties.erase(std::remove_if(std::next(first), parties.end(), [&](const auto& saved) { return saved.key == key; }),
                parties.end());
}

void KeyAndSagaParty::Fields(Archive& a) {
  a("Key", key);
  a("SerialIds", serialIds);
  a("Assignments", assignments);
}

void KeyAndEpisodeIndex::Fields(Archive& a) {
  a("EpisodeType", episodeType);
  a("EpisodeIndex", episodeIndex);
}

void SagaProgressData::Fields(Archive& a) {
  a("stageProgresses", stageProgresses);
  a("keyToSagaMapPartySerialIdsList", keyToSagaMapPartySerialIdsList);
  a("markersData", markersData);
  a("unlockedIDs", unlockedIDs);
  a("completedTutorialsId", completedTutorialsId);
  a("<CurrentPartyLocationStageID>k__BackingField", currentPartyLocationStageID);
  a("<CurrentEpisodeNumber>k__BackingField", currentEpisodeNumber);
  a("<CurrentEpisodeIndexes>k__BackingField", currentEpisodeIndexes);
  a("<EpisodeRewardStates>k__BackingField", episodeRewardStates);
  a("<DailyCalendarStates>k__BackingField", dailyCalendarStates);
  a("<Difficulty>k__BackingField", difficulty);
  a("dailyCalendarNextUnlockTimestamp", dailyCalendarNextUnlockTimestamp);
}

}  // namespace velmora
