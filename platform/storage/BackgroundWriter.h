#pragma once
// Puts texts into one place of a TextStorage on a thread of its own, so the frame never waits
// on the disk. Only the newest text handed in is written: texts that arrive while a write runs
// replace each other, and the writer then writes the last. Before each write the text now in
// the place, when known, is copied to a second place (the previous generation), so a damaged
// place can fall back on the last good copy and lose one save at most.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/storage/TextStorage.h"

namespace Engine {

class BackgroundWriter {
  public:
    // `current` is the text now in `place` (empty when nothing good is there); `previous` the
    // text known to be in `previousPlace` (to skip copying the same text again).
    BackgroundWriter(TextStorage& storage, std::string place, std::string previousPlace,
                     std::string current, std::string previous);
    ~BackgroundWriter();  // finishes the write owed, then stops
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Never waits for the disk: hands the text over and returns.
    void Submit(std::string text);
    // Waits until every text handed in is written (or failed).
    void WaitIdle();

    struct Outcome {
        std::uint64_t number = 0;  // of the submission that was written; 0: none yet
        TextWrite write;
    };
    // The outcome of the newest write finished since the last call, if any.
    std::optional<Outcome> TakeOutcome();
    bool Idle();

  private:
    void Run();
    // One write: the rotation, then the text. Writer thread only (or the caller, without threads).
    Outcome Write(std::string text, std::uint64_t number);

    TextStorage& storage_;
    const std::string place_;
    const std::string previousPlace_;
    std::string current_;   // writer thread only
    std::string previous_;  // writer thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;  // last: starts once everything above is ready; none without threads
};

}  // namespace Engine
