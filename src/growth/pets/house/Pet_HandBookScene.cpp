/*
 * Shows the player's courtyard pets as table rows, joining the server's pet records with two
 * stored templates that supply names and levels. loadSceneData asks for the list and registers for
 * the templates, and the two may arrive in either order. processData hands the list over with
 * whatever templates are stored by then, while useTemplates hands the templates over once they are
 * stored and redraws. tableCellAtIndex then fills rows on demand, reusing cells and finding their
 * parts by tag.
 */
#include "growth/pets/house/Pet_HandBookScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "growth/pets/house/PetHouseRules.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace {

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr float kStarGap = 3;

// A template that is not there reads as one shared null value. It is static because callers
// receive a reference that must outlive the call.
const Json::Value& jsonOf(const engine::Ref<TemplateData>& t) {
    static const Json::Value none;
    return t ? t->getJson() : none;
}

}  // namespace

engine::Size Pet_HandBookCellLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {contentSize().width, kRowHeight};
}

int Pet_HandBookCellLayer::lvFromeExp(std::int64_t exp, int quality) const {
    return pets::lvFromeExp(jsonOf(levels_), exp, quality);
}

engine::TableViewCell* Pet_HandBookCellLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    const float W = contentSize().width;
    // The fixed nodes are built once per cell and only their contents change afterwards, so
    // whatever varies from pet to pet belongs below this block, not in it.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        auto* title = getText("", kWhite, 36);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(183, kRowHeight / 4);
        cell->addChild(title, 1, kTitleTag);
        auto* count = getText("", kWhite, 36);
        count->setAnchorPoint({1, 0.5f});
        count->setPosition(W - 80, kRowHeight / 2);
        cell->addChild(count, 1, kCountTag);
        auto* line = engine::Sprite::create("line_split.png");
        const engine::Size l = line->contentSize();
        // The guard keeps an empty picture from causing a division by zero. Otherwise the line is
        // stretched to the row's width and a height of 4, so a picture 2 high gets a vertical
        // scale of 2.
        if (l.width > 0 && l.height > 0) {
            line->setScaleX(W / l.width);
            line->setScaleY(4 / l.height);
        }
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(0, 2);
        cell->addChild(line);
        auto* frame = engine::Sprite::create("chongwukuang_2.png");
        frame->setAnchorPoint({0, 0});
        frame->setPosition(40, 2);
        cell->addChild(frame, 1, kFrameTag);
        auto* stars = engine::Node::create();
        stars->setAnchorPoint({0, 0.5f});
        stars->setPosition(183, 3 * kRowHeight / 4);
        cell->addChild(stars, 1, kStarsTag);
    }
    // New and reused cells take the same path from here, so each tag must match the one given when
    // the node was added.
    auto* title = cell->childByTag<engine::Label>(kTitleTag);
    auto* count = cell->childByTag<engine::Label>(kCountTag);
    auto* frame = cell->childByTag<engine::Sprite>(kFrameTag);
    engine::Node* stars = cell->getChildByTag(kStarsTag);
    // A reused cell first forgets the pet it showed.
    title->setString("");
    count->setString("");
    frame->removeAllChildren();
    // The early returns below rely on the frame being hidden and the texts empty: such a row shows
    // just its dividing line.
    frame->setVisible(false);
    stars->removeAllChildren();

    engine::Array* rows = getResultList();
    engine::Dictionary* record = pets::petRecord(rows ? rows->atAs<engine::Dictionary>(index) : nullptr);
    if (!record) return cell;
    const std::int64_t petId = record->u32("pet_id");
    const std::string icon = GameStringFormat("icon_%lld.png", static_cast<long long>(petId));
    if (!engine::TextureCache::shared().exists(icon)) return cell;  // no picture, no row content

    const int quality = record->i32("quality");
    setNodeImage(frame, GameStringFormat("宠物框_%d.png", pets::qualityFrameNumber(quality)));
    frame->setVisible(true);
    auto* picture = engine::Sprite::create(icon);
    // Read after the frame's image is set, so that the pet is centred on the frame of its own
    // quality.
    const engine::Size f = frame->contentSize();
    picture->setPosition(f.width / 2, f.height / 2);
    frame->addChild(picture);

    const std::string name = pets::petName(jsonOf(pets_), petId);
    title->setString(pets::handbookTitle(name, lvFromeExp(record->u32("exp"), quality)));
    count->setString(pets::countText(record->u16("count")));

    const int merged = record->u16("merge_count");
    // A merge_count of 2 lights stars 0 and 1 and leaves three dark; 5 or more lights the whole
    // row. With stars 30 wide they start at 0, 33, 66, 99 and 132.
    for (int k = 0; k < pets::kStars; ++k) {
        auto* star = engine::Sprite::create(pets::starLit(k, merged) ? "xingliang.png" : "xingan.png");
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(static_cast<float>(k) * (star->contentSize().width + kStarGap), 0);
        stars->addChild(star);
    }
    return cell;
}

void Pet_HandBookScene::initView() {
    TableViewScene::initView();
    setTitel(language_->getString("CHONG_WU_TU_JIAN"));
    if (BottomBarLayer* bar = bottomBar()) bar->isHowIncon(false);
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The rows get what the two bars leave over. The container hangs by its top edge from the
    // navigation bar, so this height ends it exactly at the bottom bar.
    const float height = visible.height - NavigationScene::kBarHeight - HasBottomBaeScene::kBottomBarHeight;
    auto* container = engine::Node::create();
    container->setContentSize({visible.width, height});
    container->setAnchorPoint({0, 1});
    container->setPosition(0, visible.height - NavigationScene::kBarHeight);
    addChild(container, 2);
    list_ = Pet_HandBookCellLayer::create(engine::Size(visible.width, height));
    if (list_) {
        list_->setAnchorPoint({0, 0});
        list_->setPosition(0, 0);
        container->addChild(list_);
    }
}

void Pet_HandBookScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_courtyard_pet_list();
    // Names and levels come from these; rows drawn before they are stored are drawn again.
    whenTemplatesStored({"courtyard_pet", "courtyard_pet_level_exp"}, [this] { useTemplates(); });
}

// The list can be null if its creation failed. The templates are set before the reload because the
// cells read them while they are drawn.
void Pet_HandBookScene::useTemplates() {
    if (!list_) return;
    list_->setTemplates(storedTemplate("courtyard_pet"), storedTemplate("courtyard_pet_level_exp"));
    list_->tableReload();
}

void Pet_HandBookScene::processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) {
    if (scene != SCENE_PET_HOUSE || data != DATA_PET_LIST || !reply || !list_) return;
    // Set before the list, so that rows drawn for the new list already find the templates that are
    // stored.
    list_->setTemplates(storedTemplate("courtyard_pet"), storedTemplate("courtyard_pet_level_exp"));
    list_->setList(dictList2ArrayList(reply->dict("pet_list")));
}
