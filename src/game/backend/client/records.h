#pragma once

#include <functional>
#include <string>

#include "core/json/json_helper.h"
#include "game/arena/arena_player.h"
#include "game/backend/callbacks.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "platform/cloud/database/data_snapshot.h"

// Reading records out of snapshots and replies.
namespace velmora::BackendRecords {

// Empty where nothing is stored; throws for a malformed record.
template <class Record>
Ref<Record> Read(const DataSnapshot& snapshot) {
  return snapshot.Exists() ? *FromJson<Ref<Record>>(snapshot.RawJson()) : nullptr;
}

// For a record whose id is the key that it is stored under.
template <class Record>
Ref<Record> ReadWithKey(const DataSnapshot& snapshot, std::string Record::* id) {
  const Ref<Record> record = Read<Record>(snapshot);
  if (record) (*record).*id = snapshot.Key();
  return record;
}

inline Ref<ArenaPlayer> ReadPlayer(const DataSnapshot& snapshot) { return ReadWithKey(snapshot, &ArenaPlayer::userId); }

// 0 for anything but a number.
inline int32_t ReadInt(const DataSnapshot& snapshot) {
  return static_cast<int32_t>(std::clamp<int64_t>(snapshot.AsLong().value_or(0), INT32_MIN, INT32_MAX));
}

// A reply callback that hands on a record, or a list from its wrapper. A reply that cannot be read is a failure.
template <class Value>
auto Parsing(std::function<void(const Value&)> onSuccess, ErrorDataCallback onFailure) {
  return [onSuccess, onFailure](const DataSnapshot& reply) {
    const Expected<Value> value = [&] {
      if constexpr (requires { typename Value::value_type; }) {
        return JsonHelper::FromJson<typename Value::value_type>(reply.RawJson());
      } else {
        return FromJson<Value>(reply.RawJson());
      }
    }();
    value ? CallIfSet(onSuccess, *value)
          : CallIfSet(onFailure, ErrorData{value.Error(), ErrorCodes::General::ClientSideError});
  };
}

}  // namespace velmora::BackendRecords
