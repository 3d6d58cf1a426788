/*
 * Translates between AttemptResult and the word the history and the CSV store for it; both
 * directions search the same four-entry table.
 */
#include "Attempt.h"

#include <array>

namespace {
constexpr std::array<std::pair<AttemptResult, const char *>, 4> Names{{
    {AttemptResult::Passed, "passed"},
    {AttemptResult::Missed, "missed"},
    {AttemptResult::Shown, "shown"},
    {AttemptResult::Left, "left"},
}};
} // namespace

QString resultName(AttemptResult result)
{
    for (const auto &[r, name] : Names)
        if (r == result)
            return QLatin1String(name);
    return {};
}

std::optional<AttemptResult> resultFromName(const QString &name)
{
    for (const auto &[r, text] : Names)
        if (name == QLatin1String(text))
            return r;
    // An unknown word gives no result; the store's readers take that as Left.
    return std::nullopt;
}
