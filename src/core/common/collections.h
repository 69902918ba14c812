// Small helpers on lists: drawing by chance, slicing and indexing. Bad arguments throw std::invalid_argument.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/common/systems.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Systems {

// A dictionary that a layout writes down as a list of elements; of two with one key the first counts.
template <class Key, class Value>
using SerializedDictionary = std::map<Key, Value>;

template <class Items, class Item>
bool Contains(const Items& items, const Item& item) {
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

template <class Items>
bool HasIndex(const Items& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

namespace RandomUtils {

// Every number from minValue to maxValue, both included, shuffled.
std::vector<int> GenerateUniqueNumbers(int minValue, int maxValue);
// n different numbers from min up to, but not including, max.
std::vector<int> GenerateUniqueIntegers(int n, int min, int max);

template <class T>
const T& GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("List is null or empty.");
    return Random.Pick(list);
}

}  // namespace RandomUtils

namespace ArrayExtensions {

template <class Array>
const auto& GetRandom(const Array& array) {
    if (std::empty(array)) throw std::invalid_argument("The array is null or empty.");
    return Random.Pick(array);
}

template <class T>
std::vector<T> GetReverseArray(const std::vector<T>& array) {
    return {array.rbegin(), array.rend()};
}

// A length of -1 means up to the end.
template <class T>
std::vector<T> GetSubArray(const std::vector<T>& array, int index, int length = -1) {
    const auto end = length == -1 ? std::ssize(array) : index + length;
    if (index < 0 || end < index || end > std::ssize(array))
        throw std::invalid_argument("Outside the array.");
    return {array.begin() + index, array.begin() + end};
}

void PrintArray(const auto& array) {
    for (const auto& element : array) Log::Info("{}", element);
}

}  // namespace ArrayExtensions

namespace ListExtensions {

// Of two elements with one key the first stays.
template <class T, class MapFunc>
auto GetDict(const std::vector<T>& list, MapFunc mapFunc) {
    std::map<std::decay_t<std::invoke_result_t<MapFunc, const T&>>, T> dictionary;
    for (const T& element : list) dictionary.emplace(mapFunc(element), element);
    return dictionary;
}

}  // namespace ListExtensions
}  // namespace Systems
