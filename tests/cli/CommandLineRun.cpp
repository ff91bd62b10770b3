/*
 * Runs the command line in-process with a fixed version and the examples directory, returning the
 * exit code and both captured streams.
 */
#include "CommandLineRun.h"

#include "CommandLine.h"

#include <sstream>

namespace tessivar::test {

CommandLineResult RunTessivar(const std::vector<std::string>& args, Language language)
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunCommandLine(args, "9.8.7", language, {TESSIVAR_EXAMPLES_DIR}, out, err);
    return {exitCode, out.str(), err.str()};
}

} // namespace tessivar::test
