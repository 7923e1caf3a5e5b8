#include "model/Texts.h"

#include <map>

// Until the text lookup is linked in, the texts the data layer shows are kept here.
namespace texts {
namespace {
const std::map<std::string, std::string, std::less<>>& table() {
    static const std::map<std::string, std::string, std::less<>> t = {
        {"request_tishi_1", "请求参数无效。错误消息里会给出具体哪个参数不合法"},
        {"request_tishi_2", "API不存在，使用了错的API名称"},
        {"request_tishi_3", "请签名sig校验实效"},
        {"request_tishi_4", "访问频率超限"},
        {"request_tishi_5", "API不存在，使用了错的API名称"},
        {"request_tishi_6", "json 解析失败"},
        {"web_api_url", "http://127.0.0.1:8080"},
    };
    return t;
}
}  // namespace

std::string get(std::string_view key) {
    auto it = table().find(key);
    return it == table().end() ? std::string(15, '.') : it->second;
}
int edition() { return 0; }
void clearPlayerGlobals() {}

}  // namespace texts
