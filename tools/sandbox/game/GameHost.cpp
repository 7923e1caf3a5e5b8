#include "GameHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <json/json.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "link/LinkLimits.h"
#include "link/ProtocolTemplate.h"
#include "link/TemplateCodec.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using engine::Dictionary;
using gamelink::FieldType;
using gamelink::ItemList;
using gamelink::TemplateItem;

std::optional<Json::Value> parseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return std::nullopt;
    return value;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Client {
    int fd = -1;
    std::vector<std::uint8_t> in;
    std::vector<std::uint8_t> out;
    bool dribble = false;  // out goes one byte per turn of the loop
    bool closeWhenSent = false;
    bool mute = false;  // stalled: nothing more is sent
    // The header form this client speaks, learnt from its first request: module ids are
    // 100 and 200, so a first byte of 0 can only be the high byte of a two-byte id.
    std::optional<gamelink::HeaderForm> form = std::nullopt;
};

constexpr std::pair<Hostile, const char*> kHostileNames[] = {
    {Hostile::None, "none"},
    {Hostile::Dribble, "dribble"},
    {Hostile::Stall, "stall"},
    {Hostile::CutShort, "cut-short"},
    {Hostile::HugeLength, "huge-length"},
    {Hostile::Bomb, "bomb"},
    {Hostile::RandomBytes, "random-bytes"},
    {Hostile::RandomValues, "random-values"},
    {Hostile::CloseMidReply, "close-mid-reply"},
};

// A zlib stream of 64 MiB of zeros, about 64 KiB on the wire, made a piece at a time so the
// host itself never holds the 64 MiB.
const std::vector<std::uint8_t>& bombContent() {
    static const std::vector<std::uint8_t> zipped = [] {
        std::vector<std::uint8_t> out;
        z_stream z{};
        deflateInit(&z, Z_DEFAULT_COMPRESSION);  // the header the link looks for: 78 9C
        std::vector<std::uint8_t> zeros(1u << 16, 0), chunk(1u << 16);
        for (int piece = 0, pieces = (64 << 20) / (1 << 16); piece < pieces; ++piece) {
            z.next_in = zeros.data();
            z.avail_in = static_cast<uInt>(zeros.size());
            const int flush = piece + 1 == pieces ? Z_FINISH : Z_NO_FLUSH;
            do {
                z.next_out = chunk.data();
                z.avail_out = static_cast<uInt>(chunk.size());
                deflate(&z, flush);
                out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return out;
    }();
    return zipped;
}

struct Command {
    enum Kind { Push, Raw, Drop } kind;
    std::string message;
    std::string json;
    std::vector<std::uint8_t> bytes;
};

}  // namespace

struct GameHost::State {
    Options options;
    mutable std::mutex mutex;
    // Guarded by the mutex:
    gamelink::HeaderForm form;
    bool compress;
    std::map<std::string, std::string> variables;
    std::map<std::string, Json::Value> replies;
    std::map<std::string, std::size_t> turns;  // request -> answers given from its "in_turn" list
    std::map<std::string, std::string> answeredBy;  // request -> the data file that answers it
    std::string dataError;  // why the data files cannot be served
    std::set<std::string> silent;
    Hostile hostile = Hostile::None;
    std::size_t hostileAfter = 0;  // packets still sent normally
    std::mt19937 random{20260101};
    std::vector<Request> received;
    std::vector<Command> commands;
    std::size_t clients = 0;
    // Set at start:
    std::map<std::pair<unsigned, unsigned>, std::pair<std::string, std::string>> requestNames;  // ids -> module, action
    std::map<std::string, std::pair<unsigned, unsigned>> replyIds;  // "module/action" -> ids
    int listenFd = -1;
    int wakeFd = -1;
    std::uint16_t port = 0;
    std::thread thread;
    bool stopping = false;
    // Host thread only:
    std::unique_ptr<gamelink::TemplateStore> templates;
    std::vector<Client> clientList;

    void wake() const {
        std::uint64_t one = 1;
        if (wakeFd >= 0) [[maybe_unused]]
            auto n = ::write(wakeFd, &one, sizeof one);
    }

    std::string substitute(std::string text) const {
        for (const auto& [name, value] : variables) {
            const std::string mark = "${" + name + "}";
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
        }
        return text;
    }

    // Builds a field dictionary for `items` from JSON, filling what the JSON leaves out.
    // Random content for `items`: any value of each width, texts of any bytes, lists of up
    // to eight elements.
    void fillRandom(const ItemList& items, Dictionary& into, int depth) {
        if (depth > 4) return;
        for (const auto& item : items) {
            switch (item.type) {
                case FieldType::String: {
                    std::string text(random() % 40, ' ');
                    for (auto& ch : text) ch = static_cast<char>(random());
                    into.set(item.name, engine::box(text));
                    break;
                }
                case FieldType::Byte:
                case FieldType::Enum:
                case FieldType::Short:
                case FieldType::Int:
                case FieldType::Long:
                    into.set(item.name, engine::CocoData<unsigned long long>::create(
                                            (static_cast<unsigned long long>(random()) << 32) | random()));
                    break;
                case FieldType::Record: {
                    auto* record = Dictionary::create();
                    fillRandom(item.members, *record, depth + 1);
                    into.set(item.name, record);
                    break;
                }
                case FieldType::List: {
                    auto* list = Dictionary::create();
                    const std::size_t n = random() % 9;
                    for (std::size_t j = 0; j < n; ++j) {
                        auto* element = Dictionary::create();
                        fillRandom(item.members, *element, depth + 1);
                        list->set(std::to_string(j), element);
                    }
                    into.set(item.name, list);
                    break;
                }
                default: break;
            }
        }
    }

    void fill(const ItemList& items, const Json::Value& json, Dictionary& into, int depth) {
        if (depth > gamelink::kMaxTemplateDepth) return;
        for (const auto& item : items) {
            const Json::Value& v = json.isObject() ? json[item.name] : Json::Value::nullSingleton();
            switch (item.type) {
                case FieldType::String: {
                    std::string text;
                    if (v.isString()) text = v.asString();
                    else if (v.isNumeric()) text = std::to_string(v.asLargestInt());
                    into.set(item.name, engine::box(substitute(text)));
                    break;
                }
                case FieldType::Byte:
                case FieldType::Enum:
                case FieldType::Short:
                case FieldType::Int:
                case FieldType::Long: {
                    if (v.isString()) {
                        into.set(item.name, engine::box(substitute(v.asString())));
                    } else if (v.isUInt64() && !v.isInt64()) {
                        into.set(item.name, engine::CocoData<unsigned long long>::create(v.asUInt64()));
                    } else {
                        long long n = v.isNumeric() || v.isBool() ? v.asInt64() : 0;
                        into.set(item.name, engine::CocoData<long long>::create(n));
                    }
                    break;
                }
                case FieldType::Record: {
                    auto* record = Dictionary::create();
                    fill(item.members, v, *record, depth + 1);
                    into.set(item.name, record);
                    break;
                }
                case FieldType::List: {
                    auto* list = Dictionary::create();
                    if (v.isArray()) {
                        for (Json::ArrayIndex j = 0; j < v.size(); ++j) {
                            auto* element = Dictionary::create();
                            Json::Value elementJson = v[j];
                            if (!elementJson.isObject() && item.members.size() == 1) {
                                Json::Value wrapped(Json::objectValue);
                                wrapped[item.members.front().name] = elementJson;
                                elementJson = wrapped;
                            }
                            fill(item.members, elementJson, *element, depth + 1);
                            list->set(std::to_string(j), element);
                        }
                    }
                    into.set(item.name, list);
                    break;
                }
                default: break;
            }
        }
    }

    // A reply's items with every fight result replaced by its template's items.
    ItemList expand(const ItemList& items, int depth) {
        ItemList out;
        for (const auto& item : items) {
            if (item.type == FieldType::FightResult) {
                if (depth > gamelink::kMaxTemplateDepth) continue;
                if (auto* fight = templates->getResultProtocol(item.name)) {
                    auto inner = expand(fight->protocol, depth + 1);
                    out.insert(out.end(), inner.begin(), inner.end());
                }
                continue;
            }
            TemplateItem copy = item;
            copy.members = expand(item.members, depth + 1);
            out.push_back(std::move(copy));
        }
        return out;
    }
    // One whole packet of a reply message, or nothing if it has no template.
    std::optional<std::vector<std::uint8_t>> buildReply(unsigned moduleId, unsigned actionId, const Json::Value& fields,
                                                        gamelink::HeaderForm f) {
        const auto* down = templates->getDownProtocol(moduleId, actionId);
        if (!down) {
            engine::logf("sandbox %s: no reply template %u/%u", options.name.c_str(), moduleId, actionId);
            return std::nullopt;
        }
        bool zip;
        {
            std::lock_guard lock(mutex);
            zip = compress;
        }
        auto items = expand(down->protocol, 0);
        engine::Ref<Dictionary> dict(Dictionary::create());
        {
            std::lock_guard lock(mutex);
            if (hostile == Hostile::RandomValues && hostileAfter == 0) fillRandom(items, *dict, 0);
            else fill(items, fields, *dict, 0);
        }
        auto packet = gamelink::startPacket(f, moduleId, actionId);
        std::string problem;
        if (!gamelink::packItems(items, dict, packet, &problem)) {
            engine::logf("sandbox %s: reply %u/%u not encoded: %s", options.name.c_str(), moduleId, actionId,
                         problem.c_str());
            return std::nullopt;
        }
        if (zip) {
            auto content = std::span<const std::uint8_t>(packet).subspan(4);
            auto compressed = gamelink::deflateBytes(content);
            packet.resize(4);
            packet.insert(packet.end(), compressed.begin(), compressed.end());
        }
        gamelink::finishPacket(packet);
        return packet;
    }

    std::optional<std::pair<unsigned, unsigned>> idsOf(const std::string& message, unsigned preferredModule) {
        for (const auto& [key, ids] : replyIds) {
            if (ids.first == preferredModule && key.substr(key.find('/') + 1) == message) return ids;
        }
        for (const auto& [key, ids] : replyIds) {
            if (key.substr(key.find('/') + 1) == message) return ids;
        }
        return std::nullopt;
    }

    // The packets that answer one request.
    std::vector<std::vector<std::uint8_t>> answer(const Request& request, gamelink::HeaderForm f) {
        Json::Value entry;
        {
            std::lock_guard lock(mutex);
            if (silent.count(request.actionName)) return {};
            auto it = replies.find(request.actionName);
            if (it == replies.end()) {
                engine::logf("sandbox %s: no answer for %s", options.name.c_str(), request.actionName.c_str());
                return {};
            }
            entry = it->second;
            // Answers given in turn: the n-th request gets the n-th, the last one repeats.
            if (entry.isObject() && entry["in_turn"].isArray() && !entry["in_turn"].empty()) {
                const Json::Value& list = entry["in_turn"];
                std::size_t& turn = turns[request.actionName];
                entry = list[static_cast<Json::ArrayIndex>(std::min<std::size_t>(turn, list.size() - 1))];
                ++turn;
            }
        }
        std::vector<std::vector<std::uint8_t>> out;
        auto add = [&](unsigned m, unsigned a, const Json::Value& fields) {
            if (auto p = buildReply(m, a, fields, f)) out.push_back(std::move(*p));
        };
        if (entry.isArray()) {
            for (const auto& message : entry) {
                std::string name = message.get("message", request.actionName).asString();
                auto ids = name == request.actionName
                               ? std::make_optional(std::make_pair(request.moduleId, request.actionId))
                               : idsOf(name, request.moduleId);
                if (ids) add(ids->first, ids->second, message["fields"]);
                else engine::logf("sandbox %s: unknown message %s", options.name.c_str(), name.c_str());
            }
        } else {
            add(request.moduleId, request.actionId, entry);
        }
        return out;
    }

    void loadTemplateNames() {
        std::error_code ec;
        for (const auto& file : fs::directory_iterator(options.templateFolder, ec)) {
            const std::string name = file.path().filename().string();
            if (name.rfind("protocol_", 0) != 0 || file.path().extension() != ".plist") continue;
            auto parsed = gamelink::parseTemplate(readFile(file.path()));
            if (!parsed) continue;
            if (name.rfind("protocol_up_", 0) == 0 && parsed->moduleId && parsed->actionId) {
                // "protocol_up_<module>_<action>.plist": the module name is one of two words.
                std::string rest = name.substr(12, name.size() - 12 - 6);
                std::string module = rest.rfind("st_mobile_", 0) == 0 ? "st_mobile" : "mobile";
                requestNames[{*parsed->moduleId, *parsed->actionId}] = {module, rest.substr(module.size() + 1)};
            } else if (!parsed->actionName.empty()) {
                unsigned m = 0, a = 0;
                if (std::sscanf(name.c_str(), "protocol_down_%u_%u.plist", &m, &a) == 2)
                    replyIds[parsed->moduleName + "/" + parsed->actionName] = {m, a};
            }
        }
    }

    // Queues one packet for a client, spoiled as the hostile mode says once its normal
    // packets are used up.
    void send(Client& c, const std::vector<std::uint8_t>& packet) {
        if (c.mute) return;
        Hostile mode;
        {
            std::lock_guard lock(mutex);
            mode = hostileAfter > 0 ? Hostile::None : hostile;
            if (hostileAfter > 0) --hostileAfter;
        }
        std::vector<std::uint8_t> bytes = packet;
        const std::size_t half = std::max<std::size_t>(1, bytes.size() / 2);
        switch (mode) {
            case Hostile::None:
            case Hostile::RandomValues: break;  // spoiled when built
            case Hostile::Dribble: c.dribble = true; break;
            case Hostile::Stall:
                bytes.resize(half);
                c.mute = true;
                break;
            case Hostile::CloseMidReply:
                bytes.resize(half);
                c.closeWhenSent = true;
                break;
            case Hostile::CutShort:
                bytes.resize(std::max<std::size_t>(4, bytes.size() - (bytes.size() - 4) / 2));
                gamelink::finishPacket(bytes);
                break;
            case Hostile::HugeLength: bytes[0] = 0xFF, bytes[1] = 0xFF, bytes[2] = 0xFF, bytes[3] = 0xF0; break;
            case Hostile::Bomb: {
                // A valid stream, far too large to take in.
                bytes.resize(4);
                const auto& zipped = bombContent();
                bytes.insert(bytes.end(), zipped.begin(), zipped.end());
                gamelink::finishPacket(bytes);
                break;
            }
            case Hostile::RandomBytes: {
                std::lock_guard lock(mutex);
                for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
                break;
            }
        }
        c.out.insert(c.out.end(), bytes.begin(), bytes.end());
    }

    // Takes every whole packet out of a client's input; false if the client must go.
    bool serve(Client& c) {
        while (c.in.size() >= 4) {
            std::size_t length = gamelink::readLength(c.in.data());
            if (length > gamelink::kMaxPacketLength) return false;
            if (c.in.size() < 4 + length) break;
            std::vector<std::uint8_t> packet(c.in.begin(), c.in.begin() + 4 + length);
            c.in.erase(c.in.begin(), c.in.begin() + 4 + length);
            if (!c.form && packet.size() > 4)
                c.form = packet[4] == 0 ? gamelink::HeaderForm::TwoByte : gamelink::HeaderForm::OneByte;
            const gamelink::HeaderForm f = formOf(c);
            auto unpacked = gamelink::unpackReply(packet, f);
            if (!unpacked.reply) continue;
            Request r;
            r.moduleId = unpacked.reply->moduleId;
            r.actionId = unpacked.reply->actionId;
            if (auto it = requestNames.find({r.moduleId, r.actionId}); it != requestNames.end()) {
                r.moduleName = it->second.first;
                r.actionName = it->second.second;
            }
            r.body.assign(unpacked.reply->body.begin(), unpacked.reply->body.end());
            auto answers = answer(r, f);
            {
                std::lock_guard lock(mutex);
                received.push_back(std::move(r));
            }
            for (const auto& p : answers) send(c, p);
            engine::ReleasePool::shared().drain();
        }
        return true;
    }

    // The form a client speaks, or the configured one until it has sent something.
    gamelink::HeaderForm formOf(const Client& c) {
        if (c.form) return *c.form;
        std::lock_guard lock(mutex);
        return form;
    }

    void closeClient(Client& c) {
        if (c.fd >= 0) ::close(c.fd);
        c.fd = -1;
    }

    void runCommands() {
        std::vector<Command> todo;
        {
            std::lock_guard lock(mutex);
            todo.swap(commands);
        }
        for (auto& cmd : todo) {
            if (cmd.kind == Command::Drop) {
                for (auto& c : clientList) closeClient(c);
                continue;
            }
            if (cmd.kind == Command::Raw) {
                for (auto& c : clientList) send(c, cmd.bytes);
                continue;
            }
            auto json = parseJson(cmd.json).value_or(Json::Value(Json::objectValue));
            auto ids = idsOf(cmd.message, 100);
            if (!ids) {
                engine::logf("sandbox %s: unknown message %s", options.name.c_str(), cmd.message.c_str());
                continue;
            }
            for (auto& c : clientList) {  // each in the form it speaks
                if (auto built = buildReply(ids->first, ids->second, json, formOf(c))) send(c, *built);
            }
        }
        engine::ReleasePool::shared().drain();
    }

    void loop() {
        templates = std::make_unique<gamelink::TemplateStore>(options.templateFolder);
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
            }
            std::vector<pollfd> fds{{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
            for (auto& c : clientList)
                fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
            const bool slow = std::any_of(clientList.begin(), clientList.end(),
                                          [](const Client& c) { return c.dribble && !c.out.empty(); });
            if (::poll(fds.data(), fds.size(), slow ? 1 : -1) < 0 && errno != EINTR) break;
            if (fds[1].revents & POLLIN) {
                std::uint64_t n;
                [[maybe_unused]] auto r = ::read(wakeFd, &n, sizeof n);
            }
            runCommands();
            if (fds[0].revents & POLLIN) {
                int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd >= 0) clientList.push_back({fd, {}, {}});
            }
            for (std::size_t i = 0; i + 2 < fds.size() && i < clientList.size(); ++i) {
                Client& c = clientList[i];
                if (c.fd < 0 || c.fd != fds[i + 2].fd) continue;
                short ev = fds[i + 2].revents;
                if (ev & (POLLIN | POLLHUP | POLLERR)) {
                    std::uint8_t buf[16384];
                    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
                    if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) {
                        closeClient(c);
                        continue;
                    }
                    if (n > 0) {
                        c.in.insert(c.in.end(), buf, buf + n);
                        if (!serve(c)) {
                            closeClient(c);
                            continue;
                        }
                    }
                }
                if (!c.out.empty()) {
                    const std::size_t chunk = c.dribble ? 1 : c.out.size();
                    ssize_t n = ::send(c.fd, c.out.data(), chunk, MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n > 0) c.out.erase(c.out.begin(), c.out.begin() + n);
                    else if (n < 0 && errno != EAGAIN && errno != EINTR) closeClient(c);
                }
                if (c.fd >= 0 && c.closeWhenSent && c.out.empty()) closeClient(c);
            }
            std::erase_if(clientList, [](const Client& c) { return c.fd < 0; });
            {
                std::lock_guard lock(mutex);
                clients = clientList.size();
            }
        }
        for (auto& c : clientList) closeClient(c);
        clientList.clear();
        engine::ReleasePool::shared().drain();
    }
};

GameHost::GameHost(Options options) : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
    state_->form = state_->options.form;
    state_->compress = state_->options.compress;
    state_->hostile = state_->options.hostile;
    state_->hostileAfter = state_->options.hostileAfter;
    for (const auto& path : state_->options.dataFiles) loadData(path);
}

GameHost::~GameHost() { stop(); }

bool GameHost::start() {
    auto& s = *state_;
    if (s.thread.joinable()) return true;
    {
        std::lock_guard lock(s.mutex);
        if (!s.dataError.empty()) {
            engine::logf("sandbox %s: %s", s.options.name.c_str(), s.dataError.c_str());
            return false;
        }
    }
    s.loadTemplateNames();
    s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s.listenFd < 0) return false;
    int yes = 1;
    setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(s.options.port);
    socklen_t len = sizeof addr;
    if (::bind(s.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(s.listenFd, 16) < 0 ||
        ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&addr), &len) < 0) {
        ::close(s.listenFd);
        s.listenFd = -1;
        return false;
    }
    s.port = ntohs(addr.sin_port);
    s.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    s.stopping = false;
    s.thread = std::thread([state = state_] { state->loop(); });
    return true;
}

std::uint16_t GameHost::port() const { return state_->port; }

void GameHost::stop() {
    auto& s = *state_;
    if (!s.thread.joinable()) return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake();
    s.thread.join();
    ::close(s.listenFd);
    ::close(s.wakeFd);
    s.listenFd = s.wakeFd = -1;
}

void GameHost::setHeaderForm(gamelink::HeaderForm form) {
    std::lock_guard lock(state_->mutex);
    state_->form = form;
}

void GameHost::setCompress(bool on) {
    std::lock_guard lock(state_->mutex);
    state_->compress = on;
}

void GameHost::setVariable(const std::string& name, const std::string& value) {
    std::lock_guard lock(state_->mutex);
    state_->variables[name] = value;
}

bool GameHost::loadData(const std::string& path) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        for (const auto& f : fs::directory_iterator(path, ec))
            if (f.path().extension() == ".json") files.push_back(f.path());
        std::sort(files.begin(), files.end());
    } else {
        files.emplace_back(path);
    }
    bool ok = true;
    for (const auto& file : files) {
        auto json = parseJson(readFile(file));
        if (!json || !(*json)["replies"].isObject()) {
            engine::logf("sandbox %s: cannot read %s", state_->options.name.c_str(), file.string().c_str());
            ok = false;
            continue;
        }
        std::lock_guard lock(state_->mutex);
        for (const auto& name : (*json)["replies"].getMemberNames()) {
            // Two features answering one request would leave the answer to the file order.
            auto [by, fresh] = state_->answeredBy.emplace(name, file.string());
            if (!fresh && by->second != file.string()) {
                if (state_->dataError.empty())
                    state_->dataError = by->second + " and " + file.string() + " both answer " + name;
                ok = false;
                continue;
            }
            state_->replies[name] = (*json)["replies"][name];
        }
    }
    return ok;
}

std::string GameHost::dataError() const {
    std::lock_guard lock(state_->mutex);
    return state_->dataError;
}

void GameHost::setReply(const std::string& action, const std::string& json) {
    auto value = parseJson(json).value_or(Json::Value(Json::objectValue));
    std::lock_guard lock(state_->mutex);
    state_->silent.erase(action);
    state_->replies[action] = value;
    state_->turns.erase(action);
}

void GameHost::editReply(const std::string& action, const std::function<void(Json::Value&)>& edit) {
    std::lock_guard lock(state_->mutex);
    Json::Value& entry = state_->replies[action];
    if (entry.isArray()) {
        for (auto& message : entry)
            if (message.get("message", action).asString() == action) edit(message["fields"]);
        return;
    }
    if (!entry.isObject()) entry = Json::Value(Json::objectValue);
    edit(entry);
}

void GameHost::setSilent(const std::string& action) {
    std::lock_guard lock(state_->mutex);
    state_->silent.insert(action);
}

void GameHost::push(const std::string& message, const std::string& fieldsJson) {
    {
        std::lock_guard lock(state_->mutex);
        state_->commands.push_back({Command::Push, message, fieldsJson, {}});
    }
    state_->wake();
}

void GameHost::pushRaw(std::vector<std::uint8_t> packet) {
    {
        std::lock_guard lock(state_->mutex);
        state_->commands.push_back({Command::Raw, {}, {}, std::move(packet)});
    }
    state_->wake();
}

void GameHost::dropClients() {
    {
        std::lock_guard lock(state_->mutex);
        state_->commands.push_back({Command::Drop, {}, {}, {}});
    }
    state_->wake();
}

void GameHost::setHostile(Hostile mode, std::size_t after) {
    std::lock_guard lock(state_->mutex);
    state_->hostile = mode;
    state_->hostileAfter = after;
}

const char* hostileName(Hostile mode) {
    for (const auto& [m, name] : kHostileNames)
        if (m == mode) return name;
    return "none";
}

std::optional<Hostile> hostileFromName(std::string_view name) {
    for (const auto& [m, n] : kHostileNames)
        if (name == n) return m;
    return std::nullopt;
}

std::size_t GameHost::clientCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->clients;
}

std::vector<GameHost::Request> GameHost::received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::size_t GameHost::count(std::string_view action) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<std::size_t>(std::count_if(state_->received.begin(), state_->received.end(),
                                                  [&](const Request& r) { return r.actionName == action; }));
}

engine::Dictionary* GameHost::last(std::string_view action) const {
    std::optional<Request> found;
    {
        std::lock_guard lock(state_->mutex);
        for (auto it = state_->received.rbegin(); it != state_->received.rend(); ++it) {
            if (it->actionName == action) {
                found = *it;
                break;
            }
        }
    }
    if (!found) return nullptr;
    gamelink::TemplateStore store(state_->options.templateFolder);
    auto* fields = Dictionary::create();
    if (auto* up = store.getUpProtocol(found->moduleName, found->actionName))
        gamelink::processPackage(*fields, up->protocol, found->body, &store);
    return fields;
}

void GameHost::clearReceived() {
    std::lock_guard lock(state_->mutex);
    state_->received.clear();
}

}  // namespace sandbox
