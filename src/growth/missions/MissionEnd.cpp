/*
 * Adds up the rewards of sweep records and lays them out as labels in two columns under a heading.
 * setData feeds each record into sums_, then upNodeList rebuilds the labels from the totals, so
 * the sums must be complete before the layout. The node's height follows the number of labels, and
 * the heading moves with it.
 */
#include "growth/missions/MissionEnd.h"

#include "engine/graphics/Director.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr int kLabelSize = 36;
constexpr int kStartHeight = 396;
constexpr float kColumnMargin = 50;
}  // namespace

bool MissionEnd::init() {
    if (!BasicNode::init()) return false;
    setContentSize(engine::Size(engine::Director::shared().visibleSize().width, kStartHeight));
    // Anchored at the top left, so the node grows downwards as labels are added and its top edge
    // stays in place.
    setAnchorPoint(engine::Vec2(0, 1));
    setNodeList(engine::Array::create());
    setAward_ingot_id_list(engine::Array::create());
    title_ =
        engine::Label::create(LanguageManage::getInstance()->getString("fu_ben_sao_dang_jie_guo"), "Arial-BoldMT", 36);
    title_->setColor(engine::Color3(255, 255, 255));
    title_->setAnchorPoint(engine::Vec2(0, 0.5f));
    title_->setPosition(50, 336);
    addChild(title_);
    return true;
}

// Totals are not reset, so a second call adds its records to those of the first. A null list only
// lays the labels out again.
void MissionEnd::setData(engine::Array* records) {
    if (records) {
        for (engine::Object* o : *records) getMissData(dynamic_cast<engine::Dictionary*>(o));
    }
    upNodeList();
}

void MissionEnd::getMissData(engine::Dictionary* record) {
    if (!record) return;
    missions::addReward(sums_, *record);
    auto* merged = engine::Array::create();
    for (const missions::ItemCount& item : sums_.items) {
        auto* entry = engine::Dictionary::create();
        entry->set("item_id", engine::boxInt(static_cast<int>(item.itemId)));
        entry->set("number", engine::boxInt(static_cast<int>(item.number)));
        merged->add(entry);
    }
    // The list is built afresh from the running totals, so after each record it holds one entry
    // for each item in sums_ and not one per reward.
    setAward_ingot_id_list(merged);
}

void MissionEnd::upNodeList() {
    // Takes down the labels of the last layout before the list forgets them; otherwise they would
    // stay on screen under the new ones. The heading is not in the list and stays.
    for (engine::Object* o : *nodes_) {
        if (auto* node = dynamic_cast<engine::Node*>(o)) node->removeFromParent();
    }
    nodes_->clear();

    LanguageManage* language = LanguageManage::getInstance();
    const missions::ValueWords words{language->getString("user_experience"), language->getString("user_coin"),
                                     language->getString("user_skill"), language->getString("user_bless")};
    std::vector<std::string> names;
    // Stands in for a template that is not set, so the names can still be looked up; static, so
    // the reference outlives the statement.
    static const Json::Value none;
    const Json::Value& itemTemplate = template_ ? template_->getJson() : none;
    for (const missions::ItemCount& item : sums_.items) names.push_back(templateTextById(itemTemplate, item.itemId));
    const std::vector<std::string> texts = missions::resultTexts(sums_, words, names);
    // The value lines come first and each item adds one line after them: 5 texts with 2 items
    // leave 3 values, so indices 0 to 2 take the award colour and 3 and 4 the goods colour.
    const std::size_t values = texts.size() - sums_.items.size();

    const int height = missions::resultHeight(static_cast<int>(texts.size()));
    const float width = engine::Director::shared().visibleSize().width;
    setContentSize(engine::Size(width, static_cast<float>(height)));
    title_->setPositionY(static_cast<float>(height - 60));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        engine::Label* label = getText(texts[i], i < values ? awardColour_ : goodsColour_, kLabelSize);
        const float half = label->contentSize().width / 2;
        // Positions are centres, so half the label's width is added to line up the outer edges. On
        // a width of 720, a label 200 wide stands at 150 in the left column and at 570 in the
        // right.
        const float x = i % 2 == 0 ? kColumnMargin + half : width - half - kColumnMargin;
        label->setPosition(static_cast<float>(static_cast<int>(x)),
                           static_cast<float>(missions::resultLabelY(height, static_cast<int>(i))));
        addChild(label);
        // Remembered so that the next layout can remove it.
        nodes_->add(label);
    }
}

int MissionEnd::getItemNum() const { return static_cast<int>(sums_.itemTotal()); }
