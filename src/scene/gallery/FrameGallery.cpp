/*
 * Builds sample screens with fixed data, one builder for each registered screen name. Small
 * subclasses supply what the scene bases leave open, such as titles, rows and cells, and the
 * builders create them and bring up the state to show. Both table samples share sampleRows and
 * sampleCell, so their rows look alike. Builders that need a balance write it to the shared user
 * model before creating the scene, because the bottom bar reads it while the view is built; the
 * values stay in the model afterwards.
 */
#include "scene/gallery/FrameGallery.h"

#include <string>
#include <vector>

#include "engine/runtime/Screens.h"
#include "model/UserinfoModel.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "scene/table/FunctionIconListScene.h"
#include "scene/table/TableViewScene.h"
#include "text/LanguageManage.h"
#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/TableLayer.h"

namespace frame_gallery {
namespace {

// The rows the sample lists show: a title and the button's title.
struct SampleRow {
    // Points at string literals, which live as long as the program, so nothing has to own the
    // texts.
    const char* title;
    const char* button;
};
const std::vector<SampleRow> kRows = {
    {"每日俸禄", "领取"},     {"登录礼包", "领取"},     {"体力补给", "领取"},
    {"帮派贡献奖励", "查看"}, {"跨服争霸奖励", "查看"}, {"月度签到奖励", "领取"},
};

// Makes a new array with new dictionaries on each call, so the sample lists do not share rows.
engine::Array* sampleRows() {
    auto* rows = engine::Array::create();
    for (const SampleRow& r : kRows) {
        auto* row = engine::Dictionary::create();
        row->set("title", engine::box(r.title));
        row->set("button", engine::box(r.button));
        rows->add(row);
    }
    return rows;
}

/// A one-button cell showing a sample row, its button at the right end.
engine::TableViewCell* sampleCell(engine::TableView* table, engine::Array* rows, std::size_t index,
                                  CCTableCellBasicDelegate* delegate) {
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // class; a new one is made in either case.
    auto* cell = dynamic_cast<CCTableCellOneButtn*>(table->dequeueCell());
    if (!cell) {
        cell = CCTableCellOneButtn::create();
        if (!cell) return nullptr;
        // Set only on a new cell, as the position does not depend on the row. The sum gives x 644,
        // where the home button also sits at a width of 720.
        cell->getbtn_118()->setPosition(720 - 17 - 59, 52);
    }
    // A null row, as when `rows` is null, turns into empty texts below.
    auto* row = rows ? rows->atAs<engine::Dictionary>(index) : nullptr;
    cell->setData(row);
    cell->setActionDelegate(delegate);
    // Both texts are set on each call, even to empty ones, or a recycled cell would go on showing
    // its former row.
    cell->getCellTitel()->setString(row ? row->text("title") : std::string());
    cell->getbtn_118()->setTitleForState(row ? row->text("button") : std::string(), engine::ControlState::Normal);
    return cell;
}

class SampleModel : public engine::Make<SampleModel, QAVModelScene> {};

class SampleBackground : public engine::Make<SampleBackground, QAVBgScene> {};

class SampleNavigation : public engine::Make<SampleNavigation, NavigationScene> {
public:
    // NavigationScene::initView asks for this while building the bar, so no later setTitel call is
    // needed.
    std::string getTitel() override { return "云溪门"; }
};

class SampleBottomBar : public engine::Make<SampleBottomBar, HasBottomBaeScene> {
public:
    std::string getTitel() override { return "元宝"; }
};

class SampleTable : public engine::Make<SampleTable, TableViewScene> {
public:
    // The flag is the argument given to create. Rows go in before the reload, since the row count
    // is taken from getData().
    bool init(bool withRows) {
        if (!TableViewScene::init()) return false;
        if (withRows) setData(sampleRows());
        tableReload();
        isShowNoInfo(nullptr);
        return true;
    }
    std::string getTitel() override { return "奖励"; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override {
        return sampleCell(table, getData(), index, this);
    }
    // A null data array counts as zero rows.
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return getData() ? getData()->size() : 0; }
};

class SampleListLayer : public engine::Make<SampleListLayer, TableLayer> {
public:
    // The size and rows are set before initTableView and the reload, so both find them in place.
    bool init() {
        if (!TableLayer::init()) return false;
        setContentSize(engine::Size(720, 520));
        setData(sampleRows());
        initTableView();
        tableReload();
        return true;
    }
    // Passes the layer itself as the cell's action delegate, as SampleTable does with the scene.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override {
        return sampleCell(table, getData(), index, this);
    }
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return getData() ? getData()->size() : 0; }
};

class SampleLayerScene : public engine::Make<SampleLayerScene, HasBottomBaeScene> {
public:
    // The base init has already built the bars when the list is added; a list that cannot be
    // created fails the whole scene.
    bool init() {
        if (!HasBottomBaeScene::init()) return false;
        auto* list = SampleListLayer::create();
        if (!list) return false;
        list->setPosition(0, 300);
        addChild(list, 1);
        return true;
    }
    std::string getTitel() override { return "列表"; }
};

class SampleHub : public engine::Make<SampleHub, FunctionIconListScene> {
public:
    bool init() {
        if (!FunctionIconListScene::init()) return false;
        addIcon();
        upButtonSit();
        return true;
    }
    std::string getTitel() override { return "功能大厅"; }
    void addIcon() override {
        // Gives frame_icon_1.png to frame_icon_7.png. The joined name is a temporary, valid only
        // until createIcon returns.
        for (int i = 1; i <= 7; ++i) createIcon(("frame_icon_" + std::to_string(i) + ".png").c_str(), i);
    }
};

void sampleIngots(int ingots) { UserinfoModel::getInstanceModel()->setIngot(ingots); }

}  // namespace

engine::Scene* buildMessage() {
    auto* scene = SampleModel::create();
    if (scene) scene->showMessage(LanguageManage::getInstance()->getString("DUAN_KAI_LIAN_JIE"));
    return scene;
}

engine::Scene* buildTitledMessage() {
    auto* scene = SampleBackground::create();
    if (!scene) return nullptr;
    auto* message = engine::Dictionary::create();
    message->set("showMessageTitel", engine::box("系统公告"));
    message->set("showMessageContent", engine::box("跨服争霸今晚二十点开启"));
    scene->showMessageWithTitel(message);
    return scene;
}

engine::Scene* buildBackground() {
    auto* scene = SampleBackground::create();
    // A null text leaves the label's default wording in place.
    if (scene) scene->showNoInfo(true, nullptr);
    return scene;
}

engine::Scene* buildNavigation() { return SampleNavigation::create(); }

engine::Scene* buildBottomBar() {
    // Must come before create, because initView fills the bar from this balance.
    sampleIngots(256000);
    return SampleBottomBar::create();
}

engine::Scene* buildSpendConfirmation() {
    // 1200 covers the cost of 50; a balance below the cost would bring up the shortage message
    // instead of the dialog.
    sampleIngots(1200);
    auto* scene = SampleBottomBar::create();
    // The empty action sends no request, so going on in the dialog has nothing to tie a spend to.
    if (scene)
        scene->showSpendMesg(
            50, [](engine::Object*) {}, nullptr);
    return scene;
}

// The values lead addPower to the dialog: power 120 is within the limit of 199, 3 purchases are
// left, and 1200 ingots cover the price of 20.
engine::Scene* buildPowerPurchase() {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    user->setIngot(1200);
    user->setPhysical(120);
    auto* data = engine::Dictionary::create();
    data->set("left_buy_times", engine::CocoData<unsigned char>::create(3));
    data->set("next_buy_ingot", engine::CocoData<short>::create(20));
    user->setBuyPowerData(data);
    auto* scene = SampleBottomBar::create();
    if (scene) scene->addPower();
    return scene;
}

engine::Scene* buildTable() {
    sampleIngots(98765);
    return SampleTable::create(true);
}

// Differs from buildTable only in the flag, which skips setData.
engine::Scene* buildEmptyTable() {
    sampleIngots(98765);
    return SampleTable::create(false);
}

engine::Scene* buildTableLayer() {
    sampleIngots(98765);
    return SampleLayerScene::create();
}

engine::Scene* buildIconHub() { return SampleHub::create(); }

engine::Scene* buildNotRealized() { return DidNotRealizeScene::create(); }

// Pairs the builders with their screen names; a new sample needs a line here besides its builder.
COMPANION_SCREEN("frame_message", buildMessage);
COMPANION_SCREEN("frame_titled_message", buildTitledMessage);
COMPANION_SCREEN("frame_background", buildBackground);
COMPANION_SCREEN("frame_navigation", buildNavigation);
COMPANION_SCREEN("frame_bottom_bar", buildBottomBar);
COMPANION_SCREEN("frame_spend", buildSpendConfirmation);
COMPANION_SCREEN("frame_power", buildPowerPurchase);
COMPANION_SCREEN("frame_table", buildTable);
COMPANION_SCREEN("frame_table_empty", buildEmptyTable);
COMPANION_SCREEN("frame_table_layer", buildTableLayer);
COMPANION_SCREEN("frame_icon_hub", buildIconHub);
COMPANION_SCREEN("frame_not_open", buildNotRealized);

}  // namespace frame_gallery
