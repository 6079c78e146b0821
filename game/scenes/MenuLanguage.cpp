/*
 * Adds a settings row whose button steps through the languages, one per press. A press changes the
 * language, then reloads the menu scene with the settings set to open. The button's caption is
 * therefore read once, when the row is built.
 */
#include "game/scenes/MenuLanguage.h"

#include <cstddef>

#include "game/art/Sounds.h"
#include "game/common/SceneServices.h"
#include "game/common/Translate.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/UiKit.h"
#include "game/shell/LanguageChoice.h"
#include "game/shell/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Vec2;

using namespace UiKit::Anchors;
constexpr Vec2 kRow{420.0f, 72.0f};

const Language& NextLanguage() {
    const auto all = Languages();
    // Matches by address, so CurrentLanguage() must refer to an element of this very list. The
    // remainder wraps the end: with three languages, index 2 leads to (2 + 1) % 3 = 0. With no
    // match the first is used, so the list must not be empty.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (&all[i] == &CurrentLanguage()) return all[(i + 1) % all.size()];
    return all[0];
}

}  // namespace

void BuildLanguageRow(Engine::Transform& card, float y) {
    Engine::UIImage* row =
        UiKit::Panel("LanguageRow", card, {kTop, {0.0f, y}, kRow}, UiKit::kCardInset, 16.0f);
    Engine::UIText* label =
        UiKit::Caption("LanguageLabel", row->transform(), {kLeft, {22.0f, 0.0f}, {170.0f, 40.0f}},
                       "Language", 30.0f, Engine::Color::White());
    label->align = Engine::TextAlign::Left;

    Engine::UIButton* button = UiKit::Button(
        "LanguageButton", row->transform(), {kRight, {-4.0f, 0.0f}, {210.0f, UiKit::kThumb}},
        CurrentLanguage().name, UiKit::kBlueButton, "NextLanguage", {});
    button->AddListener([] {
        ChangeLanguage(PreferenceStore::Instance(), NextLanguage());
        SceneServices::Get().Sound(SfxID::kClick, 1.0f);
        // Every text of the menu is made again in the new language; the player stays where
        // the choice was made.
        MenuManager::openSettingsOnStart = true;
        Engine::SceneManager::LoadScene("Menu");
    });
}

}  // namespace Coilrush
