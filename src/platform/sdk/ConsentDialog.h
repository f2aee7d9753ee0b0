#pragma once
// The consent form of the simulated phone: an in-game dialog with Accept and Decline. Headless
// nobody can answer it, so it accepts by itself at once. Main thread.
#include <functional>

namespace engine {

class ConsentDialog {
public:
    explicit ConsentDialog(bool answersItself) : answersItself_(answersItself) {}

    bool Open(std::function<void(bool accepted)> answered);  // false while it is already open
    bool open() const { return static_cast<bool>(answered_); }
    void Answer(bool accepted);                              // the Accept or Decline button

private:
    bool answersItself_;
    std::function<void(bool)> answered_;
};

}  // namespace engine
