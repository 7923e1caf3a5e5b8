/*
 * Turns a contest gift's code into a sentence by cutting it at the underscores and reading its
 * first, third and fourth pieces as numbers. Each number selects a language text through a small
 * function of its own, and analytical joins these between fixed phrases. The contest kind is not
 * in the code and comes from the caller.
 */
#include "protocol/AwardCode.h"

#include <vector>

#include "text/LanguageManage.h"

namespace award {
namespace {

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

/// The leading decimal digits of a piece (an optional sign first); 0 when it has none.
int leadingNumber(std::string_view piece) {
    std::size_t i = 0;
    bool negative = false;
    // The sign is stepped over in both cases, but only '-' makes the result negative.
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) negative = piece[i++] == '-';
    long long value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
        value = value * 10 + (piece[i] - '0');
        if (value > 1'000'000'000) break;  // far beyond every table value
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::string server(int place) { return text(place == 1 ? "ling_qu_JL_benfu" : "ling_qu_JL_kuafu"); }

std::string bishaiType(int type) {
    switch (type) {
        case kTaoistContest: return text("xian_dao_hui_titel");
        case kSupremacyContest: return text("XBTX_titel");
        default: return {};
    }
}

std::string grop(int group) {
    switch (group) {
        case 28: return text("ling_qu_JL_tianbang");
        case 29: return text("ling_qu_JL_dibang");
        default: return {};
    }
}

std::string stepType(int stage) {
    switch (stage) {
        case 14: return text("ling_qu_JL_tian_bang_jieduan");
        case 15: return text("ling_qu_JL_di_bang_jieduan");
        case 17: return text("ling_qu_JL_16qiang");
        case 19: return text("ling_qu_JL_8qiang");
        case 21: return text("ling_qu_JL_4qiang");
        case 23: return text("ling_qu_JL_ban_juesai");
        case 25: return text("ling_qu_JL_juesai");
        default: return {};
    }
}

std::optional<std::string> analytical(std::string_view code, int type) {
    std::string bare;
    for (char c : code) {
        if (c != '<' && c != '>') bare += c;
    }
    // The loop below takes a piece at each underscore, so this closing one makes it collect the
    // last piece too.
    bare += '_';
    // The pieces are views into `bare`, which must not change or go away while they are read.
    std::vector<std::string_view> pieces;
    std::string_view rest(bare);
    for (std::size_t cut; (cut = rest.find('_')) != std::string_view::npos; rest.remove_prefix(cut + 1)) {
        pieces.push_back(rest.substr(0, cut));
    }
    // Empty pieces count, so "1__28_17" still has four; pieces after the fourth are ignored.
    if (pieces.size() < 4 || (type != kTaoistContest && type != kSupremacyContest)) return std::nullopt;

    const int place = leadingNumber(pieces[0]);
    // The second piece is not used. "<1_0_28_17>" gives place 1, group 28 and stage 17. A group or
    // stage outside its table adds an empty text, so the sentence is still returned, without that
    // part.
    const int group = leadingNumber(pieces[2]);
    const int stage = leadingNumber(pieces[3]);
    return text("ling_qu_JL_gongxihuode") + server(place) + bishaiType(type) + grop(group) +
           text("ling_qu_JL_bisaihuode") + stepType(stage) + text("ling_qu_JL_libao");
}

}  // namespace award
