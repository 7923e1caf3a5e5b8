#pragma once
// The skill book bag (技能书背包) and the book slice bag (残卷背包): what the forbidden-land
// searches brought, whole books with their level and slices, and how many places each bag
// uses out of its size. They only show; the skill book bag's bar opens the slice bag.

#include "growth/cultivation/skill_books/SkillBookRewardList.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"

class SkillBookPackageScene : public engine::Make<SkillBookPackageScene, HasBottomBaeScene>, public OnClickListener {
public:
    static constexpr int kSliceBagTag = 1;
    static constexpr int kCountTag = 20;

    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;

    /// The bar's button: opens the slice bag.
    void onClick(engine::Object* sender) override;

    virtual GHButton* getDownLeftLink() const { return link_; }
    virtual void setDownLeftLink(GHButton* button) { link_ = button; }
    virtual int getMaxPackageNum() const { return max_; }
    virtual void setMaxPackageNum(int n) { max_ = n; }
    virtual int getCurPackageNum() const { return cur_; }
    virtual void setCurPackageNum(int n) { cur_ = n; }

    /// The bar's count: "used/total".
    void setPackNum();
    /// The bag's reply.
    virtual void get_package_item_list(engine::Dictionary* reply);

    SkillPackageSceneListLayer* list() const { return list_; }

protected:
    /// Shows a bag reply whose rows are the list `listField`.
    void showPackage(engine::Dictionary* reply, const char* listField);

private:
    SkillPackageSceneListLayer* list_ = nullptr;  // child of the body
    engine::Label* count_ = nullptr;  // child of the bottom bar
    GHButton* link_ = nullptr;  // child of the bottom bar
    int max_ = 0;
    int cur_ = 0;
};

class BookSlicePackageScene : public engine::Make<BookSlicePackageScene, SkillBookPackageScene> {
public:
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;

    void get_package_item_list(engine::Dictionary* reply) override;
};
