// A shared handle to one decoded sound file; an empty handle plays nothing.
#pragma once

#include <memory>
#include <string>

namespace engine {

// How a backend keeps a clip: decoded whole (effects, short and often overlapping, start at once)
// or a little at a time while it plays (tunes, long: only their compressed bytes stay in memory).
enum class ClipDecoding { Whole, Streamed };

// What a backend decoded from one file. Each backend derives its own, holding its samples.
struct ClipData {
    virtual ~ClipData() = default;
    std::string assetPath; // without extension, as the game names it
    double seconds = 0.0;  // the clip's length; 0 when it could not be read
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const ClipData> data) : data_(std::move(data)) {}

    bool empty() const { return !data_; }
    // "" when empty.
    const std::string& assetPath() const;
    double seconds() const { return data_ ? data_->seconds : 0.0; }
    const ClipData* data() const { return data_.get(); }

    // Two handles to the same decoded file.
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const ClipData> data_;
};

} // namespace engine
