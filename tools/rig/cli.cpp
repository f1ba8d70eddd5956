/*
 * Turns the command-line arguments into one run of the rig and returns its exit status: 0 for
 * help, 2 for a bad command line or an unreadable script, otherwise whatever runScript gives.
 */
#include <fstream>
#include <istream>
#include <ostream>

#include "rig/options.h"
#include "rig/rig.h"

namespace nl::rig {

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, const Rig::SceneRegistry& registerScenes) {
    const ParsedOptions parsed = parseOptions(args);
    // Help is tested before the error, since parsing can set both: "--help --bogus" prints the
    // usage and returns 0.
    if (parsed.help) {
        out << kUsage << '\n';
        return 0;
    }
    if (parsed.error) {
        err << "nightlatch-rig: " << *parsed.error << '\n' << kUsage << '\n';
        return 2;
    }
    const Options& options = parsed.options;
    std::ifstream file;
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) {
            err << "nightlatch-rig: cannot read the script " << options.script << '\n';
            return 2;
        }
    }
    Rig rig(options, registerScenes);
    for (const std::string& w : rig.preferenceWarnings())
        err << "nightlatch-rig: preferences " << options.prefsFile << ": " << w << '\n';
    return rig.runScript(options.script.empty() ? in : file, out);
}

}  // namespace nl::rig
