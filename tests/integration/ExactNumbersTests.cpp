#include "Cp950.h"
#include "Materials.h"
#include "NewAnalysis.h"
#include "Numbers.h"
#include "StaffPanel.h"
#include "UtilitiesPanel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace {

using ExactNumbers = NewAnalysis;

// The largest double, 309 digits: its plain text rounds past it and reads back as a failure.
const QString kLargest = QStringLiteral("17976931348623157") + QString(292, u'0');

// The number a stored field reads back as; a failed read is none at all.
std::optional<double> readBack(const QString& field)
{
    bool ok = false;
    const double value = parseLenient(field, &ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Every box that takes an amount keeps no number that the program could not write back as it
// is: the digit that makes it longer is refused, and so is a paste of one.
TEST_F(ExactNumbers, AmountBoxesRefuseANumberTheProgramCouldNotWriteBack)
{
    Equipment* e = window->equipment.get();
    Materials* m = window->materials.get();
    PremisesPanel* p = window->basic->premises.get();
    UtilitiesPanel* u = window->basic->utilities.get();
    StaffPanel* s = window->basic->staff.get();
    const std::vector<std::pair<const char*, TextBox*>> amounts = {
        {"設備金額", e->設備金額},
        {"設備數量", e->設備數量},
        {"製造金額", m->製造金額},
        {"製造數量", m->製造數量},
        {"進貨價", m->進貨價},
        {"出售數量", m->出售數量},
        {"出售價", m->出售價},
        {"押金", p->押金},
        {"轉讓費", p->轉讓費},
        {"電費金額", u->電費金額},
        {"水費金額", u->水費金額},
        {"每月工資", s->每月工資},
        {"員工人數", s->員工人數},
        {"每天伙食", s->每天伙食},
        {"宿舍租金", s->宿舍租金},
        {"水電開銷", s->水電開銷},
        {"預估金額", window->summary->預估金額},
    };
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"123456789012345", "123456789012345"},
        {"1234567890123456", "123456789012345"},
        {"0001234567890123456", "000123456789012345"},
        {"987654321098765432", "987654321098765"},
    };
    for (const auto& [name, box] : amounts) {
        for (const auto& c : cases) {
            box->setTextValue(QString());
            type(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->textValue(), QString::fromLatin1(c.kept)) << name << " typed " << c.typed;
        }
        box->setTextValue(QStringLiteral("5"));
        box->selectAll();
        QGuiApplication::clipboard()->setText(kLargest);
        box->paste();
        EXPECT_EQ(box->textValue(), QStringLiteral("5")) << name << " took a pasted 309-digit number";
    }

    // The rent is read back from its line as a 32-bit whole number: it takes no fraction and no
    // number past that range; text that holds no number is stored as it stands.
    const struct {
        const char* typed;
        const char* kept;
    } rents[] = {{"15000", "15000"},          {"12.5", "12."},  {"2147483647", "2147483647"},
                 {"2147483648", "214748364"}, {"-300", "-300"}, {"面議", "面議"}};
    for (const auto& c : rents) {
        p->門面租金->setTextValue(QString());
        type(p->門面租金, QString::fromUtf8(c.typed));
        EXPECT_EQ(p->門面租金->textValue(), QString::fromUtf8(c.kept)) << "rent typed " << c.typed;
    }
    // A name is no amount: it takes any digits.
    type(e->設備名稱, QStringLiteral("1234567890123456789"));
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("1234567890123456789"));
}

// An equipment entry added with what the boxes took reads back from the catalogue file as the
// numbers the boxes show.
TEST_F(ExactNumbers, AnAddedEntryReadsBackAsTheNumbersTheBoxesShow)
{
    startNewAnalysis();
    type(window->summary->預估金額, QStringLiteral("1"));
    window->basic->基本完成->press();
    runTimers();
    Equipment* e = window->equipment.get();
    e->設備功能->press();
    runTimers();
    tick(e->設備按鈕(6));
    const QString typed[] = {QStringLiteral("1200"),
                             QStringLiteral("12.5"),
                             QStringLiteral("99999999999999.9"),
                             QStringLiteral("0.000000000000001"),
                             QStringLiteral("1234567890123456789"),
                             kLargest};
    for (const QString& price : typed) {
        SCOPED_TRACE(price.left(20).toStdString());
        type(e->設備名稱, QStringLiteral("燈"));
        type(e->設備金額, price);
        type(e->設備數量, QStringLiteral("2"));
        const QString shown = e->設備金額->textValue();
        if (fitsPlainText(price)) {
            EXPECT_EQ(shown, price);
        }
        e->儲存設備->press();
        runTimers();
        const QStringList lines = fromCp950(catalogueBytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        const QStringList fields = lines.last().split(u',');
        ASSERT_GE(fields.size(), 4);
        EXPECT_EQ(readBack(fields[2]), std::optional(parseLenient(shown))) << fields[2].left(40).toStdString();
        EXPECT_EQ(readBack(fields[3]), std::optional(2.0));
    }
}

// The keypad takes no digit that its confirm could not write back: the cell keeps fifteen.
TEST_F(ExactNumbers, TheKeypadTakesNoDigitItsConfirmCouldNotKeep)
{
    startNewAnalysis();
    type(window->summary->預估金額, QStringLiteral("1"));
    rentAShop(QStringLiteral("15000"));
    const struct {
        const char* keys;
        const char* confirmed;
    } cases[] = {{"1234567890123456789=", "123456789012345"}, {"12345678901234.56=", "12345678901234.5"}};
    for (const auto& c : cases) {
        click(shell->基本租金->at(3)); // the deposit
        ASSERT_TRUE(shell->數字框->visible());
        keys(QString::fromLatin1(c.keys));
        EXPECT_EQ(caption(shell->基本租金, 3), QString::fromLatin1(c.confirmed)) << c.keys;
        EXPECT_EQ(readBack(caption(shell->基本租金, 3)), std::optional(parseLenient(QString::fromLatin1(c.confirmed))));
    }
}

} // namespace
