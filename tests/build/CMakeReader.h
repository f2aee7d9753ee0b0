#pragma once
// Reads the CMakeLists under src/, tests/, bench/ and fuzz/ into the targets they declare: names,
// folders, sources, direct links and include folders. Calls of functions the tree defines (such
// as the test-program helper) are followed, so their add_executable and links count too.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BuildTree.h"
#include "CMakeParser.h"

namespace buildgraph {

class CMakeReader {
public:
    explicit CMakeReader(std::filesystem::path root);
    BuildTree Read();  // each folder before its subfolders, as add_subdirectory would; std::runtime_error with file:line

private:
    using Variables = std::map<std::string, std::string>;  // lists joined with `;`, as CMake keeps them
    struct Function {
        std::vector<std::string> params;
        std::vector<CMakeCommand> body;
    };

    void ReadFolder(const std::filesystem::path& dir);
    void Run(const std::vector<CMakeCommand>& commands, const std::filesystem::path& dir, Variables& variables);
    size_t Define(const std::vector<CMakeCommand>& commands, size_t first);  // index of the endfunction
    void Call(const Function& function, const std::vector<std::string>& args, const std::filesystem::path& dir,
              const Variables& variables, const std::string& where);
    void Declare(const std::vector<std::string>& args, const std::filesystem::path& dir, const std::string& where);
    void Amend(const std::string& command, const std::vector<std::string>& args, const std::filesystem::path& dir,
               const std::string& where);

    std::filesystem::path root_;
    std::map<std::string, Function> functions_;
    BuildTree tree_;
};

}  // namespace buildgraph
