#pragma once
// One request per button: a button that sent a request stays off until the request is
// answered, so that a second tap cannot send it twice.
//
//     oneRequest(button, [] { Module_Mobile::getInstance()->sendGet_peach(); });
//
// The button comes back on when a reply of that request arrives (success or refusal alike;
// with several of one kind out, a reply answers the oldest, as the link keeps them),
// when a connection is lost, or after 30 s on the application's clock. A send that sends
// nothing (no link) leaves the button on. A row's button also names its row with a key,
// which the cell asks about when it is filled, so that a reused or rebuilt cell shows the
// row's button off while its request is out:
//
//     oneRequest(cell->button(), [&] { ...sendPlayer_sell_item(...); }, rowKey("sell", itemId));
//     button->setEnabled(!requestIsOut(rowKey("sell", itemId)));    // in tableCellAtIndex

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class ControlButton;
}

/// How long a request may stay unanswered before its button comes back on.
inline constexpr float kRequestTimeoutSeconds = 30;

/// Runs `send` and keeps `button` (may be null) off while the first request it sent is out.
/// With a key, nothing is sent while a request under the same key is still out (false).
bool oneRequest(engine::ControlButton* button, const std::function<void()>& send, std::string key = {});
/// True while a request sent under `key` is out.
bool requestIsOut(std::string_view key);
/// A row's key: "what:id".
std::string rowKey(std::string_view what, std::int64_t id);
/// Forgets every request that is out and turns their buttons on (a fresh start).
void forgetOutRequests();
