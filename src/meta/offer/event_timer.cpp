/*
 * Works out how long offers and events still run and writes the countdowns on the menu and in the
 * popups. Times come from the configured end date or, for a category without a config, from the
 * day count in its EventObject. Update repeats the work only while updateConstantly holds, and
 * UpdateMenuEvents sets that flag again on each pass.
 */
#include "meta/offer/event_timer.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

// Null means that the category has no config. The pointer leads into the map itself, so use it at
// once and don't keep it.
const EventConfig* ConfigOf(EventCategory category) {
    const auto found = EventTimer::liveEventsConfig.find(category);
    return found == EventTimer::liveEventsConfig.end() ? nullptr : &found->second;
}

// An unreadable date is logged and comes back as nothing, so callers can tell it from an end that
// has already passed.
std::optional<DateTime> ReadDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::ParseExact(text, "dd-MM-yyyy HH:mm:ss");
    if (!date) Log::Warning("LiveEventsConfig has a date that cannot be read: {}", text);
    return date;
}

}  // namespace

void EventTimer::Update() {
    if (!updateConstantly) return;
    UpdateMenuEvents();
    DisplayOfferTimeOnPopup(activePopup);
}

void EventTimer::UpdateMenuEvents() {
    DisplayOfferTimeOnMenu(EventCategory::specialOffer);
    const bool challengeRuns = DisplayOfferTimeOnMenu(EventCategory::challange);
    const bool tournamentRuns = DisplayOfferTimeOnMenu(EventCategory::tournament);
    // Once this turns false, Update returns early until something sets the flag or calls
    // UpdateMenuEvents again.
    updateConstantly = challengeRuns || tournamentRuns;
}

// The category must not be none, since GetEventObject's result is dereferenced unchecked. An
// object that is unset or switched off is left alone, so an event hidden here is not brought back
// by this method.
bool EventTimer::DisplayOfferTimeOnMenu(EventCategory category) {
    EventObject& event = *GetEventObject(category);
    if (!event.activeObject || !event.activeObject->IsActiveSelf()) return false;
    if (const EventConfig* config = ConfigOf(category)) {
        event.isActive = config->isActive;
        event.activeObject->SetActive(event.isActive);
        if (!event.isActive) return false;
    }
    const std::optional<TimeSpan> remaining = Remaining(category);
    if (!remaining) return false;
    if (*remaining >= TimeSpan()) {
        // With 120 days left the text stays as it was, yet the event still counts as running and
        // the result is true.
        if (*remaining <= kLongestCountdown) event.menuTimerText->SetText(FormatTime(category, *remaining));
        return true;
    }
    // A finished special offer keeps its place on the menu and says so, while the other events
    // vanish from it.
    if (category == EventCategory::specialOffer) {
        event.menuTimerText->SetText(timeOverText);
        if (event.popupTimerText) event.popupTimerText->SetText(timeOverText);
    } else {
        event.isActive = false;
        event.activeObject->SetActive(false);
    }
    return false;
}

void EventTimer::DisplayOfferTimeOnPopup(EventCategory category) {
    // Remembered so that Update keeps refreshing the same popup. Passing none stops that, and must
    // return before GetEventObject gives null.
    activePopup = category;
    if (category == EventCategory::none) return;
    Log::Info("TIME: {}", GetOfferTimeInSeconds(category));
    DisplayOfferTimeOnCustomText(category, GetEventObject(category)->popupTimerText);
}

void EventTimer::DisplayOfferTimeOnCustomText(EventCategory category, Ref<Text> text) {
    const std::optional<TimeSpan> remaining = Remaining(category);
    if (text && remaining) text->SetText(FormatTime(category, *remaining));
}

void EventTimer::UpdateObjectTextInEvent(EventCategory category, Text& text) {
    if (category == EventCategory::specialOffer) specialOfferEvent.popupTimerText = text;
}

double EventTimer::GetOfferTimeInSeconds(EventCategory category) {
    // An unreadable end gives 0 here, the same as an offer that ends this moment.
    return Remaining(category).value_or(TimeSpan()).TotalSeconds();
}

std::optional<TimeSpan> EventTimer::Remaining(EventCategory category) {
    return GetOfferEndTimeFromConfig(category, GetEventObject(category)->time);
}

std::optional<TimeSpan> EventTimer::GetOfferEndTimeFromConfig(EventCategory category, float days) {
    const EventConfig* config = ConfigOf(category);
    // The days count only without a config; a configured end that can't be read does not fall back
    // on them.
    if (!config) return GetOfferEndTime(days);
    const std::optional<DateTime> end = ReadDate(config->endDate);
    return end ? std::optional(*end - Clock::Now()) : std::nullopt;
}

TimeSpan EventTimer::GetOfferEndTime(float days) {
    // The count starts from today's midnight, so it moves on with each new day: with 3 days, 18:00
    // leaves 2d 6h.
    return Clock::Today().AddDays(days) - Clock::Now();
}

// Both bounds are exclusive, and the config's isActive plays no part. A category without a config
// is not active here, though Remaining would still give it a countdown.
bool EventTimer::CheckEventActivity(EventCategory category) {
    const EventConfig* config = ConfigOf(category);
    if (!config) return false;
    const std::optional<DateTime> begin = ReadDate(config->beginDate);
    const std::optional<DateTime> end = ReadDate(config->endDate);
    return begin && end && *begin < Clock::Now() && Clock::Now() < *end;
}

TimeFormat EventTimer::GetTimeFormatFromConfig(EventCategory category) {
    if (const EventConfig* config = ConfigOf(category)) timeFormat = config->displayFormat;
    return timeFormat;
}

// A span of 50 hours, 7 minutes and 9 seconds reads "2d 2h", "2d 2h 7m" or "2d 2h 7m 9s",
// depending on the format.
std::string EventTimer::FormatTime(EventCategory category, TimeSpan span) {
    const std::string dayHour = fmt::format("{}d {}h", span.Days(), span.Hours());
    switch (GetTimeFormatFromConfig(category)) {
        case TimeFormat::dayHourMinuteSecond:
            return fmt::format("{} {}m {}s", dayHour, span.Minutes(), span.Seconds());
        case TimeFormat::dayHourMinute: return fmt::format("{} {}m", dayHour, span.Minutes());
        default: return dayHour;
    }
}

EventCategory EventTimer::GetEventCategory(std::string_view key) {
    for (const EventCategory category : EnumValues<EventCategory>()) {
        if (EqualsIgnoreCase(key, EnumName(category))) return category;
    }
    return EventCategory::none;
}

EventObject* EventTimer::GetEventObject(EventCategory category) {
    switch (category) {
        case EventCategory::specialOffer: return &specialOfferEvent;
        case EventCategory::challange: return &challangeEvent;
        case EventCategory::tournament: return &tournamentEvent;
        default: return nullptr;
    }
}

}  // namespace Systems
