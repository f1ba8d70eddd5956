/*
 * Restacks on enabling and every late frame: with firstY 0 and step 100, three shown rows stand at
 * 0, -100, -200.
 */
#include "menu/row_stack.h"

#include "platform/scene/object.h"

namespace nl {

void RowStack::onEnable() {
    stack();
}

void RowStack::onLateFrame() {
    stack();
}

void RowStack::stack() {
    float y = firstY;
    for (Ref<Widget>& row : rows) {
        if (!row || !row->object().activeInHierarchy()) continue;
        row->anchoredPosition.y = y;
        y -= step;
    }
}

}  // namespace nl
