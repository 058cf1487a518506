#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the core package. Each folder of ui/ binds
/// its own classes, in its file Bind.cpp.
class corepackBinder {
public:
    corepackBinder() = delete;

    static void BindAll();

private:
    static void bindDialogs();
    static void bindIngredients();
    static void bindEquipment();
    static void bindDecoration();
    static void bindReports();
    static void bindSettings();
    static void bindWidgets();
    static void bindOverlay();
    static void bindHud();
    static void bindStaff();
    static void bindDishes();
    static void bindCharts();
};

} // namespace lk
