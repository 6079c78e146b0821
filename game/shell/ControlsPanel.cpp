/*
 * Applies the player's choices by writing them to PlaySettings first and then repainting the rows
 * from what is stored there, so a row shows the kept value rather than the one asked for. Button
 * rows go through Choose and sliders through SetLevel; opening the panel repaints everything
 * through Refresh. Settings are told apart by address, so callers must pass the PlaySettings
 * objects themselves, not copies.
 */
#include "game/shell/ControlsPanel.h"

#include <string>

#include "game/art/Sounds.h"
#include "game/shell/MusicPlayer.h"
#include "game/shell/SfxPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

void ClickSound() {
    if (SfxPlayer* sfx = SfxPlayer::instance.Get()) sfx->PlaySfx(SfxID::kClick, 1.0f);
}

void Tint(const Engine::Handle<Engine::UIButton>& button, Engine::Color color) {
    if (Engine::UIButton* b = button.Get())
        if (auto* img = b->GetComponent<Engine::UIImage>()) img->color = color;
}

}  // namespace

void ControlsPanel::Awake() {
    instance = this;
}

// ---- the panel ----

void ControlsPanel::DisplayControlsPanel() {
    ClickSound();
    // A close may still be waiting to run; without this, reopening within kCloseDelay would hide
    // the panel again. The name must match the one given to Invoke.
    CancelInvoke("CloseControlsPanelDelayed");
    gameObject().SetActive(true);
    Refresh();
    ShowPage(page_);
    if (auto* anim = GetComponent<Engine::UIAnimator>()) anim->Play("SettingsPanelPopIn");
}

void ControlsPanel::CloseControlsPanel() {
    ClickSound();
    if (auto* anim = GetComponent<Engine::UIAnimator>()) anim->Play("SettingsPanelPopOut");
    // Hiding waits kCloseDelay so that the pop-out animation can be seen.
    Invoke("CloseControlsPanelDelayed", &ControlsPanel::CloseControlsPanelDelayed, kCloseDelay);
}

void ControlsPanel::CloseControlsPanelDelayed() {
    gameObject().SetActive(false);
}

void ControlsPanel::ShowPage(int page) {
    if (pages.empty()) return;
    // An index outside pages falls back to the first page. The result is kept, so the panel
    // reopens on the last tab shown.
    page_ = page >= 0 && page < static_cast<int>(pages.size()) ? page : 0;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (Engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == page_);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        Tint(tabs[i], static_cast<int>(i) == page_ ? chosenColor : otherColor);
}

// ---- the settings ----

void ControlsPanel::Choose(const PlaySetting& setting, int value) {
    ClickSound();
    PlaySettings::Set(setting, value);
    if (&setting == &PlaySettings::kTextSize) ApplySavedTextSize();
    Refresh();
}

void ControlsPanel::ApplySavedTextSize() {
    Engine::UIText::textScale =
        PlaySettings::Get(PlaySettings::kTextSize) == PlaySettings::kLargeText ? kLargeTextScale
                                                                               : 1.0f;
}

void ControlsPanel::SetLevel(const PlaySetting& setting, int value) {
    PlaySettings::Set(setting, value);
    if (&setting == &PlaySettings::kMusicVolume || &setting == &PlaySettings::kEffectsVolume)
        MusicPlayer::ApplySavedVolumes();
    // The slider is left alone; only the row's percentage is rewritten.
    for (const LevelRow& row : levels) {
        if (row.setting != &setting) continue;
        if (Engine::UIText* t = row.valueText.Get())
            t->text = std::to_string(PlaySettings::Get(setting)) + "%";
    }
}

void ControlsPanel::Refresh() {
    for (const ChoiceRow& row : choices) {
        if (!row.setting) continue;
        // Turns the stored value into a button index: with min 1 and a stored 3, chosen is 2 and
        // the third button is tinted. A value beyond the buttons tints them all as not chosen.
        const int chosen = PlaySettings::Get(*row.setting) - row.setting->min;
        for (std::size_t i = 0; i < row.options.size(); ++i)
            Tint(row.options[i], static_cast<int>(i) == chosen ? chosenColor : otherColor);
    }
    for (const LevelRow& row : levels) {
        if (!row.setting) continue;
        const int v = PlaySettings::Get(*row.setting);
        // Set without notifying, so filling in the stored value does not count as a move by the
        // player.
        if (Engine::UISlider* s = row.slider.Get()) s->SetValueWithoutNotify(static_cast<float>(v));
        if (Engine::UIText* t = row.valueText.Get()) t->text = std::to_string(v) + "%";
    }
}

}  // namespace Coilrush
