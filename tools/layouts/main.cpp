// Compiles each folder of layouts into the description of one package.

#include "Library.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    // The program's own name counts as the first of the four. Wrong usage exits with 2, a failed
    // run with 1.
    if (argc != 4) {
        std::cerr << "usage: compile-layouts LAYOUT_FOLDER SPRITE_LIST_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[3];
        std::filesystem::create_directories(output);
        // compile() finishes before the first pass, so an error in any layout leaves no package
        // file written.
        for (const auto& package : lk::layouts::Library(argv[1], argv[2]).compile()) {
            const std::filesystem::path file = output / (package.name + "_fui.bytes");
            // The flush pushes the buffered bytes out before the stream is tested, so a failed
            // write shows here.
            if (!(std::ofstream(file, std::ios::binary) << lk::gui::layout::encode(package) << std::flush))
                throw std::runtime_error("cannot write " + file.string());
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
