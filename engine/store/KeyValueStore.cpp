#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr const char* IN_MEMORY = ":memory:";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> COMPANIONS{"-wal", "-shm", "-journal"};

// Codes saying the file's contents are not a usable store (as opposed to the file being out of reach).
// A plain error at open means a database of something else, whose table does not fit ours.
bool isUnusableContents(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool isPresent(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

// Moves an unusable store file and its companions to the first free "<name>.corrupt", "<name>.corrupt.1", …
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    const auto taken = [](const std::filesystem::path& target) {
        if (isPresent(target)) return true;
        for (const auto companion : COMPANIONS)
            if (isPresent(withSuffix(target, companion))) return true;
        return false;
    };
    std::filesystem::path target = withSuffix(file, ".corrupt");
    for (int number = 1; taken(target); ++number)
        target = withSuffix(file, ".corrupt." + std::to_string(number));

    std::error_code error;
    std::filesystem::rename(file, target, error);
    if (error) return std::nullopt;
    for (const auto companion : COMPANIONS) {
        const auto from = withSuffix(file, companion);
        if (!isPresent(from)) continue;
        std::filesystem::rename(from, withSuffix(target, companion), error);
        // A companion left behind would be read as part of the fresh store.
        if (error) std::filesystem::remove(from, error);
    }
    return target;
}

// Why the write-ahead log beside `file` cannot be the store's own, or "" when it may be. SQLite applies
// any log whose frames check out over the store, even one of another database, and loses the store.
std::string foreignLogReason(const std::filesystem::path& file) {
    std::array<char, 32> logHeader{};
    std::array<char, 100> storeHeader{};
    std::ifstream log(withSuffix(file, "-wal"), std::ios::binary);
    std::ifstream store(file, std::ios::binary);
    // A short or empty log holds nothing, and a store without a header is checked when it opens.
    if (!log.read(logHeader.data(), logHeader.size()) || !store.read(storeHeader.data(), storeHeader.size()))
        return "";
    const auto bigEndian = [](const char* bytes, int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    const uint32_t magic = bigEndian(logHeader.data(), 4);
    if (magic != 0x377f0682 && magic != 0x377f0683) return ""; // no log at all: SQLite ignores it
    if (std::string_view(storeHeader.data(), 16) != std::string_view("SQLite format 3\0", 16)) return "";
    if (storeHeader[18] != 2) return "the store does not keep a write-ahead log";
    uint32_t pageSize = bigEndian(storeHeader.data() + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (bigEndian(logHeader.data() + 8, 4) != pageSize) return "its page size is not the store's";
    return "";
}

// Moves a write-ahead log that is not the store's to the first free "<name>-wal.foreign", "….1", …
void setForeignLogAside(const std::filesystem::path& file) {
    const std::string reason = foreignLogReason(file);
    if (reason.empty()) return;
    const std::filesystem::path log = withSuffix(file, "-wal");
    std::filesystem::path target = withSuffix(log, ".foreign");
    for (int number = 1; isPresent(target); ++number)
        target = withSuffix(log, ".foreign." + std::to_string(number));
    std::error_code error;
    std::filesystem::rename(log, target, error);
    log::warn("store: " + log.string() + " is not the store's own log (" + reason + "); " +
              (error ? "could not move it aside: " + error.message() : "moved it to " + target.string()));
}

// SQLITE_OK when the quick integrity check passes; otherwise the failure code and its reason.
int checkIntegrity(sqlite3* database, std::string& reason) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string_view verdict = text ? text : "";
        code = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        if (code != SQLITE_OK) reason = "integrity check failed: " + std::string(verdict);
    } else {
        reason = sqlite3_errmsg(database);
    }
    sqlite3_finalize(check);
    return code;
}

// Keys are outside input: always bound as data, never part of the SQL. An empty view may have no
// storage, and a null pointer would bind SQL NULL instead of the empty key.
int bindKey(sqlite3_stmt* statement, std::string_view key) {
    return sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// A "file:" address of an absolute path, for opening options only an address can carry.
std::string fileAddress(const std::string& path) {
    std::string address = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* HEX = "0123456789ABCDEF";
            address += '%';
            address += HEX[(c >> 4) & 0xf];
            address += HEX[c & 0xf];
        } else {
            address += c;
        }
    }
    return address;
}

std::string firstColumn(sqlite3* database, const char* sql) {
    sqlite3_stmt* query = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(database, sql, -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
        const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        text = column ? column : "";
    }
    sqlite3_finalize(query);
    return text;
}

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Makes the table when missing and prepares the store's statements on an open database.
int KeyValueStore::prepareStatements(Connection& on) {
    sqlite3* database = on.database.get();
    int code = sqlite3_exec(database,
                            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, "
                            "value INTEGER NOT NULL) WITHOUT ROWID",
                            nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
    const std::array<std::pair<Statement*, const char*>, 4> statements{{
        {&on.selectValue, "SELECT value FROM store WHERE key = ?1"},
        {&on.upsertValue, "INSERT INTO store (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&on.deleteValue, "DELETE FROM store WHERE key = ?1"},
        {&on.deleteEverything, "DELETE FROM store"},
    }};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : filePath(std::move(file)) {
    // A folder that cannot be made shows up below as a file that cannot be opened.
    std::error_code ignored;
    if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), ignored);

    // Always absolute, so SQLite never reads the name as ":memory:" or as a "file:" address.
    std::error_code nameError;
    if (!filePath.empty()) target = std::filesystem::absolute(filePath, nameError).string();
    if (nameError) target.clear();
    if (!target.empty() && std::filesystem::is_regular_file(filePath, ignored)) setForeignLogAside(filePath);
    std::string reason = "no usable file name";
    int code = target.empty() ? SQLITE_CANTOPEN : connect(live, target, reason);
    if (isUnusableContents(code) && std::filesystem::is_regular_file(filePath, ignored)) {
        const auto movedTo = moveAside(filePath);
        if (!movedTo) {
            reason = "it is unreadable (" + reason + ") and could not be moved aside";
        } else {
            std::string freshReason;
            code = connect(live, target, freshReason);
            if (code == SQLITE_OK) {
                persistent = true;
                log::warn("store: " + filePath.string() + " was unreadable (" + reason + "); moved it to " +
                          movedTo->string() + " and started an empty store");
                return;
            }
            reason = "it was unreadable (" + reason + ") and was moved to " + movedTo->string() +
                     ", but a fresh file could not be created: " + freshReason;
        }
    } else if (code != SQLITE_OK && std::filesystem::is_regular_file(filePath, ignored)) {
        // Readable but not writable: the progress it holds is the player's; keep it and try again later.
        std::string readReason;
        if (readIntoMemory(live, target, readReason) == SQLITE_OK) {
            log::warn("store: cannot write " + filePath.string() + " (" + reason +
                      "); read the progress it holds, keeping changes in memory and trying the file again "
                      "at each change");
            return;
        }
        reason += "; reading it failed too: " + readReason;
    }
    if (code == SQLITE_OK) {
        persistent = true;
        return;
    }
    std::string memoryReason;
    live = {};
    sqlite3* opened = nullptr;
    code = sqlite3_open_v2(IN_MEMORY, &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    live.database.reset(opened);
    if (code == SQLITE_OK) code = prepareStatements(live);
    if (code != SQLITE_OK) reason += "; no store in memory either: " + std::string(sqlite3_errstr(code));
    log::warn("store: cannot use " + filePath.string() + " (" + reason +
              "); keeping progress in memory only, trying the file again at each change");
}

int KeyValueStore::connect(Connection& into, const std::string& target, std::string& reason) {
    Connection fresh;
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(target.c_str(), &opened,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    fresh.database.reset(opened);
    const auto fail = [&](int failure) {
        reason = fresh.database ? sqlite3_errmsg(fresh.database.get()) : sqlite3_errstr(failure);
        return failure;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MILLISECONDS);
    // SQLite quietly opens a write-protected file read-only; every save would then fail.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        reason = "the file is read-only";
        return SQLITE_READONLY;
    }
    // The check and the table's shape come before the switch to WAL, so a file that is not our store is
    // moved aside without being converted first.
    code = checkIntegrity(opened, reason);
    if (code != SQLITE_OK) return code;
    // Taking the write lock shows what opening does not: a read-only mount, no room for the index file
    // (SQLite then reads without one), a lock another program holds.
    code = sqlite3_exec(opened, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        fail(code);
        reason = "it takes no writes: " + reason;
        return code;
    }
    code = sqlite3_exec(opened, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code);
    code = prepareStatements(fresh);
    if (code != SQLITE_OK) return fail(code);
    // WAL with full syncing: a commit is on disk when it returns, and a kill never leaves a half-written
    // file.
    for (const char* setting : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
        code = sqlite3_exec(opened, setting, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    into = std::move(fresh);
    return SQLITE_OK;
}

int KeyValueStore::readIntoMemory(Connection& into, const std::string& target, std::string& reason) {
    const auto open = [&](const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        std::unique_ptr<sqlite3, DatabaseCloser> file(opened);
        if (code != SQLITE_OK)
            reason = sqlite3_errstr(code);
        else
            sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MILLISECONDS);
        if (code != SQLITE_OK || checkIntegrity(opened, reason) != SQLITE_OK) file.reset();
        return file;
    };
    auto file = open(target, SQLITE_OPEN_READONLY);
    // A lock held past the wait blocks even reading; then the file is read as it stands on disk.
    if (!file) file = open(fileAddress(target) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!file) return SQLITE_CANTOPEN;
    return copyToMemory(into, file.get(), reason);
}

int KeyValueStore::copyToMemory(Connection& into, sqlite3* source, std::string& reason) {
    Connection memory;
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(IN_MEMORY, &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    memory.database.reset(opened);
    if (code == SQLITE_OK) code = prepareStatements(memory);
    sqlite3_stmt* rows = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(source, "SELECT key, value FROM store", -1, &rows, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
        sqlite3_stmt* upsert = memory.upsertValue.get();
        sqlite3_bind_value(upsert, 1, sqlite3_column_value(rows, 0));
        sqlite3_bind_int(upsert, 2, sqlite3_column_int(rows, 1));
        code = sqlite3_step(upsert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(opened);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    }
    sqlite3_finalize(rows);
    if (code != SQLITE_DONE) {
        reason = sqlite3_errmsg(source);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    }
    into = std::move(memory);
    return SQLITE_OK;
}

int KeyValueStore::apply(Connection& on, const Change& change) {
    sqlite3_stmt* statement = change.kind == Change::Kind::Save     ? on.upsertValue.get()
                              : change.kind == Change::Kind::Delete ? on.deleteValue.get()
                                                                    : on.deleteEverything.get();
    if (!statement) return SQLITE_MISUSE;
    int code = change.kind == Change::Kind::DeleteAll ? SQLITE_OK : bindKey(statement, change.key);
    if (code == SQLITE_OK && change.kind == Change::Kind::Save)
        code = sqlite3_bind_int(statement, 2, change.value);
    // Outside an explicit transaction each statement commits on its own, synced by the settings above.
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

std::optional<int> KeyValueStore::lookUp(std::string_view key) const {
    sqlite3_stmt* statement = live.selectValue.get();
    if (!statement) return std::nullopt;
    std::optional<int> value;
    int code = bindKey(statement, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        value = sqlite3_column_int(statement, 0);
    } else if (code != SQLITE_DONE) {
        log::warn("store: could not read '" + std::string(key) + "' from " + filePath.string() + ": " +
                  sqlite3_errmsg(live.database.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

void KeyValueStore::write(const Change& change) {
    if (!live.database) return;
    if (!persistent) {
        if (apply(live, change) != SQLITE_DONE)
            log::warn("store: could not keep a change in memory: " +
                      std::string(sqlite3_errmsg(live.database.get())));
        unsaved.push_back(change);
        retryFile();
        if (persistent && onSaved) onSaved();
        return;
    }
    if (apply(live, change) == SQLITE_DONE) {
        if (onSaved) onSaved();
        return;
    }
    // The file stopped taking writes: go on from what it holds, in memory, and keep trying it.
    const std::string failure = sqlite3_errmsg(live.database.get());
    std::string reason;
    if (copyToMemory(live, live.database.get(), reason) != SQLITE_OK) {
        log::warn("store: could not save to " + filePath.string() + ": " + failure);
        return;
    }
    persistent = false;
    apply(live, change);
    unsaved.push_back(change);
    log::warn("store: could not save to " + filePath.string() + " (" + failure +
              "); keeping changes in memory and trying the file again at each change");
}

void KeyValueStore::retryFile() {
    if (target.empty()) return;
    Connection file;
    std::string reason;
    if (connect(file, target, reason) != SQLITE_OK) return;
    // All kept changes go in one transaction, so the file gets all of them or none.
    sqlite3* database = file.database.get();
    bool saved = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const Change& change : unsaved)
        saved = saved && apply(file, change) == SQLITE_DONE;
    saved = saved && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!saved) return; // closing the connection rolls back what it began
    log::info("store: " + filePath.string() + " takes writes again; saved the " +
              std::to_string(unsaved.size()) + " changes kept in memory");
    live = std::move(file);
    unsaved.clear();
    persistent = true;
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    return lookUp(key).value_or(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return lookUp(key).has_value();
}

void KeyValueStore::setInt(std::string_view key, int value) {
    write({Change::Kind::Save, std::string(key), value});
}

void KeyValueStore::deleteKey(std::string_view key) {
    write({Change::Kind::Delete, std::string(key)});
}

void KeyValueStore::deleteAll() {
    write({Change::Kind::DeleteAll, {}});
}

const std::filesystem::path& KeyValueStore::path() const {
    return filePath;
}

bool KeyValueStore::isPersistent() const {
    return persistent;
}

std::string KeyValueStore::durability() const {
    if (!persistent || !live.database) return "";
    static constexpr std::array<std::string_view, 4> LEVELS{"off", "normal", "full", "extra"};
    const std::string level = firstColumn(live.database.get(), "PRAGMA synchronous");
    const bool known =
        level.size() == 1 && level[0] >= '0' && level[0] < '0' + static_cast<char>(LEVELS.size());
    return firstColumn(live.database.get(), "PRAGMA journal_mode") + " " +
           (known ? std::string(LEVELS[static_cast<size_t>(level[0] - '0')]) : level);
}

} // namespace engine
