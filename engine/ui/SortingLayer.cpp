/*
 * Keeps one program-wide table of layer names, ids and draw order behind static functions.
 * SetLayers builds a new order from the names, taking each id from a second list that only grows,
 * and the lookups scan the current order alone. A layer that is dropped therefore becomes unknown
 * to them, yet gets its old id back when it is set again.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

struct Layer {
    std::string name;
    int id;
};

struct Table {
    std::vector<Layer> order{{"Default", 0}};
    std::vector<Layer> known{{"Default", 0}}; // every name ever set keeps its id
    int nextId = 1;
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Table& t = table();
    // Built aside, so that a throw below leaves the current order as it was.
    std::vector<Layer> order;
    for (const std::string& name : names) {
        if (name.empty()) throw std::invalid_argument("SortingLayer: a layer name is empty");
        if (std::any_of(order.begin(), order.end(), [&](const Layer& l) { return l.name == name; }))
            throw std::invalid_argument("SortingLayer: duplicate layer name \"" + name + "\"");
        auto it = std::find_if(t.known.begin(), t.known.end(),
                               [&](const Layer& l) { return l.name == name; });
        if (it == t.known.end()) {
            t.known.push_back({name, t.nextId++});
            // push_back may have moved the elements, so the iterator is taken afresh.
            it = t.known.end() - 1;
        }
        order.push_back(*it);
    }
    // GetLayerValueFromID counts from the entry with id 0, so the order must hold one.
    if (std::none_of(order.begin(), order.end(), [](const Layer& l) { return l.id == 0; }))
        order.insert(order.begin(), Layer{"Default", 0});
    t.order = std::move(order);
}

std::vector<std::string> SortingLayer::layers() {
    std::vector<std::string> names;
    for (const Layer& l : table().order)
        names.push_back(l.name);
    return names;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const Layer& l : table().order)
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& l : table().order)
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    const auto& order = table().order;
    return std::any_of(order.begin(), order.end(), [id](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& order = table().order;
    // With the order Back, Default, Front this is 1, and the three layers get the values -1, 0 and
    // 1.
    const int defaultValue = static_cast<int>(
        std::find_if(order.begin(), order.end(), [](const Layer& l) { return l.id == 0; }) -
        order.begin());
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].id == id) return static_cast<int>(i) - defaultValue;
    return 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromID(NameToID(name));
}

} // namespace engine
