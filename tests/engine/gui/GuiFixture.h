#pragma once

#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lk {

/// An engine with one package, compiled from the test's own layouts and given the core pictures. The
/// fixture owns the test's listeners.
class GuiFixture : public testing::Test, public Object {
protected:
    /// The compiler's complaint; empty when it has none. The items start on line 2.
    std::string compile(const std::string& items) {
        const std::string folder = _folder.path();
        std::filesystem::create_directories(folder + "/ui/corepack");
        writeFileAtomically(folder + "/ui/corepack/test.xml", "<package id=\"test0001\">\n" + items + "</package>");
        const std::string command = shellWord(programFolder() + "/compile-layouts") + shellWord(folder + "/ui") +
                                    shellWord(programFolder() + "/sprites") + shellWord(folder) + "2>" +
                                    shellWord(folder + "/errors");
        const bool hasFailed = std::system(command.c_str()) != 0;
        return hasFailed ? readFile(folder + "/errors") : "";
    }

    std::string description() const { return readFile(_folder.path() + "/corepack_fui.bytes"); }

    void load(const std::string& items) {
        ASSERT_EQ(compile(items), "");
        ui().addPackage(description()).setAtlas(engine().assets().atlas("Assets/UI/fguiPacks/corepack_atlas0.atlas"));
    }

    gui::Component& show(const std::string& item) {
        gui::Component& instance = gui::create("ui://corepack/" + item);
        ui().addChild(instance);
        return instance;
    }

    static gui::Root& ui() { return engine().ui(); }

    EngineDriver driver;

private:
    /// As one word for the shell, with a space after it.
    static std::string shellWord(const std::string& path) {
        std::string word = "'";
        for (const char character : path)
            word += character == '\'' ? R"('\'')" : std::string(1, character);
        return word + "' ";
    }

    TemporaryFolder _folder;
};

} // namespace lk
