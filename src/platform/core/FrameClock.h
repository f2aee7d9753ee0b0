#pragma once
#include <chrono>

namespace engine {

/// Where a frame's real duration comes from.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NextFrameSeconds() = 0;  // seconds since the previous frame
};

/// Headless and in tests: every frame lasts exactly the same.
class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double seconds = 1.0 / 60.0) : seconds_(seconds) {}
    double NextFrameSeconds() override { return seconds_; }

private:
    double seconds_;
};

/// Windowed: the wall clock. The first frame counts as one 60th of a second.
class RealFrameClock final : public FrameClock {
public:
    double NextFrameSeconds() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
