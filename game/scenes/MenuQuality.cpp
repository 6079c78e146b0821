#include "game/scenes/MenuQuality.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/common/RenderQuality.h"
#include "game/common/SfxRequest.h"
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

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kRow{420.0f, 76.0f};

QualitySetting Saved() {
    return RenderQuality::FromSaved(
        PreferenceStore::Instance().GetInt(PrefKeys::kRenderQuality, 0));
}

}  // namespace

void BuildQualityRow(Engine::Transform& card, float y) {
    Engine::UIImage* row =
        UiKit::Panel("QualityRow", card, {kTop, {0.0f, y}, kRow}, UiKit::kCardInset, 16.0f);
    Engine::UIText* label = UiKit::Label("QualityLabel", row->transform(),
                                         {kLeft, {22.0f, 0.0f}, {190.0f, 40.0f}}, "Quality", 30.0f);
    label->align = Engine::TextAlign::Left;
    label->outline = false;

    Engine::UIButton* button =
        UiKit::Button("QualityButton", row->transform(), {kRight, {-10.0f, 0.0f}, {170.0f, 58.0f}},
                      RenderQuality::Name(Saved()), UiKit::kBlueButton, {});
    button->clickMethod = "NextQuality";
    Engine::UIText* caption =
        button->transform().children().empty()
            ? nullptr
            : button->transform().children()[0]->gameObject().GetComponent<Engine::UIText>();
    button->AddListener([caption] {
        const QualitySetting next = RenderQuality::Next(Saved());
        PreferenceStore::Instance().SetInt(PrefKeys::kRenderQuality, static_cast<int>(next));
        if (caption) caption->text = RenderQuality::Name(next);
        RequestSfx(SfxID::kClick);
    });
}

}  // namespace Coilrush
