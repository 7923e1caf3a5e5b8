#pragma once
// A role's head picture on the formation editor's bench (EmbattleRoleHead) and one position
// of its battle grid (EmbattleItem), which holds a head of its own. The pet quest screens
// build their pet heads on the same base.

#include <string>

#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicNode.h"

class EmbattleRoleHead : public engine::Make<EmbattleRoleHead, BasicNode> {
public:
    static constexpr engine::Size kSize{112, 112};

    bool init();

    virtual engine::Sprite* gethead() const { return head_; }
    virtual void sethead(engine::Sprite* head) { head_ = head; }
    virtual engine::Sprite* getquality() const { return quality_; }
    virtual void setquality(engine::Sprite* quality);
    virtual engine::Dictionary* getroleData() const { return roleData_.get(); }
    virtual void setroleData(engine::Dictionary* role) { roleData_ = role; }
    virtual engine::Sprite* getbg() const { return bg_; }
    virtual void setbg(engine::Sprite* bg) { bg_ = bg; }
    /// Builds the layers: background, head picture, cover, selection mark.
    virtual void initView();
    /// Shows the picture `image` cut to the head's size.
    virtual void setHead(const std::string& image);
    /// Shows the rectangle `rect` of the picture `image`.
    virtual void setHead(const std::string& image, engine::Rect rect);
    /// Shows or hides the selection mark.
    virtual void setSelect(bool selected);
    /// A new head with the same picture, selected, made from this one (its origin).
    virtual EmbattleRoleHead* copyEmbattleRoleHead();
    /// The picture that a drag hides and shows again.
    virtual EmbattleRoleHead* getHead() { return this; }
    /// Loads `image` as the background's picture.
    void setBG(const std::string& image);

    const std::string& imageName() const { return imageName_; }
    bool isEmpty() const { return empty_; }
    void setEmpty(bool empty) { empty_ = empty; }
    int slotId() const { return slotId_; }
    void setSlotId(int id) { slotId_ = id; }
    int gridId() const { return gridId_; }
    void setGridId(int id) { gridId_ = id; }
    EmbattleRoleHead* origin() const { return origin_.get(); }
    void setOrigin(EmbattleRoleHead* origin) { origin_ = origin; }
    /// Shows or hides the head picture (a drag hides the picture it started from).
    void showPicture(bool shown);
    bool isSelected() const;

protected:
    /// The selection mark of a head whose own view puts it elsewhere.
    void setSelectionSprite(engine::Sprite* mark) { selected_ = mark; }

private:
    engine::Sprite* head_ = nullptr;  // child
    engine::Sprite* quality_ = nullptr;  // child, optional
    engine::Sprite* bg_ = nullptr;  // child
    engine::Sprite* selected_ = nullptr;  // child
    engine::Ref<engine::Dictionary> roleData_;
    engine::Ref<EmbattleRoleHead> origin_;
    std::string imageName_;
    bool empty_ = true;
    int slotId_ = 0;
    int gridId_ = 0;
};

class EmbattleItem : public engine::Make<EmbattleItem, EmbattleRoleHead> {
public:
    static constexpr engine::Size kSize{147, 147};

    bool init();

    void initView() override;
    /// No effect while the position is sealed.
    void setSelect(bool selected) override;
    EmbattleRoleHead* copyEmbattleRoleHead() override;
    /// The head inside the position.
    EmbattleRoleHead* getHead() override { return inner_; }
    /// Shows a role: its picture, the slot id and its name; a sealed position stays empty.
    void setHead(const std::string& image, int slotId, const std::string& name);
    using EmbattleRoleHead::setHead;
    /// Shows attack-order badge `number` (1 to 6), or none for 0.
    void setChushou(int number);
    /// Seals or opens the position, with the matching background.
    void setIsLevelInsufficient(bool sealed);
    /// Empties the position: no role, no picture.
    void clear();

    bool isSealed() const { return sealed_; }
    int gridNumber() const { return gridNumber_; }
    void setGridNumber(int id) { gridNumber_ = id; }
    engine::Node* badgeHolder() const { return badges_; }
    engine::Label* nameLabel() const { return name_; }

private:
    engine::Sprite* background_ = nullptr;  // child
    EmbattleRoleHead* inner_ = nullptr;  // child
    engine::Node* badges_ = nullptr;  // child
    engine::Label* name_ = nullptr;  // child
    engine::Sprite* selection_ = nullptr;  // child
    bool sealed_ = false;
    int gridNumber_ = 0;
};
