/*
 * Prints the filled-in panel through a QtPrinter into a PDF file, then checks the text that
 * pdftotext reads out of it, or that no file was written. The fixture puts the PDF printer in
 * place before the window opens; the tests then fill, tick and press, and look at pdfPath.
 */
#include "PanelFullAnalysis.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

class PanelPdf : public PanelFullAnalysis {
protected:
    void SetUp() override
    {
        // WindowFixture's set-up is called directly, passing over that of PanelFullAnalysis,
        // because printerService has to point at the PDF printer before open() runs.
        WindowFixture::SetUp();
        pdfPath = pathOf("sheet.pdf");
        pdf = std::make_unique<QtPrinter>(pdfPath);
        printerService = pdf.get();
        open();
        panel = window->printing.get();
    }
    void TearDown() override
    {
        // The base comes down first: printerService is a bare pointer to the object pdf owns, so
        // that object has to outlast the window.
        PanelFullAnalysis::TearDown();
        pdf.reset();
    }
    QString textOfPdf() const
    {
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        // The returned text holds none of the expected tokens, so the test stops at the first one
        // and shows this as the reason.
        if (tool.isEmpty())
            return QStringLiteral("<pdftotext is not installed>");
        QProcess p;
        p.start(tool, {"-enc", "UTF-8", pdfPath, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString pdfPath;
    std::unique_ptr<QtPrinter> pdf;
};

TEST_F(PanelPdf, TheWholeSheetPrintsAsTextInOrderWithTheSameCharacters)
{
    fillAnalysis();
    pressButton(0);
    spreadBlocks();
    tickBlocks();
    pressButton(2);
    ASSERT_TRUE(QFile::exists(pdfPath));
    if (!qEnvironmentVariableIsEmpty("PANEL_PDF_COPY"))
        QFile::copy(pdfPath, qEnvironmentVariable("PANEL_PDF_COPY"));

    const QString text = textOfPdf();
    // Block by block down the page: premises, utilities and staff, the basic totals, equipment,
    // materials and goods, and the summary row.
    const QStringList tokens = {
        "店面",
        "30000",
        "台北市中正路一段一號",
        "02-23456789",
        "電費",
        "夏季較高",
        "水費",
        "二個月一期",
        "28000",
        "兼職一名",
        "午晚餐",
        "宿舍",
        "水電瓦斯",
        "每月基本開支",
        "每天基本開支",
        "折疊桌",
        "7200",
        "LED燈管",
        "3600",
        "吸頂燈",
        "客廳用",
        "共計金額 13300",
        "麵粉",
        "中筋",
        "砂糖",
        "37.5",
        "二砂",
        "茶葉蛋",
        "豆漿",
        "大杯",
        "商品利潤",
        "預估投資金額500000",
        "回本期限:2年6月",
        "每月需收入",
        "每天需收入",
    };
    qsizetype at = 0;
    for (const QString& token : tokens) {
        const qsizetype found = text.indexOf(token, at);
        ASSERT_GE(found, 0) << "missing after offset " << at << ": " << token.toStdString() << "\n"
                            << text.toStdString();
        // Searching on from the end of each hit makes the order count: 7200 has to come after 折疊桌,
        // and one occurrence cannot serve two tokens.
        at = found + token.size();
    }
}

TEST_F(PanelPdf, WithNoBlockTickedNoDocumentIsWritten)
{
    fillAnalysis();
    pressButton(0);
    pressButton(2);
    EXPECT_FALSE(QFile::exists(pdfPath));
}
