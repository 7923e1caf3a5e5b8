/*
 * Fills the rows of the reward list and of both bags from one vector of items. setItems stores the
 * items and reloads the table, which asks tableCellAtIndex for each row it needs; cells are reused
 * where possible. Names and colours are looked up at that moment, so the template has to be set
 * before the items. The bags' list adds a level only for skill books and leaves the other types to
 * the reward list.
 */
#include "growth/cultivation/skill_books/SkillBookRewardList.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr float kNameX = 20;
constexpr float kGap = 20;
constexpr int kFont = 36;

}  // namespace

// --- the row ------------------------------------------------------------------------------

bool SkillBookCell::init(float width) {
    if (!CCTableCellBasic::init()) return false;
    const int tags[] = {kNameTag, kSecondTag, kThirdTag};
    for (int i = 0; i < 3; ++i) {
        labels_[i] = getText(std::string(), kWhite, kFont);
        labels_[i]->setAnchorPoint({0, 0.5f});
        // All three start at the name's place; the second and third get their real x when a row's
        // texts are known.
        labels_[i]->setPosition(kNameX, PackageSceneListLayer::kRowHeight / 2);
        addChild(labels_[i], 1, tags[i]);
    }
    auto* line = engine::NineSliceSprite::create("line_split.png");
    line->setPreferredSize({width, 4});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, 2);
    addChild(line, 1);
    return true;
}

// Works because the three tags run on from 100: 102 gives index 2. Any other tag would read
// outside the array.
engine::Label* SkillBookCell::label(int tag) { return labels_[tag - kNameTag]; }

void SkillBookCell::showNameAndCount(const std::string& name, engine::Color3 colour, const std::string& count) {
    // The count goes in as the level, so it takes the second place right after the name, and the
    // empty third text hides the last label.
    showNameLevelAndCount(name, colour, count, std::string());
}

void SkillBookCell::showNameLevelAndCount(const std::string& name, engine::Color3 colour, const std::string& level,
                                          const std::string& count) {
    label(kNameTag)->setString(name);
    label(kNameTag)->setColor(colour);
    // Each x depends on the measured width of the text before it, so strings are set before widths
    // are read. With a name 100 wide and a level 60 wide, the level stands at 140 and the count at
    // 220.
    float x = kNameX + label(kNameTag)->contentSize().width;
    for (auto [tag, text] : {std::pair{kSecondTag, &level}, std::pair{kThirdTag, &count}}) {
        engine::Label* l = label(tag);
        l->setString(*text);
        // Set both ways on every call, because a reused cell still carries the visibility of its
        // former row. An empty text takes up no room and no gap.
        l->setVisible(!text->empty());
        if (text->empty()) continue;
        l->setPositionX(x + kGap);
        x += kGap + l->contentSize().width;
    }
}

// --- the list -----------------------------------------------------------------------------

bool SkillBookRewardList::init(engine::Size size) {
    if (!PackageSceneListLayer::init(size)) return false;
    // The bags' list runs this init too, so a bag has to set its own type after create.
    type_ = PACKAGE_TYPE_REWARD;
    return true;
}

void SkillBookRewardList::setItems(std::vector<skill_books::Item> items) {
    items_ = std::move(items);
    tableReload();
}

std::string SkillBookRewardList::getNameByItemId(int itemId) const {
    // Without a template the rule gets null and answers with the "WEI_ZHI" text.
    return skill_books::getNameByItemId(itemTemplate_ ? &itemTemplate_->getJson() : nullptr, itemId,
                                        LanguageManage::getInstance()->getString("WEI_ZHI"));
}

engine::Color3 SkillBookRewardList::getColorByItemId(int itemId) const {
    return skill_books::getColorByItemId(itemTemplate_ ? &itemTemplate_->getJson() : nullptr, itemId);
}

SkillBookCell* SkillBookRewardList::cellFor(engine::TableView* table) {
    // The cast also covers an empty queue: null stays null and a new cell is made at the list's
    // width.
    if (auto* cell = dynamic_cast<SkillBookCell*>(table->dequeueCell())) return cell;
    return SkillBookCell::create(contentSize().width);
}

engine::TableViewCell* SkillBookRewardList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    SkillBookCell* cell = cellFor(table);
    if (!cell || index >= items_.size()) return cell;
    const skill_books::Item& item = items_[index];
    cell->showNameAndCount(getNameByItemId(item.itemId), getColorByItemId(item.itemId),
                           skill_books::countText(item.number));
    return cell;
}

engine::TableViewCell* SkillPackageSceneListLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // Slices and rewards show no level. The class name in the call picks the base version
    // directly; a plain virtual call would come back here.
    if (getPackageType() == PACKAGE_TYPE_BOOK_SLICE || getPackageType() == PACKAGE_TYPE_REWARD)
        return SkillBookRewardList::tableCellAtIndex(table, index);
    SkillBookCell* cell = cellFor(table);
    if (!cell || index >= items().size()) return cell;
    const skill_books::Item& item = items()[index];
    cell->showNameLevelAndCount(getNameByItemId(item.itemId), getColorByItemId(item.itemId),
                                skill_books::levelText(item.level), skill_books::countText(item.number));
    return cell;
}
