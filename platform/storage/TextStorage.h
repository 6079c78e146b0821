#pragma once
// Where a small saved text lives: one whole text per place, read in one go and replaced in one
// go. On the desktop a place is a file path and the text is kept by FileStore's durable replace;
// another backing (a browser's page storage) can stand in for it by handing its own
// TextStorage to UseTextStorage, and everything above keeps working unchanged.
#include <string>
#include <string_view>

namespace Engine {

// The largest text a place may hold: far above any real profile, far below what could hurt.
constexpr std::size_t kMaxStoredText = 1 << 20;

enum class TextReadStatus {
    kRead,     // `text` holds every byte
    kMissing,  // nothing there yet
    kRefused,  // something is there that must be neither read nor replaced (`reason` says why)
};

struct TextRead {
    TextReadStatus status = TextReadStatus::kMissing;
    std::string text;
    std::string reason;  // kRefused: one line naming the place
};

struct TextWrite {
    bool replaced = false;  // the next read returns the new text
    bool durable = false;   // ... and a power cut now cannot undo that
    bool noSpace = false;   // failed for want of space: worth waiting before the next try
    std::string error;      // one line whenever not durable
};

class TextStorage {
  public:
    virtual ~TextStorage() = default;

    // ---- the two steps every backing has ----
    virtual TextRead Read(const std::string& place) = 0;
    // Replaces the whole text so that a reader, even after a crash, finds the old text or the
    // new one, never a mix. Called from the store's writer thread. On the desktop a file written
    // beside a claimed place (its name and a suffix) keeps that place's permission bits.
    virtual TextWrite Write(const std::string& place, std::string_view text) = 0;

    // ---- what a backing with several users or leftovers adds; nothing to do by default ----
    // Claims `place` for this run's writes; false, with a one-line reason, when another running
    // copy of the program holds it.
    virtual bool Claim(const std::string& place, std::string* reason);
    virtual void Release(const std::string& place);
    // Removes what interrupted writes of `place` left behind. Only called while claimed.
    virtual void RemoveLeftovers(const std::string& place);
    // Keeps a copy of a damaged text aside and returns where it went; empty, with a reason in
    // `error`, when no copy could be made. The place itself keeps the damaged text until it is
    // written again, so it is never empty in between.
    virtual std::string SetAside(const std::string& place, std::string* error);
    // The place to write to and read from: the target of a link, for a backing that has links.
    virtual std::string Resolve(const std::string& place);
};

// The backing in use: the files of FileStore unless another was handed in.
TextStorage& ActiveTextStorage();
// nullptr returns to the files. The storage must outlive its use.
void UseTextStorage(TextStorage* storage);

}  // namespace Engine
