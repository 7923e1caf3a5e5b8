// The text input box through taps and the input method: composition, Enter, the digit
// filter, the length limit and the owner's callback.
#include <string>
#include <vector>

#include "WidgetStage.h"
#include "widget/input/TextInputBox.h"
#include "widget/util/TextFormat.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {

class Owner : public engine::Make<Owner, engine::Object> {
public:
    bool init() { return true; }
    void done(engine::Object* sender) {
        auto* box = dynamic_cast<TextInputBox*>(sender);
        closes.push_back(box && box->getTextString() ? *box->getTextString() : "<none>");
    }
    std::vector<std::string> closes;
};

class InputBox : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        owner = Owner::create();
    }
    TextInputBox* makeBox(const char* background, int maxLength, int mode) {
        auto* box = TextInputBox::createTextInputBox(background, kAt, owner.get(), &Owner::done, maxLength, mode);
        scene->addChild(box, 500);
        return box;
    }
    static engine::TextInput& ime() { return engine::TextInput::shared(); }
    void nextFrame() { wait(1.0 / 60); }

    static constexpr engine::Vec2 kAt{360, 640};
    engine::Ref<Owner> owner;
};

TEST_F(InputBox, ChineseThroughTheInputMethodAndEnterInsideAComposition) {
    auto* box = makeBox("input_auth.png", 10, kInputAnyText);
    EXPECT_FALSE(box->getTextString().has_value()) << "nothing is kept before the first close";
    tap(kAt);
    ASSERT_TRUE(box->field()->isAttached());
    EXPECT_TRUE(box->isEditing());

    ime().compose("yun");
    EXPECT_EQ(box->field()->composition(), "yun") << "the composition is shown";
    EXPECT_EQ(box->field()->string(), "");
    ime().enter();  // picks the candidate inside the input method: no submit
    EXPECT_TRUE(box->field()->isAttached());
    ime().commit("云溪");
    EXPECT_EQ(box->field()->string(), "云溪");
    EXPECT_EQ(box->field()->composition(), "");
    ime().enter();  // the Enter that ended the composition in the same frame
    EXPECT_TRUE(box->field()->isAttached());
    EXPECT_TRUE(owner->closes.empty());

    nextFrame();
    ime().enter();
    EXPECT_FALSE(box->field()->isAttached());
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(owner->closes, std::vector<std::string>{"云溪"});
    EXPECT_EQ(box->field()->opacity(), 255) << "the blink stops on the full field";
}

TEST_F(InputBox, DigitsOnlyCheckEveryCharacterAndCountAfterInsertion) {
    auto* box = makeBox("input_auth.png", 7, kInputDigitsOnly);
    tap(kAt);
    struct Step {
        const char* commit;
        const char* field;
    };
    const Step steps[] = {
        {"1abc", ""},  // refused whole: not only the first character counts
        {"a", ""},        {"123456", "123456"}, {"78", "1234567"},  // cut at the limit instead of passing it
        {"9", "1234567"},  // full
        {"", "1234567"},
    };
    for (const auto& s : steps) {
        ime().commit(s.commit);
        EXPECT_EQ(box->field()->string(), s.field) << "after " << s.commit;
    }
    ime().backspace();
    ime().commit("0");
    EXPECT_EQ(box->field()->string(), "1234560");
}

TEST_F(InputBox, TheLimitCountsCharactersAndAPasteIsCutNotRefused) {
    auto* box = makeBox(nullptr, 4, kInputAnyText);
    tap(kAt);
    ime().commit("云溪门派弟子");  // six characters, eighteen bytes
    EXPECT_EQ(box->field()->string(), "云溪门派");
    EXPECT_EQ(box->field()->characterCount(), 4u);
    ime().backspace();
    ime().backspace();
    ime().commit("ab\ncd");  // a pasted line break ends the input after what came before it
    EXPECT_EQ(box->field()->string(), "云溪ab");
    EXPECT_FALSE(box->field()->isAttached());
    EXPECT_EQ(owner->closes, std::vector<std::string>{"云溪ab"});
}

TEST_F(InputBox, TapsToggleTheKeyboardWithoutSwallowing) {
    auto* behind = TouchProbe::create(touch_priority::kModal, true);
    scene->addChild(behind);
    auto* box = makeBox("input_auth.png", 7, kInputAnyText);

    tap({40, 40});  // outside the picture: nothing opens
    EXPECT_FALSE(box->field()->isAttached());
    EXPECT_EQ(behind->began, 1) << "the box does not keep the touch";

    tap(kAt);
    EXPECT_TRUE(box->keyboardShown());
    ime().commit("ab");
    tap(kAt);  // the box's own tap closes
    EXPECT_FALSE(box->field()->isAttached());
    EXPECT_FALSE(box->keyboardShown());
    tap(kAt);  // and the next one opens again
    EXPECT_TRUE(box->field()->isAttached());
    ime().commit("c");
    box->field()->detachWithIME();  // the host closes the keyboard
    EXPECT_EQ(owner->closes, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_EQ(behind->began, 4);

    box->clearInputLabel();
    EXPECT_EQ(box->field()->string(), "");
    EXPECT_EQ(box->getTextString(), std::optional<std::string>("abc")) << "the kept text stays until the next close";

    // Without a picture every tap on the screen counts.
    auto* bare = makeBox(nullptr, 7, kInputAnyText);
    tap({40, 40});
    EXPECT_TRUE(bare->field()->isAttached());
}

TEST_F(InputBox, ADeletedCharacterFliesOffAndIsRemoved) {
    auto* box = makeBox("input_auth.png", 7, kInputAnyText);
    tap(kAt);
    ime().commit("ab");
    std::size_t before = box->children().size();
    ime().backspace();
    EXPECT_EQ(box->field()->string(), "a");
    EXPECT_EQ(box->children().size(), before + 1);
    wait(1.2);
    EXPECT_EQ(box->children().size(), before);
}

TEST_F(InputBox, TheLabelledRowKeepsItsLabelAtTheLeftEdgeAndTwoHundredCharacters) {
    auto* row = engine::Node::create();
    scene->addChild(row);
    auto* box =
        createInputLable(row, 100, 800, "账号", 7, "请输入账号", false, nullptr, engine::KeyboardReturnType::Done);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(row->children().size(), 3u);
    EXPECT_FLOAT_EQ(row->children()[0]->position().x, 30) << "the label never moves with x";
    EXPECT_FLOAT_EQ(row->children()[1]->position().x, 130);
    EXPECT_FLOAT_EQ(box->position().x, 150);
    EXPECT_FLOAT_EQ(box->position().y, 775);
    EXPECT_EQ(box->tag(), 7);

    box->field()->attachWithIME();
    ime().commit(std::string(199, 'a'));
    ime().commit("云溪");
    EXPECT_EQ(GHRegex::lengthOfStringUTF8(box->text()), 200u);
    EXPECT_EQ(box->text(), std::string(199, 'a') + "云");
}

}  // namespace
