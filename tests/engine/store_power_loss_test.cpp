// A power cut loses what the kernel had not yet put on disk. A kill cannot show that (the kernel keeps
// what was written), so the store runs here on a file layer that holds every write in memory until a
// sync and forgets the rest at the cut: what the store confirmed must still be there afterwards.
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the disk would hold after a cut: the real file, written only at a sync.
struct PowerLoss {
    static inline sqlite3_vfs* real = nullptr;
    static inline bool cut = false;
};

struct CachedFile {
    sqlite3_file base;
    std::vector<char>* image; // the file as the kernel's cache sees it
    sqlite3_file* real;       // the file on disk, after this struct
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<CachedFile*>(file)->real;
}
std::vector<char>& imageOf(sqlite3_file* file) {
    return *reinterpret_cast<CachedFile*>(file)->image;
}

int cachedClose(sqlite3_file* file) {
    delete reinterpret_cast<CachedFile*>(file)->image;
    return realOf(file)->pMethods->xClose(realOf(file));
}
int cachedRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    const auto& image = imageOf(file);
    const auto at = static_cast<size_t>(offset);
    const size_t have = at < image.size() ? std::min(image.size() - at, static_cast<size_t>(amount)) : 0;
    if (have > 0) std::memcpy(out, image.data() + at, have);
    if (have == static_cast<size_t>(amount)) return SQLITE_OK;
    std::memset(static_cast<char*>(out) + have, 0, static_cast<size_t>(amount) - have);
    return SQLITE_IOERR_SHORT_READ;
}
int cachedWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (PowerLoss::cut) return SQLITE_OK;
    auto& image = imageOf(file);
    const auto at = static_cast<size_t>(offset);
    if (image.size() < at + static_cast<size_t>(amount)) image.resize(at + static_cast<size_t>(amount));
    std::memcpy(image.data() + at, data, static_cast<size_t>(amount));
    return SQLITE_OK;
}
int cachedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    if (!PowerLoss::cut) imageOf(file).resize(static_cast<size_t>(size));
    return SQLITE_OK;
}
int cachedSync(sqlite3_file* file, int flags) {
    if (PowerLoss::cut) return SQLITE_OK;
    sqlite3_file* real = realOf(file);
    const auto& image = imageOf(file);
    int code = real->pMethods->xTruncate(real, static_cast<sqlite3_int64>(image.size()));
    // in pieces, as the real layer takes writes of a page or so
    constexpr size_t PIECE = 4096;
    for (size_t at = 0; code == SQLITE_OK && at < image.size(); at += PIECE)
        code = real->pMethods->xWrite(real, image.data() + at,
                                      static_cast<int>(std::min(PIECE, image.size() - at)),
                                      static_cast<sqlite3_int64>(at));
    return code == SQLITE_OK ? real->pMethods->xSync(real, flags) : code;
}
int cachedFileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(imageOf(file).size());
    return SQLITE_OK;
}
// Locks and the shared index are the real file's; only durability is simulated.
int cachedLock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int cachedUnlock(sqlite3_file* file, int level) {
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int cachedReserved(sqlite3_file* file, int* out) {
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int cachedControl(sqlite3_file*, int, void*) {
    return SQLITE_NOTFOUND;
}
int cachedSectorSize(sqlite3_file* file) {
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int cachedCharacteristics(sqlite3_file*) {
    return 0;
}
int cachedShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return realOf(file)->pMethods->xShmMap(realOf(file), page, size, extend, out);
}
int cachedShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
}
void cachedShmBarrier(sqlite3_file* file) {
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int cachedShmUnmap(sqlite3_file* file, int deleteFlag) {
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}

const sqlite3_io_methods CACHED_METHODS = {
    2,
    cachedClose,
    cachedRead,
    cachedWrite,
    cachedTruncate,
    cachedSync,
    cachedFileSize,
    cachedLock,
    cachedUnlock,
    cachedReserved,
    cachedControl,
    cachedSectorSize,
    cachedCharacteristics,
    cachedShmMap,
    cachedShmLock,
    cachedShmBarrier,
    cachedShmUnmap,
    nullptr,
    nullptr,
};

int cachedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* cached = reinterpret_cast<CachedFile*>(file);
    cached->base.pMethods = nullptr;
    cached->real = reinterpret_cast<sqlite3_file*>(cached + 1);
    sqlite3_vfs* real = PowerLoss::real;
    int code = real->xOpen(real, name, cached->real, flags, outFlags);
    if (code != SQLITE_OK) return code;
    auto image = std::make_unique<std::vector<char>>();
    sqlite3_int64 size = 0;
    code = cached->real->pMethods->xFileSize(cached->real, &size);
    image->resize(static_cast<size_t>(size));
    if (code == SQLITE_OK && size > 0)
        code = cached->real->pMethods->xRead(cached->real, image->data(), static_cast<int>(size), 0);
    if (code != SQLITE_OK) {
        cached->real->pMethods->xClose(cached->real);
        return code;
    }
    cached->image = image.release();
    cached->base.pMethods = &CACHED_METHODS;
    return SQLITE_OK;
}
int cachedDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return PowerLoss::cut ? SQLITE_OK : PowerLoss::real->xDelete(PowerLoss::real, name, syncDir);
}

// Makes the layer every connection's until the end of the scope.
class PowerLossLayer {
public:
    PowerLossLayer() {
        PowerLoss::real = sqlite3_vfs_find(nullptr);
        PowerLoss::cut = false;
        layer_ = *PowerLoss::real;
        layer_.iVersion = 1;
        layer_.szOsFile = static_cast<int>(sizeof(CachedFile)) + PowerLoss::real->szOsFile;
        layer_.zName = "power-loss";
        layer_.pNext = nullptr;
        layer_.xOpen = cachedOpen;
        layer_.xDelete = cachedDelete;
        sqlite3_vfs_register(&layer_, 1);
    }
    ~PowerLossLayer() {
        sqlite3_vfs_unregister(&layer_);
        sqlite3_vfs_register(PowerLoss::real, 1);
        PowerLoss::cut = false;
    }

private:
    sqlite3_vfs layer_{};
};

class StorePowerLoss : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("store_power_loss_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // After the cut the machine starts again: the shared index is rebuilt from the files.
    void restart() { fs::remove(fs::path(dir / "save.db") += "-shm"); }
    fs::path dir;
};

TEST_F(StorePowerLoss, EveryConfirmedWriteSurvivesACutAtAnyMoment) {
    const fs::path file = dir / "save.db";
    int confirmed = 0;
    for (int run = 0; run < 12; ++run) {
        {
            PowerLossLayer layer;
            auto store = std::make_unique<engine::KeyValueStore>(file);
            ASSERT_TRUE(store->isPersistent());
            for (int write = 0; write < run * 7 % 40; ++write) {
                store->setInt("key" + std::to_string(confirmed), confirmed + 1);
                ++confirmed;
            }
            ASSERT_TRUE(store->isPersistent()) << "run " << run; // every write reached the file layer
            PowerLoss::cut = true;
            store.reset(); // closing after the cut reaches nothing on disk
        }
        restart();
        engine::KeyValueStore after(file);
        for (int key = 0; key < confirmed; ++key)
            ASSERT_EQ(after.getInt("key" + std::to_string(key), -1), key + 1)
                << "run " << run << " key " << key;
    }
}

// The layer itself: a connection that does not sync loses its write at the cut, so the test above
// would see a store that does not sync.
TEST_F(StorePowerLoss, ALayerCutLosesWritesThatWereNeverSynced) {
    const fs::path file = dir / "save.db";
    engine::KeyValueStore(file).setInt("before", 1);
    {
        PowerLossLayer layer;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA synchronous = OFF; INSERT INTO store VALUES ('unsynced', 2)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        PowerLoss::cut = true;
        sqlite3_close(db);
    }
    restart();
    engine::KeyValueStore after(file);
    EXPECT_EQ(after.getInt("before"), 1);
    EXPECT_FALSE(after.hasKey("unsynced"));
}

} // namespace
