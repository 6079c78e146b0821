#include "platform/backend/Backend.h"

#include "platform/render/Renderer.h"

namespace Engine {

Backend::~Backend() = default;

void Backend::DrawFrame(Renderer& renderer) {
    const DrawList& frame = renderer.BuildFrame(Width(), Height());
    Present(frame, renderer.ClearColor());
}

}  // namespace Engine
