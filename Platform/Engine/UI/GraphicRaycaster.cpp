/*
 * Gathers the graphics of one canvas that lie under the pointer and hands them over topmost first.
 * Raycast filters and numbers them in hierarchy order, then sorts by that number; All lists the
 * raycasters worth asking.
 */
#include "Platform/Engine/UI/GraphicRaycaster.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const
{
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (canvas == nullptr || !isActiveAndEnabled()) {
        return;
    }
    std::vector<RaycastResult> hits;
    int depth = 0;
    // Children come in hierarchy order, which is drawing order.
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>()) {
        // Counted before the filters, so skipped graphics use up a number too: when the first and
        // third of three are hit, their depths are 1 and 3 and the third is reported first.
        ++depth;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget() || graphic->canvas() != canvas ||
            !CanvasGroup::BlocksRaycasts(graphic->gameObject())) {
            continue;
        }
        if (!graphic->rectTransform().ScreenRect().Contains(data.position)) {
            continue;
        }
        hits.push_back({Ref<GameObject>(&graphic->gameObject()), this, depth});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    // Sorted apart and then appended, so hits already in the list keep their places and are not
    // compared by depth with these.
    results.insert(results.end(), hits.begin(), hits.end());
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All()
{
    std::vector<GraphicRaycaster*> all = World::FindObjectsOfType<GraphicRaycaster>();
    std::erase_if(all, [](const GraphicRaycaster* r) { return !r->isActiveAndEnabled(); });
    return all;
}

} // namespace Engine
