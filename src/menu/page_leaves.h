#pragma once
// A page with more on it than one screen holds, in leaves: a tab for each along its top, and only the
// chosen leaf's controls shown. The controls stay where the page keeps them; a leaf only says which
// of them it shows.

#include <vector>

#include "platform/ui/ui.h"

namespace nl {

class PageLeaves : public Component {
public:
    struct Leaf {
        /// Its tab, whose ground is lit while the leaf is shown.
        Ref<Image> tab;
        std::vector<Ref<Object>> shows;
    };
    std::vector<Leaf> leaves;
    vec4 chosenTab{1}, otherTab{0.5f, 0.5f, 0.5f, 1};

    /// Shows that leaf and hides the others; one out of range changes nothing.
    void show(int leaf);
    int shown() const { return shown_; }

    /// The page opens on its first leaf.
    void onEnable() override;

private:
    int shown_ = 0;
};

}  // namespace nl
