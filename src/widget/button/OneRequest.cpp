/*
 * Tracks requests that await an answer and keeps their buttons disabled meanwhile. `send` runs the
 * caller's function, asks the link what that produced and stores an entry in `out_`. Replies, lost
 * links and timeouts all end in `releaseWhere`, which drops the matching entries and turns buttons
 * back on. The free functions at the end share one instance, so a key blocks a second send
 * wherever it comes from.
 */
#include "widget/button/OneRequest.h"

#include <algorithm>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "link/PINetwork.h"

namespace {

/// The requests that are out, with the buttons they keep off.
class OutRequests : public engine::Make<OutRequests> {
public:
    static OutRequests& shared() {
        // The static is initialised on first use, and `listen` runs inside that initialiser, so
        // the observers are registered once and before the first send.
        static engine::Ref<OutRequests> gate = [] {
            engine::Ref<OutRequests> made(OutRequests::create());
            made->listen();
            return made;
        }();
        return *gate;
    }

    bool send(engine::ControlButton* button, const std::function<void()>& send, std::string key) {
        // An empty key would match any entry stored without one, so it skips the check and unkeyed
        // sends do not block each other.
        if (!key.empty() && isOut(key)) return false;
        PINetwork* link = PINetwork::getInstance();
        // Read before the callback runs, so that `sentAfter` can tell a request sent by it from
        // earlier ones.
        const std::uint64_t before = link->sentCount();
        engine::Ref<engine::ControlButton> keep(button);  // `send` may rebuild the row
        if (send) send();
        const std::optional<SentRequest> sent = link->sentAfter(before);
        // Nothing went out, so there is no reply to wait for and no entry is made; false is kept
        // for a blocked key.
        if (!sent) return true;
        const std::uint64_t id = ++lastId_;
        out_.push_back({id, sent->serial, std::move(key), keep});
        if (button) button->setEnabled(false);
        engine::Scheduler::shared().scheduleOnce(this, timerName(id), kRequestTimeoutSeconds, [this, id] {
            releaseWhere([id](const Out& o) { return o.id == id; });
        });
        return true;
    }

    bool isOut(std::string_view key) const {
        return std::any_of(out_.begin(), out_.end(), [key](const Out& o) { return o.key == key; });
    }

    void forgetAll() {
        releaseWhere([](const Out&) { return true; });
    }

private:
    struct Out {
        std::uint64_t id;
        std::uint64_t request;  // the link's number of the request
        std::string key;
        engine::Ref<engine::ControlButton> button;
    };

    static std::string timerName(std::uint64_t id) { return "request-timeout-" + std::to_string(id); }

    void listen() {
        auto& centre = engine::NotificationCenter::shared();
        centre.observe(this, link_notice::kReplyArrived, [this](engine::Object*) {
            // The link knows which request a reply answers (the oldest of its action that is
            // out); a reply that answers none releases nothing.
            const std::optional<SentRequest> answers = PINetwork::getInstance()->answering();
            if (!answers) return;
            releaseWhere([serial = answers->serial](const Out& o) { return o.request == serial; });
        });
        centre.observe(this, link_notice::kLinkLost, [this](engine::Object*) { forgetAll(); });
    }

    template <class Which>
    void releaseWhere(Which which) {
        std::vector<Out> ended;
        for (auto it = out_.begin(); it != out_.end();) {
            if (which(*it)) {
                ended.push_back(std::move(*it));
                it = out_.erase(it);
            } else {
                ++it;
            }
        }
        // The matching entries have already left `out_`, so the check below sees just the
        // remaining ones. A button with requests 7 and 8 out stays off when 7 is answered and
        // comes on with 8.
        for (Out& o : ended) {
            engine::Scheduler::shared().unschedule(this, timerName(o.id));
            const bool stillHeld =
                std::any_of(out_.begin(), out_.end(), [&](const Out& x) { return x.button == o.button; });
            if (o.button && !stillHeld) o.button->setEnabled(true);
        }
    }

    std::vector<Out> out_;
    std::uint64_t lastId_ = 0;
};

}  // namespace

bool oneRequest(engine::ControlButton* button, const std::function<void()>& send, std::string key) {
    return OutRequests::shared().send(button, send, std::move(key));
}

bool requestIsOut(std::string_view key) { return OutRequests::shared().isOut(key); }

std::string rowKey(std::string_view what, std::int64_t id) { return std::string(what) + ":" + std::to_string(id); }

void forgetOutRequests() { OutRequests::shared().forgetAll(); }
