/*
 * Builds components from package items, owns widgets that have no parent yet, and runs the tree's
 * input and drawing. addPackage() files a recipe for each item; create() looks one up by URL,
 * builds the component and parks it, and take() later hands over the ownership when the widget is
 * wanted elsewhere. An unknown URL throws, so a package must be added before its items are bound
 * or created. Each frame, handleInput() refits the root to the screen before touches are routed.
 */
#include "engine/gui/Root.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "engine/gui/Fonts.h"
#include "engine/gui/Graph.h"
#include "engine/gui/Layout.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TouchRouter.h"
#include "engine/gui/Window.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lk::gui {
namespace {

constexpr std::string_view kScheme = "ui://";

std::unique_ptr<Component> unboundInstance(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Button: return std::make_unique<Button>();
    case layout::Kind::ProgressBar: return std::make_unique<ProgressBar>();
    default: return std::make_unique<Component>();
    }
}

} // namespace

// The caller gets a plain reference while the parked map owns the component. The reference stays
// good when take() moves the ownership on, since only the pointer moves and not the component.
Component& create(std::string_view url) {
    std::unique_ptr<Component> owned = engine().ui().instantiate(url);
    Component& instance = *owned;
    detail::park(std::move(owned));
    return instance;
}

// Changes the recipe that both URLs of the item share, so binding under one form also holds for
// the other. Instances built earlier keep their class.
void detail::bind(std::string_view url, Factory factory) {
    engine().ui().recipeAt(url).factory = factory;
}

void detail::park(std::unique_ptr<Widget> widget) {
    const Widget* key = widget.get();
    engine().ui()._parked.emplace(key, std::move(widget));
}

void detail::throwUnbound(const Component& instance) {
    throw std::logic_error(fmt::format(R"(The item "{}" is not bound to the class asked for)", instance.itemName()));
}

Root::Root() : _fonts(std::make_unique<Fonts>()), _touches(std::make_unique<TouchRouter>(*this)) {
    Component::setOnStage(true);
    fitScreen();

    auto modalLayer = std::make_unique<Graph>();
    _modalLayer = modalLayer.get();
    _modalLayer->setName("ModalLayer");
    _modalLayer->setColor({0, 0, 0, 0.5F});
    _parked.emplace(_modalLayer.get(), std::move(modalLayer));
}

Root::~Root() = default;

Package& Root::addPackage(std::string_view descriptionBytes) {
    auto added = std::make_unique<Package>(descriptionBytes);
    // The name is known only once the bytes have been read, so a duplicate is parsed in full and
    // then dropped, leaving the recipes untouched.
    for (const auto& package : _packages)
        if (package->name() == added->name())
            return *package;

    const layout::Package& description = added->description();
    for (const layout::Item& item : description.items) {
        // The recipe points into the package's own description. That stays valid as the list of
        // packages grows, because each package is held by pointer and does not move.
        const auto recipe = std::make_shared<Recipe>(Recipe{&item});
        _recipes[fmt::format("{}{}/{}", kScheme, description.name, item.name)] = recipe;
        if (!item.id.empty())
            _recipes[fmt::format("{}{}{}", kScheme, description.id, item.id)] = recipe;
    }
    return *_packages.emplace_back(std::move(added));
}

const Sprite* Root::picture(std::string_view url) const {
    const std::size_t slash = url.find('/', kScheme.size());
    if (url.starts_with(kScheme) && slash != std::string_view::npos)
        for (const auto& package : _packages)
            if (package->name() == url.substr(kScheme.size(), slash - kScheme.size()))
                if (const Sprite* sprite = package->findPicture(url.substr(slash + 1)))
                    return sprite;
    logError(fmt::format("There is no picture {}", url));
    return nullptr;
}

Root::Recipe& Root::recipeAt(std::string_view url) {
    const auto found = _recipes.find(url);
    if (found == _recipes.end())
        throw std::runtime_error(fmt::format("There is no item {}", url));
    return *found->second;
}

std::unique_ptr<Component> Root::instantiate(std::string_view url) {
    const Recipe& recipe = recipeAt(url);
    // A bound class wins; otherwise the item's kind picks one of the toolkit's own.
    std::unique_ptr<Component> instance = recipe.factory ? recipe.factory() : unboundInstance(recipe.item->kind);
    instance->build(*recipe.item);
    return instance;
}

std::unique_ptr<Widget> Root::take(Widget& widget) {
    if (widget._parent)
        return widget._parent->release(widget);
    // Extracting removes the entry, so a widget's ownership can be handed out only once. A widget
    // that is neither in a parent nor parked, such as one still being built, has no owner to take
    // it from and throws.
    auto parked = _parked.extract(&widget);
    if (!parked)
        throw std::logic_error("a widget was added or disposed before it was built");
    return std::move(parked.mapped());
}

void Root::setDefaultFont(std::string_view name) {
    _defaultFont = name;
    _fonts->setJapanese(name == "ja");
}

const std::string& Root::inBranch(const layout::Words& words) const {
    if (_branch == "zh")
        return words.zh;
    return _branch == "ja" ? words.ja : words.en;
}

void Root::setModalColor(Color color) {
    _modalLayer->setColor(color);
}

void Root::setDesignSize(Vec2 size) {
    _designSize = size;
    fitScreen();
}

void Root::fitScreen() {
    const Vec2 screen = engine().screen().size;
    // The smaller ratio wins so that the whole design fits. With the design at 640 x 960, a screen
    // of 1920 x 1920 gives min(3, 2) = 2 and a root of 960 x 960.
    const float factor = std::min(screen.x / _designSize.x, screen.y / _designSize.y);
    // A screen without width or height keeps the last scale and size, as the division below would
    // fail.
    if (factor <= 0)
        return;
    setScale(factor);
    setSize(screen / factor);
}

Rect Root::safeArea() const {
    return toScreen().inverse().bounds(engine().screen().safeArea);
}

Vec2 Root::pointerPosition() const {
    return engine().input().primary().position;
}

Widget& Root::modalLayer() const {
    return *_modalLayer;
}

Window* Root::topModalWindow() const {
    for (int i = childCount() - 1; i >= 0; --i)
        if (auto* window = dynamic_cast<Window*>(&childAt(i)); window && window->isModal())
            return window;
    return nullptr;
}

void Root::placeModalLayer() {
    // Taken out first, so that the window's index is counted without the layer and inserting there
    // puts it right beneath. With no modal window left it simply stays out.
    _modalLayer->removeFromParent();
    if (const Window* window = topModalWindow()) {
        _modalLayer->setLayer(window->_layer);
        _modalLayer->setAnchor(Anchor::stretched());
        _modalLayer->setBox(area());
        addChildAt(*_modalLayer, indexOf(*window));
    }
}

void Root::handleInput() {
    // Comes first so that the hit tests below use this frame's scale.
    fitScreen();
    // Settled before routing, because the router sends the wheel to this target and listeners may
    // ask for it. The flag is stored apart, since the reference turns null once the widget is
    // disposed.
    _touchTarget = widgetAtScreen(pointerPosition());
    _isPointerOverWidget = static_cast<bool>(_touchTarget);
    _touches->route(engine().input());
}

void Root::draw(DrawList& list) {
    _fonts->beginFrame();
    paintWithin({list, {}, {}});
}

} // namespace lk::gui
