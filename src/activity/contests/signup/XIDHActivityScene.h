#pragma once
// The immortal-way meeting's page (仙道会): where the contest stands, the 报名 button while
// sign-up is open, the numbered schedule and the champion's reward. The contest hub hands it
// the sign-up state reply and runs one of its two analyses; the page asks for nothing itself.
// The twin-dragons and peak-duel pages are built on it.

#include <cstdint>
#include <string>
#include <vector>

#include "activity/contests/signup/SignUpRules.h"
#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "scene/bases/NavigationScene.h"

class XIDHActivityScene : public engine::Make<XIDHActivityScene, NavigationScene> {
public:
    /// The 报名 button's tag.
    static constexpr int kSignUpTag = 0;

    void initView() override;
    std::string getTitel() override;
    void addAllNotification() override;
    void loadSceneData() override {}

    engine::Dictionary* getdata() const { return data_; }
    void setdata(engine::Dictionary* reply) { data_ = reply; }
    engine::Label* gettips() const { return tips_; }
    engine::Node* getjiangliBox() const { return jiangliBox_; }
    engine::ControlButton* getsingButn() const { return singButn_; }
    engine::Label* getcontent() const { return content_; }

    /// The champion's reward line: "冠军奖励: " and the reward.
    virtual void setJiangli(const std::string& reward);
    /// The page after a successful sign-up: its signed-up text, no button.
    virtual void signUp(engine::Dictionary* reply);
    /// The 报名 button: sends this contest's sign-up.
    virtual void baoMingAction(engine::Object* sender);
    /// A reward line of its own at `point` (nothing calls it).
    virtual void setAward(const std::string& text, engine::Vec2 point);
    /// The schedule of a cross-server race and of a home-server one.
    virtual void initListKuaFu(const std::vector<contests::ScheduleEntry>& entries);
    virtual void initListBengaFu(const std::vector<contests::ScheduleEntry>& entries);
    /// The analyses of the sign-up state reply.
    virtual void analyzingDaytaKuaFu(engine::Dictionary* reply);
    virtual void analyzingDaytaBengFu(engine::Dictionary* reply);
    /// The title by the race type: 仙道会争霸赛 or 仙道会跨服赛.
    virtual void setRaceType(std::uint8_t type);

    /// The observer of every contest's sign-up success.
    void sign_up_server_war(engine::Dictionary* reply);
    /// A schedule time, "01月03日 20:00"; the weekday name; the weekday and the clock.
    std::string getTime(std::int64_t seconds) const;
    std::string getWeekTime(std::int64_t seconds) const;
    std::string getWeekTime2(std::int64_t seconds) const;

protected:
    virtual contests::Contest contest() const { return contests::Contest::ImmortalWay; }
    /// Shows what an analysis decided, with the schedule of the race's kind when it says so.
    void apply(const contests::PageState& state, bool crossServer, const engine::Dictionary* reply);
    /// Writes the schedule and lays the page out under it.
    void showSchedule(contests::ScheduleKind kind, const std::vector<contests::ScheduleEntry>& entries);

private:
    engine::Ref<engine::Dictionary> data_;
    engine::Label* tips_ = nullptr;  // children of the page
    engine::Node* jiangliBox_ = nullptr;
    engine::ControlButton* singButn_ = nullptr;
    engine::Label* content_ = nullptr;
    engine::Label* rulesTitle_ = nullptr;
};
