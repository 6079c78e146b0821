// The wheel of fortune panel: a rotating wheel body carrying sixteen slices, each slice turned
// by its own +22.5 degrees x k so the pointer at the top points at slice k when the body's
// rotation is -22.5 x k. The interface lays rectangles out without rotation, so everything
// on the wheel draws through a graphic that turns its geometry about the wheel's centre.
#include "game/scenes/MenuWheel.h"

#include <array>
#include <cmath>
#include <string>

#include "game/art/HudIcons.h"
#include "game/art/UiArt.h"
#include "game/art/WheelArt.h"
#include "game/progression/WofController.h"
#include "game/progression/WofItemController.h"
#include "game/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

constexpr float kWheelSize = 304.0f;                          // layout units across
constexpr float kWheelCentreY = -106.0f - kWheelSize * 0.5f;  // from the card's top
constexpr float kIconRadius = kWheelSize * 0.284f;            // slice icons from the centre
constexpr float kValueRadius = kWheelSize * 0.387f;           // and their amounts

// A graphic that draws turned about the pivot of `around`, by the rotations of its own object
// and every parent up to `around` (so a slice's icon turns with the slice and the wheel).
template <class G>
class Turned : public G {
  public:
    Engine::ObjectRef around;

    void Draw(Engine::DrawList& out, const Engine::UIFrame& frame, float alpha) override {
        const Engine::GameObject* pivotObject = around.Get();
        float degrees = 0.0f;
        for (const Transform* t = &this->transform(); t && pivotObject; t = t->parent()) {
            degrees += t->localRotationZ;
            if (&t->gameObject() == pivotObject) break;
        }
        if (!pivotObject || std::fabs(degrees) < 1e-4f) {
            G::Draw(out, frame, alpha);
            return;
        }
        // the pivot draws before its children, so its frame is this frame's
        const Vec2 c = pivotObject == &this->gameObject()
                           ? frame.origin
                           : pivotObject->GetComponent<Engine::UIRect>()->lastFrame().origin;
        static Engine::DrawList scratch;  // one frame's worth, reused: no allocation per draw
        scratch.Clear();
        G::Draw(scratch, frame, alpha);
        // counter-clockwise on screen, where y points down
        const float rad = degrees * 3.14159265f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const auto& v = scratch.Vertices();
        for (const Engine::DrawBatch& batch : scratch.Batches()) {
            const std::size_t first = batch.firstIndex / 6 * 4;
            const std::size_t end = first + batch.indexCount / 6 * 4;
            for (std::size_t q = first; q + 3 < end && q + 3 < v.size(); q += 4) {
                Vec2 corners[4];
                for (int i = 0; i < 4; ++i) {
                    const float dx = v[q + i].x - c.x, dy = v[q + i].y - c.y;
                    corners[i] = {c.x + dx * cs + dy * sn, c.y - dx * sn + dy * cs};
                }
                const Color col{v[q].r / 255.0f, v[q].g / 255.0f, v[q].b / 255.0f, v[q].a / 255.0f};
                out.AddQuad(batch.texture, corners, {v[q].u, v[q].v}, {v[q + 2].u, v[q + 2].v}, col,
                            batch.additive);
            }
        }
    }
};

using TurnedImage = Turned<Engine::UIImage>;
using TurnedText = Turned<Engine::UIText>;

struct WheelSprites {
    Engine::Sprite face, hub, pointer, noPrize;
    std::array<Engine::Sprite, 4> boosters;
    std::array<Engine::Sprite, 3> coins;  // 100, 250, 1000
};

// Made when first drawn: the wheel is out of sight while the menu is built.
const WheelSprites& Sprites() {
    static Engine::TextureCache<WheelSprites> cache;
    return cache.Get([] {
        constexpr Engine::Vec2 kUnit{1.0f, 1.0f};
        WheelSprites s;
        s.face = Engine::CreateLazySprite(Art::MakeWheelFace, kUnit);
        s.hub = Engine::CreateLazySprite(Art::MakeWheelHub, kUnit);
        s.pointer = Engine::CreateLazySprite(Art::MakeWheelPointer, kUnit);
        s.noPrize = Engine::CreateLazySprite(Art::MakeNoPrizeIcon, kUnit);
        for (int id = 0; id < 4; ++id)
            s.boosters[static_cast<std::size_t>(id)] =
                Engine::CreateLazySprite([id] { return Art::MakeBoosterIcon(id); }, kUnit);
        s.coins[0] = UiKit::CoinSprite();
        s.coins[1] = Engine::CreateLazySprite([] { return Art::MakeCoinPileIcon(2); }, kUnit);
        s.coins[2] = Engine::CreateLazySprite([] { return Art::MakeCoinPileIcon(3); }, kUnit);
        return s;
    });
}

// The prize records by WheelItemTypes value: one of a booster, or coins, or nothing.
std::vector<WheelItemData> PrizeRecords() {
    const WheelSprites& s = Sprites();
    return {
        {s.boosters[0], 1, "An Unzoom booster: see more of the arena"},
        {s.boosters[1], 1, "A Magnet booster: food flies to you"},
        {s.boosters[2], 1, "A Score Multiplier booster: every bite counts more"},
        {s.boosters[3], 1, "An Extra Speed booster: boost without shrinking"},
        {s.coins[0], 100, "100 coins for the skin shop"},
        {s.coins[1], 250, "250 coins for the skin shop"},
        {s.coins[2], 1000, "The jackpot: 1000 coins!"},
        {s.noPrize, 0, "No prize this time. Try again later!"},
    };
}

// What each slice gives, in wheel order: every booster twice, coins on six slices, two blanks.
constexpr WheelItemTypes kSlices[kWheelSlices] = {
    CoinPrize_100x,  UnzoomBooster_1x,          CoinPrize_250x, MagnetBooster_1x,
    NoPrize,         ScoreMultiplierBooster_1x, CoinPrize_100x, ExtraSpeedMultiplier_1x,
    CoinPrize_1000x, UnzoomBooster_1x,          CoinPrize_100x, MagnetBooster_1x,
    NoPrize,         ScoreMultiplierBooster_1x, CoinPrize_250x, ExtraSpeedMultiplier_1x,
};

template <class G>
G* AddTurned(Engine::UIRect* rect, Engine::ObjectRef around) {
    G* g = rect->gameObject().AddComponent<G>();
    g->around = around;
    return g;
}

TurnedText* WheelLabel(const std::string& name, Transform& parent, Place place,
                       const std::string& text, float size, Color color, Engine::ObjectRef around) {
    auto* t = AddTurned<TurnedText>(UiKit::Rect(name, parent, place), around);
    UiKit::LabelLook(*t, text, size, color);
    t->raycastTarget = false;
    return t;
}

// The wheel body with its slices; returns the body.
Engine::GameObject* BuildWheel(Transform& card) {
    const WheelSprites& s = Sprites();
    // a soft shadow and a dark ring behind the rim
    UiKit::Image("WheelShadow", card,
                 {kTop,
                  {0.0f, kWheelCentreY + kWheelSize * 0.5f - 8.0f},
                  {kWheelSize + 24.0f, kWheelSize + 24.0f}},
                 UiKit::CircleSprite(), UiKit::Rgb(0x000000, 0.35f));

    Engine::UIRect* body =
        UiKit::Rect("WheelBody", card, {kTop, {0.0f, kWheelCentreY}, {kWheelSize, kWheelSize}});
    body->pivot = kCentre;  // turns about its middle
    const Engine::ObjectRef bodyRef = body->gameObject().Ref();
    auto* face = AddTurned<TurnedImage>(body, bodyRef);
    face->sprite = s.face;
    face->raycastTarget = false;

    for (int k = 0; k < kWheelSlices; ++k) {
        Engine::UIRect* slice = UiKit::Rect("WheelItem_" + std::to_string(k), body->transform(),
                                            {kCentre, {}, {kWheelSize, kWheelSize}});
        Engine::GameObject& go = slice->gameObject();
        go.tag = kWheelItemTag;
        go.transform.localRotationZ = kWheelSliceDegrees * static_cast<float>(k);
        auto* item = go.AddComponent<WofItemController>();
        item->itemType = kSlices[k];
        item->itemID = k;
        auto* icon =
            AddTurned<TurnedImage>(UiKit::Rect("WheelItemIcon", slice->transform(),
                                               {kCentre, {0.0f, kIconRadius}, {42.0f, 42.0f}}),
                                   bodyRef);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        item->itemIconUI = icon;
        item->itemValueUI = WheelLabel("WheelItemValue", slice->transform(),
                                       {kCentre, {0.0f, kValueRadius}, {56.0f, 22.0f}}, "", 18.0f,
                                       Color::White(), bodyRef);
    }
    auto* hub = AddTurned<TurnedImage>(
        UiKit::Rect("WheelHub", body->transform(), {kCentre, {}, {66.0f, 66.0f}}), bodyRef);
    hub->sprite = s.hub;
    hub->raycastTarget = false;
    return &body->gameObject();
}

}  // namespace

void BuildWheelOfFortune(Transform& card) {
    const WheelSprites& s = Sprites();
    Engine::GameObject* body = BuildWheel(card);

    // the wheel's fake spin: four quick turns in the two seconds before the stop
    auto* wheelAnim = body->AddComponent<Engine::UIAnimator>();
    Engine::UIAnimState fake;
    fake.name = "WheelFakeRotation";
    fake.duration = kFakeSpinSeconds;
    fake.ease = Engine::Ease::Linear;
    fake.animateRotation = true;
    fake.rotationFrom = 0.0f;
    fake.rotationTo = -4.0f * 360.0f;
    fake.loop = true;
    wheelAnim->AddState(fake);
    wheelAnim->SetEnabled(false);  // only while the fake spin runs

    // the pointer over the rim, flicking as the slices' dividers pass it
    // its tip dips into the rim; it turns about the middle of its round head
    constexpr float kPointerH = 56.0f, kHeadFromTop = kPointerH * 40.0f / 128.0f;
    constexpr float kTipY = kWheelCentreY + kWheelSize * 0.5f - 18.0f;
    Engine::UIRect* pointer = UiKit::Rect(
        "WheelIndicator", card,
        {kTop, {0.0f, kTipY + kPointerH * 120.0f / 128.0f - kHeadFromTop}, {42.0f, kPointerH}});
    pointer->pivot = {0.5f, 1.0f - 40.0f / 128.0f};
    auto* pin = AddTurned<TurnedImage>(pointer, pointer->gameObject().Ref());
    pin->sprite = s.pointer;
    pin->raycastTarget = false;
    auto* pointerAnim = pointer->gameObject().AddComponent<Engine::UIAnimator>();
    Engine::UIAnimState flick;
    flick.name = "WheelIndicatorPivot";
    flick.duration = 0.1f;  // one slice passes per tick of the fake spin
    flick.ease = Engine::Ease::OutQuad;
    flick.animateRotation = true;
    flick.rotationFrom = 24.0f;
    flick.rotationTo = 0.0f;
    flick.loop = true;
    pointerAnim->AddState(flick);
    Engine::UIAnimState idle;
    idle.name = "Idle";
    idle.duration = 0.15f;
    idle.animateRotation = true;
    idle.rotationFrom = 8.0f;
    idle.rotationTo = 0.0f;
    pointerAnim->AddState(idle);

    // the spin button: "SPIN!" when a spin is free, the time left when it is not
    Engine::UIButton* spin =
        UiKit::Button("SpinButton", card, {kBottom, {0.0f, 14.0f}, {420.0f, 72.0f}}, "",
                      UiKit::kGreenButton, "SpinTheWheel", [] {
                          if (WofController* w = WofController::instance.Get()) w->SpinTheWheel();
                      });
    Engine::UIText* ready = UiKit::Label("SpinReadyLabel", spin->transform(),
                                         {kCentre, {0.0f, 3.0f}, {380.0f, 60.0f}}, "SPIN!", 38.0f);
    ready->shadow = true;
    Engine::UIText* waiting = UiKit::Label("SpinNotReadyLabel", spin->transform(),
                                           {kCentre, {0.0f, 3.0f}, {390.0f, 56.0f}},
                                           NextSpinLabel(kDefaultSpinCooldown), 26.0f);
    waiting->gameObject().SetActive(false);

    // the result: a card over the wheel with the prize, its amount and a line about it
    Engine::UIRect* result = UiKit::FullScreen("WheelResultPanel", card);
    result->gameObject().AddComponent<Engine::UIImage>()->color = UiKit::Rgb(0x05070f, 0.55f);
    auto* resultAnim = result->gameObject().AddComponent<Engine::UIAnimator>();
    resultAnim->AddState(Engine::UIAnimState::PopIn("PopIn", 0.35f));
    resultAnim->AddState(Engine::UIAnimState::PopOut("PopOut", 0.25f));
    Engine::UIImage* box =
        UiKit::Panel("WheelResultCard", result->transform(),
                     {kCentre, {0.0f, -20.0f}, {440.0f, 420.0f}}, UiKit::Rgb(0x151b36), 26.0f);
    // a gold-ringed disc behind the prize
    UiKit::Image("WheelResultRing", box->transform(), {kTop, {0.0f, -58.0f}, {150.0f, 150.0f}},
                 UiKit::CircleSprite(), UiKit::Rgb(0xffd24a, 0.85f));
    UiKit::Image("WheelResultDisc", box->transform(), {kTop, {0.0f, -64.0f}, {138.0f, 138.0f}},
                 UiKit::CircleSprite(), UiKit::Rgb(0x28336a));
    Engine::UIText* won =
        UiKit::Label("WheelResultTitle", box->transform(), {kTop, {0.0f, -12.0f}, {400.0f, 46.0f}},
                     "YOUR PRIZE", 34.0f, UiKit::kGold);
    won->shadow = true;
    Engine::UIImage* icon =
        UiKit::Image("WheelResultIcon", box->transform(), {kTop, {0.0f, -75.0f}, {116.0f, 116.0f}},
                     s.noPrize, Color::White());
    Engine::UIText* value =
        UiKit::Label("WheelResultValue", box->transform(), {kTop, {0.0f, -212.0f}, {400.0f, 56.0f}},
                     "x0", 52.0f, UiKit::kGold);
    Engine::UIText* description =
        UiKit::Caption("WheelResultDescription", box->transform(),
                       {kTop, {0.0f, -270.0f}, {400.0f, 50.0f}}, "", 24.0f, Color::White());
    UiKit::Button("WheelResultClose", box->transform(),
                  {kBottom, {0.0f, 14.0f}, {240.0f, UiKit::kThumb}}, "OK", UiKit::kGreenButton,
                  "CloseWheelResultPanel", [] {
                      if (WofController* w = WofController::instance.Get())
                          w->CloseWheelResultPanel();
                  });

    // the controller last: the slices above are live when it wakes and gathers them
    Engine::GameObject* controllerObject = Engine::Scene::Current().CreateObject("WofController");
    controllerObject->transform.SetParent(&card, false);
    auto* wheel = controllerObject->AddComponent<WofController>();
    wheel->wheelItemDatas = PrizeRecords();
    wheel->wheelBody = body->Ref();
    wheel->wheelIndicator = pointer->gameObject().Ref();
    wheel->wheelAnimator = wheelAnim;
    wheel->wheelIndicatorAnimator = pointerAnim;
    wheel->spinButtonUI = spin;
    wheel->spinButtonReadyLabel = ready->gameObject().Ref();
    wheel->spinButtonNotreadyLabel = waiting;
    wheel->ResultPanel = result->gameObject().Ref();
    wheel->resultIconUI = icon;
    wheel->resultValueUI = value;
    wheel->resultDescriptionUI = description;
}

}  // namespace Coilrush
