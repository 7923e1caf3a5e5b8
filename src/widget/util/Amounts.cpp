/*
 * Turns amounts and times into display text with integer arithmetic, so larger units are cut off
 * and never rounded up. The unit words come from the language table at each call, while the
 * purchase text has its Chinese wording built in.
 */
#include "widget/util/Amounts.h"

#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"

namespace {

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredMillion = 100'000'000;

}  // namespace

std::string amountText(std::int64_t amount) {
    // Division truncates toward zero: 250,000,000 gives 2, and -250,000,000 gives -2 and also
    // takes this branch.
    if (std::int64_t yi = amount / kHundredMillion; yi != 0) {
        return GameStringFormat("%lld%s", static_cast<long long>(yi), text("dan_ge_yi").c_str());
    }
    // 99,999 gives 9 and stays in digits, while 123,456 gives 12. Negative amounts fail this test,
    // so -500,000 is printed in full.
    if (std::int64_t wan = amount / kTenThousand; wan >= 10) {
        return GameStringFormat("%lld%s", static_cast<long long>(wan), text("dan_ge_wan").c_str());
    }
    return std::to_string(amount);
}

std::string conversionText(int n) {
    if (n > 99'999'999) return GameStringFormat("%d%s", n / 100'000'000, text("dan_ge_yi").c_str());
    if (n > 9'999) return GameStringFormat("%d%s", n / 10'000, text("dan_ge_wan").c_str());
    return GameStringFormat("%d", n);
}

engine::CocoData<std::string>* ConversionValue(int n) { return engine::box(conversionText(n)); }

std::string getConsumeTips(int coins, int ingots, const std::string& question) {
    static const std::string kLead = "您确认花费";
    std::string tips = kLead;
    if (ingots > 0) {
        tips = GameStringFormat("%s%d元宝", tips.c_str(), ingots);
        if (coins > 0) tips = GameStringFormat("%s、%s铜钱", tips.c_str(), amountText(coins).c_str());
    } else if (coins > 0) {
        tips = GameStringFormat("%s%s铜钱", tips.c_str(), amountText(coins).c_str());
    }
    // An unchanged lead means that neither amount was positive, so there is nothing to confirm.
    if (tips == kLead) return {};
    return GameStringFormat("%s\n%s？", tips.c_str(), question.c_str());
}

std::string clockText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped at 24. For 7325 the parts are 2, 125 / 60 = 2 and 5, giving
    // "02:02:05".
    return GameStringFormat("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                            static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
}

std::int64_t secondsLeftOnServerClock(std::int64_t targetServerTime, std::int64_t serverTimeAtLogin,
                                      std::int64_t deviceTimeAtLogin, std::int64_t deviceTimeNow) {
    // This is the wait measured at login minus the device time passed since, so the offset between
    // the clocks cancels out. With target 1000, server login 900, device login 5000 and now 5030,
    // 100 - 30 leaves 70.
    std::int64_t left = targetServerTime + deviceTimeAtLogin - deviceTimeNow - serverTimeAtLogin;
    return left > 0 ? left : 0;
}
