#include "game/presentation/PlayerEdgeArrow.h"

#include <algorithm>
#include <cmath>

#include "game/common/MatchData.h"
#include "platform/core/GameObject.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Camera.h"

namespace Coilrush {
namespace {

constexpr float kUsualViewSize = 10.0f;  // the view's shorter half for a small snake
constexpr float kArrowZ = -1.0f;         // in front of every snake and the crown

}  // namespace

bool PlayerEdgeArrow::shown() const {
    const Engine::GameObject* a = arrow.Get();
    return a && a->activeSelf();
}

void PlayerEdgeArrow::Show(bool shown) {
    if (Engine::GameObject* a = arrow.Get(); a && a->activeSelf() != shown) a->SetActive(shown);
}

void PlayerEdgeArrow::LateUpdate() {
    const Engine::GameObject* player = MatchData::GetMainPlayer();
    const Engine::Camera* camera = Engine::Camera::main();
    Engine::GameObject* a = arrow.Get();
    if (!player || !camera || !a || MatchData::state.isGameFinished) {
        Show(false);
        return;
    }
    const Engine::Vec3 head = player->transform.position();
    const Engine::Vec3 centre = camera->transform().position();
    const Engine::Vec2 half = camera->HalfExtents();
    const float margin = edgeShare * std::min(half.x, half.y);
    const float dx = head.x - centre.x, dy = head.y - centre.y;
    const bool nearEdge = std::fabs(dx) > half.x - margin || std::fabs(dy) > half.y - margin;
    if (!nearEdge) {
        Show(false);
        return;
    }
    Show(true);
    // Sized by the view's shorter side, as the view itself is.
    const float scale = std::min(half.x, half.y) / kUsualViewSize;
    // Over the head, but never outside the view.
    const float inset = margin * 0.5f;
    const float x = std::clamp(head.x, centre.x - half.x + inset, centre.x + half.x - inset);
    const float y =
        std::clamp(head.y + lift * scale, centre.y - half.y + inset, centre.y + half.y - inset);
    a->transform.SetPosition({x, y, kArrowZ});
    a->transform.localScale = {scale, scale, 1.0f};
    const float toX = head.x - x, toY = head.y - y;
    // The picture points up: turn it from +y to the head.
    const float angle = std::atan2(toY, toX) * Engine::kRad2Deg - 90.0f;
    a->transform.SetRotationZ(toX * toX + toY * toY > 0.0001f ? angle : 180.0f);
}

}  // namespace Coilrush
