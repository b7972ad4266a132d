#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {

// Typed values by key, kept in one JSON file. A key that is missing, or holds another type, reads as
// the fallback.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    // Removes the drafts that killed saves left, and reads the file if there is one. One that cannot be
    // read is set aside, with a warning; so is one that the store does not let it look for, since only
    // "not found" means that there is none.
    explicit Settings(std::string path);
    // Saves.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The game's settings, which the engine owns.
    static Settings& Current();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    // Infinities and NaN are stored as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything has changed. A failure is a warning, and the next save tries again; a
    // save that fails as the one before did says nothing more. So does a save that lands in a folder
    // that cannot be synced, after it has said so once: it counts as saved.
    void Save();
    // Renames the file, with a warning that gives the reason, so that no save overwrites it. The values
    // read stay. While the store refuses the rename, each save tries it again first and writes nothing
    // if it still fails.
    void SetFileAside(std::string_view reason);
    std::string ToJson() const;

private:
    // A warning that is not repeated while it stays the same.
    class Trouble {
    public:
        void Report(std::string warning);
        // Whether there was one.
        bool End();

    private:
        std::string m_last;
    };

    void Set(std::string_view key, Value value);
    void Load();
    void RemoveDrafts();
    // Whether the path is free to be written.
    bool MoveUnusableFileAside();

    std::string m_path;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_hasUnsavedChanges = false;
    // Set while a file that could not be used is still where a save would write.
    std::optional<std::string> m_unusableFileReason;
    // Set while the folder may still hold drafts of killed saves; each save looks again.
    bool m_mayHaveDrafts = false;
    Trouble m_draftTrouble, m_saveTrouble;
};

} // namespace lf
