#include "KeypadText.h"
#include "TargetCodes.h"

#include <gtest/gtest.h>

namespace {

std::string s(const std::optional<QString>& t) { return t ? t->toStdString() : std::string("(kept)"); }

// Key sequences on an empty cell: "." the point, "<" backspace, "C" clear.
struct Typed {
    int code;
    const char* keys;
    const char* text;
};

TEST(EditingKeys, TypeExactlyWhatIsPressed)
{
    const Typed cases[] = {
        {13, "12.5", "12.5"},
        {13, "1.2.3", "1.2.3"},
        {13, "007", "007"},
        {13, "..", ".."},
        {3, "1.2.3", "123"},
        {3, ".", ""},
        {13, "12.5<", "12."},
        {13, "7<", ""},
        {13, "<", ""},
        {31, "350C", ""},
        {31, "350C5", "5"},
        {24, "0.05", "0.05"},
        // No digit past the fifteen a plain text keeps; leading zeros of the whole part are free.
        {31, "1234567890123456", "123456789012345"},
        {13, "1234567890123.456", "1234567890123.45"},
        {13, "000123456789012345", "000123456789012345"},
        {13, "123456789012345<6", "123456789012346"},
    };
    for (const Typed& c : cases) {
        const TargetCode& target = *findTargetCode(c.code);
        QString text;
        for (const char* k = c.keys; *k; ++k) {
            const int key = *k == '.'   ? keys::kPoint
                            : *k == '<' ? keys::kBackspace
                            : *k == 'C' ? keys::kClear
                                        : *k - '0';
            if (auto next = editedText(text, key, target))
                text = *next;
        }
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << "code " << c.code << " keys " << c.keys;
    }
    EXPECT_FALSE(editedText(QStringLiteral("5"), keys::kConfirm, *findTargetCode(13)));
    // A loaded cell that already holds a longer number still takes keys, so it can be mended.
    EXPECT_EQ(s(editedText(QString(20, u'1'), 5, *findTargetCode(13))), std::string(20, '1') + "5");
    // A loaded cell may hold any text: a character outside the basic plane goes whole.
    EXPECT_EQ(s(editedText(QStringLiteral("1\U0001F600"), keys::kBackspace, *findTargetCode(13))), "1");
}

TEST(Confirm, TheCellBecomesThePlainTextOfItsLeadingNumber)
{
    const struct {
        QString typed;
        const char* confirmed;
    } cases[] = {
        {"1.2.3", "1.2"}, {"007", "7"}, {"", "0"},       {"12.", "12"}, {".", "0"},
        {".5", "0.5"},    {"..", "0"},  {"0.10", "0.1"}, {"000", "0"},  {"123456789012345678", "123456789012346000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(normalisedText(c.typed)), c.confirmed) << c.typed.toStdString();

    // Past the range of a double the step fails and the cell keeps its text: never "inf" or "0".
    EXPECT_FALSE(normalisedText(QString(400, u'9')));
    EXPECT_EQ(s(normalisedText(QString(300, u'9'))), "1" + std::string(300, '0'));
}

TEST(Confirm, ThirtyDayMonthBetweenThePairCells)
{
    const struct {
        const char* monthly;
        const char* daily;
    } toDaily[] = {{"900", "30"}, {"59", "1"}, {"29", "0"}, {"0", "0"}, {"45.9", "1"}};
    for (const auto& c : toDaily)
        EXPECT_EQ(s(dailyFromMonthly(c.monthly)), c.daily) << c.monthly;

    const struct {
        const char* daily;
        const char* monthly;
    } toMonthly[] = {{"12.5", "375"}, {"0.1", "3"}, {"33.3", "999"}, {"0", "0"}};
    for (const auto& c : toMonthly)
        EXPECT_EQ(s(monthlyFromDaily(c.daily)), c.monthly) << c.daily;

    // Thirty times the largest doubles is past the range: the monthly cell keeps its text.
    EXPECT_FALSE(monthlyFromDaily(QString(308, u'9')));
    EXPECT_FALSE(dailyFromMonthly(QString(400, u'9')));
}

StaffCells staff(const QString& wage, const QString& count, const QString& meal)
{
    StaffCells c;
    c.員工費用[1] = wage;
    c.員工費用[2] = count;
    c.員工費用[3] = QStringLiteral("old");
    c.員工費用[4] = meal;
    c.員工費用[6] = QStringLiteral("old");
    c.員工費用[7] = QStringLiteral("old");
    c.包吃費[1] = QStringLiteral("old");
    c.包吃費[2] = QStringLiteral("old");
    return c;
}

TEST(Confirm, StaffProductsWithTheMealCells)
{
    const struct {
        const char *wage, *count, *meal;
        const char *wages, *daily, *mealsDaily, *mealsMonthly;
    } cases[] = {
        {"250", "3", "10", "750", "25", "30", "900"},
        {"250", "3", "", "750", "25", "0", "0"},
        {"", "", "", "0", "0", "0", "0"},
        {"30000", "2.5", "120.5", "75000", "2500", "301.25", "9037.5"},
    };
    for (const auto& c : cases) {
        StaffCells cells = staff(c.wage, c.count, c.meal);
        applyStaffProducts(cells);
        EXPECT_EQ(s(cells.員工費用[3]), c.wages) << c.wage << " x " << c.count;
        EXPECT_EQ(s(cells.員工費用[6]), c.wages);
        EXPECT_EQ(s(cells.員工費用[7]), c.daily);
        EXPECT_EQ(s(cells.包吃費[2]), c.mealsDaily);
        EXPECT_EQ(s(cells.包吃費[1]), c.mealsMonthly);
    }
}

TEST(Confirm, AStaffProductThatCannotBeHadKeepsItsCellAndTheNextStepsReadWhatStands)
{
    // Wage times head count overflows: the wages cell keeps "old", the staff cost copies it.
    const QString big = QStringLiteral("1") + QString(240, u'0');
    const QString many = QStringLiteral("1") + QString(159, u'0');
    StaffCells cells = staff(big, many, QStringLiteral("1"));
    cells.員工費用[3] = QStringLiteral("12");
    applyStaffProducts(cells);
    EXPECT_EQ(s(cells.員工費用[3]), "12");
    EXPECT_EQ(s(cells.員工費用[6]), "12");
    EXPECT_EQ(s(cells.員工費用[7]), "0");
    EXPECT_EQ(s(cells.包吃費[2]), "1" + std::string(159, '0'));

    // A missing cell is left alone and the others are still written.
    StaffCells partial = staff("250", "3", "10");
    partial.包吃費[2].reset();
    applyStaffProducts(partial);
    EXPECT_EQ(s(partial.員工費用[7]), "25");
    EXPECT_FALSE(partial.包吃費[2]);
    EXPECT_EQ(s(partial.包吃費[1]), "old"); // its operand is gone
}

} // namespace
