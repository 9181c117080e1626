// bundle-pack: packs every sub-folder of a source folder into a bundle and writes the manifest of them all.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/engine/AssetBundlePacker.h"

int main(int argc, char** argv)
{
    CLI::App app{"Packs each sub-folder of SOURCE into OUT/<name><extension> (its files: *.json, *.scene.json,\n"
                 "*.sound.json, *.png) and writes the manifest bundle OUT/<platform> with every bundle's hash."};
    std::string source;
    std::string out;
    std::string platform = "Android";
    // Must match the game's bundle extension of the platform.
    std::string extension = ".android.bundle";
    app.add_option("source", source, "folder of bundle folders")->required()->check(CLI::ExistingDirectory);
    app.add_option("out", out, "output folder (created when missing)")->required();
    app.add_option("--platform", platform, "platform folder name, also the manifest's name (Android or iOS)")
        ->check(CLI::IsMember({"Android", "iOS"}));
    app.add_option("--extension", extension, "bundle file extension (.android.bundle, .iphone.bundle)");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    if (!engine::AssetBundlePacker::PackTree(source, out, platform, extension, &error)) {
        std::cerr << "bundle-pack: " << error << "\n";
        return 1;
    }
    return 0;
}
