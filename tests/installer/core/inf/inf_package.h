// Test support: the fixture driver INF in a package folder of a machine
// root, the core INFs it includes in the Windows INF folder, each with the
// source files it copies.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace installer_test {

inline void PlaceFiles(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
    std::filesystem::create_directories(folder);
    for (const char* name : names) std::ofstream(folder / name) << "contents of " << name;
}

// Returns the driver INF's path.
inline std::u16string PlaceInfPackage(const std::filesystem::path& root) {
    const std::filesystem::path fixtures = INSTALLER_INF_FIXTURES;
    const std::filesystem::path package = root / "package";
    PlaceFiles(package,
               {"demo.ppd", "demo_ui.dll", "demo_render_source.dll", "demo.icc", "demo_print.icc", "demo.hlp"});
    std::filesystem::copy_file(fixtures / "driver.inf", package / "driver.inf");
    const std::filesystem::path infFolder = root / "Windows" / "INF";
    PlaceFiles(infFolder, {"pscript5.dll", "ps5ui.dll", "core.ntf", "pscrptfe.ntf"});
    std::filesystem::copy_file(fixtures / "core_one.inf", infFolder / "core_one.inf");
    std::filesystem::copy_file(fixtures / "core_two.inf", infFolder / "core_two.inf");
    return (package / "driver.inf").u16string();
}

}  // namespace installer_test
