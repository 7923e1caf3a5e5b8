/*
 * Writes protocol templates as property-list files into a temporary folder and drives the engine's
 * frame loop for tests that wait on it. A test describes fields as a tree of items, and the
 * folder's methods turn that tree into XML and save it under a name built from the module and
 * action. The pump functions run the shared scheduler and then drain the shared release pool, so
 * they act on process-wide state.
 */
#pragma once
// Small helpers for the link's tests: property-list templates written from a compact form,
// and a frame pump.

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace linktest {

/// One template item: a scalar type name, or members (a list, or a record with `record`).
struct Item {
    Item(std::string n, std::string t) : name(std::move(n)), type(std::move(t)) {}
    Item(std::string n, std::vector<Item> m, bool r) : name(std::move(n)), members(std::move(m)), record(r) {}
    std::string name;
    std::string type;
    std::vector<Item> members;
    bool record = false;
};

inline Item list(std::string name, std::vector<Item> members) { return {std::move(name), std::move(members), false}; }
inline Item record(std::string name, std::vector<Item> members) { return {std::move(name), std::move(members), true}; }

// Calls itself for nested members: the value of the type key is a string for a scalar and another
// array for a list or record. A record differs from a list only by the extra class key. Text is
// inserted unescaped, so names and types must not contain & or <.
inline void writeItems(std::string& out, const std::vector<Item>& items) {
    out += "<array>";
    for (const auto& i : items) {
        out += "<dict><key>name</key><string>" + i.name + "</string><key>type</key>";
        // An empty type is what marks an item as having members, so a scalar needs a non-empty
        // type name.
        if (i.type.empty()) {
            writeItems(out, i.members);
            if (i.record) out += "<key>class</key><string>1</string>";
        } else {
            out += "<string>" + i.type + "</string>";
        }
        out += "</dict>";
    }
    out += "</array>";
}

inline std::string plist(const std::vector<std::pair<std::string, std::string>>& head, const std::vector<Item>& items) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [k, v] : head) out += "<key>" + k + "</key><string>" + v + "</string>";
    out += "<key>protocol</key>";
    writeItems(out, items);
    out += "</dict></plist>\n";
    return out;
}

/// A folder of templates for one test.
class TemplateFolder {
public:
    TemplateFolder() {
        // The process id keeps parallel test runs apart, and the counter separates folders within
        // one process.
        path_ = std::filesystem::temp_directory_path() /
                ("link-templates-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TemplateFolder() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }

    // Requests are filed by name and carry their ids inside; replies are the other way round. With
    // module "bag" 3 and action "open" 7, the request goes to protocol_up_bag_open.plist and the
    // reply to protocol_down_3_7.plist.
    void request(const std::string& module, unsigned moduleId, const std::string& action, unsigned actionId,
                 const std::vector<Item>& items) {
        write("protocol_up_" + module + "_" + action + ".plist",
              plist({{"module_id", std::to_string(moduleId)}, {"action_id", std::to_string(actionId)}}, items));
    }
    void reply(const std::string& module, unsigned moduleId, const std::string& action, unsigned actionId,
               const std::vector<Item>& items) {
        write("protocol_down_" + std::to_string(moduleId) + "_" + std::to_string(actionId) + ".plist",
              plist({{"module_name", module}, {"action_name", action}}, items));
    }
    // Filed under the field name alone, with no module or action entries ahead of the protocol.
    void fight(const std::string& field, const std::vector<Item>& items) {
        write("protocol_down_" + field + ".plist", plist({}, items));
    }
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // An existing file of that name is replaced.
    void write(const std::string& file, const std::string& text) { std::ofstream(path_ / file) << text; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

/// Runs frames (scheduler and release pool) until `done` holds or `limit` passes.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        engine::Scheduler::shared().runFrame(engine::Clock::shared().now());
        engine::ReleasePool::shared().drain();
        // Checked after the frame, so a condition that already holds still gets one frame run
        // first.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A last check catches a condition that came true during the final sleep.
    return done();
}

inline void pumpFrames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Scheduler::shared().runFrame(engine::Clock::shared().now());
        engine::ReleasePool::shared().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace linktest
