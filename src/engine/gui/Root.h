#pragma once

#include "engine/gui/Binding.h"
#include "engine/gui/Package.h"

#include <map>
#include <unordered_map>

namespace lk::gui {

class Fonts;
class Graph;
class TouchRouter;
class Window;
namespace layout {
struct Words;
}

/// The top of the widget tree, reached through engine().ui(), and the keeper of the packages. It covers
/// the screen and is scaled so that the design size just fits: one side has the design's length and
/// the other at least that. While it is not visible, nothing is drawn and no touch is taken.
class Root final : public Component {
public:
    Root();
    ~Root() override;

    /// Throws when the bytes are damaged. For a name that it already has, it gives that package.
    Package& addPackage(std::string_view descriptionBytes);
    const std::vector<std::unique_ptr<Package>>& packages() const { return _packages; }
    /// The picture "ui://PACKAGE/NAME". When there is none it logs an error and gives null.
    const Sprite* picture(std::string_view url) const;

    /// "qelm" draws Chinese characters in their Chinese forms, "ja" in their Japanese ones.
    void setDefaultFont(std::string_view name);
    const std::string& defaultFont() const { return _defaultFont; }
    /// The language of the packages' own texts: "zh", "ja", or any other code for English.
    void setBranch(std::string_view language) { _branch = language; }
    const std::string& branch() const { return _branch; }
    void setModalColor(Color color);
    void setDesignSize(Vec2 size);

    /// The screen's safe area in the root's own space.
    Rect safeArea() const;
    /// The pointer's last position in screen pixels.
    Vec2 pointerPosition() const;
    /// What lay under the pointer when this frame began; null over the bare world.
    Widget* touchTarget() const { return _touchTarget.get(); }
    /// Whether there was such a widget, even if it has been disposed since.
    bool isPointerOverWidget() const { return _isPointerOverWidget; }
    Widget* widgetAtScreen(Vec2 point) { return widgetWithin(point); }
    /// Whether a touch at this screen point goes to a widget, and so not to the world.
    bool covers(Vec2 point) { return widgetAtScreen(point) != nullptr; }

    bool hasModalWindow() const { return topModalWindow() != nullptr; }
    /// The dimming named "ModalLayer", directly under the topmost modal window.
    Widget& modalLayer() const;

    /// Any button has been tapped, and is about to tell its own listeners.
    Signal<> onButtonClicked;

    // The engine's calls, in the order of a frame.
    void handleInput();
    void update() { _updates.dispatch(); }
    void lateUpdate() { _lateUpdates.dispatch(); }
    void draw(DrawList& list);

    // For the toolkit's own widgets.
    Fonts& fonts() { return *_fonts; }
    const std::string& inBranch(const layout::Words& words) const;
    void placeModalLayer();

private:
    friend class Component;
    friend class Widget;
    friend Component& create(std::string_view url);
    friend void detail::bind(std::string_view url, Factory factory);
    friend void detail::park(std::unique_ptr<Widget> widget);

    struct Recipe {
        const layout::Item* item = nullptr;
        Factory factory = nullptr;
    };

    Recipe& recipeAt(std::string_view url);
    std::unique_ptr<Component> instantiate(std::string_view url);
    /// Takes a widget from its parent, or from among the parked.
    std::unique_ptr<Widget> take(Widget& widget);
    Window* topModalWindow() const;
    void fitScreen();

    std::vector<std::unique_ptr<Package>> _packages;
    std::map<std::string, std::shared_ptr<Recipe>, std::less<>> _recipes; ///< under both forms of URL
    std::unique_ptr<Fonts> _fonts;
    std::unique_ptr<TouchRouter> _touches;
    std::unordered_map<const Widget*, std::unique_ptr<Widget>> _parked;
    Signal<> _updates;
    Signal<> _lateUpdates;
    Ref<Graph> _modalLayer;
    Ref<Widget> _touchTarget;
    std::string _branch;
    std::string _defaultFont;
    Vec2 _designSize{640, 960};
    bool _isPointerOverWidget = false;
};

} // namespace lk::gui
