// The name field: focus by press, typed text within the limit, deleting, ending the edit by
// Return, Escape or a press elsewhere, and what the listeners hear.
#include <gtest/gtest.h>

#include "platform/ui/UIInputField.h"
#include "platform/ui/UIText.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

class UIInputFieldScene : public UIScene {
  protected:
    void SetUp() override {
        UIScene::SetUp();
        UIRect* r = Image("NameField", {0, 0}, {300, 60})->GetComponent<UIRect>();
        field = r->gameObject().AddComponent<UIInputField>();
        shown = Box("Text", {}, {300, 60}, r)->gameObject().AddComponent<UIText>();
        hint = Box("Placeholder", {}, {300, 60}, r)->gameObject().AddComponent<UIText>();
        hint->text = "Your name";
        field->textComponent = shown;
        field->placeholder = hint;
        field->text = "You";
        field->characterLimit = 6;
        field->onValueChanged.push_back([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.push_back([this](const std::string& v) { ends.push_back(v); });
        RunFrames(1);
    }
    void Type(const char* text) {
        Input::AddTextInput(text);
        RunFrames(1);
    }
    void Press(Key k) {
        Input::SetKey(k, true);
        RunFrames(1);
        Input::SetKey(k, false);
        RunFrames(1);
    }

    UIInputField* field = nullptr;
    UIText* shown = nullptr;
    UIText* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(UIInputFieldScene, TypingEditsWithinTheLimitAndReturnEnds) {
    Type("x");  // not focused: ignored
    EXPECT_EQ(field->text, "You");
    Click({640, 360});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(UIInputField::AnyFocused());
    EXPECT_TRUE(Input::TextInputWanted());

    Type("r\x01\xC3\xA9");  // a control character is dropped; é is one character
    Type("xyz");            // only two more fit in six
    EXPECT_EQ(field->text, "Your\xC3\xA9x");
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "Your\xC3\xA9");
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "Your");
    Press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::TextInputWanted());
    EXPECT_EQ(changes,
              (std::vector<std::string>{"Your\xC3\xA9", "Your\xC3\xA9x", "Your\xC3\xA9", "Your"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Your"});
    EXPECT_EQ(shown->text, "Your");
}

TEST_F(UIInputFieldScene, EscapeRestoresTheTextAndAPressElsewhereEndsTheEdit) {
    Click({640, 360});
    Type("ab");
    Press(Key::Escape);
    EXPECT_EQ(field->text, "You");
    EXPECT_EQ(ends, std::vector<std::string>{"You"});

    Click({640, 360});
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "");
    Click({100, 100});  // outside the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"You", ""}));
    // An empty field shows its placeholder once the edit is over.
    EXPECT_TRUE(hint->enabled());
    Click({640, 360});
    EXPECT_FALSE(hint->enabled());
}

TEST_F(UIInputFieldScene, NonInteractableFieldTakesNoFocus) {
    field->interactable = false;
    Click({640, 360});
    EXPECT_FALSE(field->isFocused());
    Type("zz");
    EXPECT_EQ(field->text, "You");
}

}  // namespace
}  // namespace Engine::Testing
