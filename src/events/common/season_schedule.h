// The shipped defaults hold a schedule of seasons, one after the other, so that a game that is served no
// configuration still has a season open on every day. A served configuration names one season and sets the
// schedule aside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/clock.h"

namespace Systems {

// The season open now: the first of the schedule whose end has not passed.
template <class Season>
std::optional<Season> OpenSeason(const std::vector<Season>& schedule, std::string Season::*end) {
    for (const Season& season : schedule) {
        const std::optional<DateTime> ends = DateTime::Parse(season.*end);
        if (ends && Clock::Now() <= *ends) return season;
    }
    return std::nullopt;
}

// A season that leaves its ladder out keeps the one of the season before, so that a ladder is written once.
template <class Season, class Ladder>
void KeepLadders(std::vector<Season>& schedule, Ladder Season::*ladder) {
    for (size_t i = 1; i < schedule.size(); ++i) {
        if ((schedule[i].*ladder).empty()) schedule[i].*ladder = schedule[i - 1].*ladder;
    }
}

// Keeps the shipped schedule, each season with its ladder, and opens the season of it that is open now; an
// empty schedule leaves the season as it is.
template <class Season, class Ladder>
void TakeSchedule(std::vector<Season> schedule, std::vector<Season>& kept, std::optional<Season>& open,
                  Ladder Season::*ladder, std::string Season::*end) {
    KeepLadders(schedule, ladder);
    kept = std::move(schedule);
    if (!kept.empty()) open = OpenSeason(kept, end);
}

}  // namespace Systems
