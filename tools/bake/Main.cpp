// Turns the drawings and rigs under art/ into what the game loads. cmake/Art.cmake runs it.

#include "Atlas.h"
#include "Cache.h"
#include "RigCompiler.h"

#include <iostream>
#include <span>

namespace lf::bake {
namespace {

constexpr std::string_view kUsage = "usage: bake cut DRAWING NAME CUTOUTS RSVG_CONVERT\n"
                                    "       bake pack FOLDER CUTOUTS...\n"
                                    "       bake rig RIG SHEET NAME OUTPUT\n";

void Cut(const Path& drawing, const std::string& name, const Path& output, const Path& program)
{
    const std::string svg = ReadFile(drawing);
    // The time stamp stands for the version of the converter, so that replacing it makes the
    // cutouts anew.
    const std::string programVersion = std::to_string(last_write_time(program).time_since_epoch().count());
    // `name` belongs to the key because the saved cutouts contain it. `output` does not, so the
    // same drawing cut to another place reuses the result.
    WriteFile(output, Cached({svg, name, programVersion}, [&] {
                  return SaveCutouts(Rasteriser(program, output).CutEveryRendering(svg, name));
              }));
}

void Pack(const Path& folder, std::span<const std::string> files)
{
    std::vector<std::string> cutouts;
    for (const std::string& file : files)
        cutouts.push_back(ReadFile(file));
    // The key is what the files hold, in their order, and not their paths. The folder is written
    // even when the packing comes from the cache.
    WriteAtlas(Cached(cutouts, [&] { return PackAtlas(cutouts); }), folder);
}

// Returns 0 on success, 1 when a step throws and 2 for a wrong command line.
int Run(const std::string& command, std::span<const std::string> arguments)
{
    try {
        if (command == "cut" && arguments.size() == 4) {
            Cut(arguments[0], arguments[1], arguments[2], arguments[3]);
        } else if (command == "pack" && arguments.size() >= 2) {
            Pack(arguments[0], arguments.subspan(1));
        } else if (command == "rig" && arguments.size() == 4) {
            const Drawing sheet(ReadFile(arguments[1]));
            WriteFile(arguments[3], CompileRig(ReadFile(arguments[0]), sheet, arguments[2]));
        } else {
            std::cerr << kUsage;
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        // There is a first argument here, since the branches that do work have checked the count.
        std::cerr << arguments[0] << ": error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace
} // namespace lf::bake

int main(int argc, char** argv)
{
    // Skips the program and the command; with neither given, both ends meet and the list is empty.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    return lf::bake::Run(argc > 1 ? argv[1] : "", arguments);
}
