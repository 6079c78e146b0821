/*
 * Builds the chain through coroutines that call AddBodypartMain once per segment, and dresses it
 * through the two skin look-ups. The build state is lastBodypart and totalBodyParts: the first
 * gives the next segment its start and its target, the second its index, name and depth.
 * PreviewSkin then walks bodyParts to change the pictures in place.
 */
#include "game/progression/DemoSnake.h"

#include <string>

#include "game/progression/DemoBodypart.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"

namespace Coilrush {

// ---- lifecycle ----

void DemoSnake::Awake() {
    // Must run before CreateDemoSnake: indices start at 0, and an empty lastBodypart ties the
    // first segment to the head.
    totalBodyParts = 0;
    bodyParts.clear();
    lastBodypart = {};
    // Out-of-range IDs are the catalogue's to answer: it warns and shows skin 0.
    skinID = PreferenceStore::Instance().GetInt(PrefKeys::kSelectedSkinID, 0);
}

// ---- body ----

void DemoSnake::CreateDemoSnake(int totalBodyparts) {
    if (Engine::SpriteRenderer* head = headShape.Get()) head->sprite = Head(skinID);
    StartCoroutine(AddBodypartCo(totalBodyparts));
}

void DemoSnake::AddBodypart(int amount) {
    StartCoroutine(AddBodypartCo(amount));
}

Engine::Routine DemoSnake::AddBodypartCo(int amount) {
    for (int i = 0; i < amount; ++i) {
        AddBodypartMain();
        co_await Engine::EndOfFrame{};  // one segment a frame
    }
}

void DemoSnake::AddBodypartMain() {
    Engine::GameObject* holder = bodyPartsHolder.Get();
    if (!holder) return;
    if (!bodyPart) {
        Engine::Log::Warning("shop: the preview snake has no segment template");
        return;
    }
    Engine::GameObject* last = lastBodypart.Get();
    // The first segment is placed from this object's own position, though it follows headPart.
    const Engine::Vec3 reference = last ? last->transform.position() : transform().position();
    Engine::GameObject* part =
        Engine::Instantiate(bodyPart, reference + Engine::Vec3{-kPartSpacing, 0.0f, 0.0f});
    part->transform.localRotationX = 90.0f;
    bodyParts.push_back(part->Ref());

    if (auto* follow = part->GetComponent<DemoBodypart>()) {
        follow->partIndex = totalBodyParts;
        follow->owner = gameObject().Ref();
        follow->target = last ? last->Ref() : headPart;
        if (Engine::SpriteRenderer* shape = follow->bodyShape.Get()) shape->sprite = Body(skinID);
    } else {
        Engine::Log::Warning("shop: the preview snake's segment template has no DemoBodypart");
    }

    part->name = "Body-" + std::to_string(totalBodyParts);
    // Parented before the local z is set, since that z is relative to the holder: segment 0 gets
    // 0.0001, segment 14 gets 0.0015.
    part->transform.SetParent(&holder->transform, true);
    // Each later segment lies a little further from the camera, so it is drawn beneath.
    part->transform.localPosition.z = static_cast<float>(totalBodyParts + 1) * 0.0001f;

    // Updated last, because the steps above still need the previous segment and the old count.
    lastBodypart = part->Ref();
    ++totalBodyParts;
}

// ---- skin ----

void DemoSnake::PreviewSkin(int previewID) {
    if (Engine::SpriteRenderer* head = headShape.Get()) head->sprite = Head(previewID);
    const Engine::Sprite body = Body(previewID);
    // Segments whose object, follower or shape is gone are skipped.
    for (const Engine::ObjectRef& ref : bodyParts)
        if (Engine::GameObject* part = ref.Get())
            if (auto* follow = part->GetComponent<DemoBodypart>())
                if (Engine::SpriteRenderer* shape = follow->bodyShape.Get()) shape->sprite = body;
}

}  // namespace Coilrush
