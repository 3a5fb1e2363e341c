// libFuzzer target: the safe save. The first byte gives the old file's
// permission bits (the owner may always write) and whether the save goes
// through a symbolic link; the rest is the content. The file must then hold
// exactly the content, keep its bits, and the link must stay a link.

#include "disk/fuzz_folder.h"
#include "disk/safe_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

void SaveAndCheck(const std::uint8_t* data, std::size_t size)
{
    std::ofstream("target", std::ios::binary) << "old";
    std::filesystem::create_symlink("target", "link");
    const mode_t mode = (mode_t(data[0]) << 1 | 0200) & 0777;
    if (::chmod("target", mode) != 0)
        std::abort();
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    qv::SaveFileContent(data[0] & 0x80 ? "link" : "target", content);

    std::ifstream in("target", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    struct stat status {};
    if (text.str() != content || ::stat("target", &status) != 0 || (status.st_mode & 0777) != mode ||
        !std::filesystem::is_symlink("link"))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0)
        qv::test::InFuzzFolder("qv_save_fuzz", [&] { SaveAndCheck(data, size); });
    return 0;
}
