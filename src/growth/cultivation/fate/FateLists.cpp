/*
 * Draws two lists of fates, the hunt's result and the fate bag, with one kind of cell that holds a
 * name and a detail beside it. Each setList hands over the rows and reloads the table;
 * tableCellAtIndex then takes a cell through `reuse` and fills it with `show`. The lists differ in
 * the detail's tag and gap, the separator, and the line along the top.
 */
#include "growth/cultivation/fate/FateLists.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/GameTables.h"
#include "widget/util/UIUtils.h"

namespace {

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr float kNameX = 17;
constexpr float kRowY = 44;
constexpr int kFont = 36;
/// The hunt's detail stands 5 after the name, the bag's 10.
constexpr float kHuntGap = 5;
constexpr float kBagGap = 10;

/// The hunt splits a description at this literal; the bag at the text table's "和".
constexpr const char* kHuntSeparator = "和";

std::string separatorText() { return LanguageManage::getInstance()->getString("dan_ge_he"); }

/// The dark shade under a fate list and the line along its top.
void shade(engine::Node* list, bool topLine) {
    // The size is read once, so the shade and the line do not follow a later resize of the list.
    const engine::Size size = list->contentSize();
    // An alpha of 76 out of 255 darkens the background by about 30 percent.
    auto* colour = engine::ColorLayer::create(engine::Color4(0, 0, 0, 76), size.width, size.height);
    colour->setAnchorPoint({0, 0});
    list->addChild(colour);
    if (!topLine) return;
    auto* line = engine::Sprite::create("line_list.png");
    line->setAnchorPoint({0.5f, 1});
    line->setPosition(size.width / 2, size.height);
    list->addChild(line, 2);
}

template <class Cell>
Cell* reuse(engine::TableView* table, int detailTag, float gap) {
    // dynamic_cast turns both an empty queue and a cell of another type into null, and either
    // leads to a new cell. Tag and gap reach only new cells, so one table has to ask with the same
    // pair each time.
    if (auto* cell = dynamic_cast<Cell*>(table->dequeueCell())) return cell;
    return Cell::create(detailTag, gap);
}

}  // namespace

// --- the row ------------------------------------------------------------------------------

bool FateCell::init(int detailTag, float detailGap) {
    if (!CCTableCellBasic::init()) return false;
    detailGap_ = detailGap;
    name_ = getText(std::string(), kWhite, kFont);
    name_->setAnchorPoint({0, 0.5f});
    name_->setPosition(kNameX, kRowY);
    addChild(name_, 1, kNameTag);
    // No position yet: the detail's x depends on the name's width, which `show` knows.
    detail_ = getText(std::string(), kWhite, kFont);
    detail_->setAnchorPoint({0, 0.5f});
    addChild(detail_, 1, detailTag);
    auto* line = engine::NineSliceSprite::create("line_split.png");
    line->setPreferredSize({720, 4});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, 2);
    addChild(line, 1);
    return true;
}

// The name must be set before the detail is placed, because its new width decides where the detail
// starts. A name 100.6 wide counts as 100, so with the hunt's gap the detail stands at 17 + 100 +
// 5 = 122.
void FateCell::show(const std::string& name, engine::Color3 colour, const std::string& detail) {
    name_->setString(name);
    name_->setColor(colour);
    detail_->setString(detail);
    detail_->setVisible(!detail.empty());
    detail_->setPosition(kNameX + static_cast<float>(static_cast<int>(name_->contentSize().width)) + detailGap_, kRowY);
}

// --- either list --------------------------------------------------------------------------

bool FateList::init() {
    if (!TableLayer::init()) return false;
    rows_.clear();
    return true;
}

engine::Size FateList::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {contentSize().width, kRowHeight};
}

// --- the hunt's result --------------------------------------------------------------------

engine::TableView* HuntingLifeResultLayer::initTableView() {
    shade(this, true);
    return TableLayer::initTableView();
}

void HuntingLifeResultLayer::setList(std::vector<fate::Fate> rows) {
    // Only the hunt's rows pass through fate::paixu; the bag's are handed on as they came.
    setresultlist(fate::paixu(std::move(rows)));
    tableReload();
}

engine::TableViewCell* HuntingLifeResultLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    FateCell* cell = reuse<FateCell>(table, FateCell::kHuntDetailTag, kHuntGap);
    // The bounds test must come before rows_[index], which does no checking of its own.
    if (!cell || index >= rows_.size()) return cell;
    const fate::Fate& row = rows_[index];
    // The sales row is white and has no count; a fate shows its count and what it adds.
    cell->show(row.name, row.sales ? kWhite : getColorByType(row.quality),
               row.count > 0 ? fate::huntDetail(row, kHuntSeparator) : std::string());
    return cell;
}

// --- the fate bag -------------------------------------------------------------------------

engine::TableView* HuntingLifePackList::initTableView() {
    shade(this, false);
    return TableLayer::initTableView();
}

void HuntingLifePackList::setList(std::vector<fate::Fate> rows) {
    setresultlist(std::move(rows));
    tableReload();
}

engine::TableViewCell* HuntingLifePackList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    FateCell* cell = reuse<FateCell>(table, FateCell::kBagDetailTag, kBagGap);
    if (!cell || index >= rows_.size()) return cell;
    const fate::Fate& row = rows_[index];
    // The separator is looked up for each row drawn, so it follows the language table, where the
    // hunt uses a fixed literal.
    cell->show(row.name, getColorByType(row.quality), fate::bagDetail(row, separatorText()));
    return cell;
}
