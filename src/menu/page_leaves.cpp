#include "menu/page_leaves.h"

#include "platform/scene/object.h"

namespace nl {

void PageLeaves::show(int leaf) {
    if (leaf < 0 || leaf >= static_cast<int>(leaves.size())) return;
    shown_ = leaf;
    // Hide every leaf first: a control shown on two leaves stays up.
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i) {
        if (leaves[i].tab) leaves[i].tab->color = i == leaf ? chosenTab : otherTab;
        if (i != leaf)
            for (Ref<Object>& o : leaves[i].shows)
                if (o) o->setActive(false);
    }
    for (Ref<Object>& o : leaves[leaf].shows)
        if (o) o->setActive(true);
}

void PageLeaves::onEnable() {
    show(0);
}

}  // namespace nl
