#include "game/flow/SaveLoadSystem.h"

#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PlayerSettings.h"
#include "platform/store/StorageHealth.h"

namespace fs = std::filesystem;

namespace {

engine::Files* dataFolder = nullptr;
std::unique_ptr<engine::DurableWriter> writer;

bool DirectlyInside(const fs::path& file, const fs::path& folder) {
    std::error_code fileError;
    std::error_code folderError;
    fs::path fileFolder = fs::weakly_canonical(file.parent_path(), fileError);
    fs::path realFolder = fs::weakly_canonical(folder, folderError);
    return !fileError && !folderError && fileFolder == realFolder;
}

}  // namespace

void SaveLoadSystem::SetDataFolder(engine::Files* files, engine::DurableWriter::Mode mode) {
    writer.reset();
    dataFolder = files;
    if (files) writer = std::make_unique<engine::DurableWriter>(mode, engine::StorageHealth::Process());
}

void SaveLoadSystem::Flush() {
    if (writer) writer->Flush();
}

engine::Files& SaveLoadSystem::DataFolder() {
    if (!dataFolder) throw engine::FileError("No data folder for saved records: SaveLoadSystem::SetDataFolder was not called");
    return *dataFolder;
}

bool SaveLoadSystem::HasKey(std::string_view key, std::string_view folder) {
    std::string relative = RelativePath(key, folder, BinaryExtension);
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(DataFolder().Join(relative), error));
}

void SaveLoadSystem::Delete(std::string_view key, std::string_view folder) {
    DataFolder().Remove(RelativePath(key, folder, BinaryExtension));
}

void SaveLoadSystem::Clear() {
    Flush();
    engine::Files& files = DataFolder();
    engine::PlayerSettings& settings = engine::PlayerSettings::Current();
    engine::Log::Info(files.root().string());

    // The settings store's files stay under its open connection (its keys are deleted through it
    // instead), and so does the log file, which is open for appending.
    std::set<fs::path> kept = {engine::Log::FileName};
    if (DirectlyInside(settings.file(), files.root())) {
        std::string database = settings.file().filename().string();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) kept.insert(database + suffix);
    }

    std::vector<fs::path> doomed;
    std::error_code error;
    for (fs::directory_iterator entry(files.root(), error), end; !error && entry != end; entry.increment(error))
        if (!kept.contains(entry->path().filename())) doomed.push_back(entry->path());
    if (error) throw engine::FileError("Cannot list " + files.root().string() + ": " + error.message());

    // Each is a direct child of the folder and removal never follows a symbolic link, so nothing
    // outside the folder is touched.
    for (const fs::path& path : doomed) {
        fs::remove_all(path, error);
        if (error) throw engine::FileError("Cannot clear " + path.string() + ": " + error.message());
    }
    settings.DeleteAll();
}

void SaveLoadSystem::SaveText(std::string_view data, std::string_view key, std::string_view folder) {
    Write(std::string(data), RelativePath(key, folder, TextExtension), "", {});
}

std::optional<std::string> SaveLoadSystem::LoadText(std::string_view key, std::string_view folder) {
    engine::Files& files = DataFolder();
    std::string relative = RelativePath(key, folder, TextExtension);
    // Reading text creates a missing folder, as writing it does.
    fs::path directory = files.Resolve(relative).parent_path();
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) throw engine::FileError("Cannot create the folder " + directory.string() + ": " + error.message());
    if (!files.Exists(relative)) return std::nullopt;

    std::optional<std::string> text;
    Read(relative, [&text](std::string_view bytes) {
        text = std::string(bytes);
        return std::string();
    });
    return text;
}

std::string SaveLoadSystem::RelativePath(std::string_view key, std::string_view folder, std::string_view extension) {
    // A key names one file; a separator would let it pick another folder. The folder itself is
    // checked by Files, which refuses absolute paths, `..` and links out of the data folder.
    if (key.find('/') != std::string_view::npos)
        throw engine::FileError("Record key '" + std::string(key) + "' refused: a key may not contain '/'");
    std::string name = std::string(key) + std::string(extension);
    std::string relative = folder.empty() ? name : std::string(folder) + "/" + name;
    DataFolder().Join(relative);
    return relative;
}

void SaveLoadSystem::Write(std::string bytes, const std::string& relative, const std::string& keepPrevious,
                           Decoder check) {
    engine::Files& files = DataFolder();
    std::string path = files.Join(relative).string();
    writer->Submit("save file " + path, [&files, bytes = std::move(bytes), relative, keepPrevious, check, path] {
        try {
            // The copy is taken only from a record that reads back, so it is always a good one.
            if (!keepPrevious.empty() && files.Exists(relative)) {
                std::string old = files.ReadAll(relative);
                if (check(old).empty()) files.WriteAtomic(keepPrevious, old);
            }
            files.WriteAtomic(relative, bytes);
            return std::string();
        } catch (const engine::FileError& error) {
            return "save file " + path + " not written: " + error.what();
        }
    });
}

void SaveLoadSystem::ReadBinary(std::string_view key, std::string_view folder, const Decoder& decode) {
    engine::Files& files = DataFolder();
    std::string relative = RelativePath(key, folder, BinaryExtension);
    std::string path = files.Join(relative).string();
    engine::Log::Info(files.root().string());
    bool present = HasKey(key, folder);
    if (present && Read(relative, decode)) {
        engine::Log::Info("save file found in " + path);
        return;
    }
    if (!present) engine::Log::Info("save file not found in " + path);
    // The record may also be missing when it was moved aside in a run that ended before its next save.
    std::string previous = relative + std::string(PreviousSuffix);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(files.Join(previous), error))) return;
    if (Read(previous, decode))
        engine::Log::Warning("save file " + path + " falls back to the previous record " + files.Join(previous).string() +
                             ": the last step before it is lost");
}

bool SaveLoadSystem::Read(const std::string& relative, const Decoder& decode) {
    engine::Files& files = DataFolder();
    std::string problem;
    try {
        problem = decode(files.ReadAll(relative));
    } catch (const engine::FileError& error) {
        problem = error.what();
    }
    if (problem.empty()) return true;

    // Kept, not overwritten: the player's progress may still be recovered from it by hand.
    std::string path = files.Join(relative).string();
    try {
        std::string moved = files.MoveAside(relative);
        engine::Log::Error("save file " + path + " cannot be read (" + problem + "); moved aside to " +
                           files.Join(moved).string());
    } catch (const engine::FileError& error) {
        engine::Log::Error("save file " + path + " cannot be read (" + problem + ") nor moved aside: " + error.what());
    }
    return false;
}
