/*
 * Draws distinct random integers, either a whole range in random order or a few found by retrying.
 */
#include "core/common/collections.h"

#include <numeric>

namespace Systems::RandomUtils {

std::vector<int> GenerateUniqueNumbers(int minValue, int maxValue) {
    if (maxValue < minValue)
        throw std::invalid_argument("Minimal value cannot be bigger than maximal value.");
    // Both ends count: 3 to 5 gives three numbers.
    std::vector<int> numbers(maxValue - minValue + 1);
    std::iota(numbers.begin(), numbers.end(), minValue);
    for (int& number : numbers) std::swap(number, Random.Pick(numbers));
    return numbers;
}

std::vector<int> GenerateUniqueIntegers(int n, int min, int max) {
    // With too few values to choose from, the loop below would not end. Retries grow as n nears
    // the size of the range.
    if (max - min < n) throw std::invalid_argument("Cannot generate unique integers. Range is too small.");
    std::vector<int> numbers;
    while (std::ssize(numbers) < n) {
        const int number = Random.Range(min, max);
        if (!Contains(numbers, number)) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace Systems::RandomUtils
