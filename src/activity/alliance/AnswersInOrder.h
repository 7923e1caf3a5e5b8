#pragma once
// Which reply answers which of a screen's own requests. One link keeps the order of its
// requests, so the replies of one action answer that action's requests in the order they
// were sent; a reply that comes while none of the screen's requests is out (repeated, late
// after a lost link, or asked for elsewhere) answers nothing here.
//
//     answers_.watch(this, requestKey(Module_St_mobile::kModuleId, 38));   // with the observers
//     answers_.sent(amount);                                              // when the request left
//     if (const std::optional<std::int64_t> amount = answers_.take()) ... // in the reply's observer
//
// The link posts its arrival before the reply's processors run, so the reply's own observer
// finds its request already taken from the queue.

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "engine/core/Notifications.h"
#include "engine/core/Value.h"
#include "link/PINetwork.h"

template <class What>
class AnswersInOrder {
public:
    /// Hears every arrival of `replyKey` and every lost link, for as long as `owner`
    /// observes (its `removeAll` ends it). An owner keeps one registration per notice, so it
    /// watches one action; watching again (on every entry) replaces the registration.
    void watch(engine::Object* owner, std::uint32_t replyKey) {
        auto& centre = engine::NotificationCenter::shared();
        centre.observe(owner, link_notice::kReplyArrived, [this, replyKey](engine::Object* o) {
            if (engine::integerOf(o) == static_cast<std::int64_t>(replyKey)) arrived();
        });
        centre.observe(owner, link_notice::kLinkLost, [this](engine::Object*) { lost(); });
    }

    /// A request went out, with what its answer needs to know.
    void sent(What what) { out_.push_back(std::move(what)); }
    /// A reply of the action arrived: it answers the oldest request out, if any.
    void arrived() {
        answer_.reset();
        if (out_.empty()) return;
        answer_ = std::move(out_.front());
        out_.pop_front();
    }
    /// A lost link answers nothing that is out.
    void lost() {
        out_.clear();
        answer_.reset();
    }
    /// The request the reply being handled answers; none for a reply to no request of ours.
    std::optional<What> take() {
        std::optional<What> answer = std::move(answer_);
        answer_.reset();
        return answer;
    }
    bool isOut() const { return !out_.empty(); }

private:
    std::deque<What> out_;
    std::optional<What> answer_;
};
