/*
 * Composes the usage statement once and wraps it, behind a fixed phrase and the time of
 * acceptance, into the single record that the marker file holds. The same text serves for display
 * and for the record, so a change to the list below changes both.
 */
#include "UsageStatement.h"

#include "LineFraming.h"

#include <QStringList>

namespace usage {

namespace {
QString buildStatement()
{
    const QString rule(69, QChar('='));
    const QStringList lines = {
        QStringLiteral("開店成本分析　軟體使用條約　（本軟體製作者　敬啟）"),
        rule,
        QStringLiteral("一、本條約所稱「本軟體」，包括本程式、隨附之檔案與文件，"),
        QStringLiteral("　　以及日後提供之更新版本與修正內容。"),
        QStringLiteral("二、本軟體之一切權利均屬製作者所有，您同意本條約後，"),
        QStringLiteral("　　僅取得本軟體之使用權，並未取得本軟體之所有權。"),
        QStringLiteral("三、若您無法接受本條約之任何一項內容，請勿使用本軟體，"),
        QStringLiteral("　　並請將本軟體自您的電腦中完全移除。"),
        rule,
        QStringLiteral("執行本軟體即表示您了解並接受下列事項："),
        QStringLiteral("一、本軟體執行時，會在您的電腦中建立並寫入資料檔案。"),
        QStringLiteral("二、本軟體所儲存之檔案均為未加密之純文字檔案，任何文字"),
        QStringLiteral("　　編輯器皆可開啟，請自行妥善保管您的資料。"),
        QStringLiteral("三、本軟體尚在測試階段，若因使用本軟體而造成記錄損毀或"),
        QStringLiteral("　　資料遺失，製作者不負任何賠償責任。"),
        QStringLiteral("四、本軟體計算之結果僅供參考，實際開店成本請自行評估。"),
        rule,
        QStringLiteral("禁止事項："),
        QStringLiteral("一、本軟體為免費軟體，歡迎複製、分享及展示，但不得出售、"),
        QStringLiteral("　　出租、出借，亦不得再授權他人使用。"),
        QStringLiteral("二、不得修改本軟體，亦不得以反組譯、反編譯或任何方式"),
        QStringLiteral("　　拆解本軟體，以取得其設計或原始程式。"),
        QStringLiteral("三、不得遮蓋、變更或移除本軟體中之著作權及所有權聲明。"),
        QStringLiteral("四、使用本軟體時，不得侵害他人之著作權、商標權或其他權利。"),
        QStringLiteral("五、不得將本軟體用於任何違反法律或善良風俗之用途。"),
        rule,
        QStringLiteral("其他事項："),
        QStringLiteral("一、製作者得隨時修改本條約之內容，修改後之條約自公布時起"),
        QStringLiteral("　　生效，您繼續使用本軟體即視為同意修改後之條約。"),
        QStringLiteral("二、本條約之任何條款如經認定無效，不影響其他條款之效力。"),
        QStringLiteral("三、本條約未盡事宜，依中華民國相關法令之規定辦理。"),
        QStringLiteral("四、因本條約所生之爭議，雙方同意以誠信原則協商解決。"),
        rule,
        QStringLiteral("請您詳細閱讀以上條約內容，若您同意，請選擇「同意以上要求」"),
        QStringLiteral("後按下「確定」，即可開始使用本軟體；若您不同意，請選擇"),
        QStringLiteral("「不同意以上要求」，本軟體將立即結束。"),
        rule,
        QStringLiteral("感謝您選用本軟體，祝您開店順利、生意興隆。"),
        rule,
    };
    // The separator goes between the lines only, so the text does not end in CR LF.
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

const QString& statement()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const QString text = buildStatement();
    return text;
}

std::optional<QByteArray> markerBytes(const QDateTime& acceptedAt)
{
    // The statement goes in as one field with its own line breaks, so this single record spans
    // many lines of text. The time is written as acceptedAt carries it, with no time zone beside
    // it.
    LineWriter line;
    line.text(QStringLiteral("已經同意使用條約"))
        .text(QStringLiteral("同意時間") + acceptedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .text(statement());
    return line.bytes();
}

} // namespace usage
