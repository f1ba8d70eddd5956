#pragma once
// A column of rows that closes up over a hidden one: each shown row takes the next place down, so
// that no empty slot stands where an option is out of play (the shotgun without the guests).

#include <vector>

#include "platform/ui/ui.h"

namespace nl {

class RowStack : public Component {
public:
    /// Top to bottom. A row counts as hidden while it or a parent of it is.
    std::vector<Ref<Widget>> rows;
    /// Where the first row's middle stands, and how far each next one stands below it.
    float firstY = 0, step = 100;

    void onEnable() override;
    /// After the menu has shown or hidden this frame's rows.
    void onLateFrame() override;

private:
    void stack();
};

}  // namespace nl
