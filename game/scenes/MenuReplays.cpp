/*
 * Puts two replay buttons in the statistics panel's watch slot, last match on the left and best on
 * the right, and hands both to a ReplayCardButtons component on that same slot.
 */
#include "game/scenes/MenuReplays.h"

#include "game/match/ReplayCardButtons.h"
#include "game/scenes/UiKit.h"
#include "game/shell/StatsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"

namespace Coilrush {

using namespace UiKit::Anchors;

void BuildStatsWatchButtons(StatsPanel& panel) {
    // An empty slot handle means no component and no buttons.
    Engine::GameObject* slot = panel.watchSlot.Get();
    if (!slot) return;
    auto* buttons = slot->AddComponent<ReplayCardButtons>();
    buttons->endsRecording = false;
    buttons->row = slot->Ref();
    const Engine::Vec2 size{215.0f, UiKit::kThumb};
    // The press calls a static function, so the lambda captures nothing and holds no pointer to
    // the component.
    Engine::UIButton* last = UiKit::Button(
        "StatsWatchLastButton", slot->transform, {kLeft, {}, size}, "Watch last match",
        UiKit::kRoundButton, "WatchLast", [] { ReplayCardButtons::WatchLast(); });
    Engine::UIButton* best = UiKit::Button(
        "StatsWatchBestButton", slot->transform, {kRight, {}, size}, "Watch best match",
        UiKit::kRoundButton, "WatchBest", [] { ReplayCardButtons::WatchBest(); });
    for (Engine::UIButton* b : {last, best})
        b->GetComponent<Engine::UIRect>()->minimumPoints = {UiKit::kThumbPoints,
                                                            UiKit::kThumbPoints};
    // The component was added before the buttons existed, so it learns of them here.
    buttons->watchLast = last;
    buttons->watchBest = best;
}

}  // namespace Coilrush
