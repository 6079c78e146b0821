// The tutorial on the menu's help panel, driven by real presses: the close button a first-time
// reader earns on the last slide, the page number, the slide row's position, and moves that
// are refused while one runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/art/Sounds.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/HelpPanel.h"
#include "game/shell/SfxPlayer.h"
#include "platform/log/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "tests/scenes/MenuPanelFixture.h"

namespace Coilrush::Testing {
namespace {

class MenuHelpTest : public MenuPanelFixture {
  protected:
    static HelpPanel& Help() { return *Find("HelpPanel")->GetComponent<HelpPanel>(); }
    static float HolderX() {
        return Find("HelpSlideHolder")->GetComponent<Engine::UIRect>()->anchoredPosition.x;
    }
    static std::string PageText() {
        return Find("HelpPageNumber")->GetComponent<Engine::UIText>()->text;
    }
    static long Clicks() {
        return std::count_if(SfxPlayer::requestLog.begin(), SfxPlayer::requestLog.end(),
                             [](const auto& r) { return r.first == SfxID::kClick; });
    }
    static constexpr int kAfterMove = 20;  // frames: longer than a quarter-second move
};

TEST_F(MenuHelpTest, FirstReaderGetsTheCloseButtonOnTheLastSlideAndKeepsItLaterShowingsHaveIt) {
    OpenMenu();
    Press("HelpButton");
    RunFrames(30);  // the panel pops in
    ASSERT_TRUE(Shown("HelpPanel"));
    EXPECT_EQ(PreferenceStore::Instance().GetInt("TutorialIsShown"), 1);
    struct Step {
        const char* press;  // none: as the panel opened
        int slide;
        bool closeShown;
        bool backEnabled, nextEnabled;  // shown disabled where they would do nothing
        bool clicks;                    // a disabled button takes no press
    };
    const std::vector<Step> steps = {
        {nullptr, 1, false, false, true, false},
        {"HelpPreviousButton", 1, false, false, true, false},  // disabled at the first slide
        {"HelpNextButton", 2, false, true, true, true},
        {"HelpNextButton", 3, false, true, true, true},
        {"HelpNextButton", 4, true, true, false, true},
        {"HelpNextButton", 4, true, true, false, false},  // disabled at the last slide
        {"HelpPreviousButton", 3, true, true, true, true},
        {"HelpPreviousButton", 2, true, true, true, true},
    };
    auto enabled = [](const char* name) {
        return Find(name)->GetComponent<Engine::UIButton>()->IsInteractable();
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.press ? s.press : "opened") + " to slide " +
                     std::to_string(s.slide));
        const long clicks = Clicks();
        if (s.press) {
            Press(s.press);
            RunFrames(kAfterMove);
            EXPECT_EQ(Clicks(), clicks + (s.clicks ? 1 : 0));
        }
        EXPECT_EQ(Help().CurrentSlideNumber(), s.slide);
        EXPECT_EQ(PageText(), std::to_string(s.slide) + "/4");
        EXPECT_FLOAT_EQ(HolderX(), -2000.0f * static_cast<float>(s.slide - 1));
        EXPECT_EQ(Shown("HelpPanel Close"), s.closeShown);
        EXPECT_EQ(enabled("HelpPreviousButton"), s.backEnabled);
        EXPECT_EQ(enabled("HelpNextButton"), s.nextEnabled);
    }
    const auto& lines = Engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
        return l.text == "dir: -1 currentPos: (0.00, 0.00, 0.00) targetPos: (-2000.00, 0.00, 0.00)";
    }));

    // closed on slide 2 and opened again: the close button is there at once, the slide kept
    Press("HelpPanel Close");
    RunFrames(40);
    ASSERT_FALSE(Shown("HelpPanel"));
    Press("HelpButton");
    EXPECT_TRUE(Shown("HelpPanel Close"));
    EXPECT_EQ(Help().CurrentSlideNumber(), 2);
}

TEST_F(MenuHelpTest, TwoNextPressesWithinAQuarterSecondMoveOneSlide) {
    PreferenceStore::Instance().SetInt("TutorialIsShown", 1);
    OpenMenu();
    Press("HelpButton");
    RunFrames(30);
    EXPECT_TRUE(Shown("HelpPanel Close")) << "a reader who has seen the tutorial may leave";
    Press("HelpNextButton");
    Press("HelpNextButton");  // two frames later, while the first move runs
    EXPECT_FALSE(Help().CanSlide());
    EXPECT_EQ(Help().CurrentSlideNumber(), 2);
    EXPECT_EQ(PageText(), "2/4");
    RunFrames(kAfterMove);
    EXPECT_TRUE(Help().CanSlide());
    EXPECT_FLOAT_EQ(HolderX(), -2000.0f) << "the refused press did not move the row";
    Press("HelpNextButton");
    RunFrames(kAfterMove);
    EXPECT_EQ(Help().CurrentSlideNumber(), 3);
    EXPECT_FLOAT_EQ(HolderX(), -4000.0f);
}

}  // namespace
}  // namespace Coilrush::Testing
