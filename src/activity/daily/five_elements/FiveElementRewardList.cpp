/*
 * Fills table rows for the draw winnings and for the bag with one shared cell type. addDraw puts
 * fresh rows at the front of rows_ and reloads; the table then asks tableCellAtIndex for a row,
 * which looks up name and colour by id and fills a reused or new cell. The bag list inherits the
 * templates and cellFor but counts and reads bag_ instead. Setting templates doesn't redraw rows
 * already listed, so the caller reloads the table afterwards.
 */
#include "activity/daily/five_elements/FiveElementRewardList.h"

#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr float kFirstX = 17;
constexpr float kBagX = 20;
constexpr float kGap = 20;
constexpr int kFont = 36;
constexpr int kEquipQualityStep = 3;
constexpr int kScrapQualityStep = 2;

// A missing template passes on as null, which lookUp answers with the unknown name.
const Json::Value* rowsOf(const TemplateData* t) { return t ? &t->getJson() : nullptr; }
}  // namespace

bool FiveElementCell::init(float width) {
    if (!CCTableCellBasic::init()) return false;
    // All three labels share a left-middle anchor and a fixed height, so show() only has to move
    // them sideways.
    for (engine::Label** l : {&gained_, &name_, &amount_}) {
        *l = getText(std::string(), kWhite, kFont);
        (*l)->setAnchorPoint({0, 0.5f});
        (*l)->setPosition(kFirstX, PackageSceneListLayer::kRowHeight / 2);
        addChild(*l, 1);
    }
    gained_->setString(LanguageManage::getInstance()->getString("ju_bao_peng_huo_de"));
    auto* line = engine::NineSliceSprite::create("line_split.png");
    line->setPreferredSize({width, 4});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, 2);
    addChild(line, 1);
    return true;
}

// Cells are reused, so every call sets text, colour, visibility and position anew; anything
// skipped would keep the last row's value.
void FiveElementCell::show(bool gained, const five_elements::Named& name, const std::string& amount) {
    gained_->setVisible(gained);
    // With a caption 100 wide the name starts at 17 + 100 + 20 = 137; without it, at 20. The
    // name's text must be set before its width is read for the amount.
    float x = gained ? kFirstX + gained_->contentSize().width + kGap : kBagX;
    name_->setString(name.name);
    name_->setColor(name.colour);
    name_->setPositionX(x);
    x += name_->contentSize().width + kGap;
    amount_->setString(amount);
    amount_->setVisible(!amount.empty());
    amount_->setPositionX(x);
}

void FiveElementRewardList::setTemplates(TemplateData* scraps, TemplateData* equipment) {
    scraps_ = scraps;
    equipment_ = equipment;
}

void FiveElementRewardList::addDraw(const std::vector<engine::Dictionary*>& scraps,
                                    const std::vector<engine::Dictionary*>& equipment) {
    five_elements::addDraw(rows_, scraps, equipment);
    tableReload();
}

five_elements::Named FiveElementRewardList::getNameByScrapId(int id) const {
    return five_elements::lookUp(rowsOf(scraps_), id, kScrapQualityStep);
}

five_elements::Named FiveElementRewardList::getNameByEquipId(int id) const {
    return five_elements::lookUp(rowsOf(equipment_), id, kEquipQualityStep);
}

FiveElementCell* FiveElementRewardList::cellFor(engine::TableView* table) {
    // The cast gives null both when the table has no cell to reuse and when the cell is of another
    // type; either way a new one is made.
    auto* cell = dynamic_cast<FiveElementCell*>(table->dequeueCell());
    return cell ? cell : FiveElementCell::create(contentSize().width);
}

engine::TableViewCell* FiveElementRewardList::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    FiveElementCell* cell = cellFor(table);
    if (!cell || index >= rows_.size()) return cell;
    const five_elements::RewardRow& row = rows_[index];
    // The score caption is the default, since a score row has no template entry; the two item
    // types replace it.
    five_elements::Named name{LanguageManage::getInstance()->getString("JI_FENS"), kWhite};
    if (row.type == five_elements::RewardRow::Equipment) name = getNameByEquipId(row.id);
    if (row.type == five_elements::RewardRow::Scrap) name = getNameByScrapId(row.id);
    cell->show(true, name, five_elements::amountText(row));
    return cell;
}

void FiveElementBagSceneLayer::setBag(std::vector<engine::Ref<engine::Dictionary>> rows) {
    bag_ = std::move(rows);
    tableReload();
}

engine::TableViewCell* FiveElementBagSceneLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    FiveElementCell* cell = cellFor(table);
    if (!cell || index >= bag_.size()) return cell;
    const engine::Dictionary& row = *bag_[index];
    const int number = row.u8("number");
    // A count of 0 becomes an empty text, which makes show() hide the amount.
    cell->show(false, getNameByEquipId(row.u16("equip_id")), number != 0 ? "x " + std::to_string(number) : "");
    return cell;
}
