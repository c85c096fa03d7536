#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace velmora {

// Writes a client's messages to its WebSocket one at a time, each once the one before it has been handed back.
//
// The stream takes one write at a time, and a write is under way until its completion has run, which can be after
// the server has already answered it: on a busy machine the thread that holds the completion may wait while another
// reads the reply. A client that sends its next request as each reply comes would then begin a second write, which
// the stream parks until the first ends, and never takes up again: that request is never sent, and no reply comes.
class WebSocketWrites {
 public:
  using Stream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
  using OnFailure = std::function<void(boost::beast::error_code)>;

  // The stream outlives every write under way; the failure is told once for each write that fails.
  WebSocketWrites(Stream& ws, OnFailure onFailure) : ws(ws), onFailure(std::move(onFailure)) {}

  // On the stream's executor, as its other operations.
  void Send(std::string message) {
    unsent.push_back(std::move(message));
    if (!isWriting) WriteFirst();
  }

  // Those not yet handed back, the one under way among them.
  size_t Unsent() const { return unsent.size(); }

 private:
  void WriteFirst() {
    isWriting = true;
    ws.async_write(boost::asio::buffer(unsent.front()), [this](boost::beast::error_code error, size_t) {
      isWriting = false;
      if (error) {
        unsent.clear();
        return onFailure(error);
      }
      unsent.pop_front();
      if (!unsent.empty()) WriteFirst();
    });
  }

  Stream& ws;
  OnFailure onFailure;
  // Each stays in place until written, since the stream reads it from there.
  std::deque<std::string> unsent;
  bool isWriting = false;
};

}  // namespace velmora
