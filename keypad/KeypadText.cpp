#include "KeypadText.h"

#include "Numbers.h"

#include <cmath>

namespace {

std::optional<double> numberOf(const std::optional<QString>& text) { return numberOfCell(text); }
std::optional<QString> textOf(std::optional<double> value) { return textOfNumber(value); }

} // namespace

std::optional<QString> editedText(const QString& text, int key, const TargetCode& target)
{
    if (key >= 0 && key <= 9) {
        // The confirm writes the cell's number back as its plain text; a digit that number could
        // not keep is refused. A cell that already holds a longer number still takes keys.
        const QString longer = text + QString::number(key);
        if (fitsPlainText(text) && !fitsPlainText(longer))
            return std::nullopt;
        return longer;
    }
    switch (key) {
    case keys::kPoint:
        if (!target.takesPoint)
            return std::nullopt;
        return text + u'.';
    case keys::kBackspace: {
        if (text.isEmpty())
            return text;
        // A cell loaded from a record may hold any text; never leave half a surrogate pair.
        const qsizetype cut =
            text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate() ? 2 : 1;
        return text.left(text.size() - cut);
    }
    case keys::kClear:
        return QString();
    default:
        return std::nullopt;
    }
}

std::optional<QString> normalisedText(const QString& text) { return textOf(numberOf(text)); }

std::optional<QString> dailyFromMonthly(const QString& monthly)
{
    const auto m = numberOf(monthly);
    return textOf(m ? std::optional(monthlyToDaily(*m)) : std::nullopt);
}

std::optional<QString> monthlyFromDaily(const QString& daily)
{
    const auto d = numberOf(daily);
    return textOf(d ? std::optional(dailyToMonthly(*d)) : std::nullopt);
}
