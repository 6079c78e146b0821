#pragma once
// A fresh engine with a camera over the origin, and helpers to place coloured sprites.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace Engine::Testing {

class RenderScene : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameLoop::ResetEngine();
        Renderer::ClearOverlays();
        GameObject* camObj = Scene::Current().CreateObject("Main Camera");
        camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;  // 10 world units tall
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    }
    void TearDown() override {
        Renderer::ClearOverlays();
        FrameLoop::ResetEngine();
    }

    SpriteRenderer* AddSprite(Vec3 position, Vec2 size, Color color, TextureId texture = 0) {
        GameObject* o = Scene::Current().CreateObject("Sprite");
        o->transform.localPosition = position;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite.texture = texture;
        r->sprite.size = size;
        r->color = color;
        return r;
    }

    Camera* camera = nullptr;
    Renderer renderer;
};

}  // namespace Engine::Testing
