#include "account_service/RequestModel.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

#include "account_service/Encoding.h"
#include "account_service/RequestSigning.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/platform/Settings.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "records/LanguageCode.h"
#include "records/RequestData.h"
#include "records/TemplateData.h"
#include "records/Texts.h"
#include "store/DataBaseManager.h"

using engine::Dictionary;

namespace {
constexpr const char* kNoNetwork = "没有可用网络";
constexpr const char* kNoData = "数据获取失败";

// Taken from the application's settings unless configured before first use.
AccountSettings& sharedSettings() {
    static AccountSettings s = accountSettingsFromEngine();
    return s;
}

void show(const std::string& text) { engine::post("showMessage", engine::box(text)); }

bool isLogin(int kind) { return kind == static_cast<int>(RequestKind::Login); }
}  // namespace

void RequestModel::configure(AccountSettings settings) {
    sharedSettings() = settings;
    getInstanceModel()->settings_ = std::move(settings);
}

RequestModel* RequestModel::getInstanceModel() {
    static engine::Ref<RequestModel> shared = RequestModel::create();
    return shared.get();
}

bool RequestModel::init() {
    return init(DataBaseManager::sharedDataBaseManager(), UserinfoModel::getInstanceModel(), sharedSettings());
}

bool RequestModel::init(DataBaseManager* store, UserinfoModel* user, AccountSettings settings) {
    Model::init(store);
    user_ = user;
    settings_ = std::move(settings);
    return true;
}

std::string RequestModel::baseAddress() const {
    // The setting account.url, when given, stands in for the edition's address.
    std::string url = engine::Settings::shared().get("account.url");
    if (url.empty()) url = texts::get("web_api_url");
    while (!url.empty() && url.back() == '/') url.pop_back();  // paths bring their own "/"
    return url;
}

bool RequestModel::mayRequest(bool showWaiting) {
    if (!user_ || !user_->getHasNetwork()) {
        show(kNoNetwork);
        return false;
    }
    if (showWaiting) engine::post("showWating");
    return true;
}

void RequestModel::send(QAVHttpRequest* request) {
    auto& client = engine::HttpClient::shared();
    client.setConnectTimeout(30);
    client.send(
        request, [this](const engine::HttpResponse& r) { httpRequestFinish(r); }, this);
}

void RequestModel::requestBySig(const std::string& path, const std::string& method, Dictionary* fields, int kind,
                                bool showWaiting, const std::string& tag) {
    if (signingKeyProblem(settings_.signingKey)) {
        // Start-up refuses a bad key; a client made without one sends nothing signed.
        engine::logLine("signing.key 未设置，请求未发送");
        return;
    }
    if (!mayRequest(showWaiting)) return;
    engine::Ref<Dictionary> keep = fields ? fields : Dictionary::create();
    SigningInput input;
    input.appId = settings_.appId;
    input.area = getLanguageCode(texts::edition());
    input.ts = engine::Clock::shared().wallSeconds();
    input.userip = getIP();
    input.key = settings_.signingKey;
    signFields(*keep, method, path, input);

    auto* request = QAVHttpRequest::create();
    request->tag = tag;
    request->method = method == "POST" ? engine::HttpRequest::Method::Post : engine::HttpRequest::Method::Get;
    request->requestType = kind;
    request->url = baseAddress() + path;
    // Percent-encoded, so that a password with "&" or "=" cannot corrupt the form or add
    // fields; the signature was made over the values as they stand.
    request->body = formBody(*keep);
    if (kind == static_cast<int>(RequestKind::TemplateAddress) && user_) {
        request->templateVersion = user_->templateVersionKey();
        request->templateServe = user_->serveText();
    }
    send(request);
}

void RequestModel::requestNoSig(const std::string& address, const std::optional<std::string>& method,
                                Dictionary* fields, int kind, bool showWaiting, const std::string& tag) {
    if (!mayRequest(showWaiting)) return;
    auto* request = QAVHttpRequest::create();
    request->tag = tag;
    request->requestType = kind;
    request->method =
        (!method || *method == "POST") ? engine::HttpRequest::Method::Post : engine::HttpRequest::Method::Get;
    request->url = address;
    if (fields) request->body = formBody(*fields);
    send(request);
}

void RequestModel::upTamplete(const std::string& type) {
    Dictionary* fields = Dictionary::create();
    auto* version = user_ ? user_->getTemplateVersion() : nullptr;
    fields->set("version", engine::box(version ? version->value : std::string()));
    fields->set("type", engine::box(type));
    Dictionary* account = user_ ? user_->getAccountinfo() : nullptr;
    fields->set("username", engine::box(account ? account->text("username") : std::string()));
    requestBySig("/v1/game/cdn_template", "POST", fields, static_cast<int>(RequestKind::TemplateAddress), true, type);
}

void RequestModel::httpRequestFinish(const engine::HttpResponse& response) {
    engine::post("hideWaiting");
    auto* request = dynamic_cast<QAVHttpRequest*>(response.request);
    if (!request) return;
    const int kind = request->requestType;

    if (!response.succeeded || response.body.empty()) {
        if (!response.succeeded) engine::logf(" 请求失败 (%s)", response.error.c_str());
        else engine::logLine("没有数据 ");
        if (isLogin(kind)) {
            // Without this the automatic login waits for ever on the welcome screen.
            show(kNoData);
            engine::post("loginFail");
        }
        // A silent re-login without an answer must not leave the player on a hub that is
        // no longer logged in.
        if (kind == static_cast<int>(RequestKind::RenewLogin)) RequestFailAnalyzing(kind);
        // The start screen goes on without the update information.
        if (kind == static_cast<int>(RequestKind::AppUpdate)) RequestFailAnalyzing(kind);
        return;
    }

    Json::Value answer;
    const bool parsed = json::parse(response.body, answer);
    const bool isTemplate = kind == static_cast<int>(RequestKind::TemplateFile);
    // Every answer but a template file is an object with an integer "ret".
    const Json::Value& retField = json::member(answer, "ret");
    const bool shaped = isTemplate || (answer.isObject() && (retField.isNull() || json::maybeNumberOf(retField)));
    if (!parsed || !shaped) {
        show(texts::get("request_tishi_6"));
        engine::logLine(" json 解析失败");
        RequestFailAnalyzing(kind);
        return;
    }

    if (isTemplate) {
        storeTemplate(*request, answer);
        return;
    }

    const int ret = static_cast<int>(json::numberOf(retField));
    if (ret == kServiceOk) {
        if (kind == static_cast<int>(RequestKind::TemplateAddress)) {
            const std::string address = json::text(answer, "items");
            if (!engine::isHttpAddress(address)) {
                // Only an absolute http or https address is fetched; anything else fails.
                engine::logLine(" 请求失败 (template address refused)");
                return;
            }
            if (!mayRequest(true)) return;
            auto* next = QAVHttpRequest::create();
            next->tag = request->tag;
            next->requestType = static_cast<int>(RequestKind::TemplateFile);
            next->method = engine::HttpRequest::Method::Get;
            next->url = address;
            next->templateVersion = request->templateVersion;
            next->templateServe = request->templateServe;
            send(next);
            return;
        }
        RequestAnalyzing(kind, answer);
        return;
    }
    showCode(kind, ret, json::text(answer, "msg"));
    RequestFailAnalyzing(kind);
}

void RequestModel::showCode(int kind, int ret, const std::string& msg) {
    // The service's "msg" is shown as plain text; it is not logged, as it may repeat a field.
    switch (ret) {
        case kServiceFailed:
            show(msg);
            engine::logLine("请求失败");
            break;
        case kServiceBadParameter:
            show(texts::get("request_tishi_1") + " " + msg);
            engine::logLine("请求参数无效。错误消息里会给出具体哪个参数不合法");
            break;
        case kServiceNoSuchApp:
            show(texts::get("request_tishi_2"));
            engine::logLine("API不存在，使用了错的API名称。。。。。。求中的appid不存在");
            break;
        case kServiceBadSignature:
            show(texts::get("request_tishi_3"));
            engine::logLine("请签名sig校验实效。。。。。。");
            break;
        case kServiceRateLimited:
            show(texts::get("request_tishi_4"));
            engine::logLine("访问频率超限。。。。。。");
            break;
        case kServiceNoSuchApi:
            show(texts::get("request_tishi_5"));
            engine::logLine("API不存在，使用了错的API名称。。。。。。");
            break;
        default:
            // An unknown code without a text of its own still tells the player something failed.
            if (kind != static_cast<int>(RequestKind::BindNotice)) show(msg.empty() ? kNoData : msg);
            engine::logf("未知问题。。。。。。%d", ret);
            break;
    }
}

void RequestModel::storeTemplate(const QAVHttpRequest& request, const Json::Value& document) {
    TemplateData* templ = TemplateData::create();
    templ->setType(request.tag);
    templ->setJson(document);
    Dictionary* record = Dictionary::create();
    // Filed under the version and server current when the template was asked for.
    record->set("version", engine::box(request.templateVersion));
    record->set("type", engine::box(request.tag));
    record->set("serve", engine::box(request.templateServe));
    record->set("json", JsonData::create(json::styled(document)));
    if (store_) store_->getTemplatesTable()->addTmplate(record);
    templ->setData(record);
    engine::post("upTemplate", templ);
}

void RequestModel::RequestAnalyzing(int kind, const Json::Value& answer) {
    const char* name = nullptr;
    switch (static_cast<RequestKind>(kind)) {
        case RequestKind::Login: name = "loginSucess"; break;
        case RequestKind::Register: name = "registerSucess"; break;
        case RequestKind::AppUpdate: name = "versionInfo"; break;
        case RequestKind::VerifyCode: name = "verifictionCodeSucess"; break;
        case RequestKind::BindNotice: name = "bindNoticeSuccess"; break;
        case RequestKind::GetInfo: name = "getUserInfoSuccess"; break;
        case RequestKind::EditPassword: name = "changePasswordSuccess"; break;
        case RequestKind::RenewLogin: name = "getHasCodeSucess"; break;
        case RequestKind::RegisterDevice: engine::logLine("  REGISTER_DEVICE"); return;
        default: return;
    }
    engine::post(name, RequestData::create(answer));
}

void RequestModel::RequestFailAnalyzing(int kind) {
    switch (static_cast<RequestKind>(kind)) {
        case RequestKind::Login: engine::post("loginFail"); break;
        case RequestKind::Register:
        case RequestKind::VerifyCode: break;
        case RequestKind::BindNotice: engine::logLine("未绑定"); break;
        case RequestKind::EditPassword: engine::logLine("修改密码失败"); break;
        case RequestKind::AppUpdate:
            engine::logLine("操着失败");
            engine::post("versionInfoFail");
            break;
        case RequestKind::RenewLogin:
            engine::logLine("操着失败");
            engine::post("getHasCodeFail");
            break;
        default: engine::logLine("操着失败"); break;
    }
}

std::string RequestModel::getIP() const {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host, nullptr, &hints, &found) == 0 && found) {
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
            const bool ok = ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr;
            ::freeaddrinfo(found);
            if (ok) return text;
        }
    }
    engine::logLine(" 获得 系统 ip 失败");
    return settings_.fallbackIp;
}

std::string RequestModel::Base64Encode(const unsigned char* bytes, std::size_t length) {
    return base64EncodeWrapped(bytes, length);
}

void RequestModel::getShortStringArray(const engine::Array& keys, std::vector<std::string>& out) {
    for (const auto& k : keys) out.push_back(engine::textOf(k.get()));
}

void RequestModel::shortStringArry(std::vector<std::string>& list, std::size_t from, std::size_t to) {
    to = std::min(to, list.size());
    for (std::size_t i = from; i < to; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < to; ++j) {
            if (std::strcmp(list[j].c_str(), list[smallest].c_str()) < 0) smallest = j;
        }
        std::swap(list[i], list[smallest]);
    }
}

std::string RequestModel::getKeyValue(const Dictionary& fields, const std::vector<std::string>& keys) {
    return joinFields(fields, keys);
}

std::string RequestModel::getKeyValue(const Dictionary& fields) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : fields.items()) keys.push_back(k);
    return joinFields(fields, keys);
}

std::string RequestModel::replaceString(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    if (auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int RequestModel::getCharNumFor(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}
