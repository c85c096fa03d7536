#pragma once

#include <exception>
#include <string>

#include "platform/cloud/json.h"

namespace velmora::server {

// The `error` of a reply or an event. Anything but a `CloudError` is the server's own fault: it is logged, and the
// client learns nothing of it.
Json DescribeFailure(const std::exception& failure);
// The text of a reply or an event. Throws for one that the client would refuse for its size.
std::string ToMessage(const Json& message);

}  // namespace velmora::server
