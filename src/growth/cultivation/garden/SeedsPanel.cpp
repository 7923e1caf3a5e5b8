/*
 * Draws the seed icons and the three-line panel about the drawn seed. An icon gets its picture
 * from setType, and setSelect swaps in the chosen one. The panel is rebuilt whole by upData, which
 * puts the harvest back to "0", so upCoinOrExp has to follow it.
 */
#include "growth/cultivation/garden/SeedsPanel.h"

#include "growth/cultivation/garden/GardenRules.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kOrange{243, 151, 0};
}  // namespace

bool SeedsIcon::init() {
    if (!BasicNode::init()) return false;
    setContentSize(kSize);
    return true;
}

void SeedsIcon::setType(int mode, int quality) {
    const std::string picture = garden::seedIconPicture(mode, quality, false);
    if (!image_) {
        image_ = engine::Sprite::create(picture);
        // Without a picture no label is made either, and the next call tries both again.
        if (!image_) return;
        image_->setPosition(77, 123);
        addChild(image_);
    } else {
        image_->setFile(picture);
    }
    if (!label_) {
        const char* key = garden::qualityKey(quality);
        label_ = getText(*key ? LanguageManage::getInstance()->getString(key) : "", kWhite, 36);
        label_->setPosition(77, 18);
        addChild(label_);
    }
}

void SeedsIcon::setSelect(int mode, int quality) {
    // Does nothing until setType has made the sprite; calling setType again brings the plain
    // picture back.
    if (image_) image_->setFile(garden::seedIconPicture(mode, quality, true));
}

bool SeedsDescribe::init() { return BasicNode::init(); }

engine::Label* SeedsDescribe::creatText(engine::Color3 colour, const std::string& caption, float y,
                                        const std::string& value) {
    auto* captionLabel = getText(caption, kWhite, 36);
    // The caption is placed by its centre, so half its width puts its left edge at 58, and the
    // value starts 20 after it. A caption 180 wide has its centre at 148 and its value at 258.
    const int half = static_cast<int>(captionLabel->contentSize().width / 2);
    captionLabel->setPosition(static_cast<float>(half + 58), y);
    addChild(captionLabel);
    auto* valueLabel = getText(value, colour, 36);
    valueLabel->setAnchorPoint({0, 0.5f});
    valueLabel->setPosition(static_cast<float>(2 * half + 78), y);
    addChild(valueLabel);
    return valueLabel;
}

void SeedsDescribe::upData(const Json::Value& seedRow, int mode) {
    // This also removes the label yield_ points to; the last line below sets the pointer anew.
    removeAllChildren();
    const std::string name = seedRow.isObject() && seedRow["name"].isString() ? seedRow["name"].asString() : "";
    creatText(kOrange, "草药品质:", 216, name);
    creatText(kWhite, "种植数量:", 150, "1株");
    yield_ = creatText(kOrange, mode == garden::kExperienceMode ? "收获经验:" : "收获铜钱:", 84, "0");
}

void SeedsDescribe::upCoinOrExp(std::int64_t yield) {
    if (yield_) yield_->setString(std::to_string(yield));
}
