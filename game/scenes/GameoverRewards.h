#pragma once
// The rewards part of the game-over card: the prize coins and experience just earned, and the
// level star beside the experience bar.
namespace Engine {
class Transform;
}

namespace Coilrush {

class GameoverPanel;

// Builds the two rows under the score boxes; y positions are the rows' centres, in layout
// units from the card's centre.
void BuildGameoverRewards(Engine::Transform& card, GameoverPanel& panel, float rewardsY,
                          float levelY);

}  // namespace Coilrush
