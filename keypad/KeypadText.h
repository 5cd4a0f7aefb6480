#pragma once

#include "Figures.h"
#include "TargetCodes.h"

#include <QString>
#include <optional>

// What the keypad does to cell texts, without widgets. A result of nullopt is a step that cannot
// be done: the cell keeps its text.

// The text that editing key `key` (a digit, the point, backspace or clear) leaves in a cell that
// holds `text`; nullopt when the key does nothing for this target (the confirm key, the point on
// an equipment quantity, a digit that would make the number longer than its plain text keeps).
// Backspace on the empty text leaves it empty.
std::optional<QString> editedText(const QString& text, int key, const TargetCode& target);

// The cell's text as the plain decimal text of its leading number ("0" for none); nullopt when
// that number is too large for a double.
std::optional<QString> normalisedText(const QString& text);

// The thirty-day month between the two cells of a monthly and daily pair.
std::optional<QString> dailyFromMonthly(const QString& monthly);
std::optional<QString> monthlyFromDaily(const QString& daily);
