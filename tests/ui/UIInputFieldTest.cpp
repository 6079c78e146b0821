// The name field: focus by press, typed text within the limit, deleting, ending the edit by
// Return, Escape or a press elsewhere, and what the listeners hear; the caret, editing keys and
// their repeats in the order typed, text an input method is composing, and the platform's text
// input (the phone keyboard) on only while editing. Input comes through Engine::Input, as the
// backends feed it.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/render/Font.h"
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

// One frame's typing: text, a key press ("") or an auto-repeat of the key pressed before.
struct Stroke {
    Key key = Key::Unknown;
    const char* text = "";
    bool repeat = false;
};
Stroke T(const char* text) {
    return {Key::Unknown, text, false};
}
Stroke K(Key key) {
    return {key, "", false};
}
Stroke R(Key key) {
    return {key, "", true};
}

struct EditCase {
    const char* name;
    std::vector<Stroke> strokes;  // all in one frame, after focusing "You" (caret at the end)
    std::string text;
    int caret;
    bool stillEditing;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditTable : public UIInputFieldScene, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTable, StrokesEditAtTheCaretInTheOrderTyped) {
    const EditCase& c = GetParam();
    Click({640, 360});
    ASSERT_TRUE(field->isFocused());
    for (const Stroke& s : c.strokes) {
        if (s.key == Key::Unknown)
            Input::AddTextInput(s.text);
        else if (s.repeat)
            Input::RepeatKey(s.key);
        else
            Input::SetKey(s.key, true);
    }
    RunFrames(1);
    for (const Stroke& s : c.strokes)
        if (s.key != Key::Unknown) Input::SetKey(s.key, false);
    RunFrames(1);
    EXPECT_EQ(field->text, c.text);
    if (c.stillEditing) {
        EXPECT_EQ(field->caretPosition(), c.caret);
    }
    EXPECT_EQ(field->isFocused(), c.stillEditing);
    // Listeners hear the frame's result once, before the edit ends.
    const bool changed = c.text != "You";
    EXPECT_EQ(changes.size(), changed ? 1u : 0u);
    if (changed) {
        EXPECT_EQ(changes.back(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, EditTable,
    ::testing::Values(
        EditCase{"typing goes in at the caret",
                 {K(Key::Home), K(Key::Right), T("\xC3\xA9")},
                 "Y\xC3\xA9ou",
                 3,
                 true},
        EditCase{"backspace takes the whole code point before the caret",
                 {T("\xC3\xA9\xE2\x82\xAC"), K(Key::Backspace)},
                 "You\xC3\xA9",
                 5,
                 true},
        EditCase{"a held backspace repeats",
                 {K(Key::Backspace), R(Key::Backspace), R(Key::Backspace), R(Key::Backspace)},
                 "",
                 0,
                 true},
        EditCase{"delete takes the code point after the caret",
                 {K(Key::Home), K(Key::Delete)},
                 "ou",
                 0,
                 true},
        EditCase{"left steps over whole code points",
                 {T("\xC3\xA9"), K(Key::Left), R(Key::Left), T("x")},
                 "Yoxu\xC3\xA9",
                 3,
                 true},
        EditCase{"end goes back to the end", {K(Key::Home), K(Key::End), T("!")}, "You!", 4, true},
        EditCase{"edits apply in the order made",
                 {T("ab"), K(Key::Backspace), T("c")},
                 "Youac",
                 5,
                 true},
        EditCase{"the limit counts code points",
                 {T("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9")},
                 "You\xC3\xA9\xC3\xA9\xC3\xA9",
                 9,
                 true},
        EditCase{"return ends the edit and what follows is not typed",
                 {T("a"), K(Key::Return), T("b")},
                 "Youa",
                 0,
                 false},
        EditCase{"nothing moves the caret past the ends",
                 {K(Key::Right), K(Key::Delete), K(Key::Home), K(Key::Left), K(Key::Backspace)},
                 "You",
                 0,
                 true}),
    [](const ::testing::TestParamInfo<EditCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(UIInputFieldScene, ComposedTextShowsUnderlinedUntilCommitted) {
    Click({640, 360});
    // an input method halfway through two characters, its cursor after the first
    Input::SetComposition("\xE3\x81\xAB\xE3\x81\xBB", 3);
    Press(Key::Backspace);  // the method's own key while it composes
    EXPECT_EQ(field->text, "You");
    EXPECT_EQ(shown->text, "You\xE3\x81\xAB\xE3\x81\xBB");
    EXPECT_EQ(shown->underlineFrom, 3);
    EXPECT_EQ(shown->underlineTo, 9);
    EXPECT_EQ(shown->caretIndex, 6);
    EXPECT_TRUE(changes.empty());

    Input::SetComposition("", 0);
    Type("\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(field->text, "You\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(shown->text, field->text);
    EXPECT_EQ(shown->underlineTo, shown->underlineFrom);
    EXPECT_EQ(shown->caretIndex, 9);

    // A composition left open when the edit ends is dropped, not typed.
    Input::SetComposition("\xE3\x81\xAB", 3);
    Press(Key::Return);  // taken by the method
    EXPECT_TRUE(field->isFocused());
    Click({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Input::Composition(), "");
    EXPECT_EQ(shown->text, field->text);
    EXPECT_EQ(shown->caretIndex, -1);
}

TEST_F(UIInputFieldScene, PlatformTextInputIsOnOnlyWhileEditingAndKnowsWhereTheFieldIs) {
    EXPECT_FALSE(Input::TextInputWanted());
    Click({640, 360});
    EXPECT_TRUE(Input::TextInputWanted());
    Vec2 at, size;
    Input::TextInputArea(at, size);
    EXPECT_EQ(at, (Vec2{490, 330}));
    EXPECT_EQ(size, (Vec2{300, 60}));
    Press(Key::Return);
    EXPECT_FALSE(Input::TextInputWanted());
}

TEST_F(UIInputFieldScene, TheCaretIsDrawnWhereTheNextLetterGoes) {
    shown->fontSize = 30.0f;
    const auto caretX = [] {
        DrawList list;
        UICanvas::DrawAll(list, 1280, 720);
        // the caret: a thin untextured bar
        for (std::size_t q = 0; q < list.QuadCount(); ++q) {
            const DrawVertex* v = &list.Vertices()[q * 4];
            const float w = v[1].x - v[0].x;
            if (w > 0.0f && w < 4.0f && v[2].y - v[0].y > 20.0f) return v[0].x;
        }
        return -1.0f;
    };
    EXPECT_EQ(caretX(), -1.0f) << "no caret before editing";
    Click({640, 360});
    const float atEnd = caretX();
    const float left = 640.0f - 150.0f;
    const float youWidth = Font::Default().Measure("You", 30).x;
    EXPECT_NEAR(atEnd, left + youWidth, 2.5f);
    Press(Key::Home);
    EXPECT_NEAR(caretX(), left, 2.5f);
}

}  // namespace
}  // namespace Engine::Testing
