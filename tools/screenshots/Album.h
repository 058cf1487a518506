#pragma once

#include "support/engine/EngineDriver.h"

#include <filesystem>
#include <set>

namespace lk {

namespace gui {
class Component;
}

/// Pictures of the screen, each looked over for what a player should never see: text cut off or too
/// small to read, a key in place of its text, a place for a number left empty, a target too small for a
/// thumb. What it finds goes to the file "findings.txt" beside the pictures, once for each widget.
class Album {
public:
    Album(EngineDriver& game, std::filesystem::path folder);
    ~Album();

    /// Lets windows finish moving and saves the screen as NAME.png.
    void shoot(const std::string& name);
    /// The same, and then once more for every other page of each controller in the topmost window (or in
    /// `scope`), one at a time, as NAME.CONTROLLER-PAGE.png. Each controller is put back on its own page.
    void shootPages(const std::string& name, gui::Component* scope = nullptr);
    /// Saves the screen as NAME.png as it is at this moment, for a picture of something in motion.
    void snap(const std::string& name);

    /// The topmost window's content; null when none is open.
    gui::Component* topPanel() const;
    [[nodiscard]] int findingCount() const { return static_cast<int>(_findings.size()); }

private:
    void inspect(const std::string& shot);
    void note(const std::string& shot, const gui::Widget& widget, const std::string& fault);

    EngineDriver& _game;
    std::filesystem::path _folder;
    std::set<std::string> _findings;
    std::vector<std::string> _lines;
};

} // namespace lk
