// Layer names given by a project at start-up, looked up by name and turned into query masks.
// Layers 20 and up are left to this test: the game's own layers sit lower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

std::vector<std::string> WarningsSinceClear() {
    std::vector<std::string> out;
    for (const LogLine& line : Log::Lines())
        if (line.level == LogLevel::Warning) out.push_back(line.text);
    return out;
}

class LayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::Clear(); }
};

TEST_F(LayersTest, DefaultIsTheOnlyLayerTheEngineNames) {
    EXPECT_EQ(Layers::NameToLayer("Default"), kLayerDefault);
    EXPECT_EQ(Layers::LayerToName(kLayerDefault), "Default");
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::NameToLayer(""), -1);
}

TEST_F(LayersTest, ADefinedNameFindsItsLayerAndMask) {
    ASSERT_TRUE(Layers::Define("Water", 20));
    ASSERT_TRUE(Layers::Define("Cloud", 21));
    EXPECT_EQ(Layers::NameToLayer("Water"), 20);
    EXPECT_EQ(Layers::LayerToName(21), "Cloud");
    EXPECT_EQ(Layers::NameToLayer("water"), -1) << "names are case-sensitive";
    EXPECT_EQ(Layers::Mask({"Water", "Cloud"}), (1u << 20) | (1u << 21));
    EXPECT_EQ(Layers::Mask({}), 0u);
    // Naming a layer again as it is, as every test fixture and restart does, is quiet.
    EXPECT_TRUE(Layers::Define("Water", 20));
    EXPECT_TRUE(WarningsSinceClear().empty());
}

TEST_F(LayersTest, ClashesAndNonsenseAreRefusedWithAWarning) {
    ASSERT_TRUE(Layers::Define("Sand", 22));
    struct Case {
        const char* what;
        std::string name;
        int layer;
    };
    const Case cases[] = {
        {"number taken by another name", "Dune", 22},
        {"name taken by another number", "Sand", 23},
        {"below the first layer", "Deep", -1},
        {"past the last layer", "High", kLayerCount},
        {"no name", "", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        EXPECT_FALSE(Layers::Define(c.name, c.layer));
        const auto warnings = WarningsSinceClear();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("layers: ", 0), 0u) << warnings[0];
    }
    EXPECT_EQ(Layers::LayerToName(22), "Sand");
    EXPECT_EQ(Layers::NameToLayer("Dune"), -1);
    EXPECT_EQ(Layers::LayerToName(23), "");
    EXPECT_EQ(Layers::LayerToName(24), "");
}

TEST_F(LayersTest, MasksLeaveOutWhatHasNoLayer) {
    ASSERT_TRUE(Layers::Define("Moss", 25));
    EXPECT_EQ(Layers::Mask({"Moss", "Nowhere"}), 1u << 25);
    const auto warnings = WarningsSinceClear();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Nowhere\""), std::string::npos) << warnings[0];
    // A name that is far too long is cut short in the log.
    Log::Clear();
    EXPECT_EQ(Layers::Mask({std::string(5000, 'x')}), 0u);
    ASSERT_EQ(WarningsSinceClear().size(), 1u);
    EXPECT_LT(WarningsSinceClear()[0].size(), 100u);
    // Numbers outside 0..31 have no bit, rather than shifting past the word.
    EXPECT_EQ(LayerBit(-1), 0u);
    EXPECT_EQ(LayerBit(kLayerCount), 0u);
    EXPECT_EQ(LayerBit(31), 0x80000000u);
}

}  // namespace
}  // namespace Engine
