#pragma once
// Numbers as the player reads them: amounts with 万 and 亿, clocks and countdowns.

#include <cstdint>
#include <string>

#include "engine/core/Value.h"

/// An amount in digits up to 99,999, in whole ten-thousands (万) from 100,000 and in whole
/// hundred-millions (亿) from 100,000,000: "99999", "12万", "3亿". Coins, winnings, prices.
std::string amountText(std::int64_t amount);

/// The large-number text that switches to 万 already at 10,000: "9999", "1万", "1亿".
/// Negative numbers print in full.
engine::CocoData<std::string>* ConversionValue(int n);
/// The same text, unboxed.
std::string conversionText(int n);

/// The confirmation text of a purchase: "您确认花费50元宝、12万铜钱\n<question>？"; the empty
/// text when neither amount is positive.
std::string getConsumeTips(int coins, int ingots, const std::string& question);

/// Hours, minutes and seconds, each at least two digits: 3661 -> "01:01:01", 360000 ->
/// "100:00:00". A negative time shows as 00:00:00.
std::string clockText(std::int64_t seconds);

/// Seconds left until a time given on the cross-server host's clock, worked out from the
/// two clocks taken at the cross-server login; never below 0.
std::int64_t secondsLeftOnServerClock(std::int64_t targetServerTime, std::int64_t serverTimeAtLogin,
                                      std::int64_t deviceTimeAtLogin, std::int64_t deviceTimeNow);
