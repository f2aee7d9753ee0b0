/*
 * Joins the parts that load and save content. Loading a file names it for errors, parses it and
 * has a ContentReader build the tree in the staging scene; LoadFile then moves the finished tree
 * to its place. Saving goes through ContentWriter and the canonical JSON format to an atomic file
 * write.
 */
#include "platform/content/ContentSystem.h"

#include <cassert>

#include "platform/content/ContentPath.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentWriter.h"
#include "platform/content/SceneManager.h"
#include "platform/core/Runtime.h"
#include "platform/store/Files.h"

namespace engine {

// Members are built in the order of their declaration: templates_ receives this object before
// assets_ exists, so the store must not use the assets in its constructor. assets_ takes root_, as
// the parameter has been moved from.
ContentSystem::ContentSystem(Runtime& runtime, std::filesystem::path root)
    : runtime_(runtime),
      root_(std::move(root)),
      staging_(runtime.CreateScene("Staging", -1, false)),
      templates_(*this, runtime.CreateScene("Templates", -1, false)),
      assets_(root_) {}

ContentSystem& ContentSystem::Install(Runtime& runtime, std::filesystem::path root) {
    // Comes first because the SceneManager is given a reference to it.
    auto& content = runtime.AddModule<ContentSystem>(runtime, std::move(root));
    runtime.AddModule<SceneManager>(content);
    return content;
}

ContentSystem& ContentSystem::Current() {
    auto* content = Runtime::Current().FindModule<ContentSystem>();
    assert(content && "the runtime has no ContentSystem; add one with ContentSystem::Install");
    return *content;
}

std::string ContentSystem::Label(const std::filesystem::path& file) const { return ContentPath::Label(file, root_); }

SceneObject& ContentSystem::LoadFile(const std::filesystem::path& file, SceneObject* parent) {
    // If this throws, neither the parent nor the active scene has been touched.
    SceneObject& root = *LoadDocument(file).root;
    if (parent)
        root.SetParent(parent, false);
    else
        runtime_.MoveToScene(root, runtime_.activeScene());
    return root;
}

ContentDocument ContentSystem::LoadDocument(const std::filesystem::path& file) {
    std::string label = Label(file);
    return BuildStaged(ContentJson::ReadFile(file, label), label);
}

ContentDocument ContentSystem::BuildStaged(const Json& json, const std::string& file) {
    // A new reader for each file keeps ids and counts from mixing between files.
    ContentReader reader(*this, file);
    return reader.Build(json);
}

Json ContentSystem::Write(const SceneObject& root, const ContentDocument* document) {
    ContentWriter writer(*this, document);
    return writer.Write(root);
}

void ContentSystem::Save(const ContentDocument& document, const std::filesystem::path& file) {
    // The whole text is made before the file is opened, so content that cannot be written leaves
    // the old file as it was.
    std::string text = ContentJson::Format(Write(*document.root, &document));
    // Made absolute because a bare name such as "level.json" has an empty parent path.
    std::filesystem::path full = std::filesystem::absolute(file);
    Files(full.parent_path()).WriteAtomic(full.filename().string(), text);
}

}  // namespace engine
