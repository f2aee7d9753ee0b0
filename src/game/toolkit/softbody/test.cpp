/*
 * Runs one explicit step per frame: remember positions, let the springs add their forces, add
 * gravity, then let the points calculate. Forces gather in each point's totalForce, so Calculate
 * has to come after every spring and gravity.
 */
#include "game/toolkit/softbody/test.h"

#include "platform/core/Time.h"

using namespace engine;

void test::Start() {
    // Emptied first so that starting again does not double the springs. Four points make six.
    springs.clear();
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[i] && points[j]) springs.emplace_back(*points[i], *points[j]);
}

void test::Update() { Step(Time::deltaTime); }

void test::Step(float frameTime) {
    for (const auto& point : points)
        if (point) point->oldPos = point->position;
    // Spring::Update divides by the step, so a frame of zero length is given 1/60 s.
    deltaTime = frameTime == 0 ? kStillFrame : frameTime;
    for (Spring& spring : springs) spring.Update(deltaTime);
    for (const auto& point : points)
        if (point) point->totalForce += gravity;
    for (const auto& point : points)
        if (point) point->Calculate(deltaTime);
}

void test::Reflect(TypeBuilder<test>& t) { t.Field("gravity", &test::gravity).Field("points", &test::points); }
