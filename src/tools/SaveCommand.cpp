/*
 * Checks the argument list, then either decodes one progress file and prints its two counters, or
 * encodes two counters and writes them to the file. RunSaveCommand turns away malformed requests
 * with code 2 before the disk is touched, while Show and Write put their failures on err and
 * return 1. Both split the path into a folder, which engine::Files is built on, and a bare file
 * name.
 */
#include "tools/SaveCommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "game/flow/ProgressRecordCodec.h"
#include "game/flow/UserData.h"
#include "platform/store/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: pullpour-tool save show FILE\n"
    "       pullpour-tool save write FILE LEVEL BONUS   (LEVEL, BONUS: counters from 0 to 2147483647)\n";

int UsageError(std::ostream& err, const std::string& problem) {
    err << "pullpour-tool save: " << problem << "\n" << Usage;
    return 2;
}

// from_chars skips no blanks and the end check refuses leftovers, so "12" gives 12 while "12x", "
// 12", "" and "-1" give nothing. 2147483648 does not fit in 32 bits and is refused through the
// error code.
std::optional<std::int32_t> Counter(const std::string& text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A bare name such as "a.dat" has an empty parent path, so the current folder stands in for it.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

int Show(const std::string& file, std::ostream& out, std::ostream& err) {
    // Looking must not create anything, and Files would create a missing folder.
    std::error_code missing;
    if (!fs::is_directory(FolderOf(file), missing)) {
        err << "pullpour-tool save show: " << file << ": no such file (its folder is missing)\n";
        return 1;
    }
    std::string bytes;
    try {
        bytes = engine::Files(FolderOf(file)).ReadAll(fs::path(file).filename().string());
    } catch (const engine::FileError& error) {
        err << "pullpour-tool save show: " << error.what() << "\n";
        return 1;
    }
    DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(bytes);
    // The counters may be read only after this check: a failed decode carries a reason and no
    // record.
    if (!decoded.record) {
        err << "pullpour-tool save show: " << file << " is not a whole progress record (" << decoded.error << ")\n";
        return 1;
    }
    out << "currentLevelId=" << decoded.record->currentLevelId()
        << " currentLevelBonusId=" << decoded.record->currentLevelBonusId() << "\n";
    return 0;
}

int Write(const std::string& file, std::int32_t level, std::int32_t bonus, std::ostream& err) {
    try {
        engine::Files(FolderOf(file))
            .WriteAtomic(fs::path(file).filename().string(), ProgressRecordCodec::Encode(UserData(level, bonus)));
    } catch (const engine::FileError& error) {
        err << "pullpour-tool save write: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The size is tested first, so args[0] and args[1] exist when they are read.
    if (args.size() < 2 || args[0] != "save") return UsageError(err, "expected 'save show' or 'save write'");
    const std::string& action = args[1];
    if (action == "show") {
        if (args.size() != 3) return UsageError(err, "'save show' takes one FILE");
        return Show(args[2], out, err);
    }
    if (action == "write") {
        if (args.size() != 5) return UsageError(err, "'save write' takes FILE LEVEL BONUS");
        // Both counters are parsed and checked before Write runs, so a bad BONUS leaves the file
        // as it was.
        std::optional<std::int32_t> level = Counter(args[3]);
        std::optional<std::int32_t> bonus = Counter(args[4]);
        if (!level) return UsageError(err, "LEVEL '" + args[3] + "' is not a counter from 0 to 2147483647");
        if (!bonus) return UsageError(err, "BONUS '" + args[4] + "' is not a counter from 0 to 2147483647");
        return Write(args[2], *level, *bonus, err);
    }
    return UsageError(err, "unknown action '" + action + "'");
}
