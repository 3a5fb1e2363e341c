#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qv {

// Exit statuses of quorvantile-tool.
inline constexpr int ExitOk = 0;
inline constexpr int ExitError = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitNoSolution = 3;
inline constexpr int ExitSeveralSolutions = 4;
inline constexpr int ExitUnknown = 5;   // a solve stopped by its time limit or Ctrl-C

// The command line without the program name; what a user reads goes to out,
// what went wrong to err.
// The program that draws, beside quorvantile-tool.
inline constexpr const char* RenderProgram = "quorvantile-render";

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunGrade(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunExplain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunBook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
