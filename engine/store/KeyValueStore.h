// The persistent key-value store: integers under string keys in one SQLite file that survives a kill.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Never throws. A store file that is unreadable is moved aside and replaced by an empty one; when no
// file can be written at all, the store lives in memory so the game still runs (progress is then lost
// at exit). Each case writes one log line.
class KeyValueStore {
public:
    // Opens or creates the store file at `file` (parent folder created if missing).
    explicit KeyValueStore(std::filesystem::path file);

    // Absent key (or a failed read, which logs a line) gives the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    bool hasKey(std::string_view key) const;

    // Each write is its own transaction and is on disk when it returns; a failed write logs one line.
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // The file asked for, even when the store fell back to memory.
    const std::filesystem::path& path() const;
    // False when the store fell back to memory and nothing will be kept.
    bool isPersistent() const;

    // A moved-from store answers defaults and ignores writes.
    KeyValueStore(KeyValueStore&&) noexcept = default;
    KeyValueStore& operator=(KeyValueStore&&) noexcept = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore() = default;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // Opens `target` and readies the table and statements; returns an SQLite result code and, on
    // failure, leaves the reason in `reason` and the store closed.
    int connect(const std::string& target, std::string& reason);
    void disconnect();

    // The stored value, or nothing when the key is absent or the read failed (which logs a line).
    std::optional<int> lookUp(std::string_view key) const;
    // Every change passes here: binds the key and value the statement takes, runs it as its own
    // transaction and logs a failure. The browser build syncs its file system after it.
    void write(sqlite3_stmt* statement, std::string_view action, std::string_view key = {}, int value = 0);

    std::filesystem::path filePath;
    bool persistent = false;
    // Declared after the database so they are finalized before it closes.
    std::unique_ptr<sqlite3, DatabaseCloser> database;
    Statement selectValue;
    Statement upsertValue;
    Statement deleteValue;
    Statement deleteEverything;
};

} // namespace engine
