#pragma once
// The one client of the account service: logs accounts in, registers accounts and devices,
// checks for updates, sends verification codes, changes passwords and fetches game-data
// templates. Every answer becomes a notification for the screen that asked, or the service's
// error text.

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "account_service/AccountSettings.h"
#include "engine/core/Value.h"
#include "engine/platform/HttpClient.h"
#include "model/Model.h"

class UserinfoModel;

/// The kinds of account-service request.
enum class RequestKind : int {
    Login = 0,
    Register = 1,
    RegisterDevice = 2,
    AppUpdate = 3,
    VerifyCode = 4,
    BindNotice = 5,
    GetInfo = 6,
    EditPassword = 7,
    TemplateAddress = 8,
    TemplateFile = 9,
    RenewLogin = 10,
};

/// The answer codes ("ret") the service gives.
enum ServiceCode : int {
    kServiceOk = 0,
    kServiceFailed = 1,
    kServiceBadParameter = -1,
    kServiceNoSuchApp = -2,
    kServiceBadSignature = -3,
    kServiceRateLimited = -4,
    kServiceNoSuchApi = -5,
};

/// One request in flight: its kind, and for templates the version and server it was asked for.
class QAVHttpRequest : public engine::Make<QAVHttpRequest, engine::HttpRequest> {
public:
    int requestType = 0;
    std::string templateVersion;  // template version and extension when the request was made
    std::string templateServe;
};

class RequestModel : public engine::Make<RequestModel, Model> {
public:
    static RequestModel* getInstanceModel();
    /// Settings for the shared client from now on (each launch of the application sets them).
    static void configure(AccountSettings settings);

    bool init();
    bool init(DataBaseManager* store, UserinfoModel* user, AccountSettings settings);

    /// Signs `fields` (written into) and posts them to the service's base address + `path`.
    void requestBySig(const std::string& path, const std::string& method, engine::Dictionary* fields, int kind,
                      bool showWaiting, const std::string& tag = {});
    /// Sends `fields` unsigned to `address` exactly as given (no method means POST).
    void requestNoSig(const std::string& address, const std::optional<std::string>& method, engine::Dictionary* fields,
                      int kind, bool showWaiting, const std::string& tag = {});
    /// Asks for the template of `type` (then fetches and stores the file).
    void upTamplete(const std::string& type);

    void httpRequestFinish(const engine::HttpResponse& response);
    void RequestAnalyzing(int kind, const Json::Value& answer);
    void RequestFailAnalyzing(int kind);

    /// The device's own address, or the configured fallback.
    std::string getIP() const;
    /// The service's base address (the edition's `web_api_url`).
    std::string baseAddress() const;

    // Helpers of the signing procedure, kept under the client's name.
    static std::string Base64Encode(const unsigned char* bytes, std::size_t length);
    static void getShortStringArray(const engine::Array& keys, std::vector<std::string>& out);
    static void shortStringArry(std::vector<std::string>& list, std::size_t from, std::size_t to);
    static std::string getKeyValue(const engine::Dictionary& fields, const std::vector<std::string>& keys);
    static std::string getKeyValue(const engine::Dictionary& fields);
    void getHashCode() {}
    static std::string replaceString(std::string text, const std::string& from, const std::string& to);
    static int getCharNumFor(const std::string& text, char c);

    const AccountSettings& settings() const { return settings_; }

private:
    bool mayRequest(bool showWaiting);
    void send(QAVHttpRequest* request);
    void storeTemplate(const QAVHttpRequest& request, const Json::Value& document);
    void showCode(int kind, int ret, const std::string& msg);

    UserinfoModel* user_ = nullptr;
    AccountSettings settings_;
};
