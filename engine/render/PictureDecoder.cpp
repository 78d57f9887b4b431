#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A copy of `surface` at `scale` of its size, smoothly scaled; none when it cannot be made.
SurfacePtr shrink(SDL_Surface& surface, float scale) {
    // Smooth scaling wants both sides in one 32-bit format; a picture without transparency keeps
    // a format without alpha, so it still hides what it covers.
    Uint32 key = 0;
    const bool transparent = surface.format->Amask != 0 || SDL_GetColorKey(&surface, &key) == 0;
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    const SurfacePtr source(SDL_ConvertSurfaceFormat(&surface, format, 0));
    const auto side = [scale](int own) { return std::max(1, static_cast<int>(std::ceil(own * scale))); };
    SurfacePtr small(source ? SDL_CreateRGBSurfaceWithFormat(0, side(surface.w), side(surface.h), 32, format)
                            : nullptr);
    if (small && SDL_SoftStretchLinear(source.get(), nullptr, small.get(), nullptr) != 0) small.reset();
    return small;
}

} // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

DecodedPicture decodePicture(const std::filesystem::path& file, float scale) {
    DecodedPicture picture;
    picture.pixels.reset(IMG_Load(file.c_str()));
    if (!picture.pixels) {
        picture.error = IMG_GetError();
        return picture;
    }
    picture.ownSize = PixelSize{picture.pixels->w, picture.pixels->h};
    if (scale < 1)
        if (SurfacePtr small = shrink(*picture.pixels, scale)) picture.pixels = std::move(small);
    return picture; // at its own size when it could not be shrunk
}

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PictureDecoder::request(const std::string& key, const std::filesystem::path& file, float scale) {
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

std::optional<DecodedPicture> PictureDecoder::take(const std::string& key, float scale) {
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

void PictureDecoder::clear(std::uint64_t mark) {
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [mark](const auto& job) { return job.second->serial < mark; });
    std::erase_if(queue_, [mark](const auto& queued) { return queued.second->serial < mark; });
}

std::uint64_t PictureDecoder::mark() const {
    std::lock_guard lock(mutex_);
    return nextSerial_;
}

std::size_t PictureDecoder::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void PictureDecoder::work() {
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
