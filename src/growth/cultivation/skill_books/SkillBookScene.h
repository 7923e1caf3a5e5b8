#pragma once
// The forbidden lands' skill books (禁地之书): the player picks one of three lands, sees what
// it can give and how many normal and batch searches remain, and searches; a search that
// costs coins or ingots asks first. What the searches bring is listed under the buttons,
// newest first. The bottom bar opens the skill book bag.

#include <vector>

#include "growth/cultivation/skill_books/SkillBookRewardList.h"
#include "growth/cultivation/skill_books/SkillBookRules.h"
#include "records/TemplateData.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"

class SkillBookScene : public engine::Make<SkillBookScene, HasBottomBaeScene>, public OnClickListener {
public:
    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void loadSceneData() override;

    /// Every button: the tabs, the two searches and the bag.
    void onClick(engine::Object* sender) override;

    const std::vector<skill_books::LandInfo>& getBookInfoList() const { return lands_; }
    void setBookInfoList(std::vector<skill_books::LandInfo> lands) { lands_ = std::move(lands); }

    /// Chooses a land: its tab shows chosen, the others not; a new land shows its searches.
    void setCurWorld(int land);
    const skill_books::Search* getInfoByType(int land, int kind) const;
    /// The chosen land's books, counts, costs and the buttons' looks.
    void showPossibleAwardAndCost();

    // The observers.
    void player_book_info(engine::Dictionary* reply);
    void explore_forbidden_book(engine::Dictionary* reply);
    // The two searches.
    void sendNorMsg();
    void sendSuperMsg();

    int land() const { return land_; }
    GHButton* normalButton() const { return normal_; }
    GHButton* batchButton() const { return batch_; }
    GHButton* tab(int index) const { return tabs_[index]; }
    GHButton* bagButton() const { return bag_; }
    SkillBookRewardList* rewardList() const { return rewards_; }

private:
    static void send(int land, int kind);
    void applyLook(GHButton* button, const skill_books::ButtonState& state);
    /// The land's books beside the obtainable text, the whole line centred.
    void showBooks();

    int land_ = skill_books::kNoLand;
    std::vector<skill_books::LandInfo> lands_;
    skill_books::Search normalInfo_;
    skill_books::Search batchInfo_;
    engine::Node* body_ = nullptr;  // child
    GHButton* tabs_[3] = {};  // children of the body
    engine::Label* obtainable_ = nullptr;  // child of the body
    GHButton* normal_ = nullptr;  // child of the body
    GHButton* batch_ = nullptr;  // child of the body
    GHButton* bag_ = nullptr;  // child of the bottom bar
    SkillBookRewardList* rewards_ = nullptr;  // child of the body
    int booksShownFor_ = skill_books::kNoLand;
};
