// The "Controls & sound" page of the settings: a card with two tabs. "Controls": how a finger
// steers, the joystick's size and sensitivity, the boost button's side, how the mouse steers.
// "Sound & more": the music and effects levels, the text size, the bots' skill and the spawn
// shield. Rows are
// built from two tables, so a new setting is one line.
#include "game/scenes/MenuControls.h"

#include <string>
#include <vector>

#include "game/progression/PlaySettings.h"
#include "game/scenes/UiKit.h"
#include "game/shell/ControlsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using UiKit::Place;

using namespace UiKit::Anchors;

constexpr Vec2 kCard = UiKit::kMaxCard;
// The tabs share this width with the rows. Of a row's 450 units the controls take the right 290,
// which leaves 160 for the label.
constexpr float kRowWidth = 450.0f;
constexpr float kRowHeight = UiKit::kThumb;
constexpr float kRowGap = 4.0f;
// Measured down from the top of the card, as the tabs at -88 are, so moving or enlarging the tabs
// means moving this too.
constexpr float kFirstRowY = -160.0f;
constexpr float kControlsWidth = 290.0f;  // the right part of a row: buttons or a slider

constexpr Color kChosen = UiKit::kGreenButton;
constexpr Color kOther = UiKit::Rgb(0x3a4366);
constexpr Color kTrack = UiKit::Rgb(0x0b1024, 0.9f);
constexpr Color kFill = UiKit::Rgb(0x5ad1ff);

// One row: a choice between captioned buttons (min, min + 1, ...) or, without captions, a
// level on a slider moved in steps.
struct Row {
    // Borrowed, not owned: button and slider callbacks keep this pointer after the page is built,
    // so it must point to a setting that outlives the panel.
    const PlaySetting* setting;
    const char* label;
    // Order carries meaning: the caption at index i stands for the value min + i. An empty list is
    // what turns the row into a slider.
    std::vector<const char*> options;
    // Read for slider rows alone, in the setting's own units; choice rows leave it at 0.
    int step = 0;
};

struct Page {
    const char* tab;
    std::vector<Row> rows;
};

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
// A page's position here is the index given to ShowPage, and its rows appear from top to bottom in
// the order listed.
const std::vector<Page>& Pages() {
    using namespace PlaySettings;
    static const std::vector<Page> pages = {
        {"Controls",
         {{&kTouchSteering, "Touch steering", {"Joystick", "Finger"}},
          {&kJoystickSize, "Joystick size", {}, 10},
          {&kJoystickSensitivity, "Sensitivity", {}, 10},
          {&kLeftHanded, "Boost button", {"Right", "Left"}},
          {&kMouseSteering, "Mouse steering", {"Pointer", "Arrow keys"}}}},
        {"Sound & more",
         {{&kMusicVolume, "Music", {}, 5},
          {&kEffectsVolume, "Effects", {}, 5},
          {&kTextSize, "Text size", {"Normal", "Large"}},
          {&kBotSkill, "Bots", {"Classic", "Smart"}},
          {&kSpawnShield, "Spawn shield", {"Off", "On"}}}},
    };
    return pages;
}

// Makes the part both kinds of row share and returns the band, on whose transform the caller hangs
// its controls. `y` is negative going down from the page's top.
Engine::UIImage* RowBand(const std::string& name, Transform& page, float y, const char* label) {
    Engine::UIImage* band = UiKit::Panel(
        name + "Row", page, {kTop, {0.0f, y}, {kRowWidth, kRowHeight}}, UiKit::kCardInset, 16.0f);
    Engine::UIText* t =
        UiKit::Caption(name + "Label", band->transform(), {kLeft, {14.0f, 0.0f}, {140.0f, 44.0f}},
                       label, 22.0f, Color::White());
    t->align = Engine::TextAlign::Left;
    // The label's box runs from 14 to 154 and the controls begin at 160, so a longer text has to
    // shrink rather than run under them.
    t->overflow = Engine::TextOverflow::Shrink;
    return band;
}

// Makes one button per caption and hands them to the panel as one entry, in caption order, so a
// button's index there also gives its value. Buttons are made in the unchosen colour; marking the
// current one is left to the panel.
void ChoiceRow(ControlsPanel& panel, Transform& page, float y, const Row& c) {
    const std::string name = c.setting->key;
    Engine::UIImage* band = RowBand(name, page, y, c.label);
    ControlsPanel::ChoiceRow row;
    row.setting = c.setting;
    // Must not be zero, as the width below is divided by it; the caller sends rows without
    // captions to LevelRow.
    const float n = static_cast<float>(c.options.size());
    constexpr float kGap = 10.0f;
    // Buttons are placed from left to right but measured from the band's right edge, so the last
    // lands at x = 0. Two options give w = (290 - 10) / 2 = 140 at x = -150 and 0; three would
    // give 90 at -200, -100 and 0.
    const float w = (kControlsWidth - kGap * (n - 1.0f)) / n;
    float x = -(n - 1.0f) * (w + kGap);
    for (std::size_t i = 0; i < c.options.size(); ++i) {
        const int value = c.setting->min + static_cast<int>(i);
        const PlaySetting* setting = c.setting;
        // The callback runs long after this loop, so it copies the setting's pointer and the
        // value; the panel it refers to is the component itself, not a local.
        Engine::UIButton* b =
            UiKit::Button(name + "_" + std::to_string(value), band->transform(),
                          {kRight, {x, 0.0f}, {w, UiKit::kThumb}}, c.options[i], kOther, "Choose",
                          [&panel, setting, value] { panel.Choose(*setting, value); });
        row.options.push_back(b);
        x += w + kGap;
    }
    panel.choices.push_back(std::move(row));
}

// Lays out, from left to right, the value, the minus button, the track and the plus button. Both
// buttons act through the slider, and the slider's callback is what passes a level to the panel.
void LevelRow(ControlsPanel& panel, Transform& page, float y, const Row& l) {
    const std::string name = l.setting->key;
    Engine::UIImage* band = RowBand(name, page, y, l.label);
    Transform& t = band->transform();
    constexpr float kStepButton = UiKit::kThumb, kValueWidth = 60.0f, kKnob = 30.0f;
    // The track gets what the two buttons and the value leave; the 24 is the sum of the gaps
    // below, 10 + 10 + 4. Change a gap and this must follow, or the value slides out of the
    // controls' part of the row.
    constexpr float kTrackWidth = kControlsWidth - 2.0f * kStepButton - kValueWidth - 24.0f;
    const float right = 0.0f;
    const float plusX = right;
    const float trackX = plusX - kStepButton - 10.0f;
    const float minusX = trackX - kTrackWidth - 10.0f;
    const float valueX = minusX - kStepButton - 4.0f;

    // The slider takes presses over a thumb-high band around its thin track.
    Engine::UIImage* hit =
        UiKit::Image(name + "Slider", t, {kRight, {trackX, 0.0f}, {kTrackWidth, UiKit::kThumb}},
                     Engine::Sprite{}, Color{1.0f, 1.0f, 1.0f, 0.0f});
    hit->preserveAspect = false;
    Engine::UIImage* track =
        UiKit::Image(name + "Track", hit->transform(), {kCentre, {}, {kTrackWidth, 20.0f}},
                     UiKit::ProgressBarSprite(), kTrack);
    track->preserveAspect = false;
    // Track, fill and knob all ignore presses, so that a press lands on the transparent band,
    // whose object carries the slider.
    track->raycastTarget = false;
    Engine::UIImage* fill =
        UiKit::Image(name + "Fill", track->transform(), {kCentre, {}, {kTrackWidth, 20.0f}},
                     UiKit::ProgressBarSprite(), kFill);
    fill->preserveAspect = false;
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->raycastTarget = false;
    Engine::UIImage* knob =
        UiKit::Image(name + "Knob", track->transform(), {kCentre, {}, {kKnob, kKnob}},
                     UiKit::CircleSprite(), Color::White());
    knob->raycastTarget = false;
    auto* slider = hit->gameObject().AddComponent<Engine::UISlider>();
    slider->minValue = static_cast<float>(l.setting->min);
    slider->maxValue = static_cast<float>(l.setting->max);
    slider->step = static_cast<float>(l.step);
    slider->fill = fill;
    slider->handle = knob->GetComponent<Engine::UIRect>();
    const PlaySetting* setting = l.setting;
    // The slider works in floats and the setting in ints. Both ends and the step come from ints,
    // so the cast has no fraction to lose on a stepped value.
    slider->onValueChanged.push_back(
        [&panel, setting](float v) { panel.SetLevel(*setting, static_cast<int>(v)); });

    struct Stepper {
        const char* caption;
        float x;
        int steps;
    };
    for (const Stepper& s : {Stepper{"-", minusX, -1}, Stepper{"+", plusX, 1}}) {
        // Copied because `s` refers to a temporary list that is gone once the loop ends, while the
        // button's callback lives on.
        const int steps = s.steps;
        UiKit::Button(name + (steps < 0 ? "Down" : "Up"), t,
                      {kRight, {s.x, 0.0f}, {kStepButton, kStepButton}}, s.caption,
                      UiKit::kBlueButton, "Step", [slider, steps] { slider->Step(steps); });
    }
    Engine::UIText* value =
        UiKit::Caption(name + "Value", t, {kRight, {valueX, 0.0f}, {kValueWidth, 40.0f}}, "", 24.0f,
                       Color::White());
    value->align = Engine::TextAlign::Right;
    panel.levels.push_back({l.setting, slider, value});
}

}  // namespace

// The controller and the animator sit on the dimmer's own object, with the card beneath it, so
// switching that one object off hides the whole page. The returned pointer is to that component,
// which belongs to its object and is not the caller's to delete.
ControlsPanel* BuildControlsPanel(Transform& root) {
    Engine::UIRect* panelRect = UiKit::Dimmer("ControlsPanel", root);
    Engine::GameObject& go = panelRect->gameObject();
    auto* anim = go.AddComponent<Engine::UIAnimator>();
    anim->AddState(Engine::UIAnimState::PopIn("SettingsPanelPopIn", 0.3f));
    anim->AddState(Engine::UIAnimState::PopOut("SettingsPanelPopOut", 0.25f));
    auto* panel = go.AddComponent<ControlsPanel>();
    panel->chosenColor = kChosen;
    panel->otherColor = kOther;

    UiKit::PanelCard card =
        UiKit::CardWithTitle("ControlsPanel", panelRect->transform(), kCard, "Controls & sound",
                             38.0f, "CloseControlsPanel", [panel] { panel->CloseControlsPanel(); });
    Transform& c = card.card->transform();
    // One button answers both cancel and confirm, since choices apply as they are made and there
    // is nothing to submit.
    card.close->isCancel = true;
    card.close->isDefault = true;

    const std::vector<Page>& pages = Pages();
    // With two pages a tab is (450 - 12) / 2 = 219 wide. The first is centred at -(450 - 219) / 2
    // = -115.5 and the next 219 + 12 further on, at 115.5.
    const float tabW = (kRowWidth - 12.0f) / static_cast<float>(pages.size());
    float tabX = -(kRowWidth - tabW) * 0.5f;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int index = static_cast<int>(i);
        Engine::UIButton* tab = UiKit::Button(
            std::string(pages[i].tab) + "Tab", c, {kTop, {tabX, -88.0f}, {tabW, UiKit::kThumb}},
            pages[i].tab, kOther, "ShowPage", [panel, index] { panel->ShowPage(index); });
        panel->tabs.push_back(tab);
        tabX += tabW + 12.0f;

        // Every page covers the whole card from the same origin, so they lie over one another and
        // just one should be active at a time.
        Engine::UIRect* page = UiKit::Rect(std::string(pages[i].tab) + "Page", c,
                                           {kTop, {0.0f, 0.0f}, {kCard.x, kCard.y}});
        float y = kFirstRowY;
        for (const Row& row : pages[i].rows) {
            if (row.options.empty())
                LevelRow(*panel, page->transform(), y, row);
            else
                ChoiceRow(*panel, page->transform(), y, row);
            y -= kRowHeight + kRowGap;
        }
        // Pushed in the same pass as the tab, which keeps `tabs` and `pages` matched index for
        // index.
        panel->pages.push_back(page->gameObject().Ref());
    }
    // Comes after the loop, when the tabs, pages and rows it may touch are all registered, and
    // before the object is switched off.
    panel->ShowPage(0);
    go.SetActive(false);  // closed until the settings open it
    return panel;
}

}  // namespace Coilrush
