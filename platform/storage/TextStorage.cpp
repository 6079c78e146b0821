#include "platform/storage/TextStorage.h"

#include <map>
#include <mutex>

#include "platform/storage/FileStore.h"

namespace Engine {
namespace {

// The desktop's backing: a place is a file path.
class FileTextStorage final : public TextStorage {
  public:
    TextRead Read(const std::string& place) override { return ReadRegularFile(place); }
    TextWrite Write(const std::string& place, std::string_view text) override {
        return ReplaceFile(place, text, ProfileBeside(place));
    }
    bool Claim(const std::string& place, std::string* reason) override {
        const std::lock_guard hold(mutex_);
        if (locks_.contains(place)) {
            if (reason) *reason = "\"" + place + "\" is already open in this copy of the game";
            return false;
        }
        const int fd = TakeLock(place, reason);
        // Where no lock file can be made, no save can be made either: the saves say so.
        if (fd == kNoLockPossible) {
            locks_.emplace(place, -1);
            return true;
        }
        if (fd < 0) return false;
        locks_.emplace(place, fd);
        return true;
    }
    void Release(const std::string& place) override {
        const std::lock_guard hold(mutex_);
        const auto found = locks_.find(place);
        if (found == locks_.end()) return;
        ReleaseLock(place, found->second);
        locks_.erase(found);
    }
    void RemoveLeftovers(const std::string& place) override { RemoveStaleTemporaryFiles(place); }
    std::string SetAside(const std::string& place, std::string* error) override {
        return KeepDamagedCopy(place, error, ProfileBeside(place));
    }
    std::string Resolve(const std::string& place) override { return FollowLinks(place); }

  private:
    // The claimed place that `place` sits beside (its name and a suffix: the last good copy, a
    // damaged copy), whose permission bits every file written there keeps; empty for any other.
    std::string ProfileBeside(const std::string& place) {
        const std::lock_guard hold(mutex_);
        for (const auto& entry : locks_) {
            const std::string& claimed = entry.first;
            if (place.size() > claimed.size() + 1 && place.starts_with(claimed) &&
                place[claimed.size()] == '.')
                return claimed;
        }
        return {};
    }

    std::mutex mutex_;
    std::map<std::string, int> locks_;  // place -> lock descriptor (-1: none could be made)
};

FileTextStorage& Files() {
    static FileTextStorage files;
    return files;
}

TextStorage* active = nullptr;

}  // namespace

bool TextStorage::Claim(const std::string&, std::string*) {
    return true;
}

void TextStorage::Release(const std::string&) {}

void TextStorage::RemoveLeftovers(const std::string&) {}

std::string TextStorage::SetAside(const std::string& place, std::string* error) {
    const TextRead damaged = Read(place);
    const std::string keptAs = place + ".damaged";
    if (damaged.status == TextReadStatus::kRead && Write(keptAs, damaged.text).replaced)
        return keptAs;
    if (error) *error = "cannot copy \"" + place + "\" to \"" + keptAs + "\"";
    return {};
}

std::string TextStorage::Resolve(const std::string& place) {
    return place;
}

TextStorage& ActiveTextStorage() {
    return active ? *active : Files();
}

void UseTextStorage(TextStorage* storage) {
    active = storage;
}

}  // namespace Engine
