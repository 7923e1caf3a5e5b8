#pragma once
// The lists of the skill book screens: what the searches brought (under the search buttons),
// the book slice bag (name and count) and the skill book bag (name, level and count). Names
// and colours come from the "itemlist" template of the screen that shows the list; an item it
// does not name, or a template not stored yet, shows "未知" in white.

#include <vector>

#include "growth/cultivation/skill_books/SkillBookRules.h"
#include "records/TemplateData.h"
#include "widget/lists/PackageSceneListLayer.h"
#include "widget/nodes/CCTableCell.h"

/// What a list's rows show.
enum PACKAGE_TYPE : int {
    PACKAGE_TYPE_REWARD = 0,  // the rewards of the searches: name and count
    PACKAGE_TYPE_SKILL_BOOK = 1,  // the skill book bag: name, level and count
    PACKAGE_TYPE_BOOK_SLICE = 2,  // the book slice bag: name and count
};

/// A row: the item's name, then its level and count (as the list's type says).
class SkillBookCell : public engine::Make<SkillBookCell, CCTableCellBasic> {
public:
    static constexpr int kNameTag = 100;
    static constexpr int kSecondTag = 101;
    static constexpr int kThirdTag = 102;

    bool init(float width);
    /// Name and count: the count stands 20 after the name, when there is one.
    void showNameAndCount(const std::string& name, engine::Color3 colour, const std::string& count);
    /// Name, level and count, each 20 after the one before.
    void showNameLevelAndCount(const std::string& name, engine::Color3 colour, const std::string& level,
                               const std::string& count);

private:
    engine::Label* label(int tag);
    engine::Label* labels_[3] = {};  // children
};

class SkillBookRewardList : public engine::Make<SkillBookRewardList, PackageSceneListLayer> {
public:
    bool init(engine::Size size) override;

    virtual PACKAGE_TYPE getPackageType() const { return type_; }
    virtual void setPackageType(PACKAGE_TYPE type) { type_ = type; }
    /// The template names and colours are read from; null until the screen has it.
    void setItemTemplate(TemplateData* tmpl) { itemTemplate_ = tmpl; }

    /// Replaces the rows and redraws the list.
    void setItems(std::vector<skill_books::Item> items);
    const std::vector<skill_books::Item>& items() const { return items_; }

    std::string getNameByItemId(int itemId) const;
    engine::Color3 getColorByItemId(int itemId) const;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return items_.size(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

protected:
    SkillBookCell* cellFor(engine::TableView* table);

private:
    PACKAGE_TYPE type_ = PACKAGE_TYPE_REWARD;
    engine::Ref<TemplateData> itemTemplate_;
    std::vector<skill_books::Item> items_;
};

/// The bags' list: slice rows as the reward list's, skill book rows with their level.
class SkillPackageSceneListLayer : public engine::Make<SkillPackageSceneListLayer, SkillBookRewardList> {
public:
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
};
