#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace qv::test {

// Runs run in a fresh folder as the working directory, then comes back, so
// that libFuzzer keeps finding its corpus, and removes the folder. It lies
// in memory where there is such a file system, since every run flushes
// files.
template <typename Run>
void InFuzzFolder(const std::string& name, Run run)
{
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    run();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace qv::test
