// Pictures decoded from their files into pixels ahead of being drawn, on a worker thread, so that a
// scene's first frame only uploads them. Decoding a large PNG and shrinking it to the size shown
// takes tens of milliseconds; a scene of several would stall its first frame. The pixels are the
// same whichever thread decodes them. The browser build has no threads: there a picture is
// decoded when it is first drawn, as it always was.
#pragma once

#include "engine/render/PictureDecoder.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

class PicturePrefetcher {
public:
    PicturePrefetcher();
    ~PicturePrefetcher();
    PicturePrefetcher(const PicturePrefetcher&) = delete;
    PicturePrefetcher& operator=(const PicturePrefetcher&) = delete;

    // Starts decoding `file` at `scale` on a worker, unless it is already asked for.
    void request(const std::string& key, const std::filesystem::path& file, float scale);
    // The picture asked for under `key` at `scale`: waits for a worker that has it in hand, decodes
    // it here when no worker has begun it; none when it was not asked for (or at another scale).
    std::optional<DecodedPicture> take(const std::string& key, float scale);
    // Lets go of what was asked for before `mark` (all, by default) and not taken; what is being
    // decoded is dropped when done.
    void clear(std::uint64_t mark = UINT64_MAX);
    // The mark of the next request: clear(mark()) spares those asked for from now on.
    std::uint64_t mark() const;
    // Pictures asked for and not yet taken (for tests).
    std::size_t pendingCount() const;

private:
    struct Job {
        std::filesystem::path file;
        float scale = 1;
        std::uint64_t serial = 0;
        bool started = false;
        std::optional<DecodedPicture> done;
    };

    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // a job was queued, or the decoder closes
    std::condition_variable finished_; // a job was done
    std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;
    std::deque<std::pair<std::string, std::shared_ptr<Job>>> queue_;
    // One: a full-size picture takes several times its decoded size while it is decoded, and
    // decodes side by side would add those peaks up. A scene waiting behind a fade has time.
    std::thread worker_;
    std::uint64_t nextSerial_ = 0;
    bool closing_ = false;
};

} // namespace engine
