/*
 * Asks for the held fates when the scene loads and turns the reply into the rows of the list and
 * the count in the bottom bar. The request waits for the fate template, since names, qualities and
 * addon values come from it and the reply gives just id and level. The answer comes back as a
 * notification to get_fate_bag_list, which fills the list made in initView, so initView must have
 * run by then.
 */
#include "growth/cultivation/fate/HuntingLifePackScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

bool HuntingLifePackScene::init() { return HasBottomBaeScene::init(); }

std::string HuntingLifePackScene::getTitel() { return language_->getString("lie_ming_ti_bei_bao"); }

void HuntingLifePackScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    list_ = HuntingLifePackList::create();
    list_->setIgnoreAnchorForPosition(false);
    list_->setAnchorPoint({0, 0});
    // Height and position belong together: the list starts on top of the bottom bar and ends under
    // the navigation bar, so a change to one needs the other.
    list_->setContentSize({visible.width, visible.height - NavigationScene::kBarHeight - kBottomBarHeight});
    list_->setPosition(0, kBottomBarHeight);
    list_->initTableView();
    addChild(list_, 1);
}

void HuntingLifePackScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_fate_bag_list", &HuntingLifePackScene::get_fate_bag_list);
}

void HuntingLifePackScene::loadSceneData() {
    // A bag that has to ask for the template asks for its list once the template is here.
    whenTemplatesStored({fate::kFateTemplate}, [] { Module_Mobile::getInstance()->sendGet_fate_bag_list(); });
}

void HuntingLifePackScene::upItemNum(int held, int open) {
    // Without a bottom bar the count is dropped, and the list is still filled.
    if (BottomBarLayer* bar = bottomBar())
        bar->upRightValue(fate::bagCountText(language_->getString("lie_ming_ti_bei_bao2"), held, open));
}

void HuntingLifePackScene::get_fate_bag_list(Dictionary* reply) {
    if (!reply) return;
    const std::vector<Dictionary*> held = reply->list("bag_list");
    // Each element of the list takes one place, so equal fates count separately: 2 elements with
    // 20 open places show 2/20.
    upItemNum(static_cast<int>(held.size()), reply->u8("open_grid_number"));
    // Stands in when the template is not stored: the rows then show their fate ids as names and no
    // values. Static, so the reference below stays valid.
    static const Json::Value none;
    TemplateData* tmpl = storedTemplate(fate::kFateTemplate);
    const Json::Value& fates = tmpl ? tmpl->getJson() : none;
    std::vector<fate::Fate> rows;
    for (const Dictionary* element : held) {
        // The record adds no bytes: nested under its name, or the element itself.
        const Dictionary* record = element->dict("player_fate");
        if (!record) record = element;
        fate::Fate row;
        row.fateId = record->u16("fate_id");
        row.level = record->u8("fate_level");
        fate::getFATEItem2(fates, row);
        // Looks up by the row's id and level, so both must be read from the record first.
        fate::getFATEItemaAdon_value(fates, row);
        rows.push_back(std::move(row));
    }
    list_->setList(std::move(rows));
}
