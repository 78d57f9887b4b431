// What the ad wrapper tells once a rewarded video has been watched for a hint. The scene's hint
// service provides it, on the object named "HintPanel".
#pragma once

class HintGrant {
public:
    virtual ~HintGrant() = default;

    // Hint `hintNo` of `stage` is unlocked for good (25 and 0: the special stage's hint).
    virtual void setViewedHint(int stage, int hintNo) = 0;
};
