// velqorn-export-forms SOURCE FOLDER: writes FOLDER/forms.json from the forms' descriptions
// (web/core/FormsDocument.h) and copies the pictures it names from the source tree SOURCE
// beside it. Qt-free: the site is built from the descriptions alone. A file is written only
// when its bytes change, so that an unchanged tree rebuilds nothing after it.

#include "web/core/FormsDocument.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && Read(path) == bytes)
        return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s SOURCE FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const fs::path source = argv[1];
        const fs::path folder = argv[2];
        fs::create_directories(folder);
        WriteIfChanged(folder / "forms.json", FormsDocument(VELQORN_PROGRAM_NAME));
        for (const auto& [name, file] : PictureFiles())
            WriteIfChanged(folder / name, Read(source / file));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velqorn-export-forms: %s\n", error.what());
        return 1;
    }
    return 0;
}
