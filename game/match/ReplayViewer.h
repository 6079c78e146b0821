#pragma once
// A replay's controls over the replayed match: what is being watched, how far it has come, the
// speed (1x, 2x, 4x), pause and leave; and once the replay is over, a card to watch it again or
// go back. It runs while the replayed match is held by its own pause, and the driver refreshes
// it in the frames where the watcher has paused the replay and nothing else runs.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace Engine {
class UIText;
class UIImage;
class UIButton;
}  // namespace Engine

namespace Coilrush {

class ReplayViewer : public Engine::Component {
  public:
    static inline Engine::Handle<ReplayViewer> instance;

    // ---- scene-set ----
    Engine::Handle<Engine::UIText> progressUI;
    Engine::Handle<Engine::UIImage> progressFill;
    Engine::Handle<Engine::UIText> pauseCaption;
    Engine::Handle<Engine::UIText> badgeUI;                       // "REPLAY 2x", "PAUSED"
    std::array<Engine::Handle<Engine::UIImage>, 3> speedFaces;    // 1x, 2x, 4x
    std::array<Engine::Handle<Engine::UIText>, 3> speedCaptions;  // their words, in the same order
    Engine::ObjectRef endCard;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;  // the watcher's keys, then Refresh

    // The texts, the speed buttons and the end card as the replay stands.
    void Refresh();
    static void RefreshAll();

    // ---- the buttons ----
    void TogglePause();
    void SetSpeed(int speed);
    void Leave();
    void WatchAgain();
};

// "1:05 / 2:00"
std::string ReplayProgressText(double seconds, double total);

}  // namespace Coilrush
