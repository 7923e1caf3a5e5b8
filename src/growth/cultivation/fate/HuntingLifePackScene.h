#pragma once
// The fate bag (命格背包): the fates the player holds, one row each with its name in its
// quality's colour, its level and what it adds at that level; the bottom bar counts the
// places used out of those open. It only shows.

#include "growth/cultivation/fate/FateLists.h"
#include "scene/bases/HasBottomBaeScene.h"

class HuntingLifePackScene : public engine::Make<HuntingLifePackScene, HasBottomBaeScene> {
public:
    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;

    // The observer.
    void get_fate_bag_list(engine::Dictionary* reply);
    /// The bottom bar's count: "猎命背包2/20".
    void upItemNum(int held, int open);

    HuntingLifePackList* list() const { return list_; }

private:
    HuntingLifePackList* list_ = nullptr;  // child
};
