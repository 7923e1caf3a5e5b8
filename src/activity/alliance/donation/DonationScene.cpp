/*
 * Shows the alliance's values and today's donors and sends the player's donation. DonationScene
 * asks for the list, gathers the job and level templates and hands them to DonationLayer, which
 * does the rest. There the typed text becomes units_, a press turns units_ and allowance_ into an
 * amount and notes it in donations_, and the reply takes that amount back to lower the allowance
 * and ask for a new list. unionDonateInfo overwrites allowance_ and members_ with the server's
 * values, so what the layer works out itself holds only until the next list.
 */
#include "activity/alliance/donation/DonationScene.h"

#include <algorithm>

#include "activity/alliance/donation/DonationRules.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "protocol/Module_St_mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
const engine::Color3 kWhite{255, 255, 255};
const engine::Color3 kRow{255, 255, 58};
const engine::Color3 kOrange{217, 140, 36};
constexpr float kRowHeight = 80;
/// The donation while it is out: the button sends nothing until its answer, a lost link or
/// the time-out.
constexpr const char* kDonateKey = "alliance:donate";
std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

engine::Label* leftLabel(engine::Node* parent, const std::string& text, engine::Color3 colour, Vec2 at, int tag = -1) {
    auto* label = getText(text, colour, 36);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label, 1, tag);
    return label;
}
// Puts n in place of the first "%d"; a text without one comes back unchanged. The text is not used
// as a printf format, so other percent signs in a translation do no harm.
std::string withNumber(const std::string& format, std::int64_t n) {
    std::string text = format;
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(n));
    return text;
}
}  // namespace

bool DonationLayer::init() {
    if (!Layer::init()) return false;
    window_ = engine::Director::shared().winSize();
    const float W = window_.width;
    const float H = window_.height;

    auto* panel = engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), W, 0.4f * H);
    // Lets the anchor count, so that the panel is placed by the middle of its bottom edge.
    panel->setIgnoreAnchorForPosition(false);
    panel->setAnchorPoint(Vec2(0.5f, 0));
    panel->setPosition(W / 2, 0.1f * H - 50);
    addChild(panel);
    auto* range = engine::Sprite::create("XMHD_RangeBg.png");
    range->setPosition(W / 2, 0.5f * H - 7);
    addChild(range);
    auto* caption = getText(text("HMJX_JIN_RI_PAI_HANG"), {249, 205, 97}, 43);
    caption->setPosition(range->contentSize().width / 2, range->contentSize().height / 2);
    range->addChild(caption);
    const char* columns[] = {"HMJX_CHENG_YUAN", "HMJX_ZHI_WU", "HMJX_JUAN_XIAN_TONG_QIAN"};
    for (int i = 0; i < 3; ++i) {
        auto* column = getText(text(columns[i]), kOrange, 36);
        // The columns are centred at 0.15, 0.45 and 0.75 of the width: 108, 324 and 540 on a
        // window 720 wide.
        column->setPosition(i * 0.3f * W + 0.15f * W, 0.428f * H);
        addChild(column, 1);
    }
    for (float y : {0.7f * H, 0.41f * H}) {
        auto* line = engine::NineSliceSprite::create("line_split.png", engine::Rect());
        line->setPreferredSize(engine::Size(contentSize().width, 4));
        line->setPosition(W / 2, y);
        addChild(line, 100);
    }
    // The layer is both data source and delegate. A height of 0.345 H from 0.06 H ends at 0.405 H,
    // just under the dividing line at 0.41 H and the column heads above it.
    table_ = addTable(this, this, engine::Size(W, 0.345f * H), Vec2(5, 0.06f * H));

    auto* logo = engine::Sprite::create("XMHD_logo.png");
    logo->setPosition(10 + 0.1f * W, 35 + 0.8f * H);
    addChild(logo);
    auto* info = engine::Sprite::create("XMHD_info.png");
    info->setPosition(22 + 0.3f * W, 0.8f * H);
    addChild(info);
    // Five empty labels, 45 apart going down, with the tags kAllianceTag to kAllianceTag + 4.
    // unionDonateInfo finds them by these tags, so the order here is the order of its values.
    for (int i = 0; i < 5; ++i) leftLabel(this, "", kWhite, Vec2(0.46f * W, 0.87f * H - i * 45), kAllianceTag + i);

    leftLabel(this, text("XIAN_MENG_JIN_RI_KE_JUAN_XIAN"), kWhite, Vec2(25, 0.7f * H - 40), 1000);
    leftLabel(this, "0", kWhite, Vec2(0.5f * W - 30, 0.7f * H - 40), kAllowanceTag);
    leftLabel(this, text("JUAN_XIAN"), kWhite, Vec2(25, 0.7f * H - 90), 1002);
    leftLabel(this, text("XIAN_MENG_WANG_TONG_QIAN"), kWhite, Vec2(0.7f * W, 0.7f * H - 90), 1003);
    // This text stands while nothing has been typed; getInputString replaces it with a similar one
    // that holds the number.
    leftLabel(this, text("XIAN_MENG_KE_HUO_DE_GONG_XIANS"), kOrange, Vec2(25, 0.6f * H - 12), kContributionTag);
    auto* coin = engine::Sprite::create("icon_TQ.png");
    coin->setPosition(0.4f * W - 10, 0.7f * H - 40);
    addChild(coin);

    box_ = TextInputBox::createTextInputBox("input_auth.png", Vec2(20 + 0.38f * W, 0.7f * H - 90), this,
                                            &DonationLayer::getInputString, 7, kInputDigitsOnly);
    if (box_) addChild(box_, 500);
    donate_ =
        CCButton::create(1, CCButton::kTitled, text("JUAN_XIAN").c_str(), look::kFreeButton, kPriority, false,
                         CCButton::Callback(this, &DonationLayer::donationLayerEven), look::kButtonCaps, {200, 86});
    if (donate_) {
        donate_->setImageForScale9Sprite("btn_none_2.png");
        donate_->setPosition(0.85f * W, 20 + 0.55f * H);
        addChild(donate_, 500);
    }
    // Comes after the table and the tagged labels are in place, as the reply handlers fill them
    // and use table_ with no check.
    listen();
    return true;
}

void DonationLayer::addObservers() {
    engine::observe(this, "get_st_union_donate_list", &DonationLayer::unionDonateInfo);
    engine::observe(this, "st_union_donate", &DonationLayer::DonateResult);
}

// Only stores the templates. Job names are worked out when a list arrives, so rows already in
// members_ keep the names they have.
void DonationLayer::setGameData(const Json::Value& jobs, const Json::Value& levels) {
    jobs_ = jobs;
    levels_ = levels;
}

engine::Size DonationLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return engine::Size(window_.width, kRowHeight);
}

engine::TableViewCell* DonationLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the labels and line of its former row; left there, the new ones
    // would be drawn over them.
    if (cell) cell->removeAllChildren();
    else cell = engine::TableViewCell::create();
    // An index past the list gives an empty cell instead of reading beyond members_.
    if (index >= members_.size()) return cell;
    const memberInfo& member = members_[index];
    leftLabel(cell, member.nickname, kRow, Vec2(10, 40));
    leftLabel(cell, member.jobName, kRow, Vec2(0.4f * window_.width, 40));
    leftLabel(cell, donation::coinsText(member.coins), kRow, Vec2(0.65f * window_.width, 40));
    addRowLine(cell);
    return cell;
}

void DonationLayer::getInputString(engine::Object*) {
    const std::optional<std::string> typed = box_ ? box_->getTextString() : std::nullopt;
    // A missing box or text counts as "", which gives 0 units. The donate button reads units_ and
    // not the box, so this callback is the one place where typed text becomes a number.
    units_ = donation::typedUnits(typed.value_or(""));
    if (auto* label = childByTag<engine::Label>(kContributionTag))
        label->setString(withNumber(text("XIAN_MENG_KE_HUO_DE_GONG_XIAN"), units_));
}

void DonationLayer::donationLayerEven(CCButton*) {
    // One donation at a time: a second press while it is out sends nothing.
    if (requestIsOut(kDonateKey)) return;
    // Catches an empty box, text that is no number, and a second press after a success, which sets
    // units_ back to 0.
    if (units_ <= 0) {
        showMessage(text("XIAN_MENG_SHU_RU_CHU_CUO"));
        return;
    }
    // Fixed here and captured by value, so the amount sent and the amount noted below are the same
    // even if a new list changes allowance_ in the meantime.
    const std::int64_t amount = donation::amountFor(allowance_, units_);
    // Read before sending, because sentSince needs the count from before this donation to find the
    // request that belongs to it.
    const std::uint64_t before = PINetwork::getInstance()->sentCount();
    // The coins go at their wire width: an allowance above 2^31 keeps its bits.
    oneRequest(
        nullptr,
        [amount] {
            // An amount of 3,000,000,000 goes as the int -1,294,967,296, which has the same 32
            // bits. The amount noted in donations_ stays the positive 64-bit one.
            Module_St_mobile::getInstance()->sendGet_st_union_donate(
                engine::CocoData<int>::create(static_cast<int>(static_cast<std::uint32_t>(amount))));
        },
        kDonateKey);
    if (!requestIsOut(kDonateKey)) return;  // no link: nothing went
    donations_.sentSince(before, amount);
}

std::optional<std::int64_t> DonationLayer::donationAnswered() {
    // Every "st_union_donate" reply, refusals too, answers the oldest donation out; the link
    // names it.
    return donations_.answered();
}

void DonationLayer::DonateResult(Dictionary* reply) {
    // Taken before the result is looked at, so a refusal or a null reply also uses up its donation
    // and the next reply meets the right amount.
    const std::optional<std::int64_t> amount = donationAnswered();
    if (!amount) return;  // an answer to no donation of this screen
    // A null reply becomes -1 and, like a code not listed, ends in default with no message. The
    // refusals leave allowance_ and the typed units as they were, so the player can press again.
    switch (reply ? reply->u8("result") : -1) {
        case 0:
            // Never below nothing: the next list tells the server's allowance.
            allowance_ = std::max<std::int64_t>(0, allowance_ - *amount);
            // The allowance shown below is this screen's own sum; the list asked for here brings
            // the server's figure and the new ranking.
            Module_St_mobile::getInstance()->sendGet_st_union_donate_list();
            if (auto* label = childByTag<engine::Label>(kAllowanceTag))
                label->setString(donation::coinsText(allowance_));
            if (box_) box_->clearInputLabel();
            units_ = 0;
            // Puts back the text without a number, to match the emptied box and units_ at 0.
            if (auto* label = childByTag<engine::Label>(kContributionTag))
                label->setString(text("XIAN_MENG_KE_HUO_DE_GONG_XIANS"));
            // Counted from the amount sent, not from the units typed: 3 units cut down to 25,000
            // coins report 2.
            showMessage(text("XIAN_MENG_JUAN_XIAN_CHENG_GONG") + text("XIAN_MENG_GONG_XIAN_ZHI") +
                        std::to_string(donation::contributionOf(*amount)));
            break;
        case 63: showMessage(text("XIAN_MENG_TONG_QIAN_BU_ZU")); break;
        case 69: showMessage(text("XIAN_MENG_GONG_NENG_WEI_KAI_FANG")); break;
        case 73: showMessage(text("XIAN_MENG_JUAN_XIAN_SHANG_XIAN")); break;
        case 74: showMessage(text("XIAN_MENG_WU_FA_JUAN_XIAN")); break;
        default: break;
    }
}

void DonationLayer::unionDonateInfo(Dictionary* reply) {
    if (!reply) return;
    allowance_ = reply->u32("can_donate");
    if (auto* label = childByTag<engine::Label>(kAllowanceTag)) label->setString(donation::coinsText(allowance_));
    // The list is built anew from each reply, so a donor is not shown twice when the list is asked
    // for again after a donation.
    members_.clear();
    for (Dictionary* record : reply->list("member_list")) {
        // The donor's values sit in a nested record; a flat record is read alike.
        Dictionary* donor = record->dict("st_union_member_donate");
        if (!donor) donor = record;
        const int job = donor->u8("job_id");
        members_.push_back({donor->text("nick_name"), job, donation::jobName(jobs_, job), donor->u32("donate_coin")});
    }
    // Must follow the filling of members_, as the table takes its row count and cells from it.
    table_->reloadData();
    Dictionary* alliance = reply->dict("st_union_info");
    // A reply without this record still brings the allowance and the ranking; the five alliance
    // labels keep what they showed.
    if (!alliance) return;
    const int level = alliance->u16("level");
    const donation::Alliance values =
        donation::allianceTexts(levels_, level, alliance->u32("exp"), alliance->u16("member_count"));
    // The same order as the five tags: name, level, rank, members, experience. Members and
    // experience carry a "/" part only if the level template has this level.
    const std::string shown[] = {alliance->text("name"), std::to_string(level), std::to_string(alliance->u16("rank")),
                                 values.members, values.experience};
    for (int i = 0; i < 5; ++i)
        if (auto* label = childByTag<engine::Label>(kAllianceTag + i)) label->setString(shown[i]);
}

void DonationScene::initView() {
    openAlliance("XIAN_MENG_JUAN_XIAN");
    Module_St_mobile::getInstance()->sendGet_st_union_donate_list();
    for (const char* name : kTemplates) {
        // A template not stored yet is asked for and skipped, so the layer opens without it and
        // getTemplateSuccess hands it over later.
        if (!hasTemplateData(name)) {
            requestTemplateData(name);
            continue;
        }
        if (TemplateData* tmpl = storedTemplate(name))
            (std::string(name) == "st_union_job" ? jobs_ : levels_) = tmpl->getJson();
    }
    layer_ = DonationLayer::create();
    if (layer_) {
        // Passes on what was stored, even if one or both are still empty: job names are then blank
        // and the alliance's values have no "/" part.
        layer_->setGameData(jobs_, levels_);
        addChild(layer_, 2);
    }
}

void DonationScene::getTemplateSuccess(TemplateData* tmpl) {
    // A template that comes late is read by the next list.
    (tmpl->getType() == "st_union_job" ? jobs_ : levels_) = tmpl->getJson();
    if (layer_) layer_->setGameData(jobs_, levels_);
}
