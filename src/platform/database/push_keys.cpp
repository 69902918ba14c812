/*
 * Makes child keys whose text order is the order of their making. The digits ascend in ASCII and
 * both parts have a fixed width; while the clock does not advance, the old time stays and the
 * serial counts up.
 */
#include "platform/database/push_keys.h"

namespace Platform {
namespace {

constexpr std::string_view kDigits = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int kTimeDigits = 8;
constexpr int kChanceDigits = 12;

// Fills from the right in base 64, padding with "-": 65 in three digits is "-00".
std::string Spell(uint64_t number, int digits) {
    std::string text(digits, kDigits[0]);
    for (int i = digits - 1; i >= 0; --i, number /= kDigits.size())
        text[i] = kDigits[number % kDigits.size()];
    return text;
}

}  // namespace

std::string PushKeys::Next(int64_t nowMs, const std::string& userId) {
    if (nowMs > _time) {
        _time = nowMs;
        _serial = (_random.Bits() ^ std::hash<std::string>()(userId)) / 2;  // Halved: room to count on.
    }
    return Spell(_time, kTimeDigits) + Spell(++_serial, kChanceDigits);
}

}  // namespace Platform
