#pragma once

#include "engine/gui/Text.h"

namespace lk {

/// Makes a text count up or down to each new number.
class TXRollLabelHelper : public Object {
public:
    explicit TXRollLabelHelper(gui::Text& tf, bool bigIntFormatter = false)
        : _tf(&tf), _bigIntFormatter(bigIntFormatter) {}

    void setValue(int newVal);
    /// Rolls on from the number that is showing, in place of a roll that is under way.
    void tweenValue(int newVal);

private:
    void show(int value);

    Ref<gui::Text> _tf;
    bool _bigIntFormatter;
    int _shownVal = 0;
};

} // namespace lk
