// Only one running game owns a data folder: two would write one store and one log at once, and the
// later write of either could be lost.
#pragma once

#include <filesystem>

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "clockout-caper.lock";

    // Takes the folder's lock, which the system lets go when the process ends however it ends.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another running game holds the folder. A folder where no lock file can be made (read-only) is
    // not held: the store then says for itself that it cannot save.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};
