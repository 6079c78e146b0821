#pragma once
// The arena's nickname source and label maker: a random handle for each bot from the built-in
// list, and the floating name label of every snake, the player's included.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace Coilrush {

// The built-in list: one text of comma-separated handles.
std::string_view NicknameListText();
// The list split at its commas, in order (split once, kept for the process).
const std::vector<std::string_view>& NicknameEntries();

class NicknameGenerator : public Engine::Component {
  public:
    static inline Engine::Handle<NicknameGenerator> instance;

    // ---- scene-set ----
    Engine::Template stickyNamePrefab;  // a label, carrying a NicknameController
    Engine::ObjectRef nicknameParent;   // every label is placed under it

    // Back to the values the process started with (tests).
    static void ResetStatics() { instance.Reset(); }

    // ---- lifecycle ----
    void Awake() override { instance = this; }

    // ---- nicknames ----
    // One entry of the list, drawn uniformly, and drawn again while a live snake with a label
    // already carries it: two snakes in the arena never share a name.
    std::string GenerateNickname();
    // The label of the snake object actor, showing its snake's nickname. Call after the
    // snake has set it.
    void CreateStickyNickname(Engine::GameObject* actor);
    // Whether a live snake with a label carries name.
    bool IsInPlay(std::string_view name) const;

  private:
    // The snakes given a label; the dead are dropped as the list is walked.
    std::vector<Engine::ObjectRef> labelled_;
};

}  // namespace Coilrush
