// skeletongen INPUT OUTPUT: writes the skeleton file described by INPUT (see
// SkeletonGenerator.h) to OUTPUT, then loads it back to prove the runtime accepts it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "SkeletonGenerator.h"
#include "skeleton/SkeletonLoader.h"

namespace {

// Returns the exit status so that main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "skeletongen: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Fail("usage: skeletongen INPUT OUTPUT");
    const std::string input = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream file(input);
    if (!file)
        return Fail(input + ": cannot open the file");
    nlohmann::ordered_json skeleton;
    try {
        // Parse and generator errors both end here, before the output is opened, so bad input
        // leaves an existing output file unchanged.
        skeleton = SkeletonGenerator::Generate(nlohmann::json::parse(file));
    } catch (const std::exception& error) {
        return Fail(input + ": " + error.what());
    }

    std::filesystem::create_directories(output.parent_path());
    {
        // The enclosing block closes the stream, which flushes the text to disk before the loader
        // reads it.
        std::ofstream out(output);
        out << skeleton.dump(1) << "\n";
        if (!out)
            return Fail(output.string() + ": cannot write the file");
    }
    skeleton::SkeletonLoadResult check = skeleton::SkeletonLoader::LoadFile(output.string());
    if (!check.Ok()) {
        // A rejected file is deleted so that a failed run does not leave output behind that looks
        // finished.
        std::filesystem::remove(output);
        return Fail(input + ": the generated skeleton does not load: " + check.error);
    }
    return 0;
}
