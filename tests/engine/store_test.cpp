#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

// A fresh folder per test, with the engine log captured into it so tests can count warnings.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("store_test_") + std::to_string(getpid()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::log::openFile(dir / "log.txt");
    }

    void TearDown() override {
        engine::log::closeFile();
        fs::remove_all(dir);
    }

    std::vector<std::string> loggedLines() const {
        std::ifstream in(dir / "log.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Files in the folder whose name contains ".corrupt".
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".corrupt") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    fs::path dir;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Keys are outside input: quotes, SQL, the empty key, non-ASCII and embedded NULs are all plain data.
const std::vector<std::pair<std::string, int>> SAMPLE_ENTRIES = {
    {"coins", 42},
    {"", 7},
    {"x'); DROP TABLE store; --", -1},
    {"\"quoted\" %_ ?1", std::numeric_limits<int>::max()},
    {"ключ·鍵", std::numeric_limits<int>::min()},
    {std::string("nul\0tail", 8), 5},
    {"nul", 6},
    {"zero", 0},
};

TEST_F(StoreTest, RoundTripsAndKeepsValuesAcrossReopen) {
    const fs::path file = dir / "nested" / "folder" / "save.db";
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.path(), file);
        for (const auto& [key, value] : SAMPLE_ENTRIES)
            store.setInt(key, value);
        for (const auto& [key, value] : SAMPLE_ENTRIES) {
            EXPECT_TRUE(store.hasKey(key)) << key;
            EXPECT_EQ(store.getInt(key, 99), value) << key;
        }
        store.setInt("coins", 43);
        store.deleteKey("nul");
        store.deleteKey("never set");
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getInt("coins"), 43);
    EXPECT_FALSE(reopened.hasKey("nul"));
    EXPECT_EQ(reopened.getInt(std::string("nul\0tail", 8)), 5);
    EXPECT_EQ(reopened.getInt("x'); DROP TABLE store; --"), -1);
    EXPECT_EQ(reopened.getInt(""), 7);
    EXPECT_TRUE(loggedLines().empty());
}

TEST_F(StoreTest, AbsentKeyGivesDefaultWhileStoredZeroIsPresent) {
    KeyValueStore store(dir / "save.db");
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("missing", -5), -5);
    EXPECT_FALSE(store.hasKey("missing"));
    store.setInt("zero", 0);
    EXPECT_TRUE(store.hasKey("zero"));
    EXPECT_EQ(store.getInt("zero", -5), 0);
}

TEST_F(StoreTest, DeleteAllEmptiesTheFileAndStoreStaysUsable) {
    const fs::path file = dir / "save.db";
    {
        KeyValueStore store(file);
        for (const auto& [key, value] : SAMPLE_ENTRIES)
            store.setInt(key, value);
        store.deleteAll();
        for (const auto& [key, value] : SAMPLE_ENTRIES)
            EXPECT_FALSE(store.hasKey(key)) << key;
        store.setInt("after", 1);
    }
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.hasKey("coins"));
    EXPECT_EQ(reopened.getInt("after"), 1);
}

TEST_F(StoreTest, MovedStoreKeepsWorkingAndMovedFromIsHarmless) {
    KeyValueStore first(dir / "save.db");
    first.setInt("a", 1);
    KeyValueStore second(std::move(first));
    EXPECT_EQ(second.getInt("a"), 1);
    second.setInt("b", 2);
    first.setInt("c", 3); // NOLINT(bugprone-use-after-move): a moved-from store must not crash
    EXPECT_EQ(first.getInt("a", -1), -1);
    first = KeyValueStore(dir / "other.db");
    first.setInt("c", 3);
    EXPECT_EQ(first.getInt("c"), 3);
    EXPECT_FALSE(second.hasKey("c"));
}

void writeRandomBytes(const fs::path& file) {
    std::mt19937 random(1234);
    std::string bytes(64 * 1024, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    writeAll(file, bytes);
}

// Builds a real store with many keys, then keeps only the first half of its bytes.
void writeTruncatedStore(const fs::path& file) {
    {
        KeyValueStore store(file);
        for (int i = 0; i < 3000; ++i)
            store.setInt("key" + std::to_string(i), i);
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Builds a real store, then zeroes every page after the first (the schema stays, the table's pages
// are gone), as a disk that lost its blocks leaves it.
void writeZeroedPages(const fs::path& file) {
    writeTruncatedStore(file);
    const std::string bytes = readAll(file);
    writeAll(file, bytes.substr(0, 4096) + std::string(bytes.size() - 4096, '\0'));
}

// A sound database, but of something else: its table has other columns.
void writeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE store (a, b); INSERT INTO store VALUES (1, 2)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

struct OddFile {
    std::string name;
    std::function<void(const fs::path&)> write;
    bool movedAside;
};

class StoreOddFileTest : public StoreTest, public ::testing::WithParamInterface<OddFile> {};

TEST_P(StoreOddFileTest, OpensAndMovesAnUnreadableFileAside) {
    const fs::path file = dir / "save.db";
    GetParam().write(file);
    const std::string original = readAll(file);
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.hasKey("key0"));
        EXPECT_FALSE(store.hasKey("key2999"));
        store.setInt("fresh", 11);
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getInt("fresh"), 11);

    const auto lines = loggedLines();
    if (GetParam().movedAside) {
        const fs::path corrupt = dir / "save.db.corrupt";
        ASSERT_TRUE(fs::exists(corrupt));
        EXPECT_TRUE(readAll(corrupt) == original) << "the moved file differs from the damaged one";
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(corrupt.string()), std::string::npos) << lines[0];
    } else {
        EXPECT_TRUE(movedAside().empty());
        EXPECT_TRUE(lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreOddFileTest,
    ::testing::Values(
        OddFile{"RandomBytes", writeRandomBytes, true},
        OddFile{"TextFile", [](const fs::path& file) { writeAll(file, "coins=42\nlevel=3\n"); }, true},
        OddFile{"TruncatedStore", writeTruncatedStore, true},
        OddFile{"ForeignDatabase", writeForeignDatabase, true},
        OddFile{"ZeroedPages", writeZeroedPages, true},
        OddFile{"AllZeroes", [](const fs::path& file) { writeAll(file, std::string(8192, '\0')); }, true},
        OddFile{"ZeroBytes", [](const fs::path& file) { writeAll(file, ""); }, false}),
    [](const ::testing::TestParamInfo<OddFile>& info) { return info.param.name; });

TEST_F(StoreTest, NumbersTheMovedFileAndTakesItsCompanions) {
    const fs::path file = dir / "save.db";
    writeAll(dir / "save.db.corrupt", "an older damaged store");
    writeAll(file, "not a database");
    writeAll(dir / "save.db-wal", "stale log");
    writeAll(dir / "save.db-shm", "stale index");

    KeyValueStore store(file);
    store.setInt("fresh", 1);
    EXPECT_EQ(readAll(dir / "save.db.corrupt"), "an older damaged store");
    EXPECT_EQ(readAll(dir / "save.db.corrupt.1"), "not a database");
    // SQLite itself may fold in or remove companions while finding the file unreadable; what matters is
    // that nothing stale stays to be read as the fresh store's.
    for (const char* companion : {"save.db-wal", "save.db-shm"})
        EXPECT_EQ(readAll(dir / companion).find("stale"), std::string::npos) << companion;
    EXPECT_EQ(store.getInt("fresh"), 1);
    EXPECT_EQ(loggedLines().size(), 1u);
}

// Where no file can be written the game still runs, on a store in memory.
TEST_F(StoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
    writeAll(dir / "plain-file", "x");
    for (const fs::path& file : {dir, dir / "plain-file" / "save.db", fs::path()}) {
        fs::remove(dir / "log.txt");
        engine::log::openFile(dir / "log.txt");
        KeyValueStore store(file);
        EXPECT_FALSE(store.isPersistent()) << file;
        store.setInt("coins", 5);
        EXPECT_EQ(store.getInt("coins"), 5);
        const auto lines = loggedLines();
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("memory"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(movedAside().empty());
}

// Another program's connection holding the store's write lock until it is let go.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &db);
        locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void release() {
        sqlite3_close(db); // rolls back the open transaction
        db = nullptr;
    }
    ~LockHolder() { release(); }
    bool locked = false;

private:
    sqlite3* db = nullptr;
};

// A store the game can read but not write: no room for its index file (a folder stands in its way, as
// on a full disk), or another program holding its lock. Its progress is read, never replaced; changes
// live in memory and reach the file with the first write after it takes writes again.
TEST_F(StoreTest, KeepsAReadableStoreItCannotWriteAndSavesOnceItCan) {
    struct Obstacle {
        std::string name;
        std::function<std::function<void()>(const fs::path&)> set; // returns how to remove it
    };
    const std::vector<Obstacle> obstacles{
        {"index file cannot be made",
         [](const fs::path& file) {
             const fs::path index = fs::path(file) += "-shm";
             fs::create_directory(index);
             return std::function<void()>([index] { fs::remove(index); });
         }},
        {"locked by another program",
         [](const fs::path& file) {
             auto holder = std::make_shared<LockHolder>(file);
             EXPECT_TRUE(holder->locked);
             return std::function<void()>([holder] { holder->release(); });
         }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        const fs::path file = dir / (obstacle.name + ".db");
        KeyValueStore(file).setInt("cleared", 7);
        fs::remove(dir / "log.txt");
        engine::log::openFile(dir / "log.txt");
        const auto remove = obstacle.set(file);
        {
            KeyValueStore store(file);
            int saves = 0; // the browser build copies the file out on each of these
            store.onSaved = [&saves] { ++saves; };
            EXPECT_FALSE(store.isPersistent());
            EXPECT_EQ(store.getInt("cleared"), 7);
            store.setInt("while blocked", 1);
            EXPECT_EQ(saves, 0);
            EXPECT_EQ(store.getInt("while blocked"), 1);
            EXPECT_FALSE(store.isPersistent());
            const auto lines = loggedLines();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("cannot write " + file.string()), std::string::npos) << lines[0];
            remove();
            store.setInt("after", 2);
            EXPECT_TRUE(store.isPersistent());
            EXPECT_EQ(saves, 1);
            store.deleteKey("after");
            EXPECT_EQ(saves, 2);
            store.setInt("after", 2);
        }
        KeyValueStore reopened(file);
        EXPECT_EQ(reopened.getInt("cleared"), 7);
        EXPECT_EQ(reopened.getInt("while blocked"), 1);
        EXPECT_EQ(reopened.getInt("after"), 2);
        EXPECT_TRUE(movedAside().empty());
    }
}

// A disk that fills up while the game plays (here a file-size limit, which refuses writes as a full
// disk does): the writes it refuses stay in memory, nothing saved before is lost, and once there is
// room again every one of them reaches the file.
TEST_F(StoreTest, KeepsWritesTheFullDiskRefusesAndSavesThemWhenThereIsRoom) {
    constexpr int KEYS = 300;
    const fs::path file = dir / "save.db";
    KeyValueStore(file).setInt("cleared", 7);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of killing
        KeyValueStore store(file);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit roomy = limit;
        limit.rlim_cur = 48 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        bool refused = false;
        for (int i = 0; i < KEYS; ++i) {
            store.setInt("key" + std::to_string(i), i);
            refused = refused || !store.isPersistent();
            if (store.getInt("key" + std::to_string(i), -1) != i || store.getInt("cleared") != 7) _exit(2);
        }
        setrlimit(RLIMIT_FSIZE, &roomy);
        store.setInt("after", 1);
        _exit(!refused ? 3 : !store.isPersistent() ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writer died of signal " << WTERMSIG(status);
    // 3: the limit never refused a write; 4: the file took no writes again after it was lifted
    ASSERT_EQ(WEXITSTATUS(status), 0);

    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.getInt("cleared"), 7);
    for (int i = 0; i < KEYS; ++i)
        ASSERT_EQ(reopened.getInt("key" + std::to_string(i), -1), i);
    EXPECT_EQ(reopened.getInt("after"), 1);
    EXPECT_TRUE(movedAside().empty());
    const auto lines = loggedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("could not save to " + file.string()), std::string::npos) << lines[0];
}

// A write-ahead log of another database beside the store would be applied over it: it is set aside.
TEST_F(StoreTest, SetsAsideAWriteAheadLogThatIsNotTheStoresOwn) {
    const fs::path file = dir / "save.db";
    KeyValueStore(file).setInt("kept", 7);
    {
        sqlite3* foreign = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "other.db").string().c_str(), &foreign), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(foreign,
                         "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; CREATE TABLE store (key TEXT "
                         "PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID; "
                         "INSERT INTO store VALUES ('foreign', 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        fs::copy_file(dir / "other.db-wal", dir / "save.db-wal"); // while open, the log still holds it
        sqlite3_close(foreign);
    }
    const std::string foreignLog = readAll(dir / "save.db-wal");
    KeyValueStore store(file);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("kept"), 7);
    EXPECT_FALSE(store.hasKey("foreign"));
    EXPECT_TRUE(readAll(dir / "save.db-wal.foreign") == foreignLog);
    const auto lines = loggedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("save.db-wal.foreign"), std::string::npos) << lines[0];
}

// A lock another connection holds for a moment makes a write wait, not fail.
TEST_F(StoreTest, WaitsForABriefLockInsteadOfDroppingTheWrite) {
    const fs::path file = dir / "save.db";
    KeyValueStore store(file);
    LockHolder holder(file);
    ASSERT_TRUE(holder.locked);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.release();
    });
    store.setInt("cleared", 1);
    release.join();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(KeyValueStore(file).getInt("cleared"), 1);
    EXPECT_TRUE(loggedLines().empty());
}

// A kill cannot show lost durability (the kernel keeps what was written), so check the settings.
TEST_F(StoreTest, ConnectionSyncsEveryCommitInWriteAheadMode) {
    EXPECT_EQ(KeyValueStore(dir / "save.db").durability(), "wal full");
}

// One confirmation per returned setInt; a pipe write this small is atomic.
struct Confirmation {
    int run;
    int index;
};

std::string killKey(int run, int index) {
    return "run" + std::to_string(run) + "/" + std::to_string(index);
}
int killValue(int run, int index) {
    return run * 1'000'003 + index * 7 + 1;
}

bool readConfirmation(int fd, Confirmation& confirmation) {
    auto* bytes = reinterpret_cast<char*>(&confirmation);
    size_t got = 0;
    while (got < sizeof confirmation) {
        const ssize_t n = read(fd, bytes + got, sizeof confirmation - got);
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void runWriter(const fs::path& file, int run, int burst, int confirmFd) {
    KeyValueStore store(file);
    for (int index = 0; index < burst; ++index) {
        store.setInt(killKey(run, index), killValue(run, index));
        const Confirmation confirmation{run, index};
        if (write(confirmFd, &confirmation, sizeof confirmation) != sizeof confirmation) _exit(2);
    }
    // Wait for the kill, so every run ends the same way.
    for (;;)
        pause();
}

// A child writes a burst and is killed at a varying moment: every write it was told had returned must
// survive, the one in flight may or may not, nothing after it exists, and the file is never damaged.
TEST_F(StoreTest, KeepsEveryConfirmedWriteWhenKilled) {
    constexpr int RUNS = 30;
    constexpr int BURST = 3000;
    const fs::path file = dir / "save.db";
    std::vector<int> confirmedPerRun;

    for (int run = 0; run < RUNS; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(file, run, BURST, fds[1]);
        }
        close(fds[1]);

        // Run 0 is killed before it may even have created the file; later runs deeper into the burst.
        const int killAfter = (run * 389) % 1500;
        int confirmed = 0;
        Confirmation confirmation{};
        while (confirmed < killAfter && readConfirmation(fds[0], confirmation))
            ++confirmed;
        usleep(static_cast<useconds_t>((run % 5) * 150));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << run;
        while (readConfirmation(fds[0], confirmation)) {
            ASSERT_EQ(confirmation.run, run);
            ASSERT_EQ(confirmation.index, confirmed);
            ++confirmed;
        }
        close(fds[0]);
        ASSERT_GE(confirmed, killAfter) << "run " << run;
        confirmedPerRun.push_back(confirmed);

        KeyValueStore store(file);
        EXPECT_TRUE(store.isPersistent());
        for (int index = 0; index < confirmed; ++index)
            ASSERT_EQ(store.getInt(killKey(run, index), -1), killValue(run, index)) << "run " << run;
        if (store.hasKey(killKey(run, confirmed))) {
            EXPECT_EQ(store.getInt(killKey(run, confirmed)), killValue(run, confirmed)) << "run " << run;
        }
        EXPECT_FALSE(store.hasKey(killKey(run, confirmed + 1))) << "run " << run;
        ASSERT_TRUE(movedAside().empty()) << "run " << run;
        ASSERT_TRUE(loggedLines().empty()) << "run " << run;
    }

    // Later runs and their recoveries must not have disturbed earlier values.
    KeyValueStore store(file);
    for (int run = 0; run < RUNS; ++run)
        for (int index = 0; index < confirmedPerRun[static_cast<size_t>(run)]; ++index)
            ASSERT_EQ(store.getInt(killKey(run, index), -1), killValue(run, index));
}

} // namespace
