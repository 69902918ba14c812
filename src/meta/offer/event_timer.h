// The countdowns of the offers and events that "LiveEventsConfig" schedules.
#pragma once

#include "core/common/singleton.h"
#include "engine/base/json_fields.h"
#include "engine/text/text.h"
#include "platform/device/date_time.h"

namespace Systems {

enum class EventCategory { specialOffer, challange, tournament, none };
enum class TimeFormat { dayHour, dayHourMinute, dayHourMinuteSecond };

struct EventConfig {
    int durationHour = 0;
    bool isActive = false;
    TimeFormat displayFormat = TimeFormat::dayHour;
    std::string beginDate;  // Both "dd-MM-yyyy HH:mm:ss": the day first, unlike every other date.
    std::string endDate;
    JSON_FIELDS(durationHour, isActive, displayFormat, beginDate, endDate)
};

struct EventObject {
    Ref<Object> activeObject;  // On the menu.
    bool isActive = false;
    float time = 3;  // Days from last midnight, for an event that is not configured.
    Ref<Text> menuTimerText;
    Ref<Text> popupTimerText;
};

class EventTimer : public MonoSingleton<EventTimer> {
public:
    static inline std::map<EventCategory, EventConfig> liveEventsConfig;
    // An end that lies further off is as good as none, and no countdown is shown for it.
    static constexpr TimeSpan kLongestCountdown = TimeSpan::FromDays(100);

    bool updateConstantly = true;
    TimeFormat timeFormat = TimeFormat::dayHour;
    EventObject specialOfferEvent;
    EventObject challangeEvent;
    EventObject tournamentEvent;
    std::string timeOverText = "Finished";
    EventCategory activePopup = EventCategory::none;

    void UpdateMenuEvents();
    bool DisplayOfferTimeOnMenu(EventCategory category);  // True while its countdown runs.
    void DisplayOfferTimeOnPopup(EventCategory category);
    void DisplayOfferTimeOnPopup(std::string_view key) { DisplayOfferTimeOnPopup(GetEventCategory(key)); }
    void DisplayOfferTimeOnCustomText(EventCategory category, Ref<Text> text);
    void UpdateObjectTextInEvent(EventCategory category, Text& text);

    double GetOfferTimeInSeconds(EventCategory category);  // Negative once it is over.
    // What remains. Nothing when the configured end cannot be read.
    static std::optional<TimeSpan> GetOfferEndTimeFromConfig(EventCategory category, float days);
    static TimeSpan GetOfferEndTime(float days);
    static bool CheckEventActivity(EventCategory category);

    TimeFormat GetTimeFormatFromConfig(EventCategory category);
    std::string FormatTime(EventCategory category, TimeSpan span);
    static EventCategory GetEventCategory(std::string_view key);
    EventObject* GetEventObject(EventCategory category);

    void Update() override;

private:
    std::optional<TimeSpan> Remaining(EventCategory category);
};

}  // namespace Systems
