/*
 * Keeps the four lists of a layer stack in step, so that one index means the same layer in each.
 * Append, Remove and Exchange change all four together. Indices shift as layers move, while an id
 * stays with its layer, and Find turns it back into the present index.
 */
#include "scene/layer_stack.h"

#include <algorithm>
#include <utility>

namespace {

LayerId NewLayerId() {
    static LayerId last = 0;
    // One counter serves all stacks and starts from 1.
    return ++last;
}

template <class Change>
void ChangeEachList(LayerStack& stack, Change change) {
    change(stack.images);
    change(stack.alphas);
    change(stack.layerNames);
    change(stack.layerIds);
}

}  // namespace

std::optional<LayerIndex> LayerStack::Find(LayerId id) const {
    const auto found = std::ranges::find(layerIds, id);
    if (found == layerIds.end()) return std::nullopt;
    return static_cast<LayerIndex>(found - layerIds.begin());
}

void LayerStack::Append(CDIB image, CDIB alpha, QString name) {
    images.push_back(std::move(image));
    alphas.push_back(std::move(alpha));
    layerNames.push_back(std::move(name));
    layerIds.push_back(NewLayerId());
}

void LayerStack::Remove(LayerIndex layer) {
    ChangeEachList(*this, [&](auto& list) { list.erase(list.begin() + layer); });
}

void LayerStack::Exchange(LayerIndex first, LayerIndex second) {
    ChangeEachList(*this, [&](auto& list) { std::swap(list[first], list[second]); });
}
