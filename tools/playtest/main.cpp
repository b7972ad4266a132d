/*
 * Hands the arguments and the standard streams to RunCommandLine, whose result becomes the exit
 * status.
 */
#include "playtest/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return lf::playtest::RunCommandLine(argc, argv, std::cout, std::cerr);
}
