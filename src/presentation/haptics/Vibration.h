#pragma once
// Vibration: the device vibrator. This platform has no vibrator service of its own, so every
// request goes to the runtime's handheld vibration (logged, and a shake of the view windowed).
#include <vector>

class Vibration {
public:
    static void Vibrate();                                         // the default buzz
    static void Vibrate(long milliseconds);                        // buzz for that long
    static void Vibrate(const std::vector<long>& pattern, int repeat);  // the default buzz: patterns need a vibrator service
    static void Cancel();                                          // nothing to cancel on this platform
    static bool HasVibrator();                                     // true: the runtime's vibration is always there
    static bool isAndroid();                                       // false: never an Android device build
};
