#include "engine/render/PicturePrefetcher.h"

#include <algorithm>

namespace engine {

PicturePrefetcher::PicturePrefetcher() = default;

PicturePrefetcher::~PicturePrefetcher() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PicturePrefetcher::request(const std::string& key, const std::filesystem::path& file, float scale) {
#ifdef __EMSCRIPTEN__
    (void)key, (void)file, (void)scale;
#else
    std::lock_guard lock(mutex_);
    if (jobs_.contains(key)) return;
    auto job = std::make_shared<Job>();
    job->file = file;
    job->scale = scale;
    job->serial = nextSerial_++;
    jobs_.emplace(key, job);
    queue_.emplace_back(key, std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
#endif
}

std::optional<DecodedPicture> PicturePrefetcher::take(const std::string& key, float scale) {
    std::unique_lock lock(mutex_);
    const auto found = jobs_.find(key);
    if (found == jobs_.end()) return std::nullopt;
    const std::shared_ptr<Job> job = found->second;
    jobs_.erase(found);
    if (!job->started) {
        std::erase_if(queue_, [&](const auto& queued) { return queued.second == job; });
        lock.unlock();
        if (job->scale != scale) return std::nullopt;
        return decodePicture(job->file, scale);
    }
    finished_.wait(lock, [&] { return job->done.has_value(); });
    if (job->scale != scale) return std::nullopt;
    return std::move(*job->done);
}

void PicturePrefetcher::clear(std::uint64_t mark) {
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [mark](const auto& job) { return job.second->serial < mark; });
    std::erase_if(queue_, [mark](const auto& queued) { return queued.second->serial < mark; });
}

std::uint64_t PicturePrefetcher::mark() const {
    std::lock_guard lock(mutex_);
    return nextSerial_;
}

std::size_t PicturePrefetcher::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void PicturePrefetcher::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (closing_) return;
        const std::shared_ptr<Job> job = std::move(queue_.front().second);
        queue_.pop_front();
        job->started = true;
        lock.unlock();
        DecodedPicture picture = decodePicture(job->file, job->scale);
        lock.lock();
        job->done = std::move(picture);
        finished_.notify_all();
    }
}

} // namespace engine
