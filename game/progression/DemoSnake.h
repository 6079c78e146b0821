#pragma once
// The shop's preview snake: a head and a short chain of segments in one skin, built one segment
// a frame, re-dressed whenever the player looks at another skin. Its pictures come from the
// skin catalogue through two look-ups the scene wires in, so this folder needs no snake code.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Routine.h"

namespace Coilrush {

class DemoSnake : public Engine::Component {
  public:
    static constexpr int kPreviewParts = 15;
    // Where each segment starts, from the one before it: world units along -x.
    static constexpr float kPartSpacing = 0.75f;

    using SkinLookup = std::function<Engine::Sprite(int skinID)>;

    // scene-set
    Engine::Handle<Engine::SpriteRenderer> headShape;
    Engine::ObjectRef headPart;         // the first segment follows it
    Engine::Template bodyPart;          // one segment, carrying a DemoBodypart
    Engine::ObjectRef bodyPartsHolder;  // without it no segment is added
    SkinLookup getHeadSkin;             // the catalogue's head and body pictures by skin ID
    SkinLookup getBodySkin;

    int totalBodyParts = 0;
    std::vector<Engine::ObjectRef> bodyParts;  // in creation order
    Engine::ObjectRef lastBodypart;
    int skinID = 0;  // the skin the preview was made with; later segments keep it

    // ---- lifecycle ----
    void Awake() override;
    void Start() override { CreateDemoSnake(kPreviewParts); }

    // ---- body ----
    void CreateDemoSnake(int totalBodyparts);
    void AddBodypart(int amount);
    Engine::Routine AddBodypartCo(int amount);
    void AddBodypartMain();

    // ---- skin ----
    // The head and every segment show skinID; the stored skinID stays.
    void PreviewSkin(int skinID);

  private:
    Engine::Sprite Head(int id) const { return getHeadSkin ? getHeadSkin(id) : Engine::Sprite{}; }
    Engine::Sprite Body(int id) const { return getBodySkin ? getBodySkin(id) : Engine::Sprite{}; }
};

}  // namespace Coilrush
