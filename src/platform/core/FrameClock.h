#pragma once
#include <chrono>

namespace engine {

/// Where a frame's real duration comes from.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NextFrameSeconds() = 0;  // seconds since the previous frame
    virtual bool fixed() const = 0;         // every frame the same length, whatever the wall clock did
};

/// Headless and in tests: every frame lasts exactly the same.
class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double seconds = 1.0 / 60.0) : seconds_(seconds) {}
    double NextFrameSeconds() override { return seconds_; }
    bool fixed() const override { return true; }

private:
    double seconds_;
};

/// Windowed: the wall clock. The first frame counts as one 60th of a second.
class RealFrameClock final : public FrameClock {
public:
    double NextFrameSeconds() override;
    bool fixed() const override { return false; }

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
