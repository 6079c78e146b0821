// The replay parts of the arena: the daily arena's twist, the game-over card's watch buttons,
// the controls over a replay being watched, and the digest a replay is checked against.
#include <nlohmann/json.hpp>

#include "game/common/DailyArena.h"
#include "game/common/DrawPass.h"
#include "game/input/ReplaySession.h"
#include "game/match/DailyArenaMatch.h"
#include "game/match/ReplayCardButtons.h"
#include "game/match/ReplayViewer.h"
#include "game/scenes/DailyTwists.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/StateSnapshot.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using namespace UiKit::Anchors;

constexpr Color kReplayRed = UiKit::Rgb(0xcc3640);
constexpr Color kBarColour = UiKit::Rgb(0x0b1024, 0.9f);

// 64-bit FNV-1a: each byte is XORed in before the multiply, and the product wraps modulo 2^64, as
// the hash requires. Order matters, so the same bytes rearranged hash differently. Empty text
// returns the starting value, cbf29ce484222325 in hex.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        // Where plain char is signed, a byte such as 0xe9 would widen to 0xffffffffffffffe9 and
        // disturb the upper bits; the cast keeps it at 0xe9, so the hash is the same on every
        // platform.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// A UiKit button with a floor on its size in points, so a small screen can't scale it below a
// thumb's width.
Engine::UIButton* ViewerButton(const std::string& name, Transform& parent, UiKit::Place place,
                               const std::string& caption, Color colour, const char* method,
                               std::function<void()> onClick) {
    Engine::UIButton* b =
        UiKit::Button(name, parent, place, caption, colour, method, std::move(onClick));
    b->GetComponent<Engine::UIRect>()->minimumPoints = {UiKit::kThumbPoints, UiKit::kThumbPoints};
    return b;
}

// Builds the card hidden and leaves its reference with the viewer. The button callbacks hold the
// viewer by reference, so it has to outlive them; here it sits on the canvas object above them.
void BuildEndCard(Transform& safe, ReplayViewer& viewer) {
    Engine::UIImage* card = UiKit::Panel(
        "ReplayEndCard", safe, {kCentre, {0.0f, 40.0f}, {480.0f, 250.0f}}, UiKit::kCard, 28.0f);
    Transform& c = card->transform();
    UiKit::Label("ReplayEndTitle", c, {kTop, {0.0f, -24.0f}, {440.0f, 60.0f}}, "Replay over", 48.0f,
                 UiKit::kGold)
        ->shadow = true;
    const Replay* r = ReplaySession::Current();
    // The caption is fixed at build time from the session's current replay. With none, the text
    // stays empty rather than reading through a null pointer.
    const std::string what =
        r ? std::string(UiKit::ModeName(r->mode)) + " mode, score " + std::to_string(r->score)
          : std::string();
    UiKit::Caption("ReplayEndWhat", c, {kTop, {0.0f, -92.0f}, {440.0f, 30.0f}}, what, 24.0f);
    // Two buttons 200 wide, centred at -110 and 110, leave 20 between them and 30 to each side of
    // the 480 card.
    ViewerButton("ReplayAgainButton", c, {kBottom, {-110.0f, 26.0f}, {200.0f, 72.0f}},
                 "Watch again", UiKit::kGreenButton, "WatchAgain",
                 [&viewer] { viewer.WatchAgain(); })
        ->isDefault = true;
    ViewerButton("ReplayBackButton", c, {kBottom, {110.0f, 26.0f}, {200.0f, 72.0f}}, "Menu",
                 UiKit::kBlueButton, "Leave", [&viewer] { viewer.Leave(); })
        ->isCancel = true;
    viewer.endCard = card->gameObject().Ref();
    card->gameObject().SetActive(false);
}

}  // namespace

void BuildDailyContent() {
    // The same value seeds the random stream in BuildGameScene; without it an ordinary match gets
    // no twist object at all.
    if (!DailyArena::next) return;
    // The scene wakes its objects once it is built, in the order they were made: the twist
    // goes in as this one wakes, after the match controller has set the mode up.
    Engine::Scene::Current().CreateObject("DailyArena")->AddComponent<DailyArenaMatch>()->twist =
        DailyTwistApplier(*DailyArena::next);
}

// The component goes on cardRoot, not on the row it refers to, so hiding the row doesn't switch
// off the component itself.
void BuildWatchButtons(Transform& card, Engine::GameObject& cardRoot, float y) {
    Engine::UIRect* row = UiKit::Rect("WatchButtons", card, {kBottom, {0.0f, y}, {520.0f, 58.0f}});
    auto* buttons = cardRoot.AddComponent<ReplayCardButtons>();
    buttons->row = row->gameObject().Ref();
    // Two of these fill the 520 row from its ends, with 20 left between them.
    constexpr Vec2 kButton{250.0f, 58.0f};
    Engine::UIButton* last = UiKit::Button(
        "WatchLastButton", row->transform(), {kLeft, {0.0f, 0.0f}, kButton}, "Watch replay",
        UiKit::kRoundButton, "WatchLast", [] { ReplayCardButtons::WatchLast(); });
    Engine::UIButton* best = UiKit::Button(
        "WatchBestButton", row->transform(), {kRight, {0.0f, 0.0f}, kButton}, "Watch best",
        UiKit::kRoundButton, "WatchBest", [] { ReplayCardButtons::WatchBest(); });
    for (Engine::UIButton* b : {last, best})
        b->GetComponent<Engine::UIRect>()->minimumPoints = {UiKit::kThumbPoints,
                                                            UiKit::kThumbPoints};
    buttons->watchLast = last;
    buttons->watchBest = best;
}

void BuildReplayViewerContent() {
    if (!ReplaySession::Watching()) return;
    Engine::GameObject* root = Engine::Scene::Current().CreateObject("ReplayCanvas");
    auto* canvas = root->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortOrder = DrawPass::kReplayCanvas;
    UiKit::ThumbSized(*canvas);
    // Added before the controls because their callbacks capture this pointer.
    auto* viewer = root->AddComponent<ReplayViewer>();
    Transform& t = root->transform;

    // Presses anywhere else land here, not on the replayed match's buttons.
    UiKit::FullScreen("ReplayCatcher", t)->gameObject().AddComponent<Engine::UIImage>()->color = {
        // Zero alpha keeps the catcher unseen while its image still takes the presses.
        0.0f, 0.0f, 0.0f, 0.0f};

    // A strip along the bottom covers the match's own controls there: nothing of them
    // answers a watcher.
    Engine::UIImage* strip =
        UiKit::Image("ReplayStrip", t, {kBottom, {0.0f, 0.0f}, {4000.0f, 190.0f}}, Engine::Sprite{},
                     UiKit::Rgb(0x05060b, 0.82f));
    // Presses on the strip pass through to the catcher beneath and stop there.
    strip->raycastTarget = false;
    Transform& safe = UiKit::SafeArea("ReplaySafe", t)->transform();
    // the bar: the progress along its top, the controls below
    constexpr Vec2 kBar{540.0f, 140.0f};
    Engine::UIImage* bar =
        UiKit::Panel("ReplayBar", safe, {kBottom, {0.0f, 0.0f}, kBar}, kBarColour, 24.0f);
    Transform& b = bar->transform();
    Engine::UIText* badge =
        UiKit::Label("ReplayBadge", b, {kTopLeft, {20.0f, -10.0f}, {250.0f, 40.0f}}, "REPLAY 1x",
                     26.0f, UiKit::Rgb(0xff8a8a));
    badge->align = Engine::TextAlign::Left;
    viewer->badgeUI = badge;
    Engine::UIText* progress = UiKit::Label(
        "ReplayProgress", b, {kTopRight, {-20.0f, -10.0f}, {220.0f, 40.0f}}, "0:00 / 0:00", 26.0f);
    progress->align = Engine::TextAlign::Right;
    viewer->progressUI = progress;
    // Track and fill share this place, 500 by 10, so the fill lies exactly over the track.
    const UiKit::Place track{kTop, {0.0f, -56.0f}, {kBar.x - 40.0f, 10.0f}};
    UiKit::Image("ReplayTrack", b, track, UiKit::ProgressBarSprite(), UiKit::Rgb(0xffffff, 0.18f))
        ->preserveAspect = false;
    Engine::UIImage* fill =
        UiKit::Image("ReplayTrackFill", b, track, UiKit::ProgressBarSprite(), kReplayRed);
    fill->preserveAspect = false;
    // The fill shows a share of its width from the left: a fillAmount of 0.25 uncovers 125 of the
    // 500 units.
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillOrigin = Engine::FillOrigin::Left;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    viewer->progressFill = fill;

    constexpr float kRowY = 12.0f;  // from the bar's bottom
    // The row is laid out by hand across the bar's 540: pause from 20 to 150, speeds from 170 to
    // 400, exit from 400 to 520. Widening one means moving the others.
    Engine::UIButton* pause = ViewerButton(
        "ReplayPauseButton", b, {Vec2{0.0f, 0.0f}, {20.0f, kRowY}, {130.0f, 64.0f}}, "Pause",
        UiKit::kGreenButton, "TogglePause", [viewer] { viewer->TogglePause(); });
    if (Engine::UIText* caption = pause->gameObject().GetComponentInChildren<Engine::UIText>())
        viewer->pauseCaption = caption;
    constexpr int kSpeeds[] = {1, 2, 4};
    // The count matches kSpeeds and the viewer's two arrays; another speed needs room in all
    // three.
    for (std::size_t i = 0; i < 3; ++i) {
        // Copied into the callback, so each button keeps its own speed after the loop ends.
        const int speed = kSpeeds[i];
        Engine::UIButton* s = ViewerButton(
            "ReplaySpeed" + std::to_string(speed) + "xButton", b,
            {Vec2{0.0f, 0.0f}, {170.0f + 80.0f * static_cast<float>(i), kRowY}, {70.0f, 64.0f}},
            std::to_string(speed) + "x", UiKit::kRoundButton, "SetSpeed",
            [viewer, speed] { viewer->SetSpeed(speed); });
        // Indexed by position, not by speed: slot 2 belongs to 4x.
        viewer->speedFaces[i] = s->GetComponent<Engine::UIImage>();
        viewer->speedCaptions[i] = s->gameObject().GetComponentInChildren<Engine::UIText>();
    }
    // Cancel is also set on the end card's Menu button; both call Leave.
    ViewerButton("ReplayExitButton", b, {Vec2{1.0f, 0.0f}, {-20.0f, kRowY}, {120.0f, 64.0f}},
                 "Exit", UiKit::kBlueButton, "Leave", [viewer] { viewer->Leave(); })
        ->isCancel = true;
    BuildEndCard(safe, *viewer);
    // Comes last, once the viewer has been given all its widgets, the end card included.
    viewer->Refresh();
}

// Joins the compact JSON of the chosen sections and hashes the result. The library's default
// objects keep their keys sorted, so the order in which fields were inserted doesn't affect the
// digest.
std::string ArenaDigest() {
    const nlohmann::json snapshot = BuildStateSnapshot();
    std::string parts;
    // This order is part of the digest: reordering, adding or dropping a key changes it for the
    // same arena. A section absent from the snapshot adds nothing, and sections not listed here
    // never count.
    for (const char* key : {"match", "snakes", "food", "bots", "leaderboard", "boosters"})
        if (snapshot.contains(key)) parts += snapshot[key].dump();
    // Sixteen hex digits and the terminator. Zero padding keeps the length fixed: a hash of 0x1f
    // prints as 000000000000001f.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Fnv1a(parts)));
    return buf;
}

}  // namespace Coilrush
