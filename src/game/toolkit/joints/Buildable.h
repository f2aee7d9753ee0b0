#pragma once
// Buildable: an authoring component whose BuildObject makes joints while a level is made. The
// level baker runs it on every one in a content file and stores what it made with the file; no
// play-time code calls it.
class Buildable {
public:
    virtual ~Buildable() = default;
    virtual void BuildObject() = 0;  // destroys the joints of the last build at once, then makes new ones
};
