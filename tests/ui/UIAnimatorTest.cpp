// Animation states played by name: start values at once, end values after the state's time,
// one state replacing another, unknown names, panels switched off mid-way.
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIAnimator.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

class UIAnimatorScene : public UIScene {
  protected:
    void SetUp() override {
        UIScene::SetUp();
        panel = Image("ProfilePanel", {0, 40}, {600, 400})->GetComponent<UIRect>();
        anim = panel->gameObject().AddComponent<UIAnimator>();
        anim->AddState(UIAnimState::PopIn("ProfilePopIn", 0.3f));
        anim->AddState(UIAnimState::PopOut("ProfilePopOut", 0.2f));
        anim->AddState(UIAnimState::SlideIn("SlideUp", {0, -200}, 0.4f));
    }
    float Alpha() const { return panel->GetComponent<CanvasGroup>()->alpha; }
    float Scale() const { return panel->transform().localScale.x; }

    UIRect* panel = nullptr;
    UIAnimator* anim = nullptr;
};

TEST_F(UIAnimatorScene, StatesRunFromTheirStartToTheirEndValues) {
    struct Case {
        const char* state;
        float scaleAtStart, alphaAtStart;
        Vec2 posAtStart;
        float scaleAtEnd, alphaAtEnd;
    };
    const Case cases[] = {
        {"ProfilePopIn", 0.6f, 0.0f, {0, 40}, 1.0f, 1.0f},
        {"ProfilePopOut", 1.0f, 1.0f, {0, 40}, 0.6f, 0.0f},
        {"SlideUp", 1.0f, 0.0f, {0, -160}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        panel->transform().localScale = {1, 1, 1};
        ASSERT_TRUE(anim->Play(c.state));
        EXPECT_EQ(anim->currentState(), c.state);
        EXPECT_TRUE(anim->IsPlaying());
        EXPECT_NEAR(Scale(), c.scaleAtStart, 1e-5f);
        EXPECT_NEAR(Alpha(), c.alphaAtStart, 1e-5f);
        EXPECT_NEAR(panel->anchoredPosition.y, c.posAtStart.y, 1e-4f);
        RunFrames(30);
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_NEAR(Scale(), c.scaleAtEnd, 1e-5f);
        EXPECT_NEAR(Alpha(), c.alphaAtEnd, 1e-5f);
        EXPECT_NEAR(panel->anchoredPosition.y, 40.0f, 1e-4f);  // back at its rest position
    }
}

TEST_F(UIAnimatorScene, ANewStateReplacesTheRunningOne) {
    anim->Play("ProfilePopIn");
    RunFrames(6);
    anim->Play("ProfilePopOut");  // closed while still opening
    RunFrames(30);
    EXPECT_EQ(anim->currentState(), "ProfilePopOut");
    EXPECT_NEAR(Scale(), 0.6f, 1e-5f);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);
}

TEST_F(UIAnimatorScene, UnknownStateIsLoggedAndChangesNothing) {
    anim->Play("ProfilePopIn");
    RunFrames(30);
    EXPECT_FALSE(anim->Play("NoSuchState"));
    EXPECT_EQ(anim->currentState(), "ProfilePopIn");
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Warning);
    EXPECT_NE(Log::Lines().back().text.find("NoSuchState"), std::string::npos);
}

TEST_F(UIAnimatorScene, SwitchingThePanelOffLeavesItAtTheEndValues) {
    anim->Play("ProfilePopIn");
    RunFrames(3);
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
}

// A panel closed with a fade and opened again without an opening state (only switched on) must
// be seen: the animator gives back the pose it had before any state moved it.
TEST_F(UIAnimatorScene, SwitchedOnAgainItShowsAtItsRestPoseUntilTheNextState) {
    UIAnimState turnAway;
    turnAway.name = "TurnAway";
    turnAway.animateRotation = true;
    turnAway.rotationTo = 90.0f;
    anim->AddState(turnAway);
    anim->AddState(UIAnimState::SlideOut("SlideAway", {0, 300}, 0.2f));
    struct Case {
        const char* state;
        bool switchAnimatorOnly;  // the animator itself off and on, not its object
    };
    const Case cases[] = {
        {"ProfilePopOut", false}, {"SlideAway", false},    {"TurnAway", false},
        {"ProfilePopOut", true},  {"ProfilePopIn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(anim->Play(c.state));
        RunFrames(2);
        auto off = [&](bool on) {
            if (c.switchAnimatorOnly)
                anim->SetEnabled(on);
            else
                panel->gameObject().SetActive(on);
        };
        off(false);  // ends the state at its end values
        off(true);
        EXPECT_NEAR(Scale(), 1.0f, 1e-5f);
        EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
        EXPECT_NEAR(panel->anchoredPosition.y, 40.0f, 1e-4f);
        EXPECT_NEAR(panel->transform().localRotationZ, 0.0f, 1e-5f);
        RunFrames(30);  // and stays there: nothing runs on
        EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
    }
    // a state played after the switch starts from its own start values as ever
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    anim->Play("ProfilePopIn");
    EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);
    EXPECT_NEAR(Scale(), 0.6f, 1e-5f);
}

TEST_F(UIAnimatorScene, ALoopingTurnStartsOverRunsAtTheAnimatorsSpeedAndStopsWhenSwitchedOff) {
    UIAnimState spin;
    spin.name = "Spin";
    spin.duration = 0.5f;  // 30 frames
    spin.ease = Ease::Linear;
    spin.animateRotation = true;
    spin.rotationFrom = 0.0f;
    spin.rotationTo = -360.0f;
    spin.loop = true;
    anim->AddState(spin);
    const auto turn = [this] { return panel->transform().localRotationZ; };

    ASSERT_TRUE(anim->Play("Spin"));
    RunFrames(15);  // half a turn
    EXPECT_NEAR(turn(), -180.0f, 1.0f);
    RunFrames(40);  // past its end: it started over
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_GT(turn(), -360.0f);

    anim->SetSpeed(0.0f);  // held where it is
    const float held = turn();
    RunFrames(20);
    EXPECT_FLOAT_EQ(turn(), held);
    anim->SetSpeed(2.0f);  // kept for the states played later
    anim->Play("Spin");
    RunFrames(8);  // at twice the pace: 16 frames' worth
    EXPECT_NEAR(turn(), -360.0f * 16.0f / 30.0f, 1.0f);

    anim->SetEnabled(false);  // ends at its end values, and does not start over
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(turn(), -360.0f);
    RunFrames(40);
    EXPECT_FLOAT_EQ(turn(), -360.0f);
}

}  // namespace
}  // namespace Engine::Testing
