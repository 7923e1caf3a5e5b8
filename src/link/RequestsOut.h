#pragma once
// The requests a screen sent and still waits on, each with what its answer needs to know (a
// donation's amount, a gather's gourd). The link names the request a reply answers while the
// reply is handled (`PINetwork::answering`), so twins of one action, a repeated reply and a
// request of another sender are told apart:
//
//     const std::uint64_t before = link->sentCount();
//     Module_Mobile::getInstance()->sendGather_nimbus(...);
//     gathers_.sentSince(before, gourd);                        // when the request left
//     if (const std::optional<int> gourd = gathers_.answered())  // in the reply's observer

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "link/PINetwork.h"

template <class What>
class RequestsOut {
public:
    /// Notes the request the link sent after `before` (its `sentCount()` then), if one went.
    void sentSince(std::uint64_t before, What what) {
        const std::optional<SentRequest> sent = PINetwork::getInstance()->sentAfter(before);
        if (!sent) return;
        out_[sent->serial] = std::move(what);
        while (out_.size() > kKept) out_.erase(out_.begin());  // requests lost long ago
    }

    /// What the request answered by the reply being handled carries, when it is one of these;
    /// that request is no longer out. None for a reply to no request noted here.
    std::optional<What> answered() {
        const std::optional<SentRequest> answers = PINetwork::getInstance()->answering();
        if (!answers) return std::nullopt;
        const auto it = out_.find(answers->serial);
        if (it == out_.end()) return std::nullopt;
        What what = std::move(it->second);
        out_.erase(it);
        return what;
    }

private:
    static constexpr std::size_t kKept = 16;
    std::map<std::uint64_t, What> out_;  // by the link's number of the request
};
