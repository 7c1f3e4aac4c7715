/*
 * Runs the program unless parsing the arguments already gave an exit code.
 */
#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    return Program(options).Run();
}
