#pragma once

#include "tool/tool.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv::test {

// The 3 x 4 example, which has more than one solution.
inline const std::string Example =
    "   3   4\r\n+---+---+\r\n|  2|   |\r\n| +-+-+ |\r\n| |  4| |\r\n+-+   +-+\r\n|1|   | |\r\n+-+---+-+\r\n";
// Two rooms of two cells, each with a given 1 that leaves no room for the other 1.
inline const std::string NoSolution = "   1   4\r\n+---+---+\r\n|1  |  1|\r\n+---+---+\r\n";

// The tool run in the process on files of a folder of the test's own.
class ToolFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::ostringstream out, err;

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int Run(std::vector<std::string> args) { return RunTool(args, out, err); }
};

}  // namespace qv::test
