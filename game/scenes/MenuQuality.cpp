/*
 * Lays out one settings row whose button cycles through the render qualities. The row keeps no
 * copy of the setting: its caption is first named from the preference store, and each press reads
 * the store again, saves the setting that follows and renames the caption.
 */
#include "game/scenes/MenuQuality.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/common/RenderQuality.h"
#include "game/common/SceneServices.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Vec2;

using namespace UiKit::Anchors;
constexpr Vec2 kRow{420.0f, 72.0f};

// With nothing stored yet the value read is 0, so FromSaved(0) decides what a first run shows.
QualitySetting Saved() {
    return RenderQuality::FromSaved(
        PreferenceStore::Instance().GetInt(PrefKeys::kRenderQuality, 0));
}

}  // namespace

void BuildQualityRow(Engine::Transform& card, float y) {
    Engine::UIImage* row =
        UiKit::Panel("QualityRow", card, {kTop, {0.0f, y}, kRow}, UiKit::kCardInset, 16.0f);
    Engine::UIText* label =
        UiKit::Caption("QualityLabel", row->transform(), {kLeft, {22.0f, 0.0f}, {190.0f, 40.0f}},
                       "Quality", 30.0f, Engine::Color::White());
    label->align = Engine::TextAlign::Left;

    // The action stays empty because the real one needs the caption, which can be looked up only
    // once the button exists.
    Engine::UIButton* button = UiKit::Button(
        "QualityButton", row->transform(), {kRight, {-4.0f, 0.0f}, {170.0f, UiKit::kThumb}},
        RenderQuality::Name(Saved()), UiKit::kBlueButton, "NextQuality", {});
    // Takes the button's first child as its caption; if that yields no text, a press still saves
    // but the wording stays as it was.
    Engine::UIText* caption =
        button->transform().children().empty()
            ? nullptr
            : button->transform().children()[0]->gameObject().GetComponent<Engine::UIText>();
    button->AddListener([caption] {
        const QualitySetting next = RenderQuality::Next(Saved());
        PreferenceStore::Instance().SetInt(PrefKeys::kRenderQuality, static_cast<int>(next));
        if (caption) caption->text = RenderQuality::Name(next);
        SceneServices::Get().Sound(SfxID::kClick, 1.0f);
    });
}

}  // namespace Coilrush
