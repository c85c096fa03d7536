/*
 * Feeds address texts to ServerAddress::Parse and checks which yield a host and port and which are
 * refused.
 */
#include <gtest/gtest.h>

#include "platform/cloud/transport/web_socket_transport.h"

namespace velmora {
namespace {

TEST(ServerAddressTest, ReadsOnlyAnAddressWrittenWithItsSchemeHostAndPort) {
  struct Case {
    const char* text;
    const char* host;
    const char* port;
  };
  // The brackets of an IPv6 host are dropped, so [::1] gives ::1, and a lone slash after the port
  // is accepted.
  for (const Case& c : {Case{"ws://127.0.0.1:7460", "127.0.0.1", "7460"},
                        Case{"ws://castle.lan:80/", "castle.lan", "80"}, Case{"ws://[::1]:7460", "::1", "7460"}}) {
    const auto address = ServerAddress::Parse(c.text);
    ASSERT_TRUE(address) << c.text;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
  }
  // Ports 0 and 65536 lie just outside 1 to 65535.
  for (const char* text :
       {"", "127.0.0.1:7460", "wss://host:7460", "http://host:80", "ws://host", "ws://host:", "ws://:7460",
        "ws://host:0", "ws://host:65536", "ws://host:74x0", "ws://host:7460/path", "ws://::1:7460", "ws://[]:7460"}) {
    EXPECT_FALSE(ServerAddress::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace velmora
