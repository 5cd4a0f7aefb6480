#include "KeypadFixture.h"

#include <vector>

namespace {

const QColor kLight(122, 144, 124);
const QColor kDark(57, 68, 114);

struct Zone {
    float left, top, width, height;
};

struct Line {
    float x1, y1, x2, y2;
    QColor color;
    bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(const PictureBox* box)
{
    std::vector<Line> lines;
    for (const DrawStep& s : box->drawing()) {
        EXPECT_EQ(s.kind, DrawStep::Line);
        lines.push_back({s.x1, s.y1, s.x2, s.y2, s.color});
    }
    return lines;
}

// The frame along a zone: lit has light top and left, dark right and bottom; pressed the reverse.
std::vector<Line> frame(float l, float t, float w, float h, bool pressed = false)
{
    const QColor a = pressed ? kDark : kLight, b = pressed ? kLight : kDark;
    return {{l, t, l + w, t, a}, {l, t + h, l, t, a}, {l + w, t, l + w, t + h, b}, {l + w, t + h, l, t + h, b}};
}

std::vector<Line> operator+(std::vector<Line> a, const std::vector<Line>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Line> kKey5 = frame(510, 480, 400, 375);
const std::vector<Line> kConfirm = frame(1320, 105, 405, 1155);

class KeypadLooks : public KeypadTest {
protected:
    void SetUp() override
    {
        KeypadTest::SetUp();
        openOn(13);
    }
    QString tags() const
    {
        QString t;
        for (int i = 0; i < keys::kCount; ++i)
            t += key(i)->tag();
        return t;
    }
    // Presses or releases where the pointer is over the face, on whatever lies there.
    void pressAt(QPoint p, Qt::MouseButton b, bool release)
    {
        QWidget* w = keypad()->childAt(p);
        ASSERT_NE(w, nullptr);
        if (release)
            QTest::mouseRelease(w, b, {}, w->mapFrom(keypad(), p));
        else
            QTest::mousePress(w, b, {}, w->mapFrom(keypad(), p));
    }
    static constexpr QPoint kOnKey5{45, 45};
    static constexpr QPoint kBackground{2, 2};
};

TEST_F(KeypadLooks, AKeyLightsOnceUnderThePointerAndTheBackgroundPutsItOut)
{
    EXPECT_EQ(tags(), QString(14, u'0'));
    moveTo(kOnKey5.x(), kOnKey5.y());
    EXPECT_EQ(linesOf(keypad()), kKey5);
    EXPECT_EQ(key(5)->tag(), QStringLiteral("1"));

    // Moving inside the lit key draws nothing: a mark drawn meanwhile survives.
    keypad()->drawLine(0, 0, 15, 15, Qt::red);
    moveTo(50, 40);
    moveTo(38, 50);
    EXPECT_EQ(keypad()->drawing().size(), 5u);

    moveTo(kBackground.x(), kBackground.y());
    EXPECT_TRUE(keypad()->drawing().empty());
    EXPECT_EQ(tags(), QString(14, u'0'));
}

TEST_F(KeypadLooks, PressedFrameOverTheLitOneWithAnyButtonAndEveryReleasePutsAllKeysOut)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
        moveTo(kBackground.x(), kBackground.y());
        moveTo(20, 20); // key 7, left lit
        moveTo(kOnKey5.x(), kOnKey5.y());
        pressAt(kOnKey5, button, false);
        EXPECT_EQ(linesOf(keypad()), kKey5 + frame(510, 480, 400, 375, true));
        EXPECT_EQ(key(5)->tag(), QStringLiteral("1"));
        EXPECT_EQ(key(7)->tag(), QStringLiteral("1"));

        pressAt(kOnKey5, button, true);
        EXPECT_EQ(tags(), QString(14, u'0'));
        EXPECT_EQ(keypad()->drawing().size(), 8u); // the pressed look stays until the pointer moves
        moveTo(40, 40);
        EXPECT_EQ(linesOf(keypad()), kKey5); // still on the key: lit again
    }
    EXPECT_EQ(text(13), QStringLiteral("55"));
}

TEST_F(KeypadLooks, AKeypadOpenedAgainShowsNoLookFromItsLastUse)
{
    moveTo(kOnKey5.x(), kOnKey5.y());
    pressAt(kOnKey5, Qt::LeftButton, false);
    ASSERT_FALSE(keypad()->drawing().empty());
    keypad()->hide();
    openOn(13);
    EXPECT_TRUE(keypad()->drawing().empty());
}

TEST_F(KeypadLooks, AKeyThatIsNotLitShowsNoPressedLook)
{
    moveTo(kOnKey5.x(), kOnKey5.y());
    pressAt(kOnKey5, Qt::LeftButton, false);
    pressAt(kOnKey5, Qt::LeftButton, true);
    keypad()->clearDrawing();
    pressAt(kOnKey5, Qt::LeftButton, false); // no move since the release: the key is out
    EXPECT_TRUE(keypad()->drawing().empty());
    pressAt(kOnKey5, Qt::LeftButton, true);
    EXPECT_EQ(text(13), QStringLiteral("55"));
}

TEST_F(KeypadLooks, ThePointNeitherLightsNorTypesOnAnEquipmentQuantity)
{
    const QPoint onPoint(45, 95);
    openOn(3);
    moveTo(onPoint.x(), onPoint.y());
    EXPECT_TRUE(keypad()->drawing().empty());
    EXPECT_EQ(key(keys::kPoint)->tag(), QStringLiteral("0"));
    pressAt(onPoint, Qt::LeftButton, false);
    EXPECT_TRUE(keypad()->drawing().empty());
    pressAt(onPoint, Qt::LeftButton, true);
    EXPECT_EQ(text(3), QString());

    openOn(13);
    moveTo(onPoint.x(), onPoint.y());
    EXPECT_EQ(linesOf(keypad()), frame(510, 1260, 400, 375));
}

// Where the confirm zone overlaps keys 9, 6 and 3 the pointer is on the confirm key.
TEST_F(KeypadLooks, TheConfirmKeyLiesAboveKeys369)
{
    const struct {
        int key;
        QPoint inside, overlap;
        Zone zone;
    } cases[] = {
        {9, {75, 18}, {88, 18}, {930, 90, 405, 375}},
        {6, {75, 44}, {90, 44}, {960, 480, 405, 375}},
        {3, {75, 70}, {88, 70}, {930, 870, 400, 375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        moveTo(kBackground.x(), kBackground.y());
        moveTo(c.inside.x(), c.inside.y());
        const auto lit = frame(c.zone.left, c.zone.top, c.zone.width, c.zone.height);
        EXPECT_EQ(linesOf(keypad()), lit);

        moveTo(c.overlap.x(), c.overlap.y());
        EXPECT_EQ(linesOf(keypad()), kConfirm);
        EXPECT_EQ(key(c.key)->tag(), QStringLiteral("1")); // left behind still lit in its Tag
        moveTo(c.inside.x(), c.inside.y());
        EXPECT_EQ(linesOf(keypad()), kConfirm); // so going back shows no frame of its own

        moveTo(kBackground.x(), kBackground.y());
        moveTo(c.inside.x(), c.inside.y());
        EXPECT_EQ(linesOf(keypad()), lit);
    }

    // A press there is the confirm key's.
    type(QStringLiteral("4"));
    moveTo(89, 44);
    pressAt({89, 44}, Qt::LeftButton, false);
    pressAt({89, 44}, Qt::LeftButton, true);
    EXPECT_FALSE(keypad()->visible());
    EXPECT_EQ(text(13), QStringLiteral("4"));
}

TEST_F(KeypadLooks, TheClearKeyHasItsToolTipAndTheFaceIsTheKeypadPicture)
{
    EXPECT_EQ(key(keys::kClear)->toolTip(), QStringLiteral("清除"));
    EXPECT_EQ(keypad()->picture().size(), QSize(124, 115));
    // Slate blue where no key lies, between the rows of keys.
    EXPECT_EQ(keypad()->picture().toImage().pixelColor(33, 32), QColor(96, 113, 190));
}

} // namespace
