/*
 * Builds the daily arena's modal and wires it to a DailyArenaCard, which does the work behind it.
 * The builder creates the texts and boxes, hands the card pointers to those that change, and gives
 * it a callback that paints a day's pick. The buttons call back into the card to close or play.
 * Wiring comes first, then one refresh for today's UTC date, and last the panel is switched off,
 * so it starts closed but already filled.
 */
#include "game/scenes/MenuDaily.h"

#include <string>

#include "game/common/Translate.h"
#include "game/match/DailyArenaCard.h"
#include "game/scenes/DailyTwists.h"
#include "game/scenes/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/time/UtcClock.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Transform;
using Engine::Vec2;
using namespace UiKit::Anchors;

// One caption over a value in a faint box.
Engine::UIText* StatBox(const std::string& name, Transform& parent, UiKit::Place place,
                        const char* caption) {
    // Returns the value's text, not the box, so the caller can fill it later; until then it shows
    // a dash. In a box 112 high the caption covers 8 to 36 from the top and the value 54 to 106,
    // so they don't meet.
    Engine::UIImage* box = UiKit::Panel(name, parent, place, UiKit::kCardInset, 16.0f);
    Transform& t = box->transform();
    UiKit::Caption(name + " Caption", t, {kTop, {0.0f, -8.0f}, {place.size.x - 16.0f, 28.0f}},
                   caption, 21.0f);
    return UiKit::Label(name + " Value", t, {kBottom, {0.0f, 6.0f}, {place.size.x - 16.0f, 52.0f}},
                        "-", 40.0f);
}

}  // namespace

DailyArenaCard& BuildDailyPanel(Transform& root) {
    // The controller lives on an object of its own, outside the panel, so switching the panel off
    // does not switch the controller off with it.
    Engine::GameObject* host = Engine::Scene::Current().CreateObject("DailyArena");
    auto* card = host->AddComponent<DailyArenaCard>();

    Engine::UIRect* dim = UiKit::Dimmer("DailyArenaPanel", root);
    auto* anim = dim->gameObject().AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::PopIn("DailyPopIn", 0.3f));
    anim->AddState(Engine::UIAnimState::PopOut("DailyPopOut", 0.25f));
    UiKit::PanelCard pc =
        UiKit::CardWithTitle("DailyArenaPanel", dim->transform(), UiKit::kMaxCard, "Daily arena",
                             38.0f, "Close", [card] { card->Close(); });
    pc.close->isCancel = true;
    Transform& c = pc.card->transform();

    card->dateUI =
        UiKit::Caption("DailyDate", c, {kTop, {0.0f, -88.0f}, {450.0f, 30.0f}}, "", 22.0f);
    // The colour of mode 0 is a placeholder, replaced whenever showPick runs.
    Engine::UIImage* chip = UiKit::Panel(
        "DailyModeChip", c, {kTop, {0.0f, -126.0f}, {320.0f, 56.0f}}, UiKit::ModeColor(0), 28.0f);
    Engine::UIText* mode = UiKit::Caption("DailyMode", chip->transform(),
                                          {kCentre, {0.0f, 0.0f}, {300.0f, 48.0f}}, "", 34.0f);
    Engine::UIText* twist = UiKit::Label("DailyTwist", c, {kTop, {0.0f, -190.0f}, {450.0f, 44.0f}},
                                         "", 34.0f, UiKit::kGold);
    Engine::UIText* blurb =
        UiKit::Caption("DailyTwistBlurb", c, {kTop, {0.0f, -234.0f}, {450.0f, 28.0f}}, "", 22.0f);
    // Holds plain pointers to the panel's elements, so it may run only while they exist. It sets
    // the texts directly, which is why it translates each one itself, and it picks the mode's text
    // colour to suit the chip behind it.
    card->showPick = [chip, mode, twist, blurb](const DailyArenaPick& pick) {
        const DailyTwist& t = TwistOf(pick);
        chip->color = UiKit::ModeColor(pick.mode);
        mode->text = Tr(UiKit::ModeName(pick.mode));
        mode->color = UiKit::TextOn(UiKit::ModeColor(pick.mode));
        twist->text = "+ " + Tr(t.name);
        blurb->text = Tr(t.blurb);
    };

    // Centred at -110 and 110, boxes 205 wide leave a gap of 15 between them.
    constexpr Vec2 kBox{205.0f, 112.0f};
    card->bestUI = StatBox("DailyBest", c, {kTop, {-110.0f, -270.0f}, kBox}, "TODAY'S BEST");
    card->streakUI = StatBox("DailyStreak", c, {kTop, {110.0f, -270.0f}, kBox}, "STREAK");

    Engine::UIButton* play =
        UiKit::Button("DailyPlayButton", c, {kBottom, {0.0f, 22.0f}, {380.0f, 80.0f}},
                      "Play today's arena", UiKit::kGreenButton, "Play", [card] { card->Play(); });
    play->isDefault = true;
    play->GetComponent<Engine::UIRect>()->minimumPoints = {UiKit::kThumbPoints,
                                                           UiKit::kThumbPoints};

    card->panel = dim->gameObject().Ref();
    card->animator = anim;
    // Must follow the assignments above: the refresh works with whatever texts, callback and panel
    // the card has been given by now.
    card->Refresh(Engine::UtcClock::Today());
    dim->gameObject().SetActive(false);
    return *card;
}

}  // namespace Coilrush
