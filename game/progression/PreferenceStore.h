#pragma once
// The saved profile: int32 and string values by case-sensitive key, held in memory and kept on
// disk as one JSON object. Writes are visible at once; while a file is open the store is one of
// the frame's saves (SaveIfDirty at the end of every frame, and at exit), so each write is on
// disk by the end of the frame it happened in. Nothing here fails towards the caller: bad files and
// failed saves become log warnings.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/FrameSaves.h"

namespace Coilrush {

class PreferenceStore final : public Engine::SavedAtFrameEnd {
  public:
    // The program's one store. Until Open is called it lives in memory only, which is how
    // headless scene tests use it.
    static PreferenceStore& Instance();
    // UserDataFolder() + "/prefs.json": where the store lives when no --prefs path is given.
    static std::string DefaultPath();

    // lifecycle
    PreferenceStore() = default;
    ~PreferenceStore();  // leaves the frame's saves; unsaved writes are dropped
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Saves pending writes of the file open so far, then replaces the contents with `path`'s.
    // A missing file gives an empty store; a damaged one is set aside and the store starts empty.
    // From now on the frame saves it.
    void Open(const std::string& path);
    // Saves pending writes, then returns to an empty, memory-only store the frame leaves alone.
    void Close();
    const std::string& Path() const { return path_; }  // empty while memory-only

    // values
    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    // Adds to a saved count (a missing key counts as 0), stopping at the int32 limits rather
    // than wrapping a long-kept total round to a negative one. Returns the new value.
    int AddInt(const std::string& key, int delta);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;  // readable values only
    void DeleteAll();
    std::vector<std::string> Keys() const;  // sorted
    nlohmann::json ToJson() const;          // object: key -> number or string (readable values)

    // saving
    void Save();  // writes now, even when nothing changed
    void SaveIfDirty() override;
    bool IsDirty() const { return dirty_; }

  private:
    using Value = std::variant<std::int32_t, std::string>;

    void Load();
    void StartOverFromDamaged(const std::string& reason);
    std::string Serialize() const;

    std::map<std::string, Value> values_;  // ordered, so the file and Keys() come out sorted
    // Values of the file that are neither int32 nor string, as compact JSON text: never read,
    // saved back as they were until the game writes a value of its own under the key.
    std::map<std::string, std::string> unreadable_;
    std::string path_;
    std::string lastSaveError_;  // a failed save warns once per distinct error, not every frame
    bool dirty_ = false;
};

}  // namespace Coilrush
