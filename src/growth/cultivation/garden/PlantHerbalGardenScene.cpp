/*
 * Lets the player pick a role and a seed for one garden plot and sends the planting request. The
 * current seed is asked for first, once the seed table is settled, and its reply asks for the
 * roles; the buttons join the screen when the roles arrive. Seed replies all pass through
 * upRefresh, which keeps the seed id, star level and next refresh price that the button checks and
 * the yield figure rely on. The yield depends on both seed and role, so it is recomputed when
 * either changes. Closing after a successful planting is left to the garden list.
 */
#include "growth/cultivation/garden/PlantHerbalGardenScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "growth/cultivation/garden/GardenRules.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
constexpr const char* kHerbsTemplate = "herbs";
constexpr engine::Size kButtonSize{154, 86};
constexpr float kRoleListHeight = 224;
// With all three buttons the positions are 169 apart, which leaves 15 between buttons 154 wide.
// The pair below is used when the plant button is taken away.
constexpr float kPlantX = 184, kTopSeedX = 353, kRefreshX = 522;
constexpr float kTopSeedAloneX = 275, kRefreshAloneX = 445;
}  // namespace

bool PlantHerbalGardenScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Cut to a whole number, and the base for the rest of the layout: the description, icons and
    // buttons are placed at fixed distances below it, so they move with the screen height.
    roleListY_ = static_cast<float>(static_cast<int>(visible.height - kBarHeight - kRoleListHeight));
    const float a = roleListY_;

    roles_ = RoleListLayer::create();
    if (!roles_) return false;
    roles_->setPosition(0, a);
    roles_->setGuideDelegate(this);
    addChild(roles_, 1);

    describe_ = SeedsDescribe::create();
    if (!describe_) return false;
    describe_->setPosition(0, a - 524);
    addChild(describe_, 1);

    auto button = [this, a](const char* key, const char* image, int tag, float x) {
        return createButn(language_->getString(key), image, tag, {x, a - 602},
                          ButtonHandler(this, &PlantHerbalGardenScene::action), look::kButtonCaps, kButtonSize,
                          look::kWhiteTitle, look::kTitleSize);
    };
    // Created here but added to the screen only when the roles arrive, so nothing can be pressed
    // before that. The members hold the buttons while they have no parent, which also lets the
    // plant button be removed and added again.
    plant_ = button("YYZZ_butn_zhongzhi", look::kFreeButton, kPlant, kPlantX);
    topSeed_ = button("YYZZ_butn_manji", look::kPaidButton, kTopSeed, kTopSeedX);
    refresh_ = button("YYZZ_butn_shuaxin", look::kPaidButton, kRefresh, kRefreshX);
    return plant_ && topSeed_ && refresh_;
}

std::string PlantHerbalGardenScene::getTitel() { return language_->getString("YYZZ_titel"); }

int PlantHerbalGardenScene::plantType() const { return garden::plantType(mode_); }

std::int64_t PlantHerbalGardenScene::playerLevel() const {
    Dictionary* player = userModel_->getGameUserInfo();
    // Without user info the level counts as 0, and the planting check in showPage then works with
    // that.
    return player ? player->number("level") : 0;
}

void PlantHerbalGardenScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "get_herbs_seed", &PlantHerbalGardenScene::get_herbs_seed);
    engine::observe(this, "get_player_roleinfo_list", &PlantHerbalGardenScene::get_player_roleinfo_list);
    engine::observe(this, "refresh_herbs_seed", &PlantHerbalGardenScene::refresh_herbs_seed);
    engine::observe(this, "get_top_herbs_seed", &PlantHerbalGardenScene::get_top_herbs_seed);
}

void PlantHerbalGardenScene::loadSceneData() {
    whenTemplatesStored({kHerbsTemplate}, [this] {
        // The garden hands over its mode's seeds; without them they come from the template.
        if (seedTable_.isNull())
            if (TemplateData* herbs = storedTemplate(kHerbsTemplate))
                seedTable_ = herbs->getJson()[garden::seedTableName(mode_)];
        // Must follow the choice of the table: the reply holds just a seed id, and upRefresh finds
        // its star level and row in the table.
        getSerbsSeedData();
    });
    addSeedIcons();
}

// Places one icon per quality, 134.5 apart from x 14: quality 1 at 14, quality 2 at 148.5, quality
// 3 at 283. The tag is the base plus the quality, which is how upRefresh finds the icons again.
void PlantHerbalGardenScene::addSeedIcons() {
    const float y = roleListY_ - 112 - 122;
    for (int quality = 1; quality <= garden::kTopStar; ++quality) {
        auto* icon = SeedsIcon::create();
        icon->setType(mode_, quality);
        icon->setPosition(14 + static_cast<float>(quality - 1) * 134.5f, static_cast<float>(static_cast<int>(y)));
        addChild(icon, 1, garden::kSeedIconTagBase + quality);
    }
    // A seed reply may have come before the icons.
    if (const std::optional<int> chosen = garden::chosenSeedIcon(starLevel_))
        if (auto* icon = childByTag<SeedsIcon>(*chosen)) icon->setSelect(mode_, starLevel_);
}

void PlantHerbalGardenScene::getSerbsSeedData() {
    Module_Mobile::getInstance()->sendGet_herbs_seed(
        engine::CocoData<unsigned char>::create(static_cast<unsigned char>(plantType())));
}

// --- the answers --------------------------------------------------------------------------

void PlantHerbalGardenScene::get_herbs_seed(Dictionary* reply) {
    if (!reply) return;
    // The roles are asked for only after a seed reply, so on the first pass upRefresh runs without
    // roles and leaves the yield to get_player_roleinfo_list.
    Module_Mobile::getInstance()->sendGet_player_roleinfo_list();
    upRefresh(reply);
}

void PlantHerbalGardenScene::refresh_herbs_seed(Dictionary* reply) {
    if (!reply) return;
    upRefresh(reply);
    // A refresh is paid in ingots, so the player's ingot figure is asked for again; the top seed
    // reply does the same.
    Module_Mobile::getInstance()->sendGet_player_ingot();
}

void PlantHerbalGardenScene::get_top_herbs_seed(Dictionary* reply) {
    if (!reply) return;
    upRefresh(reply);
    Module_Mobile::getInstance()->sendGet_player_ingot();
}

void PlantHerbalGardenScene::upRefresh(Dictionary* reply) {
    // The price of the next refresh comes with every seed reply, so the question in action() shows
    // the latest one.
    refreshPrice_ = reply->i32("refresh_ingot");
    seedId_ = reply->u32("herbs_id");
    const Json::Value& list = seedTable_["list"];
    starLevel_ = garden::seedStarLevel(seedId_, list);
    // Every icon is set back to its own quality before one is selected; otherwise the icon of the
    // previous seed could stay marked. Icons not yet added are skipped, and addSeedIcons makes up
    // for the selection.
    for (int quality = 1; quality <= garden::kTopStar; ++quality)
        if (auto* icon = childByTag<SeedsIcon>(garden::kSeedIconTagBase + quality)) icon->setType(mode_, quality);
    if (const std::optional<int> chosen = garden::chosenSeedIcon(starLevel_))
        if (auto* icon = childByTag<SeedsIcon>(*chosen)) icon->setSelect(mode_, starLevel_);
    static const Json::Value none;
    const Json::Value* row = garden::seedRow(seedId_, list);
    // A seed id missing from the table gives a null value here, so the description is still
    // updated instead of keeping the previous seed's text.
    describe_->upData(row ? *row : none, mode_);
    // Before the role list has arrived there is no role to reckon the yield for.
    if (rolesArrived_)
        if (Dictionary* role = roles_->currentRole()) upCoinOrExper(role->u32("player_role_level"));
}

void PlantHerbalGardenScene::get_player_roleinfo_list(Dictionary* reply) {
    if (!reply) return;
    // The parent check lets a repeated role reply pass without adding a button twice.
    for (engine::ControlButton* b : {plant_.get(), topSeed_.get(), refresh_.get()})
        if (!b->parent()) addChild(b, 1);
    placeButtons(true);
    roles_->setPlayerLevel(playerLevel());
    roles_->addShowList(dictList2ArrayList(reply->dict("get_player_roleinfo_list")));
    // Set even when the list turns out empty; upRefresh still checks for a current role before
    // using it.
    rolesArrived_ = true;
    if (!roles_->hasRoles()) {
        showNoRoles();
        return;
    }
    roles_->gotoPage(roles_->getPage());
    // The seed came before the roles, so the first yield can be worked out only now.
    if (Dictionary* role = roles_->currentRole()) upCoinOrExper(role->u32("player_role_level"));
}

void PlantHerbalGardenScene::showNoRoles() {
    // Nobody to plant for: the seed can still be redrawn.
    if (plant_->parent()) plant_->removeFromParent(false);
    // The plant button is gone, so the other two close the gap.
    placeButtons(false);
    describe_->setVisible(false);
    showNoInfo(true, language_->getString("message_content_null_data"));
}

void PlantHerbalGardenScene::placeButtons(bool withPlant) {
    // The height is read from the plant button even when it is off the screen: it keeps the
    // position given in init(), and only x is changed here.
    const float y = plant_->position().y;
    if (withPlant) {
        plant_->setPosition(kPlantX, y);
        topSeed_->setPosition(kTopSeedX, y);
        refresh_->setPosition(kRefreshX, y);
    } else {
        topSeed_->setPosition(kTopSeedAloneX, y);
        refresh_->setPosition(kRefreshAloneX, y);
    }
}

void PlantHerbalGardenScene::upCoinOrExper(std::int64_t roleLevel) {
    static const Json::Value none;
    const Json::Value* row = garden::seedRow(seedId_, seedTable_["list"]);
    // A missing plot counts as farmland level 0. If no yield can be worked out, the figure already
    // on show is left alone.
    const std::int64_t farmlandLevel = plot_ ? plot_->number("farmland_level") : 0;
    if (const std::optional<std::int64_t> yield = garden::plantingYield(mode_, row, roleLevel, farmlandLevel))
        describe_->upCoinOrExp(*yield);
}

void PlantHerbalGardenScene::showPage(engine::Object* object) {
    auto* role = dynamic_cast<Dictionary*>(object);
    if (!role) return;
    const std::int64_t level = role->u32("player_role_level");
    upCoinOrExper(level);
    // Only experience trees hide the plant button by role level; in other modes a page turn just
    // updates the yield.
    if (mode_ != garden::kExperienceMode) return;
    // Both branches set the full state, because the player can page between allowed and refused
    // roles in any order. The button may already be on the screen, or already off it, hence the
    // parent checks.
    if (garden::mayPlant(mode_, level, playerLevel())) {
        if (!plant_->parent()) addChild(plant_, 1);
        placeButtons(true);
        describe_->setVisible(true);
        showNoInfo(false);
    } else {
        describe_->setVisible(false);
        if (engine::Label* text = showNoInfo(true, language_->getString("YYZZ_leve_more_tole"))) {
            const float h = engine::Director::shared().visibleSize().height;
            // Moves the message 100 below the middle of the screen: at a height of 960 it sits at
            // 380.
            text->setPosition(text->position().x, h / 2 - 100);
        }
        if (plant_->parent()) plant_->removeFromParent(false);
        placeButtons(false);
    }
}

// --- the buttons --------------------------------------------------------------------------

void PlantHerbalGardenScene::action(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    auto type = [this] { return engine::CocoData<unsigned char>::create(static_cast<unsigned char>(plantType())); };
    switch (button->tag()) {
        case kPlant: {
            Dictionary* role = roles_->currentRole();
            // The plot's id and the role's id both go into the request, so without either the
            // press does nothing.
            if (!role || !plot_) return;  // nobody to plant for
            // Nothing is closed here: the garden list's plant_herbs closes this screen when the
            // reply arrives.
            oneRequest(plant_, [&] {
                Module_Mobile::getInstance()->sendPlant_herbs_new(
                    engine::CocoData<int>::create(static_cast<int>(plot_->number("farmland_id"))),
                    engine::CocoData<int>::create(static_cast<int>(role->u32("player_role_id"))), type());
            });
            break;
        }
        case kTopSeed: {
            Dictionary* player = userModel_->getGameUserInfo();
            // Decided from the star level of the last seed reply and the VIP level, which counts
            // as 0 without user info. Only the last case leads to a question and a request.
            switch (garden::topSeed(starLevel_, player ? player->number("vip_level") : 0)) {
                case garden::SeedUpgrade::AlreadyTop: showMessage(language_->getString("YYZZ_deng_ji_yi_man")); break;
                case garden::SeedUpgrade::VipTooLow:
                    showMessage(language_->getString("message_content_NOT_ENOUGH_VIP_LEVEL"));
                    break;
                case garden::SeedUpgrade::Confirm:
                    // A fixed price, unlike the refresh below. The plant type is boxed when the
                    // question is asked and comes back with the answer.
                    showSpendMesg(
                        garden::kTopSeedPrice,
                        [this](engine::Object* t) {
                            oneRequest(topSeed_, [t] {
                                Module_Mobile::getInstance()->sendGet_top_herbs_seed(
                                    engine::CocoData<unsigned char>::create(
                                        static_cast<unsigned char>(engine::integerOf(t).value_or(0))));
                            });
                        },
                        engine::boxInt(plantType()));
                    break;
            }
            break;
        }
        case kRefresh:
            // Refused before the question is shown, so nobody is asked to pay for redrawing a seed
            // that is already at the top. The VIP level plays no part here.
            if (garden::refreshSeed(starLevel_) == garden::SeedUpgrade::AlreadyTop) {
                showMessage(language_->getString("YYZZ_deng_ji_yi_man"));
                break;
            }
            showSpendMesg(
                refreshPrice_,
                [this](engine::Object* t) {
                    oneRequest(refresh_, [t] {
                        Module_Mobile::getInstance()->sendRefresh_herbs_seed(engine::CocoData<unsigned char>::create(
                            static_cast<unsigned char>(engine::integerOf(t).value_or(0))));
                    });
                },
                engine::boxInt(plantType()));
            break;
        default: break;
    }
}
