#pragma once
// A fresh engine with a camera over the origin on a 200x100 screen, and helpers to place
// coloured sprites.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "tests/support/HeadlessFrame.h"

namespace Engine::Testing {

class RenderScene : public HeadlessFrame {
  protected:
    static constexpr int kW = 200, kH = 100;  // with orthographicSize 5: 10 px per unit

    void SetUp() override {
        HeadlessFrame::SetUp();
        screen_ = MakeScreen(kW, kH);
        GameObject* camObj = Scene::Current().CreateObject("Main Camera");
        camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;  // 10 world units tall
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    }
    void TearDown() override {
        HeadlessFrame::TearDown();
        screen_.reset();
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
    std::unique_ptr<Backend> screen_;
};

}  // namespace Engine::Testing
