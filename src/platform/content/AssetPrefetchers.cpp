/*
 * Maps file extensions to decode functions in one process-wide table, matched by exact text, so
 * ".WAV" does not find ".wav".
 */
#include "platform/content/AssetPrefetchers.h"

#include <cassert>
#include <map>

namespace engine {

namespace {
std::map<std::string, AssetPrefetchers::Decode, std::less<>>& Prefetchers() {
    // Built on the first call, so registration works whatever the order of static initialisation.
    static std::map<std::string, AssetPrefetchers::Decode, std::less<>> prefetchers;
    return prefetchers;
}
}  // namespace

void AssetPrefetchers::Add(std::string extension, Decode decode) {
    bool added = Prefetchers().emplace(std::move(extension), std::move(decode)).second;
    assert(added && "an extension has one prefetcher");
    (void)added;
}

const AssetPrefetchers::Decode* AssetPrefetchers::Find(const std::string& extension) {
    auto it = Prefetchers().find(extension);
    return it == Prefetchers().end() ? nullptr : &it->second;
}

}  // namespace engine
