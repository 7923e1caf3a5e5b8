/*
 * Feeds raw bytes to four readers of outside data and leaves a crash or trap to report a failure,
 * so each function returns 0 whatever the input held. accountAnswer and storeRows share one
 * process-wide store in a temporary folder, and storeRows empties its tables before it ends. All
 * but textFormat finish by draining the release pool, so one input's objects do not pile up under
 * the next.
 */
#include "InputFuzzBodies.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Value.h"
#include "link/ProtocolTemplate.h"
#include "link/TemplateCodec.h"
#include "model/UserinfoModel.h"
#include "records/TemplateData.h"
#include "store/DataBase.h"
#include "store/DataBaseManager.h"
#include "store/Tables.h"
#include "text/TextFormat.h"

namespace inputfuzz {
namespace {

// A store in a folder of this process's own, made once.
DataBaseManager* store() {
    // The initializer runs on the first call only. Configuring comes before the manager is asked
    // for, and the process id in the folder name keeps parallel runs apart.
    static DataBaseManager* manager = [] {
        engine::setLogToStderr(false);
        auto dir = std::filesystem::temp_directory_path() / ("companion-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DataBaseManager::configure(StoreOptions{.directory = dir, .useKeyring = false});
        return DataBaseManager::sharedDataBaseManager();
    }();
    return manager;
}

// The input cut at zero bytes, at most `most` pieces.
std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size, std::size_t most) {
    // One empty piece to start with keeps back() valid, even for empty input. With most = 2, the
    // bytes a 0 b 0 c give "a" and then b, zero, c: past the limit a zero is kept as data.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && out.size() < most) out.emplace_back();
        else out.back().push_back(static_cast<char>(data[i]));
    }
    return out;
}

void settle() { engine::ReleasePool::shared().drain(); }

}  // namespace

int plistReader(const std::uint8_t* data, std::size_t size) {
    engine::setLogToStderr(false);
    auto parsed = gamelink::parseTemplate(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed) {
        // Whatever the template says, a reply of bytes and an empty request stay bounded.
        std::vector<std::uint8_t> body(64, 0x01);
        engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
        auto r = gamelink::processPackage(*reply, parsed->protocol, body);
        // The decoder was given 64 bytes, so a larger remainder means its count is wrong; the trap
        // turns that into a crash the fuzzer records.
        if (r.bytesLeft > body.size()) __builtin_trap();
        engine::Ref<engine::Dictionary> none(engine::Dictionary::create());
        std::vector<std::uint8_t> out;
        gamelink::packItems(parsed->protocol, none, out);
    }
    settle();
    return 0;
}

// Bytes 13, 1, '{', '}' make a request of kind 13 % 12 = 1 and a successful answer with status 200
// and body "{}"; an even second byte gives a failure with status 500.
int accountAnswer(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    store();
    static RequestModel* client = [] {
        RequestModel::configure(AccountSettings{.signingKey = std::string(32, 'a') + "&"});
        return RequestModel::getInstanceModel();
    }();
    engine::Ref<QAVHttpRequest> request(QAVHttpRequest::create());
    request->requestType = data[0] % 12;  // one past the last kind, too
    engine::HttpResponse response;
    response.succeeded = data[1] & 1;
    response.status = response.succeeded ? 200 : 500;
    response.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    response.request = request.get();
    client->httpRequestFinish(response);
    settle();
    return 0;
}

int storeRows(const std::uint8_t* data, std::size_t size) {
    DataBaseManager* manager = store();
    DataBase* db = manager->getDataBase();
    if (!db || !db->isOpen()) return 0;
    auto p = pieces(data, size, 6);
    // Missing columns become empty text, so indexes 0 to 5 below are in range for short input.
    p.resize(6);
    // A column given as "\x01" is stored as NULL, one given as digits as an integer.
    auto value = [&](std::size_t i) -> SqlValue {
        if (p[i] == "\x01") return nullptr;
        // At most 17 digits pass, which fit in 64 bits, so stoll cannot throw; "007" is bound as
        // 7, and longer runs of digits stay text.
        if (!p[i].empty() && p[i].size() < 18 && p[i].find_first_not_of("0123456789") == std::string::npos)
            return static_cast<std::int64_t>(std::stoll(p[i]));
        return p[i];
    };
    db->insertDataToTable(
        "userTable",
        "INSERT INTO userTable (username, passwd, autologin, json, nowServer, time) VALUES (?, ?, ?, ?, ?, ?)",
        {value(0), value(1), value(2), value(3), value(4), value(5)});
    db->insertDataToTable("templateTable1",
                          "INSERT INTO templateTable1 (version, type, json, serve, lang) VALUES (?, ?, ?, ?, ?)",
                          {value(0), value(1), value(2), value(3), value(4)});
    db->insertDataToTable("emailTable2", "INSERT INTO emailTable2 (nickname, message, type, time) VALUES (?, ?, ?, ?)",
                          {value(0), value(1), value(2), value(3)});

    UserTable* users = manager->getUserTable();
    engine::Ref<engine::Array> all(users->getAllUser());
    engine::Ref<engine::Dictionary> last(users->getlastLogin());
    engine::Ref<engine::Dictionary> automatic(users->getLastLoginAccountsIsAuto());
    engine::Ref<engine::Dictionary> named(users->getAccountByUserName(p[0]));
    engine::Ref<engine::Array> mail(manager->getEmailTable()->getAllEmail(p[0]));
    engine::Ref<engine::Dictionary> stored(manager->getTemplatesTable()->getTmplate(p[1], p[0], p[3]));
    if (stored) {
        engine::Ref<TemplateData> t(TemplateData::create());
        t->setData(stored);
        t->jieXiJson();
    }
    if (named) users->upUser(named);

    // The store outlives this call: rows left behind would make the next result depend on this
    // input, and a finding could not be replayed alone.
    db->deletDataToTable("userTable", "DELETE FROM userTable");
    db->deletDataToTable("templateTable1", "DELETE FROM templateTable1");
    db->deletDataToTable("emailTable2", "DELETE FROM emailTable2");
    settle();
    return 0;
}

int textFormat(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* end = data + size;
    const std::uint8_t* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    std::string_view pattern(reinterpret_cast<const char*>(data), (zero ? zero : end) - data);
    const std::uint8_t* at = zero ? zero + 1 : end;
    std::vector<std::string> texts;
    // Text arguments are built from views of these strings. At most eight are made, so the reserve
    // keeps the vector from reallocating and moving short strings, whose characters lie inside the
    // objects, away from their views.
    texts.reserve(8);
    std::vector<text::FormatArg> args;
    while (at < end && args.size() < 8) {
        // The remainder picks the type and, for text, the quotient gives the length: 11 % 3 = 2 is
        // text, and 11 / 3 = 3 takes three bytes, or fewer at the end of the input.
        const std::uint8_t kind = *at++;
        std::uint64_t bits = 0;
        const std::size_t n = std::min<std::size_t>(8, end - at);
        // The high byte comes first and a short tail is not padded: 01 02 gives 258, and no bytes
        // left gives 0.
        for (std::size_t i = 0; i < n; ++i) bits = bits << 8 | at[i];
        switch (kind % 3) {
            case 0:
                args.emplace_back(static_cast<std::int64_t>(bits));
                at += n;
                break;
            case 1: {
                double d;
                std::memcpy(&d, &bits, sizeof d);
                args.emplace_back(d);
                at += n;
                break;
            }
            default: {
                const std::size_t len = std::min<std::size_t>(kind / 3, end - at);
                texts.emplace_back(reinterpret_cast<const char*>(at), len);
                args.emplace_back(std::string_view(texts.back()));
                at += len;
            }
        }
    }
    // formatList takes an initializer list; spread the arguments out by count.
    auto a = [&](std::size_t i) { return i < args.size() ? args[i] : text::FormatArg(std::int64_t{0}); };
    // Up to three arguments go in at their exact count; four to seven are padded to eight with
    // integer zeros.
    switch (args.size()) {
        case 0: text::formatList(pattern, {}); break;
        case 1: text::formatList(pattern, {a(0)}); break;
        case 2: text::formatList(pattern, {a(0), a(1)}); break;
        case 3: text::formatList(pattern, {a(0), a(1), a(2)}); break;
        default: text::formatList(pattern, {a(0), a(1), a(2), a(3), a(4), a(5), a(6), a(7)}); break;
    }
    return 0;
}

}  // namespace inputfuzz
