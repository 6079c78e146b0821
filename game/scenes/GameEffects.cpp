// The arena's effects: the effect factory with one template per effect ID, and the sound player.
#include <cstdint>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/common/DrawPass.h"
#include "game/presentation/FBParticleManager.h"
#include "game/presentation/FastDestroy.h"
#include "game/presentation/MatchToast.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/UiKit.h"
#include "game/shell/AudioLibrary.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/BoostTrail.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::ParticleSystem;
using Engine::Sprite;

constexpr Color Rgb(std::uint32_t hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            a};
}

// Halfway to white: the hot start of a coloured particle. Pure white at birth would wash every
// effect out on a bright floor, since the sparks add their light.
constexpr Color Tint(std::uint32_t hex) {
    const Color c = Rgb(hex);
    return {(c.r + 1.0f) * 0.5f, (c.g + 1.0f) * 0.5f, (c.b + 1.0f) * 0.5f, 1.0f};
}

// Three colours with the middle one reached early, so most of a particle's life shows it.
void SetHotColors(ParticleSystem& ps, Color birth, Color middle, Color death) {
    ps.SetColors(birth, middle, death);
    ps.gradient[1].t = 0.3f;
}

// ---- particle pictures, made once per run and shared by every arena ----

constexpr float kTrailDepth = 0.05f;  // behind the snakes' sprites, over the floor
// Layout units up from the bottom of the safe area (kEdgeMargin over the screen's edge, or a
// home bar): over the booster buttons, under the snake, clear of the corners where the minimap
// and the leaderboard sit on a phone held upright.
constexpr float kToastAboveBottom = 190.0f - UiKit::kEdgeMargin;
// Once the game-over card fills the middle: the strip under it, at the screen's bottom edge.
constexpr float kToastUnderCard = 2.0f - UiKit::kEdgeMargin;
constexpr Engine::Vec2 kToastSize{760.0f, 56.0f};  // layout units
// Beside the 600-unit card on a wide screen: the room right of it, even at 844x390.
constexpr Engine::Vec2 kToastBesideCard{300.0f, 56.0f};

struct EffectSprites {
    Sprite dot, spark, star, ring, flake;
};

const EffectSprites& Sprites() {
    static Engine::TextureCache<EffectSprites> cache;
    return cache.Get([] {
        constexpr Engine::Vec2 kUnit{1.0f, 1.0f};  // each emitter sizes its particles
        EffectSprites s;
        s.dot = Engine::CreateSprite(Art::MakeSoftDot(), kUnit);
        s.spark = Engine::CreateSprite(Art::MakeSpark(), kUnit);
        s.star = Engine::CreateSprite(Art::MakeStar(), kUnit);
        s.ring = Engine::CreateSprite(Art::MakeRing(), kUnit);
        s.flake = Engine::CreateSprite(Art::MakeFlake(), kUnit);
        return s;
    });
}

// ---- building blocks ----

// The effect's root: removes itself once its longest particle is gone.
Engine::GameObject* EffectRoot(const char* name, float lifeSeconds) {
    Engine::GameObject* root = Engine::Scene::Current().CreateObject(name);
    root->AddComponent<FastDestroy>()->delay = lifeSeconds;
    return root;
}

// One emitter on a child of the root, offset in world units.
ParticleSystem* Emitter(Engine::GameObject& root, const char* name, const Sprite& sprite, int count,
                        Engine::Vec2 offset = {0.0f, 0.0f}) {
    Engine::GameObject* go = Engine::Scene::Current().CreateObject(name);
    go->transform.SetParent(&root.transform, false);
    go->transform.localPosition = {offset.x, offset.y, 0.0f};
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = sprite;
    ps->burstCount = count;
    ps->maxParticles = count;
    return ps;
}

// A single expanding ring.
ParticleSystem* Ring(Engine::GameObject& root, float size, float grow, float life, Color birth,
                     Color death) {
    ParticleSystem* ps = Emitter(root, "Ring", Sprites().ring, 1);
    ps->lifetime = {life, life};
    ps->speed = {0.0f, 0.0f};
    ps->startSize = {size, size};
    ps->sizeAtBirth = 0.35f;
    ps->sizeAtDeath = grow;
    ps->easeOutSize = true;
    ps->fadeOut = 0.7f;
    ps->SetColors(birth, death);
    return ps;
}

// A bright disc that swells and fades at once: the flash of a hit or a pickup.
ParticleSystem* Flash(Engine::GameObject& root, float size, float life, Color birth, Color death) {
    ParticleSystem* ps = Emitter(root, "Flash", Sprites().dot, 1);
    ps->lifetime = {life, life};
    ps->speed = {0.0f, 0.0f};
    ps->startSize = {size, size};
    ps->sizeAtBirth = 0.4f;
    ps->sizeAtDeath = 1.3f;
    ps->easeOutSize = true;
    ps->fadeOut = 0.8f;
    ps->SetColors(birth, death);
    return ps;
}

// Twinkling stars thrown outward.
ParticleSystem* Stars(Engine::GameObject& root, int count, float speedMax, Color a, Color b,
                      Color c) {
    ParticleSystem* ps = Emitter(root, "Stars", Sprites().star, count);
    ps->lifetime = {0.35f, 0.65f};
    ps->speed = {speedMax * 0.4f, speedMax};
    ps->startSize = {0.45f, 0.8f};
    ps->spin = {-260.0f, 260.0f};
    ps->sizeAtDeath = 0.15f;
    ps->drag = 3.5f;
    SetHotColors(*ps, a, b, c);
    return ps;
}

// Streaks flying out along their motion.
ParticleSystem* Sparks(Engine::GameObject& root, int count, float speedMin, float speedMax,
                       float lifeMax, Color a, Color b, Color c) {
    ParticleSystem* ps = Emitter(root, "Sparks", Sprites().spark, count);
    ps->lifetime = {lifeMax * 0.5f, lifeMax};
    ps->speed = {speedMin, speedMax};
    ps->startSize = {0.7f, 1.3f};
    ps->aspect = {1.0f, 0.35f};
    ps->alignToVelocity = true;
    ps->sizeAtDeath = 0.3f;
    ps->drag = 4.0f;
    SetHotColors(*ps, a, b, c);
    return ps;
}

// ---- the templates, by effect ID ----

Engine::GameObject* GrowthSparkle() {
    Engine::GameObject* root = EffectRoot("GrowthSparkle", 0.8f);
    Stars(*root, 10, 4.5f, Tint(0xffd23f), Rgb(0xffd23f), Rgb(0xff8a1c, 0.0f));
    return root;
}

Engine::GameObject* HitBurst() {
    Engine::GameObject* root = EffectRoot("HitBurst", 0.8f);
    Flash(*root, 2.4f, 0.22f, Tint(0xffb14a), Rgb(0xff8a3a, 0.0f));
    Sparks(*root, 18, 7.0f, 13.0f, 0.45f, Tint(0xffb14a), Rgb(0xff9a3a), Rgb(0xff3b3b, 0.6f));
    ParticleSystem* embers = Emitter(*root, "Embers", Sprites().dot, 8);
    embers->lifetime = {0.35f, 0.7f};
    embers->speed = {1.5f, 4.5f};
    embers->startSize = {0.3f, 0.55f};
    embers->drag = 2.5f;
    embers->SetColors(Rgb(0xffd27a), Rgb(0xff5a3a, 0.6f));
    return root;
}

Engine::GameObject* DeathExplosion() {
    Engine::GameObject* root = EffectRoot("DeathExplosion", 1.4f);
    // Dark smoke first, so the fire is drawn over it.
    ParticleSystem* smoke = Emitter(*root, "Smoke", Sprites().dot, 14);
    smoke->additive = false;
    smoke->lifetime = {0.8f, 1.2f};
    smoke->speed = {0.5f, 2.5f};
    smoke->startSize = {1.6f, 2.6f};
    smoke->sizeAtDeath = 1.8f;
    smoke->easeOutSize = true;
    smoke->drag = 1.5f;
    smoke->fadeIn = 0.15f;
    smoke->fadeOut = 0.6f;
    smoke->SetColors(Rgb(0x2a1020, 0.55f), Rgb(0x120812, 0.0f));
    Flash(*root, 5.0f, 0.3f, Tint(0xffcf6a), Rgb(0xff9a3a, 0.0f));
    ParticleSystem* fire = Emitter(*root, "Fireball", Sprites().dot, 18);
    fire->lifetime = {0.45f, 0.85f};
    fire->speed = {1.0f, 4.5f};
    fire->startSize = {1.2f, 2.2f};
    fire->sizeAtDeath = 1.5f;
    fire->easeOutSize = true;
    fire->drag = 2.5f;
    fire->fadeOut = 0.6f;
    SetHotColors(*fire, Rgb(0xffcf6a, 0.9f), Rgb(0xff5a2a, 0.7f), Rgb(0x5a1a3a, 0.0f));
    Sparks(*root, 36, 6.0f, 16.0f, 0.9f, Tint(0xffc04a), Rgb(0xffa23a), Rgb(0xff3b2a, 0.6f));
    Ring(*root, 3.0f, 3.2f, 0.55f, Rgb(0xffc46a), Rgb(0xff5a2a, 0.0f));
    return root;
}

Engine::GameObject* EatPop() {
    Engine::GameObject* root = EffectRoot("EatPop", 0.5f);
    ParticleSystem* pop = Emitter(*root, "Pop", Sprites().dot, 6);
    pop->lifetime = {0.18f, 0.32f};
    pop->speed = {1.5f, 3.0f};
    pop->startSize = {0.25f, 0.45f};
    pop->drag = 4.0f;
    pop->SetColors(Tint(0x7cf6ff), Rgb(0x7cf6ff, 0.3f));
    return root;
}

Engine::GameObject* PickupFlash() {
    Engine::GameObject* root = EffectRoot("PickupFlash", 0.9f);
    Flash(*root, 4.0f, 0.35f, Tint(0x6ad8ff), Rgb(0x6ad8ff, 0.0f));
    Stars(*root, 14, 7.0f, Tint(0x8af7ff), Rgb(0x8af7ff), Rgb(0x5a7dff, 0.0f));
    return root;
}

Engine::GameObject* GrowthRing() {
    Engine::GameObject* root = EffectRoot("GrowthRing", 0.6f);
    Ring(*root, 1.8f, 1.7f, 0.45f, Rgb(0xffe9a0), Rgb(0xffb347, 0.0f));
    return root;
}

Engine::GameObject* HitRing() {
    Engine::GameObject* root = EffectRoot("HitRing", 0.6f);
    Ring(*root, 2.0f, 1.7f, 0.4f, Rgb(0xffd0b0), Rgb(0xff4a3a, 0.0f));
    return root;
}

// Shells bursting around the player, and confetti thrown up from it.
Engine::GameObject* MatchEndFireworks() {
    struct Shell {
        Engine::Vec2 offset;
        float delay;
        std::uint32_t colour;
    };
    constexpr Shell kShells[] = {
        {{-5.5f, 3.0f}, 0.0f, 0xffd23f},  {{5.0f, 3.5f}, 0.08f, 0x4db8ff},
        {{0.5f, 5.5f}, 0.16f, 0xff4fa3},  {{-3.5f, -2.5f}, 0.24f, 0x5dff8a},
        {{4.0f, -2.0f}, 0.32f, 0xc86bff}, {{-0.5f, 1.0f}, 0.4f, 0xff8a3d}};
    Engine::GameObject* root = EffectRoot("MatchEndFireworks", 2.6f);
    for (const Shell& s : kShells) {
        ParticleSystem* shell = Emitter(*root, "Shell", Sprites().spark, 32, s.offset);
        shell->startDelay = s.delay;
        shell->lifetime = {0.9f, 1.4f};
        shell->speed = {6.0f, 7.5f};  // a narrow range keeps the burst round
        shell->startSize = {0.6f, 0.9f};
        shell->aspect = {1.0f, 0.3f};
        shell->alignToVelocity = true;
        shell->sizeAtDeath = 0.4f;
        shell->drag = 1.8f;
        shell->gravity = 2.5f;
        shell->fadeOut = 0.5f;
        SetHotColors(*shell, Tint(s.colour), Rgb(s.colour), Rgb(s.colour, 0.0f));
        ParticleSystem* core = Emitter(*root, "ShellFlash", Sprites().dot, 1, s.offset);
        core->startDelay = s.delay;
        core->lifetime = {0.3f, 0.3f};
        core->speed = {0.0f, 0.0f};
        core->startSize = {3.0f, 3.0f};
        core->sizeAtBirth = 0.5f;
        core->sizeAtDeath = 1.2f;
        core->easeOutSize = true;
        core->fadeOut = 0.8f;
        core->SetColors(Tint(s.colour), Rgb(s.colour, 0.0f));
    }
    constexpr std::uint32_t kConfetti[] = {0xffd23f, 0xff4fa3, 0x4db8ff, 0x5dff8a};
    for (std::uint32_t colour : kConfetti) {
        ParticleSystem* c = Emitter(*root, "Confetti", Sprites().flake, 18);
        c->additive = false;
        c->lifetime = {1.6f, 2.3f};
        c->speed = {7.0f, 13.0f};
        c->directionDeg = 90.0f;
        c->spreadDeg = 130.0f;
        c->startSize = {0.35f, 0.5f};
        c->aspect = {1.0f, 0.6f};
        c->spin = {-420.0f, 420.0f};
        c->sizeAtDeath = 0.8f;
        c->gravity = 7.0f;
        c->drag = 1.3f;
        c->fadeOut = 0.25f;
        c->SetColors(Rgb(colour));
    }
    return root;
}

// A booster pickup's own burst: a ring and stars in the booster's colour.
Engine::GameObject* PickupBurst(const char* name, std::uint32_t colour, bool streaks) {
    Engine::GameObject* root = EffectRoot(name, 0.9f);
    Ring(*root, 2.4f, 1.8f, 0.5f, Rgb(colour), Rgb(colour, 0.0f));
    if (streaks)
        Sparks(*root, 16, 6.0f, 11.0f, 0.5f, Tint(colour), Rgb(colour), Rgb(colour, 0.0f));
    else
        Stars(*root, 12, 5.0f, Tint(colour), Rgb(colour), Rgb(colour, 0.0f));
    return root;
}

std::vector<Engine::Template> EffectTemplates() {
    std::vector<Engine::Template> t(EffectID::kCount);
    t[EffectID::kGrowthSparkle] = GrowthSparkle;
    t[EffectID::kHitBurst] = HitBurst;
    t[EffectID::kDeathExplosion] = DeathExplosion;
    t[EffectID::kEatPop] = EatPop;
    t[EffectID::kPickupFlash] = PickupFlash;
    t[EffectID::kGrowthRing] = GrowthRing;
    t[EffectID::kHitRing] = HitRing;
    t[EffectID::kMatchEndFireworks] = MatchEndFireworks;
    t[EffectID::kPickupUnzoom] = [] { return PickupBurst("PickupUnzoom", 0x4db8ff, false); };
    t[EffectID::kPickupMagnet] = [] { return PickupBurst("PickupMagnet", 0xc86bff, false); };
    t[EffectID::kPickupScoreMultiplier] = [] {
        return PickupBurst("PickupScoreMultiplier", 0xffd23f, false);
    };
    t[EffectID::kPickupExtraSpeed] = [] { return PickupBurst("PickupExtraSpeed", 0x5dff8a, true); };
    return t;
}

// The message toast: one line over the booster buttons, on a canvas of its own over the
// panels, laid out like the HUD's.
void BuildToast() {
    Engine::GameObject* root = Engine::Scene::Current().CreateObject("ToastCanvas");
    auto* canvas = root->AddComponent<Engine::UICanvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->minimumSize = {800.0f, 0.0f};
    canvas->sortOrder = DrawPass::kToastCanvas;
    // clear of a home bar and of the HUD's controls, which keep clear of it too
    Engine::UIRect* box =
        UiKit::Rect("Toast", UiKit::SafeArea("ToastArea", root->transform)->transform(),
                    {UiKit::Anchors::kBottom, {0.0f, kToastAboveBottom}, kToastSize});
    auto* group = box->gameObject().AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    Engine::UIText* line = UiKit::Label("ToastText", box->transform(),
                                        {UiKit::Anchors::kCentre, {}, kToastSize}, "", 38.0f);
    auto* toast = box->gameObject().AddComponent<MatchToast>();
    toast->group = group;
    toast->text = line;
    toast->box = box;
    toast->running = {UiKit::Anchors::kBottom, {0.0f, kToastAboveBottom}, kToastSize};
    toast->besideCard = {
        UiKit::Anchors::kRight, {-24.0f + UiKit::kEdgeMargin, 0.0f}, kToastBesideCard};
    toast->underCard = {UiKit::Anchors::kBottom, {0.0f, kToastUnderCard}, kToastSize};
}

}  // namespace

void BuildEffectsContent() {
    Engine::Scene& scene = Engine::Scene::Current();
    Sprites();  // the pictures are made now, not on the first effect of the match

    Engine::GameObject* factory = scene.CreateObject("FBParticleManager");
    factory->AddComponent<FBParticleManager>()->availableParticles = EffectTemplates();

    Engine::GameObject* sounds = scene.CreateObject("SfxPlayer");
    sounds->AddComponent<SfxPlayer>()->availableSfx = AudioLibrary::Sfx();

    BuildToast();
}

void AddBoostTrail(Engine::GameObject& snakeRoot) {
    Engine::GameObject* go = Engine::Scene::Current().CreateObject("BoostTrail");
    go->transform.SetParent(&snakeRoot.transform, false);
    go->transform.localPosition.z = kTrailDepth;
    auto* ps = go->AddComponent<ParticleSystem>();
    // Outside a template the emitter has already woken: its pool keeps the default 32 (40 puffs
    // a second live 0.55 s at most, 22 at once), and the burst it started is called off.
    ps->Stop();
    ps->Clear();
    ps->sprite = Sprites().dot;
    ps->playOnAwake = false;
    ps->bursts = 0;
    ps->lifetime = {0.35f, 0.55f};
    ps->speed = {0.2f, 0.9f};
    ps->startSize = {0.9f, 1.3f};
    ps->sizeAtDeath = 0.25f;
    ps->emitRadius = 0.25f;
    ps->drag = 2.0f;
    ps->fadeOut = 0.7f;
    snakeRoot.AddComponent<BoostTrail>()->puffs = ps;
}

}  // namespace Coilrush
