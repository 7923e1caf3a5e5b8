/*
 * Works out dice results, their rewards and the next step of play without keeping any state:
 * faces, level, throws and rerolls are passed in each time. facesOf and facesOfList read a reply,
 * and the bonus functions turn six faces into a row id, with 0 for none. cakeRow finds rows by id
 * in a document, and fortuneEntry and allianceTitle combine up to two of them. buttonsFor and the
 * Next functions choose the controls and the step that follows an answer.
 */
#include "activity/daily/fortune_dice/DiceRules.h"

#include <cctype>

#include "engine/core/Value.h"

namespace dice {

// The keys count from 1, so faces[0] comes from "number_1". A null reply gives all zeros, which
// match no bonus.
Faces facesOf(const engine::Dictionary* reply) {
    Faces faces{};
    if (!reply) return faces;
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = reply->u8("number_" + std::to_string(i + 1));
    return faces;
}

std::vector<int> facesOfList(const engine::Dictionary* reply) {
    std::vector<int> faces;
    if (!reply) return faces;
    for (const engine::Dictionary* element : reply->list("number_list")) faces.push_back(element->u8("number"));
    return faces;
}

// Any size but six gives nothing, so a partial list is never padded with zeros and judged as a
// throw.
std::optional<Faces> sixFaces(const std::vector<int>& faces) {
    if (faces.size() != 6) return std::nullopt;
    Faces six{};
    for (std::size_t i = 0; i < six.size(); ++i) six[i] = faces[i];
    return six;
}

int sameCount(int face, const Faces& faces) {
    int n = 0;
    for (int f : faces) n += f == face ? 1 : 0;
    return n;
}

bool hasFourOf(int face, const Faces& faces) { return sameCount(face, faces) == 4; }

bool isTopResult(const Faces& faces) { return sameCount(4, faces) == 6; }

namespace {

bool manyOfOneFace(const Faces& faces, int many) {
    // Face 4 is left out: six fours are the top result, which isTopResult finds, and five fours
    // earn no id here.
    for (int f : {1, 2, 3, 5, 6})
        if (sameCount(f, faces) == many) return true;
    return false;
}

// The four-of-a-face rows both games share, with the level each needs in the fortune dice.
struct FourRow {
    int face;
    int levelAbove;
    int id;
};
// Face 4 has no row, so four fours give 0. Six dice can't show four of two faces at once, so at
// most one row fits and the order doesn't matter.
constexpr FourRow kFourRows[] = {{3, 0, 13}, {6, 1, 14}, {1, 2, 15}, {5, 3, 16}, {2, 4, 17}};

}  // namespace

// Levels are strict limits: four ones need a level above 2, so level 2 gives 0 and level 3 gives
// 15.
int fortuneBonusId(const Faces& faces, std::int64_t level) {
    bool straight = true;
    // Five different faces once each leave only a 6 for the last die, so this means 1 to 6 in any
    // order.
    for (int f = 1; f <= 5; ++f) straight = straight && sameCount(f, faces) == 1;
    if (straight && level > 5) return 6;
    if (manyOfOneFace(faces, 5) && level > 6) return 8;
    if (manyOfOneFace(faces, 6) && level > 7) return 9;
    for (const FourRow& row : kFourRows)
        if (hasFourOf(row.face, faces) && level > row.levelAbove) return row.id;
    return 0;
}

// The same rows without the level test; straights and five or six of a face give 0 here.
int allianceBonusId(const Faces& faces) {
    for (const FourRow& row : kFourRows)
        if (hasFourOf(row.face, faces)) return row.id;
    return 0;
}

// Reads digits up to the first other character: "12a" gives 12, while "-5" and an empty text give
// 0.
std::int64_t leadingNumber(const std::string& text) {
    std::int64_t n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Stopping here leaves room for one more digit up to 9, so the next line can't overflow.
        if (n > (INT64_MAX - 9) / 10) break;  // a number too long for a count stops growing
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

// Accepts a field written as text or as a number; a fraction is cut, so 3.7 becomes "3". A missing
// field gives an empty text, which leadingNumber reads as 0.
std::string fieldText(const Json::Value& row, const char* key) {
    const Json::Value& v = row[key];
    if (v.isString()) return v.asString();
    // Unsigned is tried first, because a value above INT64_MAX doesn't fit the signed reading.
    if (v.isIntegral()) return v.isUInt64() ? std::to_string(v.asUInt64()) : std::to_string(v.asInt64());
    if (v.isNumeric()) return std::to_string(static_cast<std::int64_t>(v.asDouble()));
    return {};
}

}  // namespace

// The first row with the id wins. Other row shapes are skipped, and a document without a "cake"
// array gives nothing.
std::optional<CakeRow> cakeRow(const Json::Value& document, std::int64_t id) {
    if (!document.isObject()) return std::nullopt;
    const Json::Value& rows = document["cake"];
    if (!rows.isArray()) return std::nullopt;
    for (const Json::Value& row : rows) {
        if (!row.isObject() || leadingNumber(fieldText(row, "id")) != id) continue;
        CakeRow cake;
        cake.id = id;
        cake.coin = leadingNumber(fieldText(row, "coin"));
        cake.skill = leadingNumber(fieldText(row, "skill"));
        cake.statePoint = leadingNumber(fieldText(row, "state_point"));
        cake.name = fieldText(row, "name");
        cake.nickName = fieldText(row, "nick_name");
        return cake;
    }
    return std::nullopt;
}

// The prize leads the title: prize P with bonus B reads "【P】+B", and either alone stands in
// brackets. With neither, the title stays empty and the sums are 0.
Entry fortuneEntry(const std::optional<CakeRow>& bonus, const std::optional<CakeRow>& prize) {
    Entry entry;
    if (prize) entry.title = "【" + prize->nickName + "】";
    else if (bonus) entry.title = "【" + bonus->nickName + "】";
    if (bonus && prize) entry.title += "+" + bonus->nickName;
    for (const std::optional<CakeRow>* row : {&bonus, &prize}) {
        if (!*row) continue;
        entry.statePoint += (*row)->statePoint;
        entry.skill += (*row)->skill;
        entry.coin += (*row)->coin;
    }
    // Derived after both rows are added, so 2 and 3 state points give 50.
    entry.stateExp = 10 * entry.statePoint;
    return entry;
}

Entry totals(const std::vector<Entry>& entries) {
    Entry sum;
    for (const Entry& e : entries) {
        sum.skill += e.skill;
        sum.statePoint += e.statePoint;
        sum.stateExp += e.stateExp;
        sum.coin += e.coin;
    }
    return sum;
}

// Zero values get no line, so an entry with only coin 500 gives the single line "铜钱＋500".
std::vector<ValueLine> valueLines(const Entry& entry) {
    std::vector<ValueLine> lines;
    const auto add = [&](const char* prefix, std::int64_t n, bool yellow) {
        if (n != 0) lines.push_back({prefix + std::to_string(n), yellow});
    };
    add("阅历+", entry.skill, false);
    add("境界点＋", entry.statePoint, false);
    add("境界经验＋", entry.stateExp, true);
    add("铜钱＋", entry.coin, true);
    return lines;
}

AllianceTitle allianceTitle(const std::optional<CakeRow>& bonus, const std::optional<CakeRow>& prize) {
    AllianceTitle t;
    if (bonus && prize) {
        t.title = "【" + prize->nickName + "】+" + bonus->nickName;
        t.coin = bonus->coin + prize->coin;
    } else if (bonus) {
        t.title = "【" + bonus->nickName + "】";
        t.coin = bonus->coin;
    } else if (prize) {
        t.title = "【" + prize->nickName + "】";
        t.coin = prize->coin;
    }
    return t;
}

// Everything not set here keeps its default from Buttons; the Running phase sets nothing.
Buttons buttonsFor(Phase phase, int throwsLeft, int freeRerolls, bool topResult) {
    Buttons b;
    switch (phase) {
        case Phase::Idle: b.throwButton = throwsLeft != 0; break;
        case Phase::Running: break;
        case Phase::Summary:
            b.collect = true;
            b.collectAtThrow = true;
            break;
        case Phase::Thrown:
            b.collect = true;
            if (topResult) {
                // After a top result no reroll is offered, and the collect button takes the batch
                // button's place.
                b.collectAtBatch = true;
            } else {
                b.batch = true;
                // Exactly one of the two reroll buttons shows: the free one while free rerolls
                // last, then the paid one.
                b.freeReroll = freeRerolls > 0;
                b.paidReroll = freeRerolls <= 0;
            }
            break;
    }
    return b;
}

// Rerolls only while it is free and the result can still improve; otherwise it collects.
Next runAfterThrow(bool topResult, int freeRerolls) {
    return !topResult && freeRerolls > 0 ? Next::Reroll : Next::Collect;
}

Next runAfterReroll(int result, bool topResult, int freeRerolls) {
    if (!rerollAccepted(result)) return Next::Collect;
    return runAfterThrow(topResult, freeRerolls);
}

// Codes 75 and 83 let the run go on just as success does; any other code abandons it. With 2
// throws left the next step is Throw, with 0 it is Summary.
Next runAfterCollect(int result, int throwsLeft) {
    if (result != kSuccess && result != 75 && result != 83) return Next::Abandon;
    return throwsLeft > 0 ? Next::Throw : Next::Summary;
}

// The batch stops on a refused reroll, on a top result or when none are left, whichever comes
// first.
Next batchAfterReroll(int result, bool topResult, int left) {
    if (!rerollAccepted(result) || topResult || left <= 0) return Next::Stop;
    return Next::Reroll;
}

// Returns a text key, or null for a code without a message, so callers must check before using it.
const char* rerollResultText(int result) {
    switch (result) {
        case 75: return "JXGZ_FAILURE";
        case 10: return "message_content_INSUFFICIENT_INGOT";
        case 82: return "JXGZ_NO_CHANG_LUCK_TIMES";
        case 83: return "JXGZ_NO_RECORD";
        default: return nullptr;
    }
}

}  // namespace dice
