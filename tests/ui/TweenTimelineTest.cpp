// Easing curves at their ends and at points the panels rely on; sequence timelines sampled at
// given times; killing a sequence with and without completing it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Ease.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UIText.h"
#include "tests/ui/UITestScene.h"

namespace Engine::Testing {
namespace {

// Checks easing curves against a table of points, then sequences against tables of values at given
// times, and last what killing a sequence leaves behind. The timeline fixture builds linear tweens
// that write into a test's locals, steps the scene to each sample time and compares the recorded
// rows with the expected ones. Linear parts make those rows simple to work out by hand. The kill
// cases run one scenario twice, with and without completion, and compare values and callbacks.
struct EaseCase {
    const char* name;
    Ease ease;
    float at;        // progress
    float expected;  // eased value there
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, EndsAtZeroAndOneAndPassesItsPoint) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << "before the start holds the start";
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << "after the end holds the end";
    // The table holds values rounded to four decimals, hence a tolerance here where the ends are
    // compared as floats.
    EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-3f);
}

// In-out quad and in-out cubic are sampled off centre because a symmetric curve passes 0.5 at the
// middle whatever its power. In-out cubic at 0.75 gives 1 - 0.5^3 / 2 = 0.9375, and in-out quad at
// 0.25 gives 2 * 0.25^2 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EaseCase{"linear", Ease::Linear, 0.3f, 0.3f},
                      EaseCase{"in sine", Ease::InSine, 0.5f, 0.2929f},
                      EaseCase{"out sine", Ease::OutSine, 0.5f, 0.7071f},
                      EaseCase{"in out sine", Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{"in quad", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"out quad", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"in out quad", Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{"in cubic", Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{"out cubic", Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{"in out cubic", Ease::InOutCubic, 0.75f, 0.9375f},
                      // the back curves swing about 10 % past their ends
                      EaseCase{"in back dips below zero", Ease::InBack, 0.3f, -0.0802f},
                      EaseCase{"out back overshoots", Ease::OutBack, 0.7f, 1.0802f},
                      EaseCase{"in out back", Ease::InOutBack, 0.5f, 0.5f},
                      EaseCase{"in elastic", Ease::InElastic, 0.5f, -0.0156f},
                      EaseCase{"out elastic", Ease::OutElastic, 0.5f, 1.0156f},
                      EaseCase{"out bounce", Ease::OutBounce, 0.5f, 0.7656f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "in out quad" becomes
        // "in_out_quad". Names must still differ after this. The cast matters because isalnum is
        // undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A sequence timeline sampled at given times, against a table of what each value shows.
class SequenceTimeline : public UIScene {
  protected:
    GameObject* holder = nullptr;
    void SetUp() override {
        UIScene::SetUp();
        holder = Scene::Current().CreateObject("Holder");
    }
    // The setter keeps a reference to v, so v must live for as long as frames can still advance
    // the tween.
    Tween Linear(float& v, float from, float to, float seconds) {
        return TweenValue(holder, from, to, seconds, [&v](float x) { v = x; })
            .SetEase(Ease::Linear);
    }
    // Runs to each sample time (seconds from the first advance) and records the values.
    template <class Fn>
    std::vector<std::vector<float>> Sample(const std::vector<float>& times, Fn values) {
        std::vector<std::vector<float>> seen;
        int frame = 0;
        for (float t : times) {
            // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a
            // whole number does not lose one. Only the difference to the last sample is run: 0.25
            // s and 0.5 s are frames 15 and 30, two runs of 15. Times must therefore be in
            // ascending order.
            const int target = static_cast<int>(t * 60.0f + 0.5f);
            RunFrames(target - frame);
            frame = target;
            seen.push_back(values());
        }
        return seen;
    }
    static void ExpectTable(const std::vector<std::vector<float>>& seen,
                            const std::vector<std::vector<float>>& expected,
                            const std::vector<float>& times) {
        // Stops before the loops could index past the shorter table. The row lengths are not
        // compared, so each expected row needs at least as many values as the recorded one, and
        // times needs an entry for each row.
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t k = 0; k < seen[i].size(); ++k)
                EXPECT_NEAR(seen[i][k], expected[i][k], 1e-3f)
                    << "value " << k << " at " << times[i] << " s";
    }
};

TEST_F(SequenceTimeline, AppendJoinInsertAndIntervalPlaceEachPart) {
    float a = 0, b = 0, c = 0, d = 0;
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 0, 1, 0.5f))            // 0 .. 0.5
        .Join(Linear(b, 0, 10, 1.0f))          // 0 .. 1.0, alongside a
        .Append(Linear(c, 0, -1, 0.5f))        // 1.0 .. 1.5, after everything so far
        .Insert(0.25f, Linear(d, 2, 4, 0.5f))  // 0.25 .. 0.75
        .AppendInterval(0.25f)                 // the sequence ends at 1.75
        .OnComplete([&] { done = true; });
    EXPECT_NEAR(s.Duration(), 1.75f, 1e-5f);
    const std::vector<float> times{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    const auto seen = Sample(times, [&] { return std::vector<float>{a, b, c, d}; });
    // Columns are a, b, c, d. At 0.25 s, a is half way, b a quarter of the way to 10, c has not
    // begun and d shows its start value 2. At 0.5 s, d is half way from 2 to 4. Parts that have
    // ended hold their last value in later rows.
    ExpectTable(seen,
                {{0.5f, 2.5f, 0.0f, 2.0f},
                 {1.0f, 5.0f, 0.0f, 3.0f},
                 {1.0f, 7.5f, 0.0f, 4.0f},
                 {1.0f, 10.0f, 0.0f, 4.0f},
                 {1.0f, 10.0f, -0.5f, 4.0f},
                 {1.0f, 10.0f, -1.0f, 4.0f}},
                times);
    EXPECT_FALSE(done) << "the interval still runs";
    // The last sample was frame 90, and 15 more reach 1.75 s, where the trailing interval ends and
    // completion is reported.
    RunFrames(15);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, AppendedTweenStartsFromWhereThePreviousLeftIt) {
    // The opening emblem of a loading screen: grow past full size, then settle back.
    holder->transform.localScale = {0, 0, 0};
    Sequence s = Sequence::Create();
    s.Append(TweenScale(holder->transform, 1.5f, 1.4f).SetEase(Ease::Linear))
        .Append(TweenScale(holder->transform, 1.0f, 0.6f).SetEase(Ease::Linear));
    const std::vector<float> times{0.7f, 1.4f, 1.7f, 2.0f};
    const auto seen = Sample(times, [&] {
        const Vec3 k = holder->transform.localScale;
        return std::vector<float>{k.x, k.y, k.z};
    });
    // At 1.7 s the second scale is half way through its 0.6 s, between 1.5 and 1, so 1.25. Had it
    // taken its start when the sequence was built, with the scale still 0, the row would read 0.5.
    ExpectTable(seen, {{0.75f, 0.75f, 0.75f}, {1.5f, 1.5f, 1.5f}, {1.25f, 1.25f, 1.25f}, {1, 1, 1}},
                times);
}

TEST_F(SequenceTimeline, FadeAndSlideTogetherThenTheCallback) {
    // A screen fading in while its elements slide up with overshoot.
    UIRect* elements = Box("Elements", {0, -200}, {400, 100});
    CanvasGroup* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    UIText* label = Box("Label", {0, 0}, {400, 50}, elements)->gameObject().AddComponent<UIText>();
    label->color.a = 0.0f;
    std::vector<std::string> order;
    Sequence s = Sequence::Create();
    // All three parts start at 0, so the sequence lasts as long as its longest, the 1.2 s slide.
    // The shorter fades must hold their end values until then.
    s.Append(TweenAlpha(*group, 1.0f, 0.8f).SetEase(Ease::Linear))
        .Join(TweenAnchoredPositionY(*elements, 0.0f, 1.2f).SetEase(Ease::OutBack))
        .Join(TweenAlpha(*label, 1.0f, 0.4f).SetEase(Ease::Linear))
        .OnComplete([&] { order.push_back("shown"); });
    const std::vector<float> times{0.2f, 0.4f, 0.8f, 1.2f};
    const auto seen = Sample(times, [&] {
        return std::vector<float>{group->alpha, elements->anchoredPosition.y, label->color.a};
    });
    // Expected heights come from the same Evaluate the curve table checks, so this test is about
    // timing and the range from -200 to 0. At 0.8 s progress is two thirds, and the height is
    // about 18 above the target.
    const auto slide = [](float t) { return -200.0f + 200.0f * Evaluate(Ease::OutBack, t / 1.2f); };
    ExpectTable(seen,
                {{0.25f, slide(0.2f), 0.5f},
                 {0.5f, slide(0.4f), 1.0f},
                 {1.0f, slide(0.8f), 1.0f},
                 {1.0f, 0.0f, 1.0f}},
                times);
    EXPECT_GT(slide(0.8f), 0.0f) << "out-back passes its target before settling";
    EXPECT_EQ(order, std::vector<std::string>{"shown"});
}

// One way of killing the sequence and what must be seen straight afterwards, which must also hold
// 60 frames later.
struct KillCase {
    const char* name;
    bool complete;
    float expectA, expectB;          // values right after the kill
    std::vector<std::string> heard;  // callbacks, in order
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

// UIScene already brings the GoogleTest fixture base, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class KillSequence : public UIScene, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillSequence, ByTargetStopsWhereItIsOrJumpsToTheEnd) {
    const KillCase& c = GetParam();
    GameObject* emblem = Scene::Current().CreateObject("Emblem");
    GameObject* other = Scene::Current().CreateObject("Other");
    float a = 0, b = 0, untouched = 0;
    std::vector<std::string> heard;
    // The returned closure refers to heard, which is declared before the sequence and lives
    // through all the frames run here.
    auto note = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    Sequence s = Sequence::Create();
    s.Append(TweenValue(emblem, 0, 1, 0.5f, [&](float v) { a = v; })
                 .SetEase(Ease::Linear)
                 .OnComplete(note("a done")))
        .AppendCallback(note("between"))
        .Append(TweenValue(emblem, 0, 2, 0.5f, [&](float v) { b = v; })
                    .SetEase(Ease::Linear)
                    .OnComplete(note("b done")))
        .OnComplete(note("sequence done"));
    TweenValue(other, 0, 1, 1.0f, [&](float v) { untouched = v; });
    RunFrames(15);  // a is half way
    // At 0.25 s, a is at 0.5 and b has not started. Both tweens sit in one sequence, so the count
    // is 1. Completing takes a to 1 and b to 2, and runs the callbacks still ahead in timeline
    // order.
    EXPECT_EQ(KillTweensOf(emblem, c.complete), 1);
    EXPECT_NEAR(a, c.expectA, 1e-3f);
    EXPECT_NEAR(b, c.expectB, 1e-3f);
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(s.IsActive());
    // With the 15 frames before, this is 1.25 s, enough for the other object's 1 s tween to finish
    // and for the killed sequence to have ended had it gone on.
    RunFrames(60);
    EXPECT_NEAR(a, c.expectA, 1e-3f) << "nothing moves after the kill";
    EXPECT_EQ(heard, c.heard);
    EXPECT_FLOAT_EQ(untouched, 1.0f) << "another object's tween runs on";
}

// The names go to GoogleTest unchanged, so they are written with underscores instead of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, KillSequence,
    ::testing::Values(
        KillCase{"without_completing", false, 0.5f, 0.0f, {}},
        KillCase{"completing", true, 1.0f, 2.0f, {"a done", "between", "b done", "sequence done"}}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Testing
