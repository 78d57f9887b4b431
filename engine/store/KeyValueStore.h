// The persistent key-value store: integers under string keys in one SQLite file that survives a kill.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Never throws, and never deletes or overwrites a store it can read. A store file whose contents are
// unreadable is moved aside and replaced by an empty one. A file that can be read but not written
// (read-only, no room for its index file, locked by another program) is read into memory: the game
// keeps the progress it holds, changes live in memory, and each later change tries the file again and
// saves every change kept so far once it takes writes. When no file can be read at all, the store
// starts empty in memory. Each case writes one log line.
class KeyValueStore {
public:
    // How long a write waits for another connection's lock before it counts as failed.
    static constexpr int BUSY_TIMEOUT_MILLISECONDS = 1500;

    // Opens or creates the store file at `file` (parent folder created if missing).
    explicit KeyValueStore(std::filesystem::path file);

    // Absent key (or a failed read, which logs a line) gives the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    bool hasKey(std::string_view key) const;

    // Each write is its own transaction and is on disk when it returns; a write the file refuses is
    // kept in memory and saved with the next write the file takes.
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Called after each change that reached the file (with the changes kept before it); the browser
    // build copies the data folder to the page's storage then.
    std::function<void()> onSaved;

    // The file asked for, even when the store fell back to memory.
    const std::filesystem::path& path() const;
    // False while changes cannot be saved to the file (they are lost if the game closes so).
    bool isPersistent() const;
    // The connection's journal mode and sync level as it reports them ("wal full"), or "" in memory.
    std::string durability() const;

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

    // One open database with the store's statements, declared after it so they are finalized first.
    struct Connection {
        std::unique_ptr<sqlite3, DatabaseCloser> database;
        Statement selectValue;
        Statement upsertValue;
        Statement deleteValue;
        Statement deleteEverything;
    };

    // One change as the game asked for it, kept while the file refuses writes.
    struct Change {
        enum class Kind { Save, Delete, DeleteAll } kind;
        std::string key;
        int value = 0;
    };

    // Opens `target` for writing and readies the table and statements; returns an SQLite result code
    // and, on failure, the reason in `reason`.
    static int connect(Connection& into, const std::string& target, std::string& reason);
    // Makes the table when missing and prepares the store's statements on an open database.
    static int prepareStatements(Connection& on);
    // Opens `target` read-only and copies what it holds into a database in memory.
    static int readIntoMemory(Connection& into, const std::string& target, std::string& reason);
    static int copyToMemory(Connection& into, sqlite3* source, std::string& reason);
    // Runs one change on `on`; SQLITE_DONE when it took.
    static int apply(Connection& on, const Change& change);

    // The stored value, or nothing when the key is absent or the read failed (which logs a line).
    std::optional<int> lookUp(std::string_view key) const;
    // Every change passes here: onto the file when it takes it, otherwise into memory to retry.
    void write(const Change& change);
    // Tries the file again; on success saves the kept changes there and goes back to it.
    void retryFile();

    std::filesystem::path filePath;
    std::string target; // the absolute name SQLite opens; empty when there is none
    bool persistent = false;
    Connection live;
    std::vector<Change> unsaved;
};

} // namespace engine
