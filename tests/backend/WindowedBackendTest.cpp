/*
 * Checks that asking for a window with no display to connect to returns null and gives a one-line
 * reason that mentions the display. Each case changes the process environment through a scoped
 * guard, which puts it back at the end of the loop body, so cases do not affect one another.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/backend/Backend.h"

namespace Engine {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
  public:
    void Set(const char* name, const char* value) {
        const char* old = getenv(name);
        // Copied into a string before the change, since the pointer from getenv may not outlive
        // the setenv or unsetenv below.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // Undone newest first, so a name set twice ends with the value it had before the first
        // Set.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(WindowedBackend, WithoutADisplayFailsWithAReason) {
    struct NoDisplayCase {
        const char* name;
        const char* driver;  // SDL_VIDEODRIVER, or null for SDL's own choice
    };
    const NoDisplayCase cases[] = {
        {"SDL chooses (it would fall back to its invisible off-screen driver)", nullptr},
        {"x11 named, nothing to talk to", "x11"},
    };
    for (const NoDisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv env;
        env.Set("DISPLAY", nullptr);
        env.Set("WAYLAND_DISPLAY", nullptr);
        env.Set("SDL_VIDEODRIVER", c.driver);
        std::string error;
        auto backend = Backend::CreateWindowed(BackendOptions{}, &error);
        EXPECT_EQ(backend, nullptr);
        EXPECT_NE(error.find("display"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "the app prints it as one line";
    }
}

}  // namespace
}  // namespace Engine
