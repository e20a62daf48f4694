/*
 * Keeps an object hidden until a stored day arrives. On the first load OnStart works out that day
 * and saves it as text; later loads read it back and compare it with the local date. The text has
 * one strict form, and ReadDate accepts nothing else.
 */
#include "services/promotion/DayCheck.h"

#include <fmt/chrono.h>

#include <charconv>
#include <chrono>
#include <optional>

#include "platform/device/Preferences.h"

namespace services {
namespace {

using Date = std::chrono::year_month_day;

constexpr int kMostDays = 36'500;

Date MakeDate(int year, int month, int day) { return std::chrono::year(year) / month / day; }

Date LocalToday() {
    constexpr int kFirstYear = 1900;
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections below.
    const std::tm now = fmt::localtime(std::time(nullptr));
    return MakeDate(kFirstYear + now.tm_year, now.tm_mon + 1, now.tm_mday);
}

/// As yyyy-MM-dd.
std::string Written(Date date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

/// Nothing unless the text is a day of the calendar, written just as above: a damaged text counts as no key, and is
/// written anew rather than misread as some other day.
std::optional<Date> ReadDate(std::string_view text) {
    // Tested first, because substr throws when it starts beyond the end of a shorter text.
    if (text.size() != std::string_view("yyyy-MM-dd").size()) return std::nullopt;
    const auto number = [](std::string_view digits) {
        int value = 0;
        std::from_chars(digits.begin(), digits.end(), value);
        return value;
    };
    const Date date = MakeDate(number(text.substr(0, 4)), number(text.substr(5, 2)), number(text.substr(8, 2)));
    // from_chars stops at the first character that is no digit, so a day of "3x" reads as 3.
    // Writing the date again gives "03", which differs from the text and is rejected.
    return date.ok() && Written(date) == text ? std::optional(date) : std::nullopt;
}

}

void DayCheck::Describe(Schema<DayCheck>& schema) {
    schema.Field("_daysToActivate", &DayCheck::_daysToActivate).AtLeast(0).AtMost(kMostDays);
}

void DayCheck::OnStart() {
    auto& saved = GetWorld().Get<Preferences>();
    // Objects of the same name share one stored day, and renaming an object starts its wait anew.
    const std::string key = Object().Name + "_dayCheck";
    const Date today = LocalToday();
    const std::optional<Date> firstDayShown = ReadDate(saved.GetString(key));
    if (!firstDayShown)
        saved.SetString(key, Written(std::chrono::sys_days(today) + std::chrono::days(_daysToActivate)));
    // The load that stores the day hides the object too, even when _daysToActivate is 0.
    if (!firstDayShown || today < *firstDayShown) Object().SetActive(false);
}

}
