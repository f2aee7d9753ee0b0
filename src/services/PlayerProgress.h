#pragma once
// What the advert controllers read of the player's progress. The game manager, a layer above,
// answers it; the controllers find it among the live components, so the services never name
// the game.
namespace VEXA {

class PlayerProgress {
public:
    virtual int ProgressLevelIndex() const = 0;  // the progress counter: the next regular level, from 0

protected:
    ~PlayerProgress() = default;
};

}  // namespace VEXA
