#pragma once
// Named records kept as files under the data folder: binary records as KEY.vp and texts as
// KEY.txt, directly in the folder or in a sub-folder of it (FOLDER/KEY.vp).
//
// The data folder is process-wide: the application sets it once at start-up, before the first
// load (SetDataFolder(&application.files())), and clears it with nullptr when it shuts down.
// Every operation throws engine::FileError if none is set, or if the key holds a `/` or the
// folder would leave the data folder (absolute, `..`); such names are a caller's mistake.
//
// Writes go through a DurableWriter (a thread of its own in the game, so no frame waits on the
// disk; inline in tests and where threads are absent) and replace the whole file atomically, so
// a crash leaves the old record or the new one. Each write of a binary record first copies the
// record it replaces, when that one reads back, to KEY.vp.previous. A write that fails (a full
// disk, a read-only folder, a record that is a link out of the folder) is logged and reported to
// the StorageHealth; the caller's record stays in memory and the write is tried again with the
// next one. A file that exists but cannot be read or decoded is moved aside (kept next to it as
// NAME.damaged-...) and logged as an error; a binary record then falls back to its previous
// copy, and loads as none only when that is missing or damaged too. Main thread only.
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/DecodeResult.h"
#include "platform/store/DurableWriter.h"
#include "platform/store/Files.h"

// A record the store can keep: Record::Codec turns it into bytes and back.
template <typename Record>
concept StoredRecord = requires(const Record& record, std::string_view bytes) {
    { Record::Codec::Encode(record) } -> std::same_as<std::string>;
    { Record::Codec::Decode(bytes) } -> std::same_as<DecodeResult<Record>>;
};

class SaveLoadSystem {
public:
    // Where every record lives from now on, written in this mode; nullptr for none (the writes
    // still queued are finished first).
    static void SetDataFolder(engine::Files* files, engine::DurableWriter::Mode mode = engine::DurableWriter::Mode::Inline);
    static void Flush();  // returns once every write so far is done (or has failed)
    static engine::Files& DataFolder();               // FileError if none is set

    static bool HasKey(std::string_view key, std::string_view folder);  // something is at the binary record's path
    static constexpr std::string_view PreviousSuffix = ".previous";  // KEY.vp.previous: the record before the last save

    template <StoredRecord Record>
    static void Save(const Record& data, std::string_view key, std::string_view folder);
    template <StoredRecord Record>
    static std::optional<Record> Load(std::string_view key, std::string_view folder);  // none if missing or damaged; creates no folder
    static void Delete(std::string_view key, std::string_view folder);  // removes a binary record; nothing if missing
    static void Clear();  // every file and folder but the settings store's and the log, then every setting; StoreError if no store

    static void SaveText(std::string_view data, std::string_view key, std::string_view folder);
    static std::optional<std::string> LoadText(std::string_view key, std::string_view folder);  // none if missing or unreadable (moved aside); creates the folder

private:
    using Decoder = std::function<std::string(std::string_view bytes)>;  // "" once decoded, else what is wrong
    static constexpr std::string_view BinaryExtension = ".vp";
    static constexpr std::string_view TextExtension = ".txt";

    static std::string RelativePath(std::string_view key, std::string_view folder, std::string_view extension);  // checked
    // Queued: the file's bytes replaced atomically, after copying the old ones to keepPrevious (when set and they decode).
    static void Write(std::string bytes, const std::string& relative, const std::string& keepPrevious, Decoder check);
    static void ReadBinary(std::string_view key, std::string_view folder, const Decoder& decode);  // logs what it finds
    static bool Read(const std::string& relative, const Decoder& decode);  // false once a bad file is moved aside and logged
};

template <StoredRecord Record>
void SaveLoadSystem::Save(const Record& data, std::string_view key, std::string_view folder) {
    std::string relative = RelativePath(key, folder, BinaryExtension);
    Write(Record::Codec::Encode(data), relative, relative + std::string(PreviousSuffix),
          [](std::string_view bytes) { return Record::Codec::Decode(bytes).error; });
}

template <StoredRecord Record>
std::optional<Record> SaveLoadSystem::Load(std::string_view key, std::string_view folder) {
    std::optional<Record> record;
    ReadBinary(key, folder, [&record](std::string_view bytes) {
        DecodeResult<Record> decoded = Record::Codec::Decode(bytes);
        record = std::move(decoded.record);
        return decoded.error;
    });
    return record;
}
