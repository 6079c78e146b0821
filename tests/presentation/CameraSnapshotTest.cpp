/*
 * Checks the camera entry that the snapshot writes into a JSON object: the drawing camera's world
 * position and its orthographic size, or null without a camera. The values are set by hand and
 * read with no frame run in between.
 */
#include <gtest/gtest.h>

#include "game/presentation/CameraSnapshot.h"
#include "tests/presentation/PresentationScene.h"

namespace Coilrush::Testing {
namespace {

class CameraSnapshotTest : public PresentationScene {};

TEST_F(CameraSnapshotTest, ReportsWhereTheDrawingCameraLooksAndHowWide) {
    GameController::state.isGameStarted = true;
    GameController::state.isGameFinished = true;  // the view keeps the size set below
    BuildRig(11.0f);
    controller->transform().SetPosition({12.5f, -3.0f, 0.0f});
    camObject->transform.localPosition = {0.25f, 0.0f, -10.0f};  // mid-shake
    camera->orthographicSize = 14.5f;

    nlohmann::json root = nlohmann::json::object();
    AddCameraSnapshot(root);
    ASSERT_TRUE(root["camera"].is_object());
    // The rig's position and the camera's local offset add up: 12.5 + 0.25 = 12.75.
    EXPECT_FLOAT_EQ(root["camera"]["x"].get<float>(), 12.75f);
    EXPECT_FLOAT_EQ(root["camera"]["y"].get<float>(), -3.0f);
    EXPECT_FLOAT_EQ(root["camera"]["viewSize"].get<float>(), 14.5f);
}

TEST_F(CameraSnapshotTest, NoCameraGivesNull) {
    nlohmann::json root = nlohmann::json::object();
    AddCameraSnapshot(root);
    ASSERT_TRUE(root.contains("camera"));
    EXPECT_TRUE(root["camera"].is_null());
}

}  // namespace
}  // namespace Coilrush::Testing
