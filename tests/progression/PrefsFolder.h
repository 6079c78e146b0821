/*
 * Gives each profile test an empty folder of its own, a cleared log and a path for prefs.json,
 * then removes injected save faults when the test ends. The log and the faults are shared by the
 * whole process, so the fixture resets them around the test body. SetUp fills path_, so use it
 * only from a test body on.
 */
#pragma once
// A per-test folder holding one profile, with the few readers the profile tests share.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SaveFaults.h"
#include "tests/storage/TempFolder.h"

namespace Coilrush::Testing {

inline std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const auto& line : Engine::Log::Lines()) {
        if (line.level == Engine::LogLevel::Warning) lines.push_back(line.text);
    }
    return lines;
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A failed read marks the test as failed but does not stop it; the caller still gets a string
// back.
inline std::string ReadBack(const std::string& path) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(Engine::ReadWholeFile(path, &bytes, &error)) << error;
    return bytes;
}

inline void WriteRaw(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class PrefsFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty()) << "mkdtemp failed";
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        path_ = folder_.File("prefs.json");
    }
    void TearDown() override { Engine::SetSaveFaults({}); }

    // Two saves, so the file holds `coins` and its last good copy `previousCoins`.
    void SaveTwoGenerations(int previousCoins, int coins) {
        PreferenceStore store;
        store.Open(path_);
        store.SetInt("PlayerCoins", previousCoins);
        store.Save();
        store.SetInt("PlayerCoins", coins);
        store.Save();
    }

    Engine::Testing::TempFolder folder_;
    std::string path_;
};

}  // namespace Coilrush::Testing
