#pragma once
// Two-state toggles: `RadioButton` (an off and an on picture) and `CheckBoxWithText` (a
// radio with a caption to its right).

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/BasicNode.h"

class RadioButton;

class RadioButtonDelegate {
public:
    virtual ~RadioButtonDelegate() = default;
    /// The toggle changed to `selected`; `radioId` is the owner's number for it.
    virtual void radioAciont(bool selected, int radioId, RadioButton* radio) = 0;
};

class RadioButton : public engine::Make<RadioButton, engine::Node> {
public:
    enum Tag { kOffTag = 0, kOnTag = 1 };

    bool init(const std::string& offPicture, const std::string& onPicture);
    ~RadioButton() override;

    virtual RadioButtonDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(RadioButtonDelegate* d) { delegate_ = d; }
    virtual int getRadioId() const { return radioId_; }
    virtual void setRadioId(int id) { radioId_ = id; }
    virtual void setSelect(bool on);
    virtual bool getSelect() const { return selected_; }
    virtual void setPreferredSize(engine::Size size);

    /// Both buttons' handler: the off button turns the toggle on, the on button off.
    void radioAction(engine::Object* sender);

    engine::ControlButton* offButton() const { return offButton_; }
    engine::ControlButton* onButton() const { return onButton_; }

private:
    std::string offPicture_, onPicture_;
    bool selected_ = false;
    engine::ControlButton* offButton_ = nullptr;  // child
    engine::ControlButton* onButton_ = nullptr;  // child
    RadioButtonDelegate* delegate_ = nullptr;  // not owned
    int radioId_ = 0;
};

class CheckBoxWithText : public engine::Make<CheckBoxWithText, BasicNode> {
public:
    bool init();
    void setTitel(const std::string& text);
    virtual RadioButton* getradio() const { return radio_; }
    virtual void setradio(RadioButton* r) { radio_ = r; }
    engine::Label* caption() const { return caption_; }

private:
    RadioButton* radio_ = nullptr;  // child
    engine::Label* caption_ = nullptr;  // child
};
