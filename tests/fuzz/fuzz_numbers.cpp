// The lenient number parse and the plain decimal text, on any field a file or a box could hold.

#include "Cp950.h"
#include "FuzzChecks.h"
#include "Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

void checkNumber(const QString& text)
{
    bool ok = false;
    const double value = parseLenient(text, &ok);
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(ok || value == 0.0);

    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    const QString shown = plainText(value);
    FUZZ_CHECK(plain.match(shown).hasMatch());
    FUZZ_CHECK(shown != QStringLiteral("-0"));
    // The text a number is written as reads back, and is written the same again.
    bool backOk = false;
    const double back = parseLenient(shown, &backOk);
    FUZZ_CHECK(backOk);
    FUZZ_CHECK(plainText(back) == shown);
    FUZZ_CHECK(plainValue(value) == back);
    // A number the amount boxes take reads back as exactly itself.
    if (fitsPlainText(text))
        FUZZ_CHECK(back == value);

    const double rounded = roundHalfEven(value);
    FUZZ_CHECK(rounded == std::floor(rounded));
    FUZZ_CHECK(std::fabs(rounded - value) <= 0.5);
    bool wholeOk = false;
    const qint64 whole = toInt64HalfEven(value, &wholeOk);
    if (wholeOk)
        FUZZ_CHECK(static_cast<double>(whole) == rounded);
    toInt32HalfEven(value);
    toInt16HalfEven(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    checkNumber(QString::fromUtf8(bytes));
    checkNumber(fromCp950(bytes));
    return 0;
}
