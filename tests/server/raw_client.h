#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "platform/cloud/json.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// A client of the network by hand, which can break every rule of the protocol and of WebSocket.
class RawClient {
 public:
  // A small receive buffer keeps the system from taking in much on the client's behalf.
  // From that address of the loopback, which tells it from other machines.
  explicit RawClient(uint16_t port, int receiveBufferBytes = 0, const char* from = "127.0.0.1") : ws(context) {
    tcp::socket& socket = beast::get_lowest_layer(ws).socket();
    socket.open(tcp::v4());
    if (receiveBufferBytes > 0) socket.set_option(asio::socket_base::receive_buffer_size(receiveBufferBytes));
    socket.bind(tcp::endpoint(asio::ip::make_address(from), 0));
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
  }
  RawClient(uint16_t port, const char* from) : RawClient(port, 0, from) {}

  // Whether the server has closed the connection within a few seconds, read as plain bytes.
  bool IsClosedByServer() {
    tcp::socket& socket = beast::get_lowest_layer(ws).socket();
    std::optional<beast::error_code> outcome;
    char byte = 0;
    socket.async_read_some(asio::buffer(&byte, 1), [&](beast::error_code error, size_t) { outcome = error; });
    context.restart();
    context.run_for(5s);
    if (!outcome) {
      socket.close();
      context.restart();
      context.run();
      return false;
    }
    return *outcome == asio::error::eof || *outcome == asio::error::connection_reset;
  }

  RawClient& Handshake() {
    ws.read_message_max(64 << 20);
    ws.handshake("127.0.0.1", "/");
    return *this;
  }

  void Send(const std::string& text, bool isText = true) {
    ws.text(isText);
    ws.write(asio::buffer(text));
  }

  void SendRaw(const std::string& bytes) { asio::write(beast::get_lowest_layer(ws), asio::buffer(bytes)); }

  // The next message, or why there is none within a few seconds.
  std::variant<Json, beast::error_code> Next() {
    beast::flat_buffer buffer;
    std::optional<beast::error_code> outcome;
    ws.async_read(buffer, [&](beast::error_code error, size_t) { outcome = error; });
    context.restart();
    context.run_for(10s);
    if (!outcome) {
      beast::get_lowest_layer(ws).close();
      context.restart();
      context.run();
      return beast::error_code(asio::error::timed_out);
    }
    if (*outcome) return *outcome;
    return Json::parse(beast::buffers_to_string(buffer.data()));
  }

  Json Reply() {
    auto next = Next();
    if (auto* error = std::get_if<beast::error_code>(&next)) return "lost: " + error->message();
    return std::get<Json>(next);
  }

  Json Ask(const char* op, const Json& args = Json::object(), int64_t id = 1) {
    Send(Json{{"id", id}, {"op", op}, {"token", token}, {"args", args}}.dump());
    return Reply();
  }

  void SignIn() { token = Ask(CloudOps::SIGN_IN_ANONYMOUSLY)["result"]["token"]; }

  // Writes the signed-in player's own record with this power as request power + 1, without waiting for the answer.
  void WriteOwnPower(int power) {
    const Json data = {{"name", "Writer"}, {"power", power},       {"totalArmyPower", power}, {"pushToken", ""},
                       {"facebookId", ""}, {"appsflyerId", ""},    {"characters", "[]"},      {"appVersion", "1.0"},
                       {"buildNumber", 1}, {"platform", "desktop"}};
    Send(Json{{"id", power + 1},
              {"op", CloudOps::CALL_FUNCTION},
              {"token", token},
              {"args", {{"name", "main-users-updateUserData"}, {"data", data}}}}
             .dump());
  }

  void Vanish() { beast::get_lowest_layer(ws).socket().close(); }

  asio::io_context context;
  websocket::stream<beast::tcp_stream> ws;
  std::string token;
};

}  // namespace
}  // namespace velmora::server
