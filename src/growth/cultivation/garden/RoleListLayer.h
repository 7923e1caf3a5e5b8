#pragma once
// The planting screen's role pages: one page per role of the player's party (name, level,
// experience), turned by the two arrows or a swipe. The left arrow shows the next role.

#include <cstdint>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/guide/GuideLayer.h"
#include "widget/nodes/BasicNode.h"

/// One role's page.
class PlantHerbalGardenCell : public engine::Make<PlantHerbalGardenCell, BasicNode> {
public:
    static constexpr engine::Size kSize{584, 224};

    bool init();

    virtual engine::Dictionary* getData() const { return data_; }
    virtual void setData(engine::Dictionary* role) { data_ = role; }
    virtual engine::Label* getName() const { return name_; }
    virtual void setName(engine::Label* l) { name_ = l; }
    virtual engine::Label* getLevel() const { return level_; }
    virtual void setLevel(engine::Label* l) { level_ = l; }
    virtual engine::Label* getExperienceText() const { return experience_; }
    virtual void setExperienceText(engine::Label* l) { experience_ = l; }

    /// Builds the three lines of `role` for a player of level `playerLevel`.
    void addData(engine::Dictionary* role, std::int64_t playerLevel);

private:
    engine::Ref<engine::Dictionary> data_;
    engine::Label* name_ = nullptr;  // a child
    engine::Label* level_ = nullptr;  // a child
    engine::Label* experience_ = nullptr;  // a child
};

class RoleListLayer : public engine::Make<RoleListLayer, GuideLayer> {
public:
    static constexpr engine::Size kSize{720, 224};
    static constexpr float kPagesX = 68;
    static constexpr int kArrowZ = 3;

    bool init();

    void setPlayerLevel(std::int64_t level) { playerLevel_ = level; }
    /// One page per role (the roles as dictionaries).
    void addShowList(engine::Array* roles) override;
    engine::Node* getSprite(const std::string& name, int index) override { return nullptr; }
    /// Turns to page `page` (clamped to the roles) and shows its role to the delegate.
    void gotoPage(int page) override;
    /// The arrows.
    void action(engine::Object* arrow);

    /// The role on the current page, or null without roles.
    engine::Dictionary* currentRole() const;
    bool hasRoles() const { return pageCount() > 0; }

private:
    std::int64_t playerLevel_ = 0;
    bool rolesArrived_ = false;
};
