#include "BasicExpenses.h"
#include "Equipment.h"
#include "Keypad.h"
#include "Materials.h"
#include "StaffPanel.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace {

// The pixels of an option button that show: up to its right edge, or up to the left edge of a
// shown neighbour stacked in front of it.
int shownWidth(const QWidget* button)
{
    const QRect own = button->geometry();
    int right = own.left() + own.width();
    const QObjectList& siblings = button->parentWidget()->children();
    for (auto it = std::find(siblings.begin(), siblings.end(), button); it != siblings.end(); ++it) {
        const auto* other = qobject_cast<const QWidget*>(*it);
        if (!other || other == button || other->isHidden())
            continue;
        const QRect r = other->geometry();
        if (r.intersects(own) && r.left() > own.left())
            right = std::min(right, r.left());
    }
    return right - own.left();
}

// What the caption needs: the style's indicator, the space after it and the text in its font.
double neededWidth(const OptionButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->caption();
    const QStyle* style = button->style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button)
           + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button)
           + QFontMetricsF(button->QWidget::font()).horizontalAdvance(button->caption());
}

class Captions : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
    }
};

// Every option of the equipment and materials catalogue areas and of the staff form shows its
// caption whole: none loses its last character under its own edge or the next option's mark.
TEST_F(Captions, OptionCaptionsFitBesideTheirMarkAndBeforeTheirNeighbour)
{
    std::vector<OptionButton*> options;
    for (auto& [i, b] : window->equipment->設備按鈕.elements())
        options.push_back(b);
    for (auto& [i, b] : window->materials->記錄選項鈕.elements())
        options.push_back(b);
    for (auto& [i, b] : window->basic->staff->人員需求.elements())
        options.push_back(b);
    ASSERT_EQ(options.size(), 16u);
    const QStringList named = {QStringLiteral("裝修裝飾"), QStringLiteral("桌椅設備"), QStringLiteral("照明設備"),
                               QStringLiteral("機械設備"), QStringLiteral("清潔用具"), QStringLiteral("製造材料"),
                               QStringLiteral("出售商品"), QStringLiteral("修改"),     QStringLiteral("需要工作人員")};
    for (const QString& caption : named)
        EXPECT_TRUE(std::any_of(options.begin(), options.end(), [&](auto* o) { return o->caption() == caption; }))
            << caption.toStdString();
    for (OptionButton* o : options)
        EXPECT_LE(neededWidth(o), shownWidth(o)) << o->caption().toStdString();
}

// A label or a picture that a press does something on is read to a screen reader as a button,
// named by its caption or, with none, by the tool tip it shows: the keypad's clear key and the exit.
TEST_F(Captions, APressablePictureIsReadAsAButtonNamedByItsToolTip)
{
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {window->keypad->數字按鈕(keys::kClear), "清除"},
        {window->離開, "離開"},
        {window->basic->基本完成, "完成設定"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(reader, nullptr) << c.name;
        EXPECT_EQ(reader->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    // A label no press reaches stays static text with its caption.
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(window->basic->基本共計(0));
    EXPECT_EQ(total->role(), QAccessible::StaticText);
    EXPECT_EQ(total->text(QAccessible::Name), window->basic->基本共計(0)->caption());
}

} // namespace
