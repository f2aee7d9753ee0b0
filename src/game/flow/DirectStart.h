#pragma once
// A level asked for at launch (pullpour --level N [--option K]): the loading screen skips its
// bar and the play scene opens that level at its option picker instead of the home screen,
// and plays the option at once when one is given. A normal start asks for nothing.
#include <optional>

struct DirectStartRequest {
    int templateIndex = 0;      // in the play controller's allLevels
    std::optional<int> option;  // played at once when given
};

class DirectStart {
public:
    static void Request(std::optional<DirectStartRequest> request);
    static bool Requested();
    static std::optional<DirectStartRequest> Take();  // the request, once; later play scenes start as normal

private:
    static std::optional<DirectStartRequest> request_;
};
