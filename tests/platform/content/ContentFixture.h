#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestTypes.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace contenttest {

inline const std::filesystem::path kData = PP_TEST_CONTENT_DATA;

/// A runtime whose content root is the test data folder, with the journal cleared.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        RegisterTestTypes();
        Journal::lines().clear();
    }

    SceneObject& Load(const std::string& file, SceneObject* parent = nullptr) { return content.LoadFile(kData / file, parent); }
    ContentDocument Build(const std::string& text) {
        return content.BuildStaged(ContentJson::Parse(text, "test.json"), "test.json");
    }
    std::vector<std::string> TakeJournal() {
        auto lines = Journal::lines();
        Journal::lines().clear();
        return lines;
    }

    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, kData);
};

/// The first difference between two trees — names, layers, flags, transforms, component types
/// and every content field, references compared by where they point in their own tree — or
/// empty when they are the same.
std::string TreeDifference(const SceneObject& a, const SceneObject& b);

}  // namespace contenttest
