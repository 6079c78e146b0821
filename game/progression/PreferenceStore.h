#pragma once
// The saved profile: int32 and string values by case-sensitive key, held in memory and kept on
// disk as one JSON object. Writes are visible at once; while a file is open the store is one of
// the frame's saves: at the end of every frame with a change it hands a snapshot of the text to
// its writer thread, which writes and flushes it while play goes on (only the newest snapshot is
// written), and a save at exit waits for the writer. Nothing here fails towards the caller: bad
// files and failed saves become log warnings, and a file the game cannot vouch for (unreadable,
// not a regular file, someone else's, or held by another running copy) is never written.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/progression/PrefsText.h"
#include "platform/storage/FrameSaves.h"

namespace Engine {
class BackgroundWriter;
struct TextWrite;
}  // namespace Engine

namespace Coilrush {

class PreferenceStore final : public Engine::SavedAtFrameEnd {
  public:
    // The program's one store. Until Open is called it lives in memory only, which is how
    // headless scene tests use it.
    static PreferenceStore& Instance();
    // UserDataFolder() + "/prefs.json": where the store lives when no --prefs path is given.
    static std::string DefaultPath();

    // lifecycle
    PreferenceStore();
    ~PreferenceStore();  // leaves the frame's saves; unsaved writes are dropped
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Saves pending writes of the file open so far, then replaces the contents with `path`'s.
    // A missing file gives an empty store, or the last good copy (the generation before the last
    // save) when one is there. A damaged file is copied aside, and only then replaced by the last
    // good copy, or by an empty profile, so the path never stands empty; a damaged last good copy
    // is copied aside too. A path that cannot be read, is no regular file, holds someone else's
    // text (one that names none of the game's keys, away from the game's own path) or is held by
    // another running copy of the game is read-only for this run. From now on the frame saves it.
    void Open(const std::string& path);
    // Saves pending writes and waits for them, says plainly when this run's progress could not
    // be saved, then returns to an empty, memory-only store the frame leaves alone.
    void Close();
    const std::string& Path() const { return path_; }  // empty while memory-only
    bool IsReadOnly() const { return !readOnlyReason_.empty(); }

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
    void Save();  // writes now, even when nothing changed, and waits for the disk
    // The frame's save: hands changes to the writer and returns at once. After a failed save
    // the next tries wait longer and longer (up to about 10 s of frames), so a full disk is not
    // hammered every frame.
    void SaveIfDirty() override;
    // Waits until the writer has written (or failed) everything handed to it.
    void WaitUntilWritten();
    bool IsDirty() const { return dirty_; }  // changes not yet known to be on disk

  private:
    using Value = PrefValue;

    void Load();
    bool TakeParsed(const ParsedPrefs& parsed);
    void FallBack(const std::string& damage, const std::string& keptAs);
    void Submit();
    void Collect();  // reports what the writer finished
    // The game read `key` as `wanted` and the file's value is of another kind: from now on the
    // file keeps that value, whatever this run writes under the key (says so once).
    void Hold(const std::string& key, const char* wanted) const;
    // Whether a write to `key` must leave the file's value alone (says so the first time).
    bool KeepsFileValue(const std::string& key);
    void Failed(const Engine::TextWrite& write);  // a save that did not happen
    std::string Serialize() const;

    std::map<std::string, Value> values_;  // ordered, so the file and Keys() come out sorted
    // Values of the file that are neither int32 nor string, as compact JSON text: never read,
    // saved back as they were until the game writes a value of its own under the key.
    std::map<std::string, std::string> unreadable_;
    // Keys whose value is still the file's: reading one as the other type holds it.
    std::set<std::string> fromFile_;
    // Keys the game could not read: a value it then writes is its own guess from a default (0
    // coins plus a prize), so the file keeps the player's value until it is mended by hand or
    // the progress is reset. This run plays on with what it writes.
    struct HeldValue {
        const char* wanted;  // "a number" or "a text"
        std::string json;    // the file's value as it is saved back
        bool warnedOfWrite = false;
    };
    mutable std::map<std::string, HeldValue> held_;
    std::string path_;            // as given
    std::string target_;          // where the text lives: path_ with links followed
    std::string readOnlyReason_;  // why this run must not write there; empty: it may
    bool claimed_ = false;
    std::unique_ptr<Engine::BackgroundWriter> writer_;
    std::string lastSaveError_;  // a failed save warns once per distinct error, not every frame
    std::string notDurableError_;
    int failedSaves_ = 0;  // in a row
    int framesToWait_ = 0;
    bool dirty_ = false;
    bool inFlight_ = false;  // handed to the writer, outcome not yet seen
};

}  // namespace Coilrush
