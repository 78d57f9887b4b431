// The shares the clear and game-over panels offer. The run's sharing manager provides them
// (screens/SocialManager), found among the loaded scenes, as it lives for the run.
#pragma once

class ResultSharing {
public:
    virtual ~ResultSharing() = default;

    // `id`: the clear image number of the clear shown, 25 for the special stage.
    virtual void shareTwitterAtClear(int id) = 0;
    virtual void shareLineAtClear(int id) = 0;
    // A game over shares the stage, whichever bad end it was: `id` is not read.
    virtual void shareTwitterAtGameOver(int id) = 0;
    virtual void shareLineAtGameOver(int id) = 0;
};
