/*
 * Writes submitted texts to storage on one worker thread, or inside Submit itself where no thread
 * is started. Submit leaves the newest text in pending_; Run takes it under the mutex, writes with
 * the mutex released and leaves the result for TakeOutcome. Waiting for idle means waiting for
 * finished_ to reach submitted_.
 */
#include "platform/storage/BackgroundWriter.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define COILRUSH_WRITES_INLINE 1
#else
#define COILRUSH_WRITES_INLINE 0
#endif

namespace Engine {

BackgroundWriter::BackgroundWriter(TextStorage& storage, std::string place,
                                   std::string previousPlace, std::string current,
                                   std::string previous)
    : storage_(storage),
      place_(std::move(place)),
      previousPlace_(std::move(previousPlace)),
      current_(std::move(current)),
      previous_(std::move(previous)) {
    if (!COILRUSH_WRITES_INLINE) thread_ = std::thread([this] { Run(); });
}

// Run looks at pending_ before it stops, so a text still waiting is written before the join
// returns.
BackgroundWriter::~BackgroundWriter() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::Submit(std::string text) {
    // Without a thread there is nothing to lock against, and finished_ catches up before the
    // return, so WaitIdle does not block.
    if (!thread_.joinable()) {
        const std::uint64_t number = ++submitted_;
        outcome_ = Write(std::move(text), number);
        finished_ = submitted_;
        return;
    }
    {
        const std::lock_guard hold(mutex_);
        pending_ = std::move(text);
        ++submitted_;
    }
    wake_.notify_one();
}

void BackgroundWriter::WaitIdle() {
    std::unique_lock hold(mutex_);
    idle_.wait(hold, [&] { return finished_ == submitted_; });
}

bool BackgroundWriter::Idle() {
    const std::lock_guard hold(mutex_);
    return finished_ == submitted_;
}

std::optional<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcome() {
    const std::lock_guard hold(mutex_);
    std::optional<Outcome> taken = std::move(outcome_);
    // Moving from an optional leaves it engaged; without the reset the next call would report an
    // outcome again.
    outcome_.reset();
    return taken;
}

void BackgroundWriter::Run() {
    std::unique_lock hold(mutex_);
    for (;;) {
        wake_.wait(hold, [&] { return pending_.has_value() || stopping_; });
        if (!pending_) return;  // stopping, nothing owed
        std::string text = std::move(*pending_);
        pending_.reset();
        // If texts 2 and 3 arrive while 1 is being written, the next round writes the text of 3
        // under number 3, and finished_ goes from 0 straight to 3.
        const std::uint64_t number = submitted_;
        busy_ = true;
        hold.unlock();

        Outcome outcome = Write(std::move(text), number);

        hold.lock();
        busy_ = false;
        outcome_ = std::move(outcome);
        // Submissions that arrived meanwhile are covered by the text still pending, if any.
        if (!pending_) finished_ = submitted_;
        idle_.notify_all();
    }
}

// With A in place and B handed in, A goes to the second place and then B to the first. The copy is
// skipped when A is empty, already copied or equal to B.
BackgroundWriter::Outcome BackgroundWriter::Write(std::string text, std::uint64_t number) {
    // Rotate first: should this write tear, the copy of what it replaces is already safe.
    if (!current_.empty() && current_ != previous_ && current_ != text) {
        if (storage_.Write(previousPlace_, current_).replaced) previous_ = current_;
    }
    Outcome outcome{number, storage_.Write(place_, text)};
    if (outcome.write.replaced) current_ = std::move(text);
    return outcome;
}

}  // namespace Engine
