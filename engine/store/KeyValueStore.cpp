#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <array>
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

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(std::filesystem::path file) : filePath(std::move(file)) {
    // A folder that cannot be made shows up below as a file that cannot be opened.
    std::error_code ignored;
    if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path(), ignored);

    // Always absolute, so SQLite never reads the name as ":memory:" or as a "file:" address.
    std::error_code nameError;
    const std::string target = std::filesystem::absolute(filePath, nameError).string();
    std::string reason = "no usable file name";
    int code = nameError ? SQLITE_CANTOPEN : connect(target, reason);
    if (isUnusableContents(code) && std::filesystem::is_regular_file(filePath, ignored)) {
        const auto movedTo = moveAside(filePath);
        if (!movedTo) {
            reason = "it is unreadable (" + reason + ") and could not be moved aside";
        } else {
            std::string freshReason;
            code = connect(target, freshReason);
            if (code == SQLITE_OK) {
                persistent = true;
                log::warn("store: " + filePath.string() + " was unreadable (" + reason + "); moved it to " +
                          movedTo->string() + " and started an empty store");
                return;
            }
            reason = "it was unreadable (" + reason + ") and was moved to " + movedTo->string() +
                     ", but a fresh file could not be created: " + freshReason;
        }
    }
    if (code == SQLITE_OK) {
        persistent = true;
        return;
    }
    std::string memoryReason;
    if (connect(IN_MEMORY, memoryReason) != SQLITE_OK)
        reason += "; no store in memory either: " + memoryReason;
    log::warn("store: cannot use " + filePath.string() + " (" + reason +
              "); keeping progress in memory only, it will be lost when the game closes");
}

int KeyValueStore::connect(const std::string& target, std::string& reason) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(target.c_str(), &opened,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database.reset(opened);
    const auto fail = [&](int failure) {
        reason = database ? sqlite3_errmsg(database.get()) : sqlite3_errstr(failure);
        disconnect();
        return failure;
    };
    if (code != SQLITE_OK) return fail(code);
    // SQLite quietly opens a write-protected file read-only; every save would then fail.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        disconnect();
        reason = "the file is read-only";
        return SQLITE_READONLY;
    }
    // The check and the table's shape come before the switch to WAL, so a file that is not our store is
    // moved aside without being converted first.
    code = checkIntegrity(opened, reason);
    if (code != SQLITE_OK) {
        disconnect();
        return code;
    }
    code = sqlite3_exec(opened,
                        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, "
                        "value INTEGER NOT NULL) WITHOUT ROWID",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code);
    const std::array<std::pair<Statement*, const char*>, 4> statements{{
        {&selectValue, "SELECT value FROM store WHERE key = ?1"},
        {&upsertValue, "INSERT INTO store (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&deleteValue, "DELETE FROM store WHERE key = ?1"},
        {&deleteEverything, "DELETE FROM store"},
    }};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        code = sqlite3_prepare_v3(opened, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (code != SQLITE_OK) return fail(code);
    }
    // WAL with full syncing: a commit is on disk when it returns, and a kill never leaves a half-written
    // file.
    for (const char* setting : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
        code = sqlite3_exec(opened, setting, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    return SQLITE_OK;
}

void KeyValueStore::disconnect() {
    selectValue.reset();
    upsertValue.reset();
    deleteValue.reset();
    deleteEverything.reset();
    database.reset();
}

std::optional<int> KeyValueStore::lookUp(std::string_view key) const {
    sqlite3_stmt* statement = selectValue.get();
    if (!statement) return std::nullopt;
    std::optional<int> value;
    int code = bindKey(statement, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        value = sqlite3_column_int(statement, 0);
    } else if (code != SQLITE_DONE) {
        log::warn("store: could not read '" + std::string(key) + "' from " + filePath.string() + ": " +
                  sqlite3_errmsg(database.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

void KeyValueStore::write(sqlite3_stmt* statement, std::string_view action, std::string_view key, int value) {
    if (!statement) return;
    const int parameters = sqlite3_bind_parameter_count(statement);
    int code = parameters >= 1 ? bindKey(statement, key) : SQLITE_OK;
    if (code == SQLITE_OK && parameters >= 2) code = sqlite3_bind_int(statement, 2, value);
    // Outside an explicit transaction each statement commits on its own, synced by the settings above.
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        std::string what(action);
        if (parameters >= 1) what += " '" + std::string(key) + "'";
        log::warn("store: could not " + what + " in " + filePath.string() + ": " +
                  sqlite3_errmsg(database.get()));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    return lookUp(key).value_or(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return lookUp(key).has_value();
}

void KeyValueStore::setInt(std::string_view key, int value) {
    write(upsertValue.get(), "save", key, value);
}

void KeyValueStore::deleteKey(std::string_view key) {
    write(deleteValue.get(), "delete", key);
}

void KeyValueStore::deleteAll() {
    write(deleteEverything.get(), "delete all keys");
}

const std::filesystem::path& KeyValueStore::path() const {
    return filePath;
}

bool KeyValueStore::isPersistent() const {
    return persistent;
}

} // namespace engine
