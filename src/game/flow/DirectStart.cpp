/*
 * Keeps one pending request in a static: a newer request replaces it, and Take empties it.
 */
#include "game/flow/DirectStart.h"

std::optional<DirectStartRequest> DirectStart::request_;

void DirectStart::Request(std::optional<DirectStartRequest> request) { request_ = request; }

bool DirectStart::Requested() { return request_.has_value(); }

std::optional<DirectStartRequest> DirectStart::Take() {
    std::optional<DirectStartRequest> taken = request_;
    request_.reset();
    return taken;
}
