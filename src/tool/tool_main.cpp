/*
 * Hands the arguments after the program name to RunTool.
 */
#include "tool/tool.h"

#include <iostream>

int main(int argc, char* argv[])
{
    return qv::RunTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
