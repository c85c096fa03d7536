#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "server/raw_client.h"

namespace velmora::server {
namespace {

// The key of a test's i-th write, which sorts as the writes were made.
inline std::string OrderedKey(int i) { return std::string(i < 10 ? "f0" : "f") + std::to_string(i); }

// Listens on listener 1 until it has heard all `writes` of `OrderedKey`: each value it hears is what the first writes
// made, and each holds more of them than the one before.
inline void ExpectHeardInOrder(RawClient& listener, int writes) {
  size_t heard = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (heard < static_cast<size_t>(writes) && std::chrono::steady_clock::now() < until) {
    const Json event = listener.Reply();
    ASSERT_TRUE(event.is_object()) << event;
    ASSERT_EQ(event["listener"], 1) << event;
    const Json& value = event["value"];
    ASSERT_GT(value.size(), heard) << "heard again or out of order: " << event;
    size_t i = 0;
    for (const auto& [name, flag] : value.items()) ASSERT_EQ(name, OrderedKey(static_cast<int>(i++))) << event;
    heard = value.size();
  }
  EXPECT_EQ(heard, static_cast<size_t>(writes));
}

}  // namespace
}  // namespace velmora::server
